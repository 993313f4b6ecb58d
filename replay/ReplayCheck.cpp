/*
 * Plays a recorded game on the bare rules and compares the score it reaches with the one claimed.
 * It sets up the recorded start, then tests and applies the events in order, stopping at the first
 * the rules would not take; the game must be over when the events run out.
 */
#include "replay/ReplayCheck.h"

TReplayVerdict PlayReplay(const TReplay &replay, TGameRules &rules,
                          const std::function<void(const TPlayEvent &)> &afterEach) {
    TReplayVerdict verdict;
    verdict.Claimed = replay.Score;
    rules.SetWidth(replay.Start.Width);
    rules.SetHeight(replay.Start.Height);
    rules.SetFigColorSet(static_cast<TFigColorSet>(replay.Start[TPlaySetting::FigColorSet]));
    rules.NewGame(replay.Start.Seed);
    for (std::size_t i = 0; i < replay.Events.size(); ++i) {
        const TPlayEvent &event = replay.Events[i];
        // Asked before Apply, so a refused event is not played and the score reported is the one
        // reached before it.
        if (!TakesEvent(rules, event)) {
            verdict.Reached = rules.Score();
            verdict.Error = rules.InGame()
                                ? QStringLiteral("event %1 is one the game would not have taken")
                                      .arg(i + 1)
                                : QStringLiteral("event %1 comes after the game's end").arg(i + 1);
            return verdict;
        }
        rules.Apply(event);
        if (afterEach)
            afterEach(event);
    }
    verdict.Reached = rules.Score();
    if (rules.InGame()) {
        verdict.Error = QStringLiteral("the game does not end");
        return verdict;
    }
    // Set even when the scores differ: Played tells of the course of the game, Verified() also of
    // its score.
    verdict.Played = true;
    if (verdict.Reached != verdict.Claimed)
        verdict.Error = QStringLiteral("the game reaches %1, not the %2 it claims")
                            .arg(verdict.Reached)
                            .arg(verdict.Claimed);
    return verdict;
}

TReplayVerdict VerifyReplay(const TReplay &replay) {
    TGameRules rules;
    return PlayReplay(replay, rules);
}
