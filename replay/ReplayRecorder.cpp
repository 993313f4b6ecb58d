/*
 * Builds one replay in memory while a game reports its start, its events and its end. Started
 * resets all state, Acted appends until the game ends or passes a limit, and Finished copies out
 * only a game that ended within the limits.
 */
#include "replay/ReplayRecorder.h"

#include <QRandomGenerator>

void TReplayRecorder::Started(const TPlayStart &start) {
    replay_ = TReplay{};
    replay_.GameId = QRandomGenerator::system()->generate64();
    replay_.Start = start;
    replay_.Events.reserve(4096);
    steps_ = 0;
    actsSinceStep_ = 0;
    started_ = true;
    ended_ = false;
    tooLong_ = false;
}

void TReplayRecorder::Acted(const TPlayEvent &event) {
    if (!started_ || ended_ || tooLong_)
        return;
    steps_ += event.Action == TPlayAction::Step;
    // Acts count up from the last step: three acts and then a step give 1, 2, 3, 0.
    actsSinceStep_ = event.Action == TPlayAction::Step ? 0 : actsSinceStep_ + 1;
    // A game left running for days, or keys held for minutes without a step, is not kept: no
    // reader would take its replay.
    if (steps_ > ReplayLimits::kMaxSteps || actsSinceStep_ > kPlayMaxActsBetweenSteps ||
        static_cast<std::int64_t>(replay_.Events.size()) >= ReplayLimits::kMaxEvents / 2) {
        tooLong_ = true;
        replay_.Events = {};
        return;
    }
    replay_.Events.push_back(event);
}

void TReplayRecorder::Ended(int score, int lines) {
    if (!started_)
        return;
    ended_ = true;
    replay_.Score = score;
    replay_.Lines = lines;
}

std::optional<TReplay> TReplayRecorder::Finished() const {
    if (!started_ || !ended_ || tooLong_)
        return std::nullopt;
    return replay_;
}
