/*
 * Turns keys, timer ticks and settings into game events and shows what each one did. Playing
 * events go through Perform, which logs the event, has the rules apply it and passes the result to
 * Show for painting, sound and timing. The rules hold the board, score and game state, and the
 * control reads them through references, so a change there is seen here at once. A driven game,
 * one played back by a caller, keeps the timer off and refuses the player's commands.
 */
#include "game/control/DravexBrikon.h"

#include "sound/DravexSound.h"
#include "timing/DravexTimer.h"

#include <QKeyEvent>

#include <algorithm>

TDravexBrikon::TDravexBrikon(QWidget *owner)
    : QWidget(owner), background_(new TGradient(this)), timer_(new TDravexTimer(this)),
      font_(new TFont(this)) {
    soundWorker_ = std::make_unique<TSoundWorker>();
    blockSound_ = new TDravexSound(this);
    lineSound_ = new TDravexSound(this);
    overSound_ = new TDravexSound(this);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the control before a paint, so painting has to cover every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control holds itself at its size rule, so a layout must give it exactly that.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(width_ * blockSize_, height_ * blockSize_);

    // Set while no handler is attached, so the colour change does not reach the painter or the
    // background code during construction.
    font_->SetColor(clWhite);
    font_->SetOnChange([this](QObject *) {
        painter_.FontChanged();
        BackgroundChanged();
    });

    txtScore_ = QStringLiteral("Score");
    txtStart_ = QStringLiteral("Press \"F2\" key to start");
    txtPaused_ = QStringLiteral("Paused");
    txtOver_ = QStringLiteral("Game Over!");
    txtNext_ = QStringLiteral("Next shape:");
    UpdateLook();

    // Set before the handler, so that these settings notify nobody.
    background_->SetColor1(clBlack);
    background_->SetColor2(ShiftColor(background_->Color1(), 35));
    background_->SetAngle(-135);
    background_->SetOnChange([this](QObject *) {
        LogBackground();
        BackgroundChanged();
    });

    // The timer stays off until NewGame, through UpdateTimer, finds a running game.
    timer_->SetEnabled(false);
    timer_->SetInterval(speed_);
    timer_->SetOnTimer([this](QObject *) { Step(this); });
}

// Teardown order matters: first no more ticks, then no more sound under way, then the worker, and
// last the sound objects it plays from. EndGame is used instead of GameOver because it does not
// log, paint, play or call a handler.
TDravexBrikon::~TDravexBrikon() {
    // The window that would hear of it is being destroyed too: end the game quietly.
    if (InGame())
        EndGame();
    logging_ = false;
    delete timer_;
    // Closing waits for no sound: the one under way is cut short, then the worker ends.
    for (TDravexSound *sound : {blockSound_, lineSound_, overSound_})
        sound->Interrupt();
    soundWorker_.reset();
    delete blockSound_;
    delete lineSound_;
    delete overSound_;
}

int TDravexBrikon::TimerInterval() const {
    return timer_->Interval();
}
bool TDravexBrikon::TimerEnabled() const {
    return timer_->Enabled();
}

// The board plus four cells and 6 pixels at the side. A board of 10 x 22 cells at block size 16
// needs (10 + 4) * 16 + 6 = 230 by 22 * 16 = 352 pixels.
QSize TDravexBrikon::SizeRule() const {
    return {(width_ + 4) * blockSize_ + 6, height_ * blockSize_};
}

// ---- the game ----

void TDravexBrikon::NewGame() {
    // Cleared first, because UpdateTimer below would leave the timer off for a driven game.
    driven_ = false;
    fastDrop_ = false;
    keys_.StopRepeat();
    const std::uint64_t seed = seeds_.Next64();
    if (playLog_ != nullptr) {
        // The start settings are told before the rules begin, so the log has the seed and the look
        // ahead of any event.
        const TPlayStart start = StartSettings(seed);
        loggedBack_[0] = background_->Color1();
        loggedBack_[1] = background_->Color2();
        loggedAngle_ = background_->Angle();
        playLog_->Started(start);
    }
    // Switched on only after Started, so that the drawing aids logged next belong to the new game.
    logging_ = playLog_ != nullptr;
    LogDrawingAids();
    rules_.NewGame(seed);
    Paint();
    // Has to follow the rules' NewGame, since it decides by the state that call sets. The handlers
    // come last and find the game fully set up.
    UpdateTimer();
    setFocus();
    onGameStart_(this);
    onScore_(this);
}

// The game under way takes the seed itself, while the next game takes a number drawn from the
// reseeded generator.
void TDravexBrikon::SeedRandom(std::uint64_t seed) {
    seeds_ = TRandom(seed);
    rules_.Reseed(seed);
}

void TDravexBrikon::Pause() {
    if (driven_)
        return;
    Perform({TPlayAction::Pause});
}

void TDravexBrikon::EndGame() {
    rules_.End();
    timer_->SetEnabled(false);
}

// With a game in progress the end is an event of its own, logged and applied like the others.
// Without one there is nothing to finish, so only the end is shown.
void TDravexBrikon::GameOver() {
    driven_ = false;
    if (InGame())
        Perform({TPlayAction::Finish});
    else
        ShowEnd();
}

void TDravexBrikon::ShowEnd() {
    EndGame();
    // Logged before the parent check, so a control without a parent window still closes its log.
    // The handler is called last because it may start a new game, which must not be followed by
    // the rest of the old one's ending.
    LogEnd();
    if (parentWidget() == nullptr)
        return;
    Paint();
    HandOverSound(TGameSound::GameOver);
    onGameOver_(this);
}

void TDravexBrikon::Step(QObject *) {
    Perform({TPlayAction::Step});
}

// The event is logged before it is shown: a step that ends the game reaches LogEnd inside Show,
// and the log must have the step before the end.
void TDravexBrikon::Perform(const TPlayEvent &event) {
    Log(event);
    Show(event, rules_.Apply(event));
}

// A Step event must arrive with Stepped filled, as it is read without a check. For Pause it is
// optional and present only when a step was made.
void TDravexBrikon::Show(const TPlayEvent &event, const TGameRules::TApplied &applied) {
    switch (event.Action) {
    case TPlayAction::Step:
        ShowStep(*applied.Stepped);
        break;
    case TPlayAction::Left:
    case TPlayAction::Right:
    case TPlayAction::Turn:
        if (applied.Moved)
            Paint();
        break;
    case TPlayAction::FastDrop:
        // Noted for a driven game too, so that WantedInterval gives its watcher 30 ms although the
        // timer is left alone.
        fastDrop_ = true;
        if (!driven_) // a watched game's pace is its watcher's to keep
            timer_->SetInterval(kFastDropInterval);
        break;
    case TPlayAction::Release:
        fastDrop_ = false;
        if (!driven_)
            timer_->SetInterval(speed_);
        break;
    case TPlayAction::Pause:
        setFocus();
        if (applied.Stepped)
            ShowStep(*applied.Stepped);
        // After the step, because that step may itself have ended the game; the timer follows the
        // state as it stands now.
        UpdateTimer();
        Paint();
        break;
    case TPlayAction::Finish:
        ShowEnd();
        break;
    case TPlayAction::Seed:
        break;
    case TPlayAction::Setting:
        ActSetting(event.Setting, event.Value);
        break;
    }
}

void TDravexBrikon::ShowStep(TGameRules::TStep step) {
    switch (step) {
    case TGameRules::TStep::Entered:
    case TGameRules::TStep::Fell:
        break;
    case TGameRules::TStep::Landed:
        // A landing plays one sound, not both. OnScore is told only when LastRows is above zero,
        // and before the repaint below.
        if (rules_.LastRows() > 0) {
            HandOverSound(TGameSound::Line);
            onScore_(this);
        } else {
            HandOverSound(TGameSound::Block);
        }
        break;
    case TGameRules::TStep::Ended:
        ShowEnd();
        return; // ShowEnd has painted and stopped the timer
    }
    Paint();
    UpdateTimer();
}

// ---- keys and pads ----

bool TDravexBrikon::Takes(TCommand command) const {
    // With no active shape even Pause is refused, so the key goes on to the window. While paused,
    // Pause is still taken but moves, turns and drops are not.
    if (!current_.Active || driven_)
        return false;
    switch (command) {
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

// Does not check Takes itself; the state is not tested here before the event is performed.
void TDravexBrikon::Command(TCommand command) {
    switch (command) {
    case TCommand::Pause:
        Pause();
        break;
    case TCommand::MoveLeft:
        Perform({TPlayAction::Left});
        break;
    case TCommand::MoveRight:
        Perform({TPlayAction::Right});
        break;
    case TCommand::Turn:
        Perform({TPlayAction::Turn});
        break;
    case TCommand::Drop:
        Perform({TPlayAction::FastDrop});
        break;
    default:
        break;
    }
}

// A key let go during a driven game must not end the recorded fast drop.
void TDravexBrikon::Released() {
    if (!driven_)
        Perform({TPlayAction::Release});
}

bool TDravexBrikon::event(QEvent *e) {
    // Window shortcuts (space pauses) fire only for keys the control passes on.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        const std::optional<TCommand> command = keys_.CommandOf(key);
        // Accepting the override makes Qt deliver the key as an ordinary press instead of firing a
        // shortcut bound to it.
        if (command && Takes(*command)) {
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
        painter_.LanguageChanged();
        pictureStale_ = true;
        update();
    }
    return QWidget::event(e);
}

// Tab and Backtab bound to a command are the player's keys here, not a move of the focus.
bool TDravexBrikon::focusNextPrevChild(bool next) {
    // Qt reports Shift+Tab as Backtab with Shift still held, so the lookup has to use that pair.
    // Returning false leaves the focus here and lets the key arrive in keyPressEvent.
    const TKey key = next ? KeyWithModifiers(Qt::Key_Tab, Qt::NoModifier)
                          : KeyWithModifiers(Qt::Key_Backtab, Qt::ShiftModifier);
    if (keys_.Bindings().CommandOfTyped(key))
        return false;
    return QWidget::focusNextPrevChild(next);
}

void TDravexBrikon::keyPressEvent(QKeyEvent *e) {
    if (keys_.KeyPress(e))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

void TDravexBrikon::keyReleaseEvent(QKeyEvent *e) {
    keys_.KeyRelease(e);
    QWidget::keyReleaseEvent(e);
}

void TDravexBrikon::HandOverSound(TGameSound sound) {
    // With sound off the hand-over hook is not called either.
    if (!playSound_)
        return;
    try {
        if (soundHandOver_)
            soundHandOver_(sound);
        soundWorker_->Play(SoundOf(sound));
    } catch (...) {
        // A sound that cannot be played never stops the game.
    }
}

TDravexSound *TDravexBrikon::SoundOf(TGameSound sound) const {
    switch (sound) {
    case TGameSound::Block:
        return blockSound_;
    case TGameSound::Line:
        return lineSound_;
    case TGameSound::GameOver:
        break;
    }
    return overSound_;
}

// Pausing, ending and watching all stop the timer through this one condition. The interval is not
// touched.
void TDravexBrikon::UpdateTimer() {
    timer_->SetEnabled(state_ == gsRunning && !driven_);
}

// ---- properties ----

void TDravexBrikon::SetWidth(int width) {
    // The rules come first, since SizeRule reads the width back from them: a request for 100 is
    // held at 64 and the control is sized for 64. updateGeometry then tells a layout that the size
    // hint has changed.
    rules_.SetWidth(std::clamp(width, kMinBoard, kMaxBoard));
    resize(SizeRule().width(), height());
    updateGeometry();
    Paint();
}

void TDravexBrikon::SetHeight(int height) {
    rules_.SetHeight(std::clamp(height, kMinBoard, kMaxBoard));
    resize(width(), SizeRule().height());
    updateGeometry();
    Paint();
}

void TDravexBrikon::SetBlockSize(int size) {
    blockSize_ = std::clamp(size, kMinBlockSize, kMaxBlockSize);
    // Logged after clamping, so the log holds the size really used. The painter gets it before the
    // resize, so anything the resize sets off already works with the new size.
    LogSetting(TPlaySetting::BlockSize, blockSize_);
    UpdateLook();
    resize(SizeRule());
    updateGeometry();
    if (InGame())
        painter_.RedrawBlocks();
    Paint();
}

// Sets the score without telling OnScore.
void TDravexBrikon::SetGameScore(int score) {
    rules_.SetScore(score);
    Paint();
}

void TDravexBrikon::SetSpeed(int ms) {
    speed_ = ms;
    LogSetting(TPlaySetting::Speed, speed_);
    timer_->SetInterval(speed_);
    Paint();
}

void TDravexBrikon::SetLinesDown(int lines) {
    rules_.SetLines(lines);
    Paint();
}

void TDravexBrikon::SetFigColorSet(TFigColorSet set) {
    rules_.SetFigColorSet(set);
    LogSetting(TPlaySetting::FigColorSet, set);
}

// The values are matched by position, and five neighbours are plain bools: swapping two would
// still compile and would mix up their effects. A new look value must be added here in the
// painter's order.
void TDravexBrikon::UpdateLook() {
    painter_.SetLook({blockSize_, gradient_, framedBlock_, highlightPath_, landingShadow_,
                      shapeMarks_, separator_, txtScore_, txtStart_, txtPaused_, txtOver_,
                      txtNext_});
}

void TDravexBrikon::SetSeparator(TColor color) {
    StoreAndPaint(separator_, color);
}

void TDravexBrikon::SetGradient(bool on) {
    StoreLook(gradient_, on, true, TPlaySetting::Gradient);
}

void TDravexBrikon::SetHighlightPath(bool on) {
    StoreLook(highlightPath_, on, false, TPlaySetting::HighlightPath);
}

void TDravexBrikon::SetFramedBlock(bool on) {
    StoreLook(framedBlock_, on, true, TPlaySetting::FramedBlock);
}

void TDravexBrikon::SetLandingShadow(bool on) {
    StoreLook(landingShadow_, on, false, TPlaySetting::LandingShadow);
}

void TDravexBrikon::SetShapeMarks(bool on) {
    StoreLook(shapeMarks_, on, true, TPlaySetting::ShapeMarks);
}

// `field` is one of the control's own members, so it must be written before UpdateLook collects
// them. redrawsBlocks is true for settings that change the drawn blocks themselves, such as the
// frame; the path highlight and landing shadow need only a repaint.
void TDravexBrikon::StoreLook(bool &field, bool on, bool redrawsBlocks, TPlaySetting setting) {
    if (on == field)
        return;
    field = on;
    LogSetting(setting, on ? 1 : 0);
    UpdateLook();
    if (redrawsBlocks && InGame())
        painter_.RedrawBlocks();
    Paint();
}

void TDravexBrikon::SettxtScore(const QString &text) {
    StoreAndPaint(txtScore_, text);
}

void TDravexBrikon::SettxtStart(const QString &text) {
    StoreAndPaint(txtStart_, text);
}

void TDravexBrikon::SettxtPaused(const QString &text) {
    StoreAndPaint(txtPaused_, text);
}

void TDravexBrikon::SettxtOver(const QString &text) {
    StoreAndPaint(txtOver_, text);
}

void TDravexBrikon::SettxtNext(const QString &text) {
    StoreAndPaint(txtNext_, text);
}

// The sound object alone keeps the file name; the control has no copy to hold in step.
QString TDravexBrikon::sndBlock() const {
    return blockSound_->FileName();
}

void TDravexBrikon::SetsndBlock(const QString &file) {
    blockSound_->SetFileName(file); // closes that sound if it is open
    Paint();
}

QString TDravexBrikon::sndLine() const {
    return lineSound_->FileName();
}

void TDravexBrikon::SetsndLine(const QString &file) {
    lineSound_->SetFileName(file); // closes that sound if it is open
    Paint();
}

QString TDravexBrikon::sndGameOver() const {
    return overSound_->FileName();
}

void TDravexBrikon::SetsndGameOver(const QString &file) {
    overSound_->SetFileName(file); // closes that sound if it is open
    Paint();
}
