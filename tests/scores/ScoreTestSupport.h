#pragma once

#include "scores/GameScores.h"

#include <ostream>
#include <vector>

// Readable failure messages: names are shown with their non-printing bytes escaped.
inline void PrintTo(const TGameScore &entry, std::ostream *out) {
    *out << '"';
    for (char c : entry.Name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            *out << c;
        } else {
            const char *digits = "0123456789ABCDEF";
            *out << "\\x" << digits[byte >> 4] << digits[byte & 15];
        }
    }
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
