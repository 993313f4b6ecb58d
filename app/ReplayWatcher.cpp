/*
 * Plays a recorded game on a game control of its own, driven by events. A single-shot timer runs
 * Advance, which feeds in recorded events up to the next step, and then Schedule, which sets the
 * wait from the game's pace and the chosen speed. Once the player has toggled the shadow or the
 * marks, that choice overrides the recorded settings for the rest of the replay.
 */
#include "app/ReplayWatcher.h"

#include "app/AppTitle.h"
#include "game/DravexBrikon.h"
#include "scores/GameScore.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A replay's pace may be anything a settings file held; watching keeps it watchable.
constexpr int kSlowest = 2000, kFastest = 4;

} // namespace

TReplayWatcher::TReplayWatcher(TReplay replay, QWidget *parent)
    : QDialog(parent), replay_(std::move(replay)), status_(new QLabel(this)) {
    setWindowTitle(tr("%1 - replay").arg(AppTitle()));
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    kt_ = new TDravexBrikon(this);
    kt_->SetPlaySound(false);
    layout->addWidget(kt_);
    layout->addWidget(status_);
    // The start goes in before the first Schedule, which asks the control for its interval.
    kt_->StartDriven(replay_.Start);
    kt_->setFocus();
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, [this] {
        Advance();
        Schedule();
    });
    ShowStatus();
    Schedule();
}

void TReplayWatcher::Advance() {
    // One tick plays up to and including the next Step: of two moves, a Step and another move, it
    // takes three events and leaves the last for the next tick.
    while (next_ < replay_.Events.size() && !refused_) {
        const TPlayEvent &event = replay_.Events[next_++];
        const bool overruled = event.Action == TPlayAction::Setting &&
                               ((ownShadow_ && event.Setting == TPlaySetting::LandingShadow) ||
                                (ownMarks_ && event.Setting == TPlaySetting::ShapeMarks));
        // An overruled setting is not applied, but it must still be one the rules take, so an
        // invalid event stops the replay either way.
        if (overruled ? !TakesEvent(kt_->Rules(), event) : !kt_->Act(event))
            refused_ = true;
        else if (event.Action == TPlayAction::Step)
            break;
    }
    if (Ended())
        ShowStatus();
}

void TReplayWatcher::ToggleShadow() {
    ownShadow_ = true;
    kt_->SetLandingShadow(!kt_->LandingShadow());
}

void TReplayWatcher::ToggleMarks() {
    ownMarks_ = true;
    kt_->SetShapeMarks(!kt_->ShapeMarks());
}

void TReplayWatcher::Schedule() {
    if (paused_ || Ended())
        return;
    const int interval = std::clamp(kt_->WantedInterval(), kFastest, kSlowest);
    // A wanted 400 ms at 8x waits 50 ms; 4 ms at 8x divides to 0, which is raised to 1.
    tick_.start(std::max(1, interval / factor_));
}

// The wait already running is left alone; the new speed counts from the next Schedule.
void TReplayWatcher::SetFactor(int factor) {
    factor_ = factor;
    ShowStatus();
}

void TReplayWatcher::SetPaused(bool paused) {
    paused_ = paused;
    if (paused_)
        tick_.stop();
    else
        Schedule();
    ShowStatus();
}

void TReplayWatcher::ShowStatus() {
    QString state = paused_ ? tr("paused") : tr("%1x").arg(factor_);
    // Tested before Ended, so that a refusal is shown as the reason.
    if (refused_)
        state = tr("ends here: the replay holds a move the game would not take");
    else if (Ended())
        state = tr("ended");
    status_->setText(tr("%1, %2 - %3\nSpace pauses, 1 2 4 8 set the speed, Esc ends")
                         .arg(ScoreNameToText(replay_.Name))
                         .arg(replay_.Score)
                         .arg(state) +
                     QLatin1Char('\n') +
                     tr("S shows or hides the landing shadow, M the shapes' marks"));
}

bool TReplayWatcher::event(QEvent *e) {
    // Its keys are its own: the window's Space must not resume the game paused behind it.
    if (e->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as an ordinary press, so this list has
        // to match the keys handled in keyPressEvent.
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Space:
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_4:
        case Qt::Key_8:
        case Qt::Key_S:
        case Qt::Key_M:
        case Qt::Key_Escape:
            e->accept();
            return true;
        default:
            break;
        }
    }
    return QDialog::event(e);
}

void TReplayWatcher::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Space:
        SetPaused(!paused_);
        return;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
    case Qt::Key_8:
        // The digit key codes are consecutive, so Key_4 - Key_0 gives 4.
        SetFactor(event->key() - Qt::Key_0);
        return;
    case Qt::Key_S:
        ToggleShadow();
        return;
    case Qt::Key_M:
        ToggleMarks();
        return;
    default:
        QDialog::keyPressEvent(event); // Esc ends
    }
}
