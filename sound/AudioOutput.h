#pragma once

#include "common/SdlLibrary.h"
#include "sound/MediaError.h"

#include <SDL_audio.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <vector>

class TIdleTimer;

// Told, under the output's lock, that its channel has stopped playing: on the audio thread when
// the channel has played to its end, at once on the halting thread when halted.
class TChannelUser {
  public:
    virtual ~TChannelUser() = default;
    virtual void ChannelFinished() = 0;
};

// The process's one sound output, which lives for the whole process: SDL's audio subsystem is
// per process, and started and ended here. The device opens on first use and is paused while
// nothing plays. A paused device still streams silence to a sound server, so after a short
// silence the device is closed, and the next play opens it again in the same format. Every
// opened sound has a channel of its own, kept across the device's closing; SDL's audio callback
// adds up the channels that play, at full volume.
class TAudioOutput {
  public:
    // The output, opened on the first call; null when SDL or a device cannot be opened, in which
    // case `error` says so (and every later call says the same without trying again).
    static TAudioOutput *Get(TMediaError &error);

    ~TAudioOutput();
    TAudioOutput(const TAudioOutput &) = delete;
    TAudioOutput &operator=(const TAudioOutput &) = delete;

    int Frequency() const { return frequency_; }
    SDL_AudioFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int FrameBytes() const { return frameBytes_; }
    int BufferFrames() const { return bufferFrames_; }
    const TSdlLibrary &Sdl() const { return *sdl_; }

    // A free channel, whose ends are told to `user`.
    int AcquireChannel(TChannelUser *user);
    // Call with the channel halted.
    void ReleaseChannel(int channel);
    // Under the lock: the channel plays `bytes` bytes of frames in the output's format from
    // `pcm`, which stay as they are until it has ended. Call between PlayBegins and the end.
    void StartChannel(int channel, const std::uint8_t *pcm, std::size_t bytes);
    // Under the lock: a channel that plays ends at once.
    void HaltChannel(int channel);

    // Under the lock: `observer` sees every mixed buffer on the audio thread, right before it
    // goes to the driver (for measuring); null for none.
    using TMixObserver = void (*)(const std::uint8_t *buffer, int bytes);
    void ObserveMix(TMixObserver observer) { observer_ = observer; }

    // The output's lock (recursive): ours, then the audio thread's mixing lock, under which the
    // end of a channel is told. No device opens or starts closing while it is held; one that is
    // closing counts as closed.
    void Lock();
    void Unlock();
    // Under the lock: a channel begins or ends playing; the device runs while any plays. A
    // closed device is opened again first; NoDevice when that fails (the next play tries again).
    TMediaError PlayBegins();
    void PlayEnds();

    // What the end of the silence does: closes the device unless a sound plays. From any thread
    // that holds no lock of the output.
    void CloseIfIdle();
    // Held by a conversion of sound through SDL (any thread, no other lock of the output held
    // meanwhile): SDL's audio neither starts nor ends while it is held. With a resampling mode
    // set, each start loads libsamplerate and each end unloads it, under a conversion in use.
    std::shared_lock<std::shared_mutex> HoldConversions() { return std::shared_lock(conversions_); }
    // False from the moment the device begins to close.
    bool DeviceOpen() const { return device_ != 0; }

  private:
    // What one channel has left to play.
    struct TChannel {
        TChannelUser *user = nullptr; // null for a free channel
        const std::uint8_t *at = nullptr;
        std::size_t left = 0; // bytes; 0 while it does not play
    };

    explicit TAudioOutput(std::shared_ptr<const TSdlLibrary> sdl);
    // SDL's audio subsystem, begun and ended with no conversion under way.
    bool StartAudio();
    void EndAudio();
    // The first opening learns the format; later ones ask for exactly that format.
    TMediaError OpenDevice(bool first);
    // SDL's audio callback: runs on the audio thread, under the mixing lock, only while the
    // device is not paused, so only while a channel plays.
    static void Mix(void *self, Uint8 *stream, int bytes);

    const std::shared_ptr<const TSdlLibrary> sdl_; // kept to the last call, at the process's end
    bool audioStarted_ = false; // SDL's audio subsystem; under closeMutex_ once made
    std::recursive_mutex mutex_;
    std::mutex closeMutex_; // held while the device closes or opens again; taken after mutex_
    std::shared_mutex conversions_; // taken alone, or last: SDL's audio starts and ends under it
    int depth_ = 0;                 // levels of the lock held; under mutex_
    std::atomic<SDL_AudioDeviceID> device_ = 0; // 0 while closed; changed under mutex_
    int frequency_ = 0;
    SDL_AudioFormat format_ = 0;
    int channels_ = 0;
    int frameBytes_ = 0;
    int bufferFrames_ = 0;
    Uint8 silence_ = 0;
    std::vector<TChannel> mixChannels_; // by channel; under the lock
    int playing_ = 0;                   // channels that play; under the lock
    TMixObserver observer_ = nullptr;   // under the lock
    std::unique_ptr<TIdleTimer> idle_;  // runs while nothing plays; its end closes the device
};

// Holds the output's lock for a scope.
class TAudioLock {
  public:
    explicit TAudioLock(TAudioOutput &output) : output_(output) { output_.Lock(); }
    ~TAudioLock() { output_.Unlock(); }
    TAudioLock(const TAudioLock &) = delete;
    TAudioLock &operator=(const TAudioLock &) = delete;

  private:
    TAudioOutput &output_;
};
