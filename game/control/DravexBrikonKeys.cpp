// The control's keys: which command a key gives comes from its bindings; a held move repeats
// as the desktop repeats its key, or by the game's own timing.
#include "game/control/DravexBrikon.h"

#include "timing/DravexTimer.h"

#include <QKeyEvent>

#include <algorithm>
#include <utility>

std::optional<TCommand> TDravexBrikon::CommandOf(const QKeyEvent *e) const {
    return bindings_.CommandOfTyped(KeyWithModifiers(e->key(), e->modifiers()));
}

bool TDravexBrikon::Consumes(std::optional<TCommand> command) const {
    if (!command || !current_.Active || driven_)
        return false;
    switch (*command) {
    case TCommand::Pause:
        return true;
    case TCommand::MoveLeft:
    case TCommand::Turn:
    case TCommand::MoveRight:
    case TCommand::Drop:
        return state_ == gsRunning;
    default:
        return false; // the window's commands
    }
}

bool TDravexBrikon::event(QEvent *e) {
    // Window shortcuts (space pauses) fire only for keys the control passes on.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (Consumes(CommandOf(key))) {
            key->accept();
            return true;
        }
    }
    // Qt 6.4 tells each widget of a window that moved to another screen this way; the screen's
    // ratio may differ, so the picture is composed afresh at the next paint.
    if (e->type() == QEvent::ScreenChangeInternal) {
        pictureStale_ = true;
        update();
    }
    // The board's texts are shown in the language of the translators installed.
    if (e->type() == QEvent::LanguageChange) {
        textLayout_.Forget();
        pictureStale_ = true;
        update();
    }
    return QWidget::event(e);
}

bool TDravexBrikon::IsRepeat(const QKeyEvent *e) const {
    return e->isAutoRepeat() || (releaseDelay_.isActive() && e->key() == releasedKey_);
}

void TDravexBrikon::keyPressEvent(QKeyEvent *e) {
    const bool repeat = IsRepeat(e);
    if (releaseDelay_.isActive() && e->key() == releasedKey_) {
        releaseDelay_.stop(); // the release was the repeat of a held key
        if (std::exchange(repeatOwed_, false))
            RepeatMove();
    }
    const std::optional<TCommand> command = CommandOf(e);
    if (!Consumes(command)) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (*command) {
    case TCommand::Pause:
        // One toggle per press: a held pause key would flicker between paused and running.
        if (!repeat)
            Pause();
        break;
    case TCommand::MoveLeft:
    case TCommand::MoveRight:
        // With the game's own repeat the desktop's repeats are not moves: only the game's are.
        if (!keyRepeat_.Own) {
            Move(*command);
        } else if (!repeat) {
            Move(*command);
            StartRepeat(*command, e->key());
        }
        break;
    case TCommand::Turn:
        Log(TPlayAction::Turn);
        Turn();
        break;
    case TCommand::Drop:
        Log(TPlayAction::FastDrop);
        fastDrop_ = true;
        timer_->SetInterval(kFastDropInterval);
        break;
    default:
        break;
    }
    e->accept();
}

void TDravexBrikon::keyReleaseEvent(QKeyEvent *e) {
    if (!e->isAutoRepeat()) {
        releasedKey_ = e->key();
        releaseDelay_.start();
    }
    QWidget::keyReleaseEvent(e);
}

void TDravexBrikon::KeyReleased() {
    if (moveRepeat_.Running() && releasedKey_ == repeatedKey_)
        StopRepeat();
    RestoreSpeed();
}

void TDravexBrikon::RestoreSpeed() {
    if (driven_)
        return;
    Log(TPlayAction::Release);
    fastDrop_ = false;
    timer_->SetInterval(speed_);
}

void TDravexBrikon::Move(TCommand command) {
    if (command == TCommand::MoveLeft) {
        Log(TPlayAction::Left);
        MoveLeft();
    } else {
        Log(TPlayAction::Right);
        MoveRight();
    }
}

void TDravexBrikon::MoveLeft() {
    if (rules_.MoveLeft())
        Paint();
}

void TDravexBrikon::MoveRight() {
    if (rules_.MoveRight())
        Paint();
}

void TDravexBrikon::Turn() {
    if (rules_.Turn())
        Paint();
}

// ---- the game's own repeat ----

void TDravexBrikon::SetKeyRepeat(const TKeyRepeat &repeat) {
    keyRepeat_ = repeat;
    moveRepeat_.SetTiming(repeat);
    StopRepeat();
}

void TDravexBrikon::SetRepeatClock(std::function<std::int64_t()> clock) {
    repeatClock_ = std::move(clock);
}

void TDravexBrikon::StartRepeat(TCommand command, int key) {
    repeated_ = command;
    repeatedKey_ = key;
    repeatOwed_ = false;
    moveRepeat_.Start(repeatClock_());
    ScheduleRepeat();
}

void TDravexBrikon::StopRepeat() {
    moveRepeat_.Stop();
    repeatOwed_ = false;
    repeatTimer_.stop();
}

void TDravexBrikon::ScheduleRepeat() {
    const std::int64_t wait = moveRepeat_.DueMs() - repeatClock_();
    repeatTimer_.start(
        static_cast<int>(std::clamp<std::int64_t>(wait, 0, TKeyRepeat::kMaxDelayMs)));
}

void TDravexBrikon::RepeatDue() {
    if (!moveRepeat_.Running())
        return;
    if (moveRepeat_.Take(repeatClock_())) {
        // A release not yet told from a desktop repeat's release+press pair: the move waits for
        // the answer, so a real release makes no move after it.
        if (releaseDelay_.isActive() && releasedKey_ == repeatedKey_)
            repeatOwed_ = true;
        else
            RepeatMove();
    }
    if (moveRepeat_.Running())
        ScheduleRepeat();
}

void TDravexBrikon::RepeatMove() {
    if (Consumes(repeated_))
        Move(repeated_);
    else
        StopRepeat(); // paused, landed, over or watched meanwhile
}
