/*
 * Runs a falling-block game inside a Qt widget, holding the game's state, the falling shape and
 * the one waiting after it. Timer ticks drive Step, which brings in a shape, lowers it by a row,
 * or gives it to Land; there it becomes part of the field, and either full rows are removed and
 * scored or the game ends. Between ticks, keys that pass Consumes move or turn that same falling
 * shape, or pause the game. Property setters store their value first, then bring size, timer or
 * block pictures into line with it, and paint.
 */
#include "game/DravexBrikon.h"

#include "sound/DravexSound.h"
#include "timing/DravexTimer.h"

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rows removed at once score the square root of n times 10 n, to the nearest integer (a half
// to the even one): 10, 28, 52, 80.
int RowScore(int n) {
    long double score = std::sqrt(static_cast<long double>(n)) * (10.0L * n);
    return static_cast<int>(std::nearbyint(score));
}

// Keys held this close after their release are taken as the repeat of a held key.
constexpr int kRepeatGapMs = 25;

} // namespace

TDravexBrikon::TDravexBrikon(QWidget *owner)
    : QWidget(owner), background_(new TGradient(this)), timer_(new TDravexTimer(this)),
      font_(new TFont(this)) {
    soundWorker_ = std::make_unique<TDravexPlaySnd>();
    blockSound_ = new TDravexSound(this);
    lineSound_ = new TDravexSound(this);
    overSound_ = new TDravexSound(this);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The control holds itself at its size rule, so a layout must give it exactly that.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The side panel is not counted here; resizeEvent brings the control to the full SizeRule.
    resize(width_ * blockSize_, height_ * blockSize_);

    font_->SetColor(clWhite);
    font_->SetOnChange([this](QObject *) {
        UpdateTextFont();
        BackgroundChanged();
    });
    // The colour was set before the handler was in place, so the text font is marked as due here.
    UpdateTextFont();

    txtScore_ = QStringLiteral("Score");
    txtStart_ = QStringLiteral("Press \"F2\" key to start");
    txtPaused_ = QStringLiteral("Paused");
    txtOver_ = QStringLiteral("Game Over!");
    txtNext_ = QStringLiteral("Next shape:");

    // Set before the handler, so that these settings notify nobody.
    background_->SetColor1(clBlack);
    // Derived from the first colour, which must therefore be set before it.
    background_->SetColor2(ShiftColor(background_->Color1(), 35));
    background_->SetAngle(-135);
    background_->SetOnChange([this](QObject *) { BackgroundChanged(); });

    timer_->SetEnabled(false);
    timer_->SetInterval(speed_);
    timer_->SetOnTimer([this](QObject *) { Step(this); });

    // A release takes effect only when this runs out; a press of the same key before then stops
    // it, so a held Down keeps its speed.
    releaseDelay_.setSingleShot(true);
    releaseDelay_.setInterval(kRepeatGapMs);
    connect(&releaseDelay_, &QTimer::timeout, this, [this] { RestoreSpeed(); });
}

TDravexBrikon::~TDravexBrikon() {
    // The window that would hear of it is being destroyed too: end the game quietly.
    if (state_ == gsRunning || state_ == gsPaused)
        EndGame();
    delete timer_;
    // Closing waits for no sound: the one under way is cut short, then the worker ends.
    for (TDravexSound *sound : {blockSound_, lineSound_, overSound_})
        sound->Interrupt();
    // The worker plays the sound objects, so it has to be gone before they are deleted.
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
    // Four more blocks and 6 pixels make the side panel: with blocks of 16 pixels it is 4 * 16 + 6
    // = 70 wide.
    return {(width_ + 4) * blockSize_ + 6, height_ * blockSize_};
}

// ---- the game ----

void TDravexBrikon::MakeNext() {
    MakeFigure(figColorSet_, next_.Cells, random_);
    // Both halves round down: on a board 10 wide, a shape 3 wide starts at column 5 - 1 = 4.
    next_.X = width_ / 2 - FigureWidth(next_.Cells) / 2;
    next_.Y = 0;
    next_.Active = true;
}

// With the current shape inactive, the Step below takes the shape just made as the falling one and
// makes another to wait. State, score and lines are set before it, because Step paints them and
// starts the timer by the state.
void TDravexBrikon::NewGame() {
    field_.Init();
    MakeNext();
    current_.Active = false;
    state_ = gsRunning;
    gameScore_ = 0;
    linesDown_ = 0;
    Step(this);
    setFocus();
    onGameStart_(this);
    onScore_(this);
}

void TDravexBrikon::Pause() {
    state_ = state_ == gsRunning ? gsPaused : gsRunning;
    setFocus();
    // Resuming makes a step at once instead of waiting out an interval. That step may end the
    // game, so the timer is then set from the state as it stands.
    if (state_ == gsRunning)
        timer_->OnTimer()(this);
    UpdateTimer();
    Paint();
}

// Ends the game without painting, sound or callback, which is what the destructor needs; GameOver
// adds those.
void TDravexBrikon::EndGame() {
    state_ = gsOver;
    timer_->SetEnabled(false);
    current_.Active = false;
}

void TDravexBrikon::GameOver() {
    EndGame();
    if (parentWidget() == nullptr)
        return;
    Paint();
    HandOverSound(TGameSound::GameOver);
    onGameOver_(this);
}

bool TDravexBrikon::CanFall() const {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!current_.Cells[x][y].Filled)
                continue;
            // On a board 20 high, a filled cell in row 19 gives 20 here, which is past the floor,
            // so the shape rests.
            const int below = current_.Y + y + 1;
            if (below >= height_ || field_.IsFilled(current_.X + x, below))
                return false;
        }
    return true;
}

// Does one thing per call: bring in the waiting shape, lower the falling one, or land it. A shape
// that reaches the ground lands only at the following step, so it can still be moved or turned
// until then, and the next shape comes in one step after the landing.
void TDravexBrikon::Step(QObject *) {
    ++stepCount_;
    if (!current_.Active) {
        current_ = next_;
        MakeNext();
    } else if (CanFall()) {
        ++current_.Y;
    } else {
        current_.Active = false;
        if (!Land())
            return; // the game is over, and GameOver has painted and stopped the timer
    }
    Paint();
    UpdateTimer();
}

bool TDravexBrikon::Land() {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (current_.Cells[x][y].Filled)
                field_.PutBlock(current_.X + x, current_.Y + y, current_.Cells[x][y]);
    // A shape that lands without having fallen a single row ends the game. Its blocks are already
    // in the field, and no rows are removed.
    if (current_.Y == 0) {
        GameOver();
        return false;
    }
    const int n = RemoveFullRows();
    if (n > 0) {
        HandOverSound(TGameSound::Line);
        gameScore_ += RowScore(n);
        linesDown_ += n;
        onScore_(this);
    } else {
        HandOverSound(TGameSound::Block);
    }
    return true;
}

int TDravexBrikon::RemoveFullRows() {
    int n = 0;
    // Rows below the shape did not change by its landing, so the search starts at its lowest row.
    const int bottom = current_.Y + FigureHeight(current_.Cells) - 1;
    for (int r = bottom; r >= 0; --r) {
        bool full = true;
        for (int c = 0; c < width_; ++c) {
            if (full && !field_.IsFilled(c, r))
                full = false;
            // n is the number of full rows found below r, and so the distance row r drops. With
            // rows 19 and 18 full, row 17 goes to 19 and row 16 to 18. A full row may be copied
            // too, but the rows above then overwrite it. The column loop runs on after a gap is
            // found, since the whole row must be copied.
            if (n > 0)
                field_.SetCell(c, r + n, field_.GetCell(c, r));
        }
        if (full)
            ++n;
    }
    // The top n rows have been copied down but still hold their old blocks.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < width_; ++c)
            field_.ClearCell(c, r);
    return n;
}

void TDravexBrikon::HandOverSound(TGameSound sound) {
    if (!playSound_)
        return;
    // The callback is inside the guard as well: if it throws, the sound is not played and the game
    // goes on.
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
    timer_->SetEnabled(state_ == gsRunning);
}

// ---- keys ----

bool TDravexBrikon::Consumes(int key) const {
    // Between a landing and the next shape there is nothing to move, and space is passed on too.
    if (!current_.Active)
        return false;
    switch (key) {
    // Taken while paused as well, or the key could not resume the game.
    case Qt::Key_Space:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return state_ == gsRunning;
    default:
        return false;
    }
}

bool TDravexBrikon::event(QEvent *e) {
    // Window shortcuts (space pauses) fire only for keys the control passes on.
    if (e->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(e);
        if (Consumes(key->key())) {
            // Accepting the override makes Qt deliver the key to this widget as an ordinary press
            // instead of firing a shortcut.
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
    return QWidget::event(e);
}

bool TDravexBrikon::IsRepeat(const QKeyEvent *e) const {
    // A repeat is either flagged by Qt or seen as a release and a new press of the same key within
    // kRepeatGapMs.
    return e->isAutoRepeat() || (releaseDelay_.isActive() && e->key() == releasedKey_);
}

void TDravexBrikon::keyPressEvent(QKeyEvent *e) {
    // Asked before the delay is stopped, because IsRepeat looks at whether it is still running.
    const bool repeat = IsRepeat(e);
    if (releaseDelay_.isActive() && e->key() == releasedKey_)
        releaseDelay_.stop(); // the release was the repeat of a held key
    if (!Consumes(e->key())) {
        QWidget::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Space:
        // One toggle per press: a held space would flicker between paused and running.
        if (!repeat)
            Pause();
        break;
    case Qt::Key_Left:
        MoveLeft();
        break;
    case Qt::Key_Up:
        Turn();
        break;
    case Qt::Key_Right:
        MoveRight();
        break;
    case Qt::Key_Down:
        // Down does not move the shape itself; it shortens the time between steps until
        // RestoreSpeed puts speed_ back.
        timer_->SetInterval(kFastDropInterval);
        break;
    }
    e->accept();
}

void TDravexBrikon::keyReleaseEvent(QKeyEvent *e) {
    if (!e->isAutoRepeat()) {
        releasedKey_ = e->key();
        // Whichever key was released, the delay starts afresh and the speed is restored when it
        // ends.
        releaseDelay_.start();
    }
    QWidget::keyReleaseEvent(e);
}

void TDravexBrikon::RestoreSpeed() {
    timer_->SetInterval(speed_);
}

void TDravexBrikon::MoveLeft() {
    // Stopping at column 0 keeps the column tested below, X + x - 1, from going under 0.
    if (current_.X == 0)
        return;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (current_.Cells[x][y].Filled && field_.IsFilled(current_.X + x - 1, current_.Y + y))
                return;
    --current_.X;
    Paint();
}

void TDravexBrikon::MoveRight() {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!current_.Cells[x][y].Filled)
                continue;
            // Measured from the filled cells, as shapes differ in width: on a board 10 wide, a
            // shape 2 wide at X = 8 gives 10 and stays.
            const int to = current_.X + x + 1;
            if (to >= width_ || field_.IsFilled(to, current_.Y + y))
                return;
        }
    ++current_.X;
    Paint();
}

void TDravexBrikon::Turn() {
    // The turn is tried on a copy, and one blocked cell drops it whole. X and Y stay as they are;
    // the shape is not shifted to make room.
    TFigCells turned = current_.Cells;
    RotateFigure(turned);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            if (!turned[x][y].Filled)
                continue;
            const int col = current_.X + x;
            const int row = current_.Y + y;
            if (col >= width_ || row >= height_ || field_.IsFilled(col, row))
                return;
        }
    current_.Cells = turned;
    Paint();
}

// ---- properties ----

void TDravexBrikon::SetWidth(int width) {
    // Stored before the resize, since resizeEvent forces the control back to SizeRule, which is
    // computed from this value.
    width_ = std::clamp(width, kMinBoard, kMaxBoard);
    resize(SizeRule().width(), height());
    updateGeometry();
    Paint();
}

void TDravexBrikon::SetHeight(int height) {
    height_ = std::clamp(height, kMinBoard, kMaxBoard);
    resize(width(), SizeRule().height());
    updateGeometry();
    Paint();
}

void TDravexBrikon::SetBlockSize(int size) {
    blockSize_ = std::clamp(size, kMinBlockSize, kMaxBlockSize);
    resize(SizeRule());
    updateGeometry();
    // Settled blocks keep their own pictures, which are of the old size now. Outside a game they
    // are not shown, so they are left alone.
    if (state_ == gsRunning || state_ == gsPaused)
        field_.RenderAll();
    Paint();
}

void TDravexBrikon::SetGameScore(int score) {
    StoreAndPaint(gameScore_, score);
}

void TDravexBrikon::SetSpeed(int ms) {
    speed_ = ms;
    // Applies to a running game at once, even while Down is held.
    timer_->SetInterval(speed_);
    Paint();
}

void TDravexBrikon::SetLinesDown(int lines) {
    StoreAndPaint(linesDown_, lines);
}

void TDravexBrikon::SetSeparator(TColor color) {
    StoreAndPaint(separator_, color);
}

void TDravexBrikon::SetGradient(bool on) {
    StoreLook(gradient_, on, true);
}

void TDravexBrikon::SetHighlightPath(bool on) {
    // The path is drawn anew at each compose and is no part of the block pictures, so these need
    // no redrawing.
    StoreLook(highlightPath_, on, false);
}

void TDravexBrikon::SetFramedBlock(bool on) {
    StoreLook(framedBlock_, on, true);
}

void TDravexBrikon::StoreLook(bool &field, bool on, bool redrawsBlocks) {
    if (on == field)
        return;
    field = on;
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
