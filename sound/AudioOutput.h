#pragma once

#include "sound/MediaError.h"

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// Told on the audio thread, under the output's lock, that its channel has stopped playing.
class TChannelUser {
  public:
    virtual ~TChannelUser() = default;
    virtual void ChannelFinished() = 0;
};

// The process's one sound output: SDL_mixer keeps a single device per process, so this is the
// one object of the layer that lives for the whole process. It opens on first use and stays
// paused while nothing plays, so that idle costs the audio thread only a silent buffer now and
// then. Every opened sound has a mixer channel of its own.
class TAudioOutput {
  public:
    // The output, opened on the first call; null when no device can be opened, in which case
    // `error` says so (and every later call says the same without trying again).
    static TAudioOutput *Get(TMediaError &error);

    ~TAudioOutput();
    TAudioOutput(const TAudioOutput &) = delete;
    TAudioOutput &operator=(const TAudioOutput &) = delete;

    int Frequency() const { return frequency_; }
    SDL_AudioFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int FrameBytes() const { return frameBytes_; }
    int BufferFrames() const { return bufferFrames_; }

    // A free channel whose ends are told to `user`; -1 when the mixer refuses more channels.
    int AcquireChannel(TChannelUser *user);
    // Call with the channel halted.
    void ReleaseChannel(int channel);

    // The lock of the audio thread's mixing (recursive): the end of a channel is told under it.
    void Lock();
    void Unlock();
    // Under the lock: a channel begins or ends playing; the device runs while any plays.
    void PlayBegins();
    void PlayEnds();

  private:
    TAudioOutput() = default;
    TMediaError OpenDevice();
    static void OnChannelFinished(int channel);

    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 0;
    SDL_AudioFormat format_ = 0;
    int channels_ = 0;
    int frameBytes_ = 0;
    int bufferFrames_ = 0;
    std::mutex channelsMutex_;            // the free list; taken before the output's lock
    std::vector<TChannelUser *> users_;   // by channel, null for a free one; under the lock
    int playing_ = 0;                     // under the lock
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
