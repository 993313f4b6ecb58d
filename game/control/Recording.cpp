// The control's record of the game it plays, and its playing of a recorded one.
#include "game/control/DravexBrikon.h"

#include "timing/DravexTimer.h"

void TDravexBrikon::SetPlayLog(TPlayLog *log) {
    playLog_ = log;
    logging_ = false; // from the next game on
}

// Takes the values as they stand at the call, with the seed StartDriven later gives the rules. The
// landing shadow and the shape marks are not among them; LogDrawingAids reports those as events.
TPlayStart TDravexBrikon::StartSettings(std::uint64_t seed) const {
    TPlayStart start;
    start.Seed = seed;
    start.Width = width_;
    start.Height = height_;
    start[TPlaySetting::Speed] = speed_;
    start[TPlaySetting::FigColorSet] = FigColorSet();
    start[TPlaySetting::Gradient] = gradient_;
    start[TPlaySetting::FramedBlock] = framedBlock_;
    start[TPlaySetting::HighlightPath] = highlightPath_;
    start[TPlaySetting::BlockSize] = blockSize_;
    start[TPlaySetting::BackColor1] = background_->Color1();
    start[TPlaySetting::BackColor2] = background_->Color2();
    start[TPlaySetting::BackAngle] = background_->Angle();
    return start;
}

// playLog_ is followed only while logging_ is set, so whatever sets that flag must have a log in
// place.
void TDravexBrikon::Log(const TPlayEvent &event) {
    if (logging_)
        playLog_->Acted(event);
}

void TDravexBrikon::LogSetting(TPlaySetting setting, std::int64_t value) {
    if (logging_)
        playLog_->Acted({TPlayAction::Setting, setting, value});
}

// Compares the background with the values last logged and reports just the differences: when only
// the angle has changed, one event goes out. The assignment inside each call keeps the new value
// for the next comparison.
void TDravexBrikon::LogBackground() {
    if (!logging_)
        return;
    if (background_->Color1() != loggedBack_[0])
        LogSetting(TPlaySetting::BackColor1, loggedBack_[0] = background_->Color1());
    if (background_->Color2() != loggedBack_[1])
        LogSetting(TPlaySetting::BackColor2, loggedBack_[1] = background_->Color2());
    if (background_->Angle() != loggedAngle_)
        LogSetting(TPlaySetting::BackAngle, loggedAngle_ = background_->Angle());
}

// A recorded game starts with both aids off, so only an aid that is on needs an event.
void TDravexBrikon::LogDrawingAids() {
    if (landingShadow_)
        LogSetting(TPlaySetting::LandingShadow, 1);
    if (shapeMarks_)
        LogSetting(TPlaySetting::ShapeMarks, 1);
}

void TDravexBrikon::LogEnd() {
    if (!logging_)
        return;
    // Cleared before the log is told, so a second call, even one made from within Ended, reports
    // nothing.
    logging_ = false;
    playLog_->Ended(gameScore_, linesDown_);
}

void TDravexBrikon::StartDriven(const TPlayStart &start) {
    logging_ = false;
    driven_ = true;
    fastDrop_ = false;
    // Looks kept by LeaveLook hold for one driven game; a call made before this point is
    // forgotten.
    viewerLooks_.reset();
    landingShadow_ = false; // as every recorded game starts; its first events turn them on
    shapeMarks_ = false;
    UpdateLook();
    SetWidth(start.Width);
    SetHeight(start.Height);
    // The setting's number is also its index in start.Settings, so the order of TPlaySetting
    // matters here. A value out of range is passed over, and the control keeps the one it has.
    for (int i = 0; i < kStartSettingCount; ++i)
        if (SettingInRange(static_cast<TPlaySetting>(i), start.Settings[i]))
            ActSetting(static_cast<TPlaySetting>(i), start.Settings[i]);
    rules_.NewGame(start.Seed);
    // With the timer off, the driven game moves on by the events given to Act.
    timer_->SetEnabled(false);
    Paint();
}

// False means that no driven game is on or that the rules do not take the event; nothing has
// changed then.
bool TDravexBrikon::Act(const TPlayEvent &event) {
    if (!driven_ || !TakesEvent(rules_, event))
        return false;
    // A look the viewer has chosen stands. The recorded change is skipped but still answered with
    // true, so the caller does not mistake it for a refused event.
    if (event.Action == TPlayAction::Setting && viewerLooks_[static_cast<int>(event.Setting)])
        return true;
    Perform(event); // records nothing: a driven game is never logged
    return true;
}

void TDravexBrikon::LeaveLook(TPlaySetting setting) {
    viewerLooks_.set(static_cast<int>(setting));
}

// The casts narrow a 64-bit value without a check of their own, so the range has to be tested
// before the call, as StartDriven does. For the on/off settings anything but 0 means on.
void TDravexBrikon::ActSetting(TPlaySetting setting, std::int64_t value) {
    switch (setting) {
    case TPlaySetting::Speed:
        SetSpeed(static_cast<int>(value));
        break;
    case TPlaySetting::FigColorSet:
        SetFigColorSet(static_cast<TFigColorSet>(value));
        break;
    case TPlaySetting::Gradient:
        SetGradient(value != 0);
        break;
    case TPlaySetting::FramedBlock:
        SetFramedBlock(value != 0);
        break;
    case TPlaySetting::HighlightPath:
        SetHighlightPath(value != 0);
        break;
    case TPlaySetting::BlockSize:
        SetBlockSize(static_cast<int>(value));
        break;
    case TPlaySetting::BackColor1:
        background_->SetColor1(static_cast<TColor>(value));
        break;
    case TPlaySetting::BackColor2:
        background_->SetColor2(static_cast<TColor>(value));
        break;
    case TPlaySetting::BackAngle:
        background_->SetAngle(static_cast<int>(value));
        break;
    case TPlaySetting::LandingShadow:
        SetLandingShadow(value != 0);
        break;
    case TPlaySetting::ShapeMarks:
        SetShapeMarks(value != 0);
        break;
    }
}
