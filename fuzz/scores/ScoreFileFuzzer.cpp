// Any bytes as a score file. The first byte picks the table's limit and the second where the text
// is cut into two pieces; the rest is the file. Besides surviving, the reader must give the same
// table read whole or in pieces, keep the table's order and limit and the line bound, and what it
// loads must save and load back unchanged.
#include "scores/GameScores.h"
#include "scores/ScoreFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

bool SameEntries(const TGameScores &a, const TGameScores &b) {
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i)
        if (!(a.GetItem(i) == b.GetItem(i)))
            return false;
    return true;
}

void CheckOrder(const TGameScores &table) {
    Require(table.Count() <= table.MaxRecords());
    for (int i = 0; i < table.Count(); ++i) {
        const TGameScore entry = table.GetItem(i);
        // A line ends at CR, LF or NUL and the name at the first TAB, so none can be in a name.
        for (char c : {'\t', '\r', '\n', '\0'})
            Require(!entry.Name.contains(c));
        Require(entry.Name.size() < TScoreFileReader::MaxLineLength);
        if (i > 0)
            Require(table.GetItem(i - 1).Score >= entry.Score);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2)
        return 0;
    const int limit = data[0] % 12 + 1;
    const QByteArrayView text(data + 2, static_cast<qsizetype>(size - 2));
    const qsizetype cut = text.size() * data[1] / 255;

    TGameScores whole;
    whole.SetMaxRecords(limit);
    whole.LoadFromBytes(text);
    CheckOrder(whole);

    TGameScores pieces;
    pieces.SetMaxRecords(limit);
    TScoreFileReader reader(pieces);
    reader.Feed(text.first(cut));
    reader.Feed(text.sliced(cut));
    reader.Finish();
    Require(SameEntries(whole, pieces));

    // A name near the line bound may not fit its line again with the score written out in full.
    for (int i = 0; i < whole.Count(); ++i)
        if (whole.GetItem(i).Name.size() > TScoreFileReader::MaxLineLength - 16)
            return 0;
    const QByteArray saved = whole.SaveToBytes();
    TGameScores again;
    again.SetMaxRecords(limit);
    again.LoadFromBytes(saved);
    Require(SameEntries(whole, again));
    Require(again.SaveToBytes() == saved);
    return 0;
}
