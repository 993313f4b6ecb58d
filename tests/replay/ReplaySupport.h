#pragma once

#include "game/rules/GameRules.h"
#include "replay/Replay.h"

// A finished game made by the rules alone: `moves` is cycled, one letter before each step
// (L, R, U turn, '.' nothing), until the game ends by itself.
inline TReplay PlayedGame(std::uint64_t seed, const char *moves = "LLU..RRRU...", int width = 10,
                          int height = 22) {
    TReplay replay;
    replay.GameId = seed * 7919 + 1;
    replay.Name = "Tester";
    replay.Start.Seed = seed;
    replay.Start.Width = width;
    replay.Start.Height = height;
    TGameRules rules;
    rules.SetWidth(width);
    rules.SetHeight(height);
    rules.NewGame(seed);
    const std::string pattern = moves;
    for (std::size_t n = 0; rules.InGame(); ++n) {
        const char letter = pattern[n % pattern.size()];
        if (rules.TakesMoves() && letter != '.') {
            const TPlayAction action = letter == 'L'   ? TPlayAction::Left
                                       : letter == 'R' ? TPlayAction::Right
                                                       : TPlayAction::Turn;
            replay.Events.push_back({action});
            if (action == TPlayAction::Left)
                rules.MoveLeft();
            else if (action == TPlayAction::Right)
                rules.MoveRight();
            else
                rules.Turn();
        }
        replay.Events.push_back({TPlayAction::Step});
        rules.Step();
    }
    replay.Score = rules.Score();
    replay.Lines = rules.Lines();
    return replay;
}
