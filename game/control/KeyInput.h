#pragma once

#include "game/control/MoveRepeat.h"
#include "options/Command.h"
#include "options/KeyBindings.h"
#include "options/Options.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QKeyEvent;

// What the keys act on: the game control's commands.
class TCommandTarget {
  public:
    // Whether `command` acts now; one that does not is passed on by whoever pressed it.
    virtual bool Takes(TCommand command) const = 0;
    virtual void Command(TCommand command) = 0;
    // A key or button let go: the fast drop ends, whichever it was.
    virtual void Released() = 0;

  protected:
    ~TCommandTarget() = default;
};

// Keys and pad buttons turned into commands at the pace the game wants. Which command a key
// gives comes from the bindings; a held move repeats as the desktop repeats its key, or by the
// game's own timing; a held pause toggles once. X11 repeats a held key as release+press pairs
// that are not always marked as repeats, so a release counts only if no press of the same key
// follows at once; a press that follows later is a press of its own. A pad's button takes the
// same way as its command's key would.
class TKeyInput {
  public:
    explicit TKeyInput(TCommandTarget &target);
    TKeyInput(const TKeyInput &) = delete;
    TKeyInput &operator=(const TKeyInput &) = delete;

    std::optional<TCommand> CommandOf(const QKeyEvent *e) const;
    // False when the key gives no command the target takes: the key is its caller's to pass on.
    bool KeyPress(const QKeyEvent *e);
    void KeyRelease(const QKeyEvent *e);
    // A pad's command; `repeat` marks the repeats of a held button. As KeyPress.
    bool Press(TCommand command, bool repeat);
    void Release(TCommand command);

    void SetBindings(const TKeyBindings &bindings) { bindings_ = bindings; }
    const TKeyBindings &Bindings() const { return bindings_; }
    // How a held left or right repeats; a repeat under way stops.
    void SetKeyRepeat(const TKeyRepeat &repeat);
    const TKeyRepeat &KeyRepeat() const { return keyRepeat_; }
    // The steady clock in ms the game's own repeat reads; tests give their own and call
    // RepeatDue, which the repeat's timer calls when a move is due.
    void SetRepeatClock(std::function<std::int64_t()> clock) { repeatClock_ = std::move(clock); }
    void RepeatDue();
    void StopRepeat();

  private:
    // A key's source is its code; a pad's commands have sources of their own, below zero.
    static int PadSource(TCommand command) { return -1 - static_cast<int>(command); }
    bool Pressed(int source, std::optional<TCommand> command, bool autoRepeat);
    void Released(int source);
    void ReleaseTaken();
    void StartRepeat(TCommand command, int source);
    void ScheduleRepeat();
    void RepeatMove();

    TCommandTarget &target_;
    TKeyBindings bindings_ = TKeyBindings::Original();
    QTimer releaseDelay_;
    int releasedSource_ = 0;
    std::int64_t releasedAt_ = 0; // by the repeat's clock
    TKeyRepeat keyRepeat_;
    TMoveRepeat moveRepeat_;
    TCommand repeated_ = TCommand::MoveLeft;
    int repeatedSource_ = 0;
    bool repeatOwed_ = false; // a due move waits to know whether its key is still held
    QTimer repeatTimer_;
    std::function<std::int64_t()> repeatClock_;
};
