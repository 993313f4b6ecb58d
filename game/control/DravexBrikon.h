#pragma once

#include "common/NotifyEvent.h"
#include "game/control/KeyInput.h"
#include "game/control/SoundWorker.h"
#include "game/picture/BoardPainter.h"
#include "game/picture/CellPictures.h"
#include "game/rules/Figure.h"
#include "game/rules/GameEnums.h"
#include "game/rules/GameRules.h"
#include "game/rules/PlayEvents.h"
#include "game/rules/PlayLog.h"
#include "game/rules/Random.h"
#include "graphics/Color.h"
#include "graphics/Font.h"
#include "graphics/Gradient.h"
#include "options/KeyBindings.h"
#include "options/Options.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class TDravexSound;
class TDravexTimer;

// The sounds a game hands over to be played.
enum class TGameSound { Block, Line, GameOver };

// The whole game in one control: board, falling and next shape, score, the timer that drives
// the fall, and the picture of it all. Keys, as bound (the original's: space pauses,
// left/right move, up turns, down drops fast while held). Width and Height are board cells; the pixel size follows from them.
class TDravexBrikon : public QWidget, private TCommandTarget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TGradient *Background READ Background)
    Q_PROPERTY(int GameScore READ GameScore WRITE SetGameScore)
    Q_PROPERTY(int BlockSize READ BlockSize WRITE SetBlockSize)
    Q_PROPERTY(int Speed READ Speed WRITE SetSpeed)
    Q_PROPERTY(int LinesDown READ LinesDown WRITE SetLinesDown)
    Q_PROPERTY(TColor Separator READ Separator WRITE SetSeparator)
    Q_PROPERTY(bool Gradient READ Gradient WRITE SetGradient)
    Q_PROPERTY(bool HighlightPath READ HighlightPath WRITE SetHighlightPath)
    Q_PROPERTY(bool FramedBlock READ FramedBlock WRITE SetFramedBlock)
    Q_PROPERTY(QString txtScore READ txtScore WRITE SettxtScore)
    Q_PROPERTY(QString txtStart READ txtStart WRITE SettxtStart)
    Q_PROPERTY(QString txtPaused READ txtPaused WRITE SettxtPaused)
    Q_PROPERTY(QString txtOver READ txtOver WRITE SettxtOver)
    Q_PROPERTY(QString txtNext READ txtNext WRITE SettxtNext)
    Q_PROPERTY(QString sndBlock READ sndBlock WRITE SetsndBlock)
    Q_PROPERTY(QString sndLine READ sndLine WRITE SetsndLine)
    Q_PROPERTY(QString sndGameOver READ sndGameOver WRITE SetsndGameOver)
    Q_PROPERTY(bool PlaySound READ PlaySound WRITE SetPlaySound)
    Q_PROPERTY(DravexEnums::TFigColorSet FigColorSet READ FigColorSet WRITE SetFigColorSet)
    Q_PROPERTY(TNotifyEvent OnScore READ OnScore WRITE SetOnScore)
    Q_PROPERTY(TNotifyEvent OnGameOver READ OnGameOver WRITE SetOnGameOver)
    Q_PROPERTY(TNotifyEvent OnGameStart READ OnGameStart WRITE SetOnGameStart)
    Q_PROPERTY(TFont *Font READ Font)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_CLASSINFO("Type.Separator", "TColor")
    Q_CLASSINFO("Default.Visible", "True")
    // What a settings file may ask for: every property it sets repaints the control, so the
    // picture stays far below the control's own limits (the game offers 10 x 22 at 8 to 24).
    Q_CLASSINFO("Range.Width", "4..40")
    Q_CLASSINFO("Range.Height", "4..40")
    Q_CLASSINFO("Range.BlockSize", "4..32")

  public:
    // Board limits that keep any stored setting playable and its picture of sane size.
    static constexpr int kMinBoard = 4, kMaxBoard = 64;
    static constexpr int kMinBlockSize = 4, kMaxBlockSize = 64;
    static constexpr int kFastDropInterval = 30;

    // The owner becomes the parent window.
    explicit TDravexBrikon(QWidget *owner = nullptr);
    ~TDravexBrikon() override;

    // Starts a game in any state; a game in progress is replaced.
    void NewGame();
    // Running <-> paused; resuming performs one step at once.
    void Pause();
    // Ends the game; with a parent window also repaints, plays its sound and tells OnGameOver.
    void GameOver();
    // One tick: bring in the next shape, let the falling one drop a row, or land it.
    void Step(QObject *sender = nullptr);
    // Composes the whole picture and shows it at once; while paints are held, only notes that
    // one is due.
    void Paint();
    // Holds the paints of a batch of events (a replay played back), and on letting go paints
    // once if any was asked for meanwhile.
    void HoldPaints(bool hold);
    // Composes the whole picture at `ratio` device pixels to the control's pixel, as Paint does
    // at the screen's ratio, into `picture` (which takes that ratio); the control's drawn
    // blocks and background follow the ratio last composed at.
    void Compose(QImage &picture, qreal ratio);

    TGameState State() const { return state_; }
    // A game is running or paused.
    bool InGame() const { return rules_.InGame(); }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    TGradient *Background() const { return background_; }
    int GameScore() const { return gameScore_; }
    int BlockSize() const { return blockSize_; }
    int Speed() const { return speed_; }
    int LinesDown() const { return linesDown_; }
    TColor Separator() const { return separator_; }
    bool Gradient() const { return gradient_; }
    bool HighlightPath() const { return highlightPath_; }
    bool FramedBlock() const { return framedBlock_; }
    QString txtScore() const { return txtScore_; }
    QString txtStart() const { return txtStart_; }
    QString txtPaused() const { return txtPaused_; }
    QString txtOver() const { return txtOver_; }
    QString txtNext() const { return txtNext_; }
    // The file names of the three sound objects.
    QString sndBlock() const;
    QString sndLine() const;
    QString sndGameOver() const;
    bool PlaySound() const { return playSound_; }
    TFigColorSet FigColorSet() const { return rules_.FigColorSet(); }
    TNotifyEvent OnScore() const { return onScore_; }
    TNotifyEvent OnGameOver() const { return onGameOver_; }
    TNotifyEvent OnGameStart() const { return onGameStart_; }
    TFont *Font() const { return font_; }
    bool Visible() const { return !isHidden(); }
    // Two drawing aids, off by default and never stored in the settings file (no properties):
    // the falling shape's outline where it would land, and each shape's mark on its blocks.
    bool LandingShadow() const { return landingShadow_; }
    bool ShapeMarks() const { return shapeMarks_; }
    void SetLandingShadow(bool on);
    void SetShapeMarks(bool on);

    void SetLeft(int left) { move(left, y()); }
    void SetTop(int top) { move(x(), top); }
    void SetWidth(int width);
    void SetHeight(int height);
    void SetGameScore(int score);
    void SetBlockSize(int size);
    void SetSpeed(int ms);
    void SetLinesDown(int lines);
    void SetSeparator(TColor color);
    void SetGradient(bool on);
    void SetHighlightPath(bool on);
    void SetFramedBlock(bool on);
    void SettxtScore(const QString &text);
    void SettxtStart(const QString &text);
    void SettxtPaused(const QString &text);
    void SettxtOver(const QString &text);
    void SettxtNext(const QString &text);
    void SetsndBlock(const QString &file);
    void SetsndLine(const QString &file);
    void SetsndGameOver(const QString &file);
    void SetPlaySound(bool on) { playSound_ = on; }
    void SetFigColorSet(TFigColorSet set);
    void SetOnScore(TNotifyEvent handler) { onScore_ = std::move(handler); }
    void SetOnGameOver(TNotifyEvent handler) { onGameOver_ = std::move(handler); }
    void SetOnGameStart(TNotifyEvent handler) { onGameStart_ = std::move(handler); }
    void SetVisible(bool on) { setVisible(on); }

    // Told of every sound handed over to the sound worker, just before it, so that tests can
    // record them; an error thrown there is ignored and that sound is not played.
    void SetSoundHandOver(std::function<void(TGameSound)> handOver) {
        soundHandOver_ = std::move(handOver);
    }

    // The pixel size the board and side panel need.
    QSize SizeRule() const;
    QSize sizeHint() const override { return SizeRule(); }
    // The last composed picture, at the screen's pixels, and how many times Paint has run (a
    // hidden control composes at its next paint event).
    const QImage &Picture() const { return picture_; }
    int PaintCount() const { return paintCount_; }
    // How many steps have run since construction.
    long long StepCount() const { return rules_.StepCount(); }
    const QImage &BackgroundImage();

    // The pictures of the board's cells as painting takes them.
    const TCellPictures &Field() const { return painter_.Cells(); }
    // The play itself, for tests that lay out a position.
    TBoard &Board() { return rules_.Field(); }
    TFigure &Current() { return rules_.Current(); }
    TFigure &Next() { return rules_.Next(); }
    const TGameRules &Rules() const { return rules_; }
    int TimerInterval() const;
    bool TimerEnabled() const;
    // Each new game takes its seed from a generator seeded from the clock; tests give it a
    // fixed seed, which also applies at once to the game in progress (whose replay, which holds
    // only the seed at its start, then no longer verifies).
    void SeedRandom(std::uint64_t seed);

    // Told of every game the control plays, in order, or none; not owned.
    void SetPlayLog(TPlayLog *log);
    // Starts a recorded game that the caller then drives with Act (a replay being watched):
    // the timer stays off, keys and Pause do nothing, and nothing is told to the play log or
    // to OnGameStart, OnScore and OnGameOver. Ends with NewGame or GameOver.
    void StartDriven(const TPlayStart &start);
    bool Driven() const { return driven_; }
    // Plays one recorded event as the control acted on it; false, and nothing done, when the
    // control would not have taken it at this point.
    bool Act(const TPlayEvent &event);
    // From now on the caller sets this look itself (a watcher's own choice): Act still checks
    // the recorded changes to it, but no longer applies them. Until the next StartDriven.
    void LeaveLook(TPlaySetting setting);
    // The interval between steps the game asks for now: Speed, or the fast drop's.
    int WantedInterval() const { return fastDrop_ ? kFastDropInterval : speed_; }

    // The commands of keys and pads, as the bindings give them: true when the control took
    // `command`. One it does not take (the window's, or Pause between a landing and the next
    // shape) is the caller's to pass on. `repeat` marks the repeats of a held key or button.
    bool Press(TCommand command, bool repeat) { return keys_.Press(command, repeat); }
    void Release(TCommand command) { keys_.Release(command); }

    // The keys the control takes; the window's commands among them are passed on.
    void SetBindings(const TKeyBindings &bindings) { keys_.SetBindings(bindings); }
    const TKeyBindings &Bindings() const { return keys_.Bindings(); }
    // How a held left or right repeats; a repeat under way stops.
    void SetKeyRepeat(const TKeyRepeat &repeat) { keys_.SetKeyRepeat(repeat); }
    const TKeyRepeat &KeyRepeat() const { return keys_.KeyRepeat(); }
    // The steady clock in ms the game's own repeat reads; tests give their own and call
    // RepeatDue, which the repeat's timer calls when a move is due.
    void SetRepeatClock(std::function<std::int64_t()> clock) {
        keys_.SetRepeatClock(std::move(clock));
    }
    void RepeatDue() { keys_.RepeatDue(); }

  protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

  private:
    // Records `event`, applies it to the rules and shows what it did: every event of a game,
    // played or watched, takes this one way.
    void Perform(const TPlayEvent &event);
    void Show(const TPlayEvent &event, const TGameRules::TApplied &applied);
    void ShowStep(TGameRules::TStep step);
    void ShowEnd(); // the game is over, by the rules or by Finish
    void Log(const TPlayEvent &event);
    void LogSetting(TPlaySetting setting, std::int64_t value);
    void LogEnd();
    void LogDrawingAids(); // the aids that are on, as a game's first events
    void LogBackground();
    void ActSetting(TPlaySetting setting, std::int64_t value);
    TPlayStart StartSettings(std::uint64_t seed) const;
    void HandOverSound(TGameSound sound);
    TDravexSound *SoundOf(TGameSound sound) const;
    // A look setting: the same value does nothing at all.
    void StoreLook(bool &field, bool on, bool redrawsBlocks, TPlaySetting setting);
    // A write that repaints, even when the value does not change.
    template <class T> void StoreAndPaint(T &field, const T &value) {
        field = value;
        UpdateLook();
        Paint();
    }
    void UpdateTimer();
    void EndGame();

    bool Takes(TCommand command) const override;
    void Command(TCommand command) override;
    void Released() override;

    void BackgroundChanged();
    // The painter takes the look as it now is.
    void UpdateLook();
    bool PictureFits(qreal ratio) const;

    TGradient *background_;
    TColor separator_ = clGray;
    TDravexTimer *timer_;
    TGameRules rules_;
    // The rules' state as the control reads it.
    const TGameState &state_ = rules_.State();
    const TFigure &current_ = rules_.Current();
    const TFigure &next_ = rules_.Next();
    const int &gameScore_ = rules_.Score();
    const int &height_ = rules_.Height();
    const int &width_ = rules_.Width();
    const int &linesDown_ = rules_.Lines();
    int blockSize_ = 16;
    int speed_ = 500;
    QString txtScore_, txtStart_, txtPaused_, txtOver_, txtNext_;
    bool framedBlock_ = true;
    bool gradient_ = true;
    bool playSound_ = true;
    bool highlightPath_ = true;
    bool landingShadow_ = false;
    bool shapeMarks_ = false;
    TNotifyEvent onScore_, onGameOver_, onGameStart_;
    TFont *font_;
    std::function<void(TGameSound)> soundHandOver_;
    // The worker ends before the sounds it plays are destroyed.
    std::unique_ptr<TSoundWorker> soundWorker_;
    TDravexSound *blockSound_, *lineSound_, *overSound_;
    TRandom seeds_ = TRandom::FromClock();
    TPlayLog *playLog_ = nullptr;
    bool logging_ = false; // a game is being told to playLog_
    bool driven_ = false;
    bool fastDrop_ = false;
    std::bitset<kPlaySettingCount> viewerLooks_; // the looks LeaveLook gave away
    TColor loggedBack_[2] = {};
    int loggedAngle_ = 0;
    QImage picture_;
    QImage screen_; // the picture as the screen takes it
    bool screenCurrent_ = false;
    // The background was rebuilt after the picture was composed (a size taken while hidden).
    bool pictureStale_ = false;
    int paintCount_ = 0;
    bool paintsHeld_ = false;
    bool paintDue_ = false;
    TBoardPainter painter_{rules_, *background_, *font_};
    TKeyInput keys_{*this};
};
