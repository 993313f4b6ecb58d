#pragma once

#include <QByteArray>
#include <QByteArrayView>

class TGameScores;

// Turns the bytes of a score file into entries of a table, one line at a time, so a file can be
// read in pieces of any size. A line ends at CR LF, a lone CR or a lone LF; a NUL byte ends the
// text. Each line adds (name before the first TAB, score of the rest); a line without TAB has an
// empty name and its whole text is the score. No line ever fails.
// A line longer than MaxLineLength is held only up to there: it adds the name found in that
// start and score 0, as a line whose score does not convert.
class TScoreFileReader {
  public:
    // Far beyond any line the game writes (a name of 7 characters and a score).
    static constexpr qsizetype MaxLineLength = 64 * 1024;

    explicit TScoreFileReader(TGameScores &table) : table_(table) {}

    void Feed(QByteArrayView bytes);
    // Adds the last line when it had no line end. Later bytes are ignored.
    void Finish();
    // True once the text has ended (a NUL byte, or Finish).
    bool Ended() const { return ended_; }

  private:
    // Keeps `piece` as part of the line being collected, up to MaxLineLength.
    void Collect(QByteArrayView piece);
    void EndCollectedLine();
    void AddLine(QByteArrayView line, bool cut);

    TGameScores &table_;
    QByteArray pending_;   // the start of a line whose end has not come yet
    bool cut_ = false;     // the line being collected went past MaxLineLength
    bool afterCr_ = false; // an LF right after a CR belongs to that line end
    bool ended_ = false;
};
