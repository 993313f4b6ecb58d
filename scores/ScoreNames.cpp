/*
 * Keeps the typed names in a small text file beside the score file and pairs them with score
 * entries again. Reading ends in ParseScoreNames, which skips a line that ParseLine rejects and
 * goes on, so damage to one line does not cost the others. Writing pairs the table with the known
 * names through MatchScoreNames first, so a name whose entry has left the table is gone from the
 * next file. Nothing is kept in memory between calls.
 */
#include "scores/ScoreNames.h"

#include "common/RegularFile.h"
#include "common/WholeFileSave.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString kNames = QStringLiteral("/names");
// Ten lines of a name of a few characters: far below either bound.
constexpr qsizetype kMaxBytes = 64 * 1024;
constexpr std::size_t kMaxLines = 64;
// Counted in UTF-16 units, as QString counts, not in the bytes of the file.
constexpr qsizetype kMaxExact = 255;

QString NamesFileOf(const QString &scoreFile) { return EntryFolderOf(scoreFile) + kNames; }

// A name the query could have given: valid UTF-8, no control character, not too long.
std::optional<QString> ExactName(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString name = utf8.decode(bytes);
    if (utf8.hasError() || name.size() > kMaxExact)
        return std::nullopt;
    if (std::any_of(name.begin(), name.end(), IsControlCharacter))
        return std::nullopt;
    return name;
}

std::optional<TNamedScore> ParseLine(const QByteArray &line) {
    const QList<QByteArray> parts = line.split('\t');
    // The empty piece after the last LF has one part and ends here, as does a name with a TAB in
    // it. An empty name still makes three parts.
    if (parts.size() != 3)
        return std::nullopt;
    bool scoreOk = false;
    const int score = parts[0].toInt(&scoreOk);
    const QByteArray stored = QByteArray::fromHex(parts[1]);
    // QByteArray::fromHex skips characters that are not hex, so the bytes are encoded again and
    // compared: "4g1" decodes like "41" and fails. An odd count fails too, since "414" comes back
    // as "0414".
    if (!scoreOk || stored.toHex() != parts[1].toLower())
        return std::nullopt; // not hex through and through
    const std::optional<QString> exact = ExactName(parts[2]);
    if (!exact)
        return std::nullopt;
    return TNamedScore{score, {stored, *exact}};
}

} // namespace

QString EntryFolderOf(const QString &scoreFile) { return scoreFile + QStringLiteral(".replays"); }

std::vector<TNamedScore> ParseScoreNames(QByteArrayView bytes) {
    std::vector<TNamedScore> names;
    const QByteArray text = bytes.first(std::min(bytes.size(), kMaxBytes)).toByteArray();
    for (const QByteArray &line : text.split('\n')) {
        // Counts the lines that parsed, so rejected ones do not use up the limit.
        if (names.size() >= kMaxLines)
            break;
        if (std::optional<TNamedScore> named = ParseLine(line))
            names.push_back(std::move(*named));
    }
    return names;
}

std::vector<TNamedScore> ReadScoreNames(const QString &scoreFile) {
    TRegularFile file(NamesFileOf(scoreFile));
    if (!file.IsOpen())
        return {};
    return ParseScoreNames(file.File().read(kMaxBytes));
}

std::vector<std::optional<QString>> MatchScoreNames(const TGameScores &table,
                                                    const std::vector<TNamedScore> &known) {
    // Lets equal entries have different names: with two entries of score 500 stored as "?" and
    // lines for two typed names, the first entry takes the first line and the second the next.
    // Without it both would show the first name.
    std::vector<bool> used(known.size(), false);
    std::vector<std::optional<QString>> exact(static_cast<std::size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i) {
        const TGameScore entry = table.GetItem(i);
        for (std::size_t j = 0; j < known.size(); ++j)
            if (!used[j] && known[j].Score == entry.Score && known[j].Name.Stored == entry.Name) {
                used[j] = true;
                exact[static_cast<std::size_t>(i)] = known[j].Name.Exact;
                break;
            }
    }
    return exact;
}

bool WriteScoreNames(const QString &scoreFile, const TGameScores &table,
                     const std::vector<TNamedScore> &known) {
    const std::vector<std::optional<QString>> exact = MatchScoreNames(table, known);
    QByteArray text;
    for (int i = 0; i < table.Count(); ++i) {
        const auto &name = exact[static_cast<std::size_t>(i)];
        if (!name)
            continue;
        const TGameScore entry = table.GetItem(i);
        // Hex keeps a TAB or LF in the stored bytes from breaking the line. The typed name goes in
        // raw and so must hold neither.
        text += QByteArray::number(entry.Score) + '\t' + entry.Name.toHex() + '\t' +
                name->toUtf8() + '\n';
    }
    const QString file = NamesFileOf(scoreFile);
    // The folder has to exist before the save. An empty text is saved too, which clears names that
    // no longer match.
    return QDir().mkpath(EntryFolderOf(scoreFile)) && SaveWholeFile(file, text);
}
