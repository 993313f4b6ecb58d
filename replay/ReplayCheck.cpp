#include "replay/ReplayCheck.h"

void ApplyEvent(TGameRules &rules, const TPlayEvent &event) {
    switch (event.Action) {
    case TPlayAction::Step:
        rules.Step();
        break;
    case TPlayAction::Left:
        rules.MoveLeft();
        break;
    case TPlayAction::Right:
        rules.MoveRight();
        break;
    case TPlayAction::Turn:
        rules.Turn();
        break;
    case TPlayAction::Pause:
        rules.TogglePause();
        if (rules.State() == gsRunning)
            rules.Step(); // resuming steps at once
        break;
    case TPlayAction::Finish:
        rules.End();
        break;
    case TPlayAction::Seed:
        break; // never taken: the shapes come from the seed at the start alone
    case TPlayAction::Setting:
        if (event.Setting == TPlaySetting::FigColorSet)
            rules.SetFigColorSet(static_cast<TFigColorSet>(event.Value));
        break; // the others change only what is drawn, or the pace
    case TPlayAction::FastDrop:
    case TPlayAction::Release:
        break; // the pace only: the steps themselves are recorded
    }
}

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
        if (!TakesEvent(rules, event)) {
            verdict.Reached = rules.Score();
            verdict.Error = rules.InGame()
                                ? QStringLiteral("event %1 is one the game would not have taken")
                                      .arg(i + 1)
                                : QStringLiteral("event %1 comes after the game's end").arg(i + 1);
            return verdict;
        }
        ApplyEvent(rules, event);
        if (afterEach)
            afterEach(event);
    }
    verdict.Reached = rules.Score();
    if (rules.InGame()) {
        verdict.Error = QStringLiteral("the game does not end");
        return verdict;
    }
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
