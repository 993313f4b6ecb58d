#pragma once

#include "scores/GameScores.h"

#include <algorithm>
#include <ostream>
#include <vector>

// Readable failure messages: names are shown with their non-printing bytes escaped, long ones cut.
inline void PrintTo(const TGameScore &entry, std::ostream *out) {
    constexpr qsizetype shown = 40; // a name cut at the reader's bound runs to pages
    *out << '"';
    for (char c : entry.Name.first(std::min(entry.Name.size(), shown))) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            *out << c;
        } else {
            const char *digits = "0123456789ABCDEF";
            *out << "\\x" << digits[byte >> 4] << digits[byte & 15];
        }
    }
    if (entry.Name.size() > shown)
        *out << "...(" << entry.Name.size() << " bytes)";
    *out << "\" " << entry.Score;
}

inline std::vector<TGameScore> Entries(const TGameScores &table) {
    std::vector<TGameScore> entries;
    for (int i = 0; i < table.Count(); ++i)
        entries.push_back(table.GetItem(i));
    return entries;
}

// Adds the entries in the order given.
inline void Fill(TGameScores &table, const std::vector<TGameScore> &entries) {
    for (const TGameScore &entry : entries)
        table.Add(entry.Name, entry.Score);
}
