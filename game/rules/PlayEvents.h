#pragma once

#include "game/rules/GameEnums.h"

#include <cstdint>

// What a game is made of, as the control acts on it: enough to play it again exactly. The
// order of events is kept, never their times.
enum class TPlayAction : std::uint8_t {
    Step,     // one step of the rules
    Left,     // the keys the control takes while a shape falls (a refused move included)
    Right,
    Turn,
    FastDrop, // the down key: steps come every 30 ms
    Release,  // a key let go: steps come at Speed again
    Pause,    // running <-> paused (resuming steps at once)
    Finish,   // "Finish Game"
    Setting,  // a setting changed during the game
    Seed,     // the generator seeded afresh: no game records it, a replay holding one is refused
};

// Settings that change what happens (FigColorSet) or what a watcher sees.
enum class TPlaySetting : std::uint8_t {
    Speed,
    FigColorSet,
    Gradient,
    FramedBlock,
    HighlightPath,
    BlockSize,
    BackColor1,
    BackColor2,
    BackAngle,
    LandingShadow,
    ShapeMarks,
};
inline constexpr int kPlaySettingCount = 11;
// The settings a game starts with, as a replay's header holds them: the ones before
// LandingShadow. The two drawing aids are off at a start; a game that starts with one on
// records that as its first events.
inline constexpr int kStartSettingCount = 9;

// What a game can be played with: the settings file's ranges, which hold the menus' choices.
inline constexpr int kPlayMinBoard = 4, kPlayMaxBoard = 40;
inline constexpr int kPlayMinBlockSize = 4, kPlayMaxBlockSize = 32;
// Keys and menu choices between two steps: at a key's auto-repeat of about 30 a second that is
// half a minute without a step, where the slowest pace the menu offers steps every second.
inline constexpr int kPlayMaxActsBetweenSteps = 1000;

// The values a game can hold for each setting.
inline bool SettingInRange(TPlaySetting setting, std::int64_t value) {
    switch (setting) {
    case TPlaySetting::Speed: // only paces a watcher, who keeps the pace in bounds
    case TPlaySetting::BackAngle:
        return value >= INT32_MIN && value <= INT32_MAX;
    case TPlaySetting::FigColorSet:
        return value >= fcsBrighter && value <= fcsFullyRandom;
    case TPlaySetting::Gradient:
    case TPlaySetting::FramedBlock:
    case TPlaySetting::HighlightPath:
    case TPlaySetting::LandingShadow:
    case TPlaySetting::ShapeMarks:
        return value == 0 || value == 1;
    case TPlaySetting::BlockSize:
        return value >= kPlayMinBlockSize && value <= kPlayMaxBlockSize;
    case TPlaySetting::BackColor1:
    case TPlaySetting::BackColor2:
        return value >= 0 && value <= 0xFFFFFFFFll;
    }
    return false;
}

struct TPlayEvent {
    TPlayAction Action = TPlayAction::Step;
    TPlaySetting Setting = TPlaySetting::Speed; // for Setting
    std::int64_t Value = 0;                     // the setting's value, or the seed
};

// The settings at the start of a game, indexed by TPlaySetting up to kStartSettingCount.
struct TPlayStart {
    std::uint64_t Seed = 0;
    int Width = 10, Height = 22;
    std::int64_t Settings[kStartSettingCount] = {500, fcsBright, 1, 1, 1, 16, 0, 0x595959, -135};

    std::int64_t &operator[](TPlaySetting s) { return Settings[static_cast<int>(s)]; }
    std::int64_t operator[](TPlaySetting s) const { return Settings[static_cast<int>(s)]; }
};

// Whether a control in the state `rules` shows would have acted on `event`: the one rule both
// the control and a replay's reader check.
template <class TRules> bool TakesEvent(const TRules &rules, const TPlayEvent &event) {
    if (!rules.InGame())
        return false;
    switch (event.Action) {
    case TPlayAction::Step: // the timer runs only while the game does
        return rules.State() == gsRunning;
    case TPlayAction::Release:
    case TPlayAction::Pause:
    case TPlayAction::Finish:
        return true;
    case TPlayAction::Seed: // the shapes come from the seed at the start alone
        return false;
    case TPlayAction::Left:
    case TPlayAction::Right:
    case TPlayAction::Turn:
    case TPlayAction::FastDrop:
        return rules.TakesMoves();
    case TPlayAction::Setting:
        return SettingInRange(event.Setting, event.Value);
    }
    return false;
}
