#pragma once

#include <QString>

#include <functional>

class TDialogs;
class TGameScores;
class TSharedScoreFile;
struct TReplay;

// The listing of the best scores with each entry's replay checked against it: verified, or why
// not. The replay the player picks is handed to `watch`.
void ShowCheckedListing(const TGameScores &scores, const TSharedScoreFile &scoreFile,
                        const QString &scoreFileName, TDialogs &dialogs,
                        const std::function<void(const TReplay &)> &watch);
