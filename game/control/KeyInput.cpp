#include "game/control/KeyInput.h"

#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Keys held this close after their release are taken as the repeat of a held key.
constexpr int kRepeatGapMs = 25;
// A desktop repeat's release and press come together, as one pair of events; a finger needs far
// longer to lift a key and press it again, so a later press is a new one.
constexpr std::int64_t kPairGapMs = 8;

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TKeyInput::TKeyInput(TCommandTarget &target) : target_(target), repeatClock_(SteadyMs) {
    releaseDelay_.setSingleShot(true);
    releaseDelay_.setInterval(kRepeatGapMs);
    QObject::connect(&releaseDelay_, &QTimer::timeout, &releaseDelay_, [this] { ReleaseTaken(); });
    repeatTimer_.setSingleShot(true);
    QObject::connect(&repeatTimer_, &QTimer::timeout, &repeatTimer_, [this] { RepeatDue(); });
}

std::optional<TCommand> TKeyInput::CommandOf(const QKeyEvent *e) const {
    return bindings_.CommandOfTyped(KeyWithModifiers(e->key(), e->modifiers()));
}

bool TKeyInput::KeyPress(const QKeyEvent *e) {
    return Pressed(e->key(), CommandOf(e), e->isAutoRepeat());
}

void TKeyInput::KeyRelease(const QKeyEvent *e) {
    if (!e->isAutoRepeat())
        Released(e->key());
}

bool TKeyInput::Press(TCommand command, bool repeat) {
    return Pressed(PadSource(command), command, repeat);
}

void TKeyInput::Release(TCommand command) {
    Released(PadSource(command));
}

bool TKeyInput::Pressed(int source, std::optional<TCommand> command, bool autoRepeat) {
    if (releaseDelay_.isActive() && source == releasedSource_ &&
        repeatClock_() - releasedAt_ > kPairGapMs) {
        // A tap after a real release: that release stands, and this press is a press.
        releaseDelay_.stop();
        repeatOwed_ = false;
        ReleaseTaken();
    }
    const bool held = releaseDelay_.isActive() && source == releasedSource_;
    const bool repeat = autoRepeat || held;
    if (held) {
        releaseDelay_.stop(); // the release was the repeat of a held key
        if (std::exchange(repeatOwed_, false))
            RepeatMove();
    }
    if (!command || !target_.Takes(*command))
        return false;
    switch (*command) {
    case TCommand::Pause:
        // One toggle per press: a held pause key would flicker between paused and running.
        if (!repeat)
            target_.Command(*command);
        break;
    case TCommand::MoveLeft:
    case TCommand::MoveRight:
        // With the game's own repeat the desktop's repeats are not moves: only the game's are.
        if (!keyRepeat_.Own) {
            target_.Command(*command);
        } else if (!repeat) {
            target_.Command(*command);
            StartRepeat(*command, source);
        }
        break;
    case TCommand::Turn:
    case TCommand::Drop:
        target_.Command(*command);
        break;
    default:
        break;
    }
    return true;
}

void TKeyInput::Released(int source) {
    releasedSource_ = source;
    releasedAt_ = repeatClock_();
    releaseDelay_.start();
}

void TKeyInput::ReleaseTaken() {
    if (moveRepeat_.Running() && releasedSource_ == repeatedSource_)
        StopRepeat();
    target_.Released();
}

// ---- the game's own repeat ----

void TKeyInput::SetKeyRepeat(const TKeyRepeat &repeat) {
    keyRepeat_ = repeat;
    moveRepeat_.SetTiming(repeat);
    StopRepeat();
}

void TKeyInput::StartRepeat(TCommand command, int source) {
    repeated_ = command;
    repeatedSource_ = source;
    repeatOwed_ = false;
    moveRepeat_.Start(repeatClock_());
    ScheduleRepeat();
}

void TKeyInput::StopRepeat() {
    moveRepeat_.Stop();
    repeatOwed_ = false;
    repeatTimer_.stop();
}

void TKeyInput::ScheduleRepeat() {
    const std::int64_t wait = moveRepeat_.DueMs() - repeatClock_();
    repeatTimer_.start(
        static_cast<int>(std::clamp<std::int64_t>(wait, 0, TKeyRepeat::kMaxDelayMs)));
}

void TKeyInput::RepeatDue() {
    if (!moveRepeat_.Running())
        return;
    if (moveRepeat_.Take(repeatClock_())) {
        // A release not yet told from a desktop repeat's release+press pair: the move waits for
        // the answer, so a real release makes no move after it.
        if (releaseDelay_.isActive() && releasedSource_ == repeatedSource_)
            repeatOwed_ = true;
        else
            RepeatMove();
    }
    if (moveRepeat_.Running())
        ScheduleRepeat();
}

void TKeyInput::RepeatMove() {
    if (target_.Takes(repeated_))
        target_.Command(repeated_);
    else
        StopRepeat(); // paused, landed, over or watched meanwhile
}
