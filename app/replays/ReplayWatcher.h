#pragma once

#include "replay/Replay.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

class TDravexBrikon;

// Shows a recorded game in a game control of its own, at its pace times 1, 2, 4 or 8 (keys 1,
// 2, 4, 8): Space pauses, Esc ends. Its blocks are made smaller where the recorded size would
// not fit the screen. The landing shadow and the shapes' marks show as they were played until
// the watcher turns either on or off (S, M), which then stays their choice. Nothing it shows
// reaches the player's control, settings or scores.
class TReplayWatcher : public QDialog {
    Q_OBJECT
  public:
    TReplayWatcher(TReplay replay, QWidget *parent = nullptr);

    void SetFactor(int factor);
    int Factor() const { return factor_; }
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    bool Ended() const { return next_ >= replay_.Events.size() || refused_; }
    // Plays the events up to and including the next step, at most a few dozen of them, as a
    // tick of its own timer does; paints once.
    void Advance();
    const TDravexBrikon &Control() const { return *kt_; }
    void ToggleShadow();
    void ToggleMarks();

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    void ShowStatus();
    void Schedule();
    int LargestFittingBlock() const;
    std::int64_t Fitted(std::int64_t blockSize) const;

    TReplay replay_;
    TDravexBrikon *kt_;
    QLabel *status_;
    QTimer tick_;
    std::size_t next_ = 0;
    int largestBlock_ = kPlayMaxBlockSize;
    int factor_ = 1;
    bool paused_ = false;
    bool refused_ = false;
};
