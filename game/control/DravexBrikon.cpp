#include "game/control/DravexBrikon.h"

#include "sound/DravexSound.h"
#include "timing/DravexTimer.h"

#include <algorithm>
#include <chrono>

namespace {

// Keys held this close after their release are taken as the repeat of a held key.
constexpr int kRepeatGapMs = 25;

std::int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

TDravexBrikon::TDravexBrikon(QWidget *owner)
    : QWidget(owner), background_(new TGradient(this)), timer_(new TDravexTimer(this)),
      font_(new TFont(this)) {
    soundWorker_ = std::make_unique<TSoundWorker>();
    blockSound_ = new TDravexSound(this);
    lineSound_ = new TDravexSound(this);
    overSound_ = new TDravexSound(this);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control holds itself at its size rule, so a layout must give it exactly that.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resize(width_ * blockSize_, height_ * blockSize_);

    font_->SetColor(clWhite);
    font_->SetOnChange([this](QObject *) {
        UpdateTextFont();
        BackgroundChanged();
    });
    UpdateTextFont();

    txtScore_ = QStringLiteral("Score");
    txtStart_ = QStringLiteral("Press \"F2\" key to start");
    txtPaused_ = QStringLiteral("Paused");
    txtOver_ = QStringLiteral("Game Over!");
    txtNext_ = QStringLiteral("Next shape:");

    // Set before the handler, so that these settings notify nobody.
    background_->SetColor1(clBlack);
    background_->SetColor2(ShiftColor(background_->Color1(), 35));
    background_->SetAngle(-135);
    background_->SetOnChange([this](QObject *) {
        LogBackground();
        BackgroundChanged();
    });

    timer_->SetEnabled(false);
    timer_->SetInterval(speed_);
    timer_->SetOnTimer([this](QObject *) { Step(this); });

    releaseDelay_.setSingleShot(true);
    releaseDelay_.setInterval(kRepeatGapMs);
    connect(&releaseDelay_, &QTimer::timeout, this, [this] { KeyReleased(); });
    repeatClock_ = SteadyMs;
    repeatTimer_.setSingleShot(true);
    connect(&repeatTimer_, &QTimer::timeout, this, [this] { RepeatDue(); });
}

TDravexBrikon::~TDravexBrikon() {
    // The window that would hear of it is being destroyed too: end the game quietly.
    if (state_ == gsRunning || state_ == gsPaused)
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

QSize TDravexBrikon::SizeRule() const {
    return {(width_ + 4) * blockSize_ + 6, height_ * blockSize_};
}

// ---- the game ----

void TDravexBrikon::NewGame() {
    driven_ = false;
    fastDrop_ = false;
    StopRepeat();
    const std::uint64_t seed = seeds_.Next64();
    if (playLog_ != nullptr) {
        const TPlayStart start = StartSettings(seed);
        loggedBack_[0] = background_->Color1();
        loggedBack_[1] = background_->Color2();
        loggedAngle_ = background_->Angle();
        playLog_->Started(start);
    }
    logging_ = playLog_ != nullptr;
    LogDrawingAids();
    rules_.NewGame(seed);
    Paint();
    UpdateTimer();
    setFocus();
    onGameStart_(this);
    onScore_(this);
}

void TDravexBrikon::SeedRandom(std::uint64_t seed) {
    seeds_ = TRandom(seed);
    rules_.Reseed(seed);
}

void TDravexBrikon::Pause() {
    if (driven_)
        return;
    Log(TPlayAction::Pause);
    TogglePause();
}

void TDravexBrikon::TogglePause() {
    rules_.TogglePause();
    setFocus();
    if (state_ == gsRunning)
        RunStep();
    UpdateTimer();
    Paint();
}

void TDravexBrikon::EndGame() {
    rules_.End();
    timer_->SetEnabled(false);
}

void TDravexBrikon::GameOver() {
    const bool inGame = state_ == gsRunning || state_ == gsPaused;
    if (inGame)
        Log(TPlayAction::Finish);
    driven_ = false;
    Finish();
}

void TDravexBrikon::Finish() {
    EndGame();
    LogEnd();
    if (parentWidget() == nullptr)
        return;
    Paint();
    HandOverSound(TGameSound::GameOver);
    onGameOver_(this);
}

void TDravexBrikon::Step(QObject *) {
    Log(TPlayAction::Step);
    RunStep();
}

void TDravexBrikon::RunStep() {
    switch (rules_.Step()) {
    case TGameRules::TStep::Entered:
    case TGameRules::TStep::Fell:
        break;
    case TGameRules::TStep::Landed:
        if (rules_.LastRows() > 0) {
            HandOverSound(TGameSound::Line);
            onScore_(this);
        } else {
            HandOverSound(TGameSound::Block);
        }
        break;
    case TGameRules::TStep::Ended:
        Finish();
        return; // Finish has painted and stopped the timer
    }
    Paint();
    UpdateTimer();
}

void TDravexBrikon::HandOverSound(TGameSound sound) {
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

void TDravexBrikon::UpdateTimer() {
    timer_->SetEnabled(state_ == gsRunning && !driven_);
}

// ---- properties ----

void TDravexBrikon::SetWidth(int width) {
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
    LogSetting(TPlaySetting::BlockSize, blockSize_);
    resize(SizeRule());
    updateGeometry();
    if (state_ == gsRunning || state_ == gsPaused)
        field_.RenderAll();
    Paint();
}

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

void TDravexBrikon::StoreLook(bool &field, bool on, bool redrawsBlocks, TPlaySetting setting) {
    if (on == field)
        return;
    field = on;
    LogSetting(setting, on ? 1 : 0);
    if (redrawsBlocks && (state_ == gsRunning || state_ == gsPaused))
        field_.RenderAll();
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
