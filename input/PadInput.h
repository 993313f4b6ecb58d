#pragma once

#include "input/CommandRepeater.h"
#include "input/PadCommand.h"
#include "input/PadDevices.h"
#include "input/StickDirection.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "common/SdlLibrary.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

// The game controllers: opens every pad SDL's game-controller layer reports, notices pads
// plugged in and pulled out, and hands what they hold to the target as commands.
//
// Everything runs on the thread that made it (the GUI thread), from a timer: every few
// milliseconds while a pad is open and the target accepts commands, so that a button reaches it
// within 10 ms; ten times a second while the target does not (its owner calls Poll when that
// may have changed). While no pad is open nothing runs at all: a pad plugged in makes its device
// files appear in the watched folder, and a change there brings a few looks, once a second, long
// enough for the system to finish setting the device up. SDL itself, which maps megabytes of
// libraries and starts its controllers in milliseconds, is loaded only once that folder holds a
// device that may be a pad, or when asked to start. It starts and stops only SDL's
// game-controller subsystem (with the joystick and event subsystems that come with it), and
// turns off SDL's queued joystick and controller events, which nothing here reads: it asks
// the pads for their state instead.
class TPadInput : public QObject {
  public:
    static constexpr int kSettlePollMs = 1000;
    // The looks after a change among the device files; the system may need a moment to give a
    // new device node to SDL.
    static constexpr int kSettleLooks = 3;
    static constexpr int kPadPollMs = 4;
    static constexpr int kRefusedPollMs = 100;
    // More pads than any couch holds; what lies beyond is not read.
    static constexpr int kMaxPads = 8;

    // The target must outlive the input. Without SDL, or its game-controller layer, nothing
    // happens. `deviceFolder` is where pads appear as files (TPadDevices); SDL starts at once if
    // it holds a device that may be a pad, else at the first change that brings one.
    explicit TPadInput(TPadTarget &target, QObject *parent = nullptr,
                       const QString &deviceFolder = TPadDevices::kSystemFolder);
    ~TPadInput() override;

    // Starts SDL's game controllers now, whatever the device folder holds, if they have not
    // started yet: for pads without a device file, such as SDL's virtual ones. The first look
    // follows from the event loop.
    void Start();
    // Whether SDL's game-controller layer started.
    bool Available() const { return available_; }
    // The pads open now.
    int PadCount() const { return static_cast<int>(pads_.size()); }
    // The timer's period now.
    int PollInterval() const { return timer_.interval(); }
    // True while no look is to come until the device files change.
    bool Idle() const { return !timer_.isActive(); }

    // One look at the pads, as the timer takes it: opens new pads, closes those pulled out,
    // and tells the target what changed. `nowMs` is any steady clock in milliseconds; tests
    // give their own. A call made while one is under way (a command that runs an event loop)
    // does nothing.
    void Poll(std::int64_t nowMs);
    void Poll() { Poll(clock_.elapsed()); }

  private:
    struct TPad {
        SDL_JoystickID id;
        std::unique_ptr<SDL_GameController, void (*)(SDL_GameController *)> controller;
        TStickDirection stick = TStickDirection::None;
    };

    void DevicesChanged();
    void ClosePulledPads();
    void OpenNewPads();
    bool IsOpen(SDL_JoystickID id) const;
    TCommandSet HeldByAll();

    TPadTarget &target_;
    std::shared_ptr<const TSdlLibrary> sdl_; // null when SDL cannot be loaded
    bool started_ = false; // tried, whether SDL came or not
    bool available_ = false;
    bool polling_ = false;
    int settleLooks_ = 0;
    std::vector<TPad> pads_;
    TCommandRepeater repeater_;
    QElapsedTimer clock_;
    QTimer timer_;
    TPadDevices devices_;
};
