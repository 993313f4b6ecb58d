#include "app/replays/ReplayWatcher.h"

#include "app/dialogs/AppTitle.h"
#include "app/verify/EscapedName.h"
#include "app/verify/IsolatedName.h"
#include "game/control/DravexBrikon.h"
#include "replay/ReplayName.h"

#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A replay's pace may be anything a settings file held; watching keeps it watchable.
constexpr int kSlowest = 2000, kFastest = 4;
// A tick plays at most this many events and paints once, so a burst of keys between two steps
// is spread over ticks and the watcher answers its keys and its close meanwhile.
constexpr int kMostEventsPerTick = 64;
// What a window manager's frame may add above the watcher, kept free when it fits the screen.
constexpr int kTitleBar = 48;

} // namespace

TReplayWatcher::TReplayWatcher(TReplay replay, QWidget *parent)
    : QDialog(parent), replay_(std::move(replay)), status_(new QLabel(this)) {
    setWindowTitle(tr("%1 - replay").arg(AppTitle()));
    status_->setTextFormat(Qt::PlainText); // the name is the file's
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    kt_ = new TDravexBrikon(this);
    kt_->SetPlaySound(false);
    layout->addWidget(kt_);
    layout->addWidget(status_);
    ShowStatus();
    largestBlock_ = LargestFittingBlock();
    TPlayStart start = replay_.Start;
    start[TPlaySetting::BlockSize] = Fitted(start[TPlaySetting::BlockSize]);
    kt_->StartDriven(start);
    kt_->setFocus();
    tick_.setSingleShot(true);
    connect(&tick_, &QTimer::timeout, this, [this] {
        Advance();
        Schedule();
    });
    Schedule();
}

int TReplayWatcher::LargestFittingBlock() const {
    const QScreen *on = parentWidget() != nullptr ? parentWidget()->screen() : screen();
    if (on == nullptr)
        return kPlayMaxBlockSize;
    const QRect room = on->availableGeometry();
    const QMargins margins = layout()->contentsMargins();
    const int across = room.width() - margins.left() - margins.right() - 6;
    const int down = room.height() - margins.top() - margins.bottom() - layout()->spacing() -
                     status_->sizeHint().height() - kTitleBar;
    return std::min(across / (replay_.Start.Width + 4), down / replay_.Start.Height);
}

std::int64_t TReplayWatcher::Fitted(std::int64_t blockSize) const {
    return std::clamp<std::int64_t>(std::min<std::int64_t>(blockSize, largestBlock_),
                                    kPlayMinBlockSize, kPlayMaxBlockSize);
}

void TReplayWatcher::Advance() {
    kt_->HoldPaints(true);
    for (int taken = 0; taken < kMostEventsPerTick && !Ended(); ++taken) {
        TPlayEvent event = replay_.Events[next_++];
        if (event.Action == TPlayAction::Setting && event.Setting == TPlaySetting::BlockSize &&
            SettingInRange(event.Setting, event.Value))
            event.Value = Fitted(event.Value);
        if (!kt_->Act(event))
            refused_ = true;
        else if (event.Action == TPlayAction::Step)
            break;
    }
    kt_->HoldPaints(false);
    if (Ended())
        ShowStatus();
}

void TReplayWatcher::ToggleShadow() {
    kt_->LeaveLook(TPlaySetting::LandingShadow);
    kt_->SetLandingShadow(!kt_->LandingShadow());
}

void TReplayWatcher::ToggleMarks() {
    kt_->LeaveLook(TPlaySetting::ShapeMarks);
    kt_->SetShapeMarks(!kt_->ShapeMarks());
}

void TReplayWatcher::Schedule() {
    if (paused_ || Ended())
        return;
    const int interval = std::clamp(kt_->WantedInterval(), kFastest, kSlowest);
    tick_.start(std::max(1, interval / factor_));
}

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
    if (refused_)
        state = tr("ends here: the replay holds a move the game would not take");
    else if (Ended())
        state = tr("ended");
    // A long name is cut in the middle rather than widen the watcher past its board.
    const QFontMetrics metrics = status_->fontMetrics();
    const int room = std::max(kt_->SizeRule().width(), metrics.averageCharWidth() * 32);
    const QString name = IsolatedName(
        metrics.elidedText(EscapedName(ReplayNameText(replay_.Name)), Qt::ElideMiddle, room));
    status_->setText(tr("%1, %2 - %3\nSpace pauses, 1 2 4 8 set the speed, Esc ends")
                         .arg(name, QString::number(replay_.Score), state) +
                     QLatin1Char('\n') +
                     tr("S shows or hides the landing shadow, M the shapes' marks"));
}

bool TReplayWatcher::event(QEvent *e) {
    // Its keys are its own: the window's Space must not resume the game paused behind it.
    if (e->type() == QEvent::ShortcutOverride) {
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
