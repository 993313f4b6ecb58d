#include "input/PadInput.h"

#include "common/SdlSubsystems.h"
#include "input/PadMapping.h"

#include <QScopedValueRollback>

#include <algorithm>

TPadInput::TPadInput(TPadTarget &target, QObject *parent, const QString &deviceFolder)
    : QObject(parent), target_(target), devices_(deviceFolder, [this] { DevicesChanged(); }) {
    clock_.start();
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
    if (devices_.MayHoldAPad())
        Start();
}

void TPadInput::Start() {
    if (started_)
        return;
    started_ = true;
    sdl_ = TSdlLibrary::Shared();
    available_ = sdl_ && SdlSubsystems::Init(*sdl_, SDL_INIT_GAMECONTROLLER);
    if (!available_)
        return;
    // Queued for nobody, they would pile up to SDL's limit.
    sdl_->JoystickEventState(SDL_IGNORE);
    sdl_->GameControllerEventState(SDL_IGNORE);
    timer_.start(0); // the first look as soon as the event loop runs; it sets the pace
}

void TPadInput::DevicesChanged() {
    if (!started_ && !devices_.MayHoldAPad())
        return;
    Start();
    settleLooks_ = kSettleLooks;
    Poll();
}

TPadInput::~TPadInput() {
    timer_.stop();
    pads_.clear();
    if (available_)
        SdlSubsystems::Quit(*sdl_, SDL_INIT_GAMECONTROLLER);
}

void TPadInput::Poll(std::int64_t nowMs) {
    if (!available_ || polling_)
        return;
    const QScopedValueRollback polling(polling_, true);
    sdl_->GameControllerUpdate(); // also finds pads plugged in since the last look
    ClosePulledPads();
    OpenNewPads();
    repeater_.Update(HeldByAll(), nowMs, target_);
    if (pads_.empty()) {
        if (settleLooks_ > 0) {
            --settleLooks_;
            timer_.start(kSettlePollMs);
        } else {
            timer_.stop();
        }
        return;
    }
    settleLooks_ = 0;
    // Asked after the commands, which may have opened a dialog.
    const int interval = target_.Accepts() ? kPadPollMs : kRefusedPollMs;
    if (!timer_.isActive() || timer_.interval() != interval)
        timer_.start(interval);
}

void TPadInput::ClosePulledPads() {
    std::erase_if(pads_, [this](const TPad &pad) {
        return sdl_->GameControllerGetAttached(pad.controller.get()) == SDL_FALSE;
    });
}

void TPadInput::OpenNewPads() {
    const int devices = sdl_->NumJoysticks();
    for (int i = 0; i < devices && PadCount() < kMaxPads; ++i) {
        const SDL_JoystickID id = sdl_->JoystickGetDeviceInstanceID(i);
        if (id < 0 || IsOpen(id) || sdl_->IsGameController(i) == SDL_FALSE)
            continue;
        SDL_GameController *controller = sdl_->GameControllerOpen(i);
        if (controller != nullptr)
            pads_.push_back({id, {controller, sdl_->GameControllerClose}});
    }
}

bool TPadInput::IsOpen(SDL_JoystickID id) const {
    return std::any_of(pads_.begin(), pads_.end(), [id](const TPad &pad) { return pad.id == id; });
}

// Two pads holding the same command hold it once, as two keyboards holding the same key would.
TCommandSet TPadInput::HeldByAll() {
    TCommandSet held;
    for (TPad &pad : pads_)
        held |= HeldCommands(*sdl_, pad.controller.get(), pad.stick, target_.Bindings());
    return held;
}
