#pragma once

#include <QString>

#include <vector>

class TGameScores;

// The listing of the best scores: the heading "Top10 players:" and CR LF, then for each entry
// CR LF, TAB, its place, ".", TAB, name (from `names`, one for each entry), TAB, TAB, score, TAB.
// A name that could turn the text around it is isolated (IsolatedName): the text is for showing.
QString ListingText(const TGameScores &scores, const std::vector<QString> &names);
