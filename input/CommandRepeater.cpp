#include "input/CommandRepeater.h"

namespace {

bool Repeats(TPadCommand command) {
    return command == TPadCommand::MoveLeft || command == TPadCommand::MoveRight ||
           command == TPadCommand::Drop;
}

} // namespace

void TCommandRepeater::Update(TCommandSet held, std::int64_t nowMs, TPadTarget &target) {
    const bool accepts = target.Accepts();
    ignored_ &= held;
    if (!accepts)
        ignored_ |= held;
    const TCommandSet wanted = held & ~ignored_;
    for (std::size_t i = 0; i < kPadCommandCount; ++i) {
        const auto command = static_cast<TPadCommand>(i);
        if (held_[i] && !wanted[i]) {
            held_.reset(i);
            target.Release(command);
        } else if (!held_[i] && wanted[i]) {
            Press(command, nowMs, target);
        } else if (wanted[i] && Repeats(command) && nowMs >= due_[i]) {
            Repeat(command, nowMs, target);
        }
    }
}

void TCommandRepeater::Press(TPadCommand command, std::int64_t nowMs, TPadTarget &target) {
    held_.set(IndexOf(command));
    due_[IndexOf(command)] = nowMs + kRepeatDelayMs;
    target.Press(command, false);
}

// Counted from when the repeat was due, so readings a few milliseconds apart keep the rate; a
// late reading repeats once, not once for every repeat it missed, so a stalled program does not
// throw the shape across the board when it wakes.
void TCommandRepeater::Repeat(TPadCommand command, std::int64_t nowMs, TPadTarget &target) {
    std::int64_t &due = due_[IndexOf(command)];
    due += kRepeatIntervalMs;
    if (due <= nowMs)
        due = nowMs + kRepeatIntervalMs;
    target.Press(command, true);
}
