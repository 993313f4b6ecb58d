#include "sound/AudioOutput.h"

#include "common/SdlSubsystems.h"
#include "sound/IdleTimer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a sound follows its landing at once.
constexpr int kBufferFrames = 1024;
// SDL numbers open devices from 1; the mixer's is among the first few.
constexpr SDL_AudioDeviceID kLastDeviceIdTried = 64;
// Longer than the gaps between the sounds of a briskly played game, so that a game mostly keeps
// the device; short enough that a pause or a game over frees the sound server at once for a
// listener. Opening again costs a few milliseconds, once.
constexpr std::chrono::seconds kCloseAfterSilence{3};

// The one output of the process, made once; its address is what SDL_mixer's plain-function
// callback reaches it by.
struct TOutputHolder {
    std::once_flag once;
    std::unique_ptr<TAudioOutput> output;
    TMediaError error = TMediaError::None;
};

TOutputHolder &Holder() {
    static TOutputHolder holder;
    return holder;
}

} // namespace

TAudioOutput *TAudioOutput::Get(TMediaError &error) {
    TOutputHolder &holder = Holder();
    std::call_once(holder.once, [&holder] {
        std::unique_ptr<TAudioOutput> output(new TAudioOutput);
        std::lock_guard lock(output->mutex_);
        output->audioStarted_ = output->StartAudio();
        holder.error = output->audioStarted_ ? output->OpenDevice(true) : TMediaError::NoDevice;
        if (holder.error != TMediaError::None)
            return;
        output->idle_->Arm(); // opened for a sound that may never play
        holder.output = std::move(output);
    });
    error = holder.error;
    return holder.output.get();
}

TAudioOutput::TAudioOutput()
    : idle_(std::make_unique<TIdleTimer>(kCloseAfterSilence, [this] {
          if (!idle_->Armed()) // else a play has come and gone since: its silence counts
              CloseIfIdle();
      })) {}

TMediaError TAudioOutput::OpenDevice(bool first) {
    // No Mix_Init: files are decoded elsewhere, the mixer only mixes PCM. Sounds are decoded
    // into the first device's format, so a later device must take it unchanged (SDL converts).
    const int opened =
        first ? Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames)
              : Mix_OpenAudioDevice(frequency_, format_, channels_, kBufferFrames, nullptr, 0);
    if (opened != 0)
        return TMediaError::NoDevice;
    // SDL_mixer 2.6 does not tell which device it opened; it is the one it left playing, and
    // this layer is the process's only user of SDL audio.
    SDL_AudioDeviceID device = 0;
    for (SDL_AudioDeviceID id = 1; id <= kLastDeviceIdTried && device == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            device = id;
    bool ready = device != 0;
    if (ready && first) {
        Uint16 format = 0;
        int channels = 0;
        ready = Mix_QuerySpec(&frequency_, &format, &channels) != 0;
        format_ = format;
        channels_ = channels;
        frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        bufferFrames_ = kBufferFrames;
        if (ready)
            users_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), nullptr);
    } else if (ready) {
        // A fresh mixer has its default number of channels: every channel handed out returns.
        const int wanted = static_cast<int>(users_.size());
        ready = Mix_AllocateChannels(wanted) >= wanted;
    }
    if (!ready) {
        Mix_CloseAudio();
        return TMediaError::NoDevice;
    }
    SDL_PauseAudioDevice(device, 1);
    Mix_ChannelFinished(&TAudioOutput::OnChannelFinished);
    device_ = device;
    return TMediaError::None;
}

TAudioOutput::~TAudioOutput() {
    idle_->Stop(); // no closing under way from here on
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio(); // nothing when already closed
    if (audioStarted_)
        EndAudio();
}

bool TAudioOutput::StartAudio() {
    std::lock_guard noConversion(conversions_);
    return SdlSubsystems::Init(SDL_INIT_AUDIO);
}

void TAudioOutput::EndAudio() {
    std::lock_guard noConversion(conversions_);
    SdlSubsystems::Quit(SDL_INIT_AUDIO);
}

void TAudioOutput::CloseIfIdle() {
    std::unique_lock lock(mutex_);
    const SDL_AudioDeviceID device = device_;
    if (device == 0)
        return;
    SDL_LockAudioDevice(device);
    const bool idle = playing_ == 0;
    SDL_UnlockAudioDevice(device);
    if (!idle)
        return;
    // Closing waits for the audio thread to drain two buffers and end: some 50 ms, with SDL's
    // mixing lock not held, as that thread may wait for it. Meanwhile the output's lock stays
    // free for the commands that touch no device (stop, close, interrupt); a play waits here
    // before it opens a device again.
    std::lock_guard closing(closeMutex_);
    device_ = 0;
    lock.unlock();
    Mix_CloseAudio();
    // SDL's audio goes too: its PulseAudio driver would otherwise stay connected, wake for
    // every change of the server's sinks and leak a little at each.
    EndAudio();
    audioStarted_ = false;
}

void TAudioOutput::OnChannelFinished(int channel) {
    TAudioOutput *self = Holder().output.get();
    if (self == nullptr || channel < 0 || channel >= static_cast<int>(self->users_.size()))
        return;
    if (TChannelUser *user = self->users_[static_cast<size_t>(channel)])
        user->ChannelFinished();
}

int TAudioOutput::AcquireChannel(TChannelUser *user) {
    TAudioLock lock(*this);
    int free = -1;
    for (size_t i = 0; i < users_.size() && free < 0; ++i)
        if (users_[i] == nullptr)
            free = static_cast<int>(i);
    if (free < 0) {
        const int had = static_cast<int>(users_.size());
        // While closed the mixer has no channels; opening again makes as many as there are users.
        const int now = device_ != 0 ? Mix_AllocateChannels(had + 8) : had + 8;
        if (now <= had)
            return -1;
        users_.resize(static_cast<size_t>(now), nullptr);
        free = had;
    }
    users_[static_cast<size_t>(free)] = user;
    return free;
}

void TAudioOutput::ReleaseChannel(int channel) {
    TAudioLock lock(*this);
    users_[static_cast<size_t>(channel)] = nullptr;
}

void TAudioOutput::Lock() {
    mutex_.lock();
    SDL_LockAudioDevice(device_); // nothing while closed: then no audio thread runs
    ++depth_;
}

void TAudioOutput::Unlock() {
    --depth_;
    SDL_UnlockAudioDevice(device_);
    mutex_.unlock();
}

TMediaError TAudioOutput::PlayBegins() {
    if (device_ == 0) {
        std::lock_guard closed(closeMutex_);
        audioStarted_ = StartAudio();
        const TMediaError error = audioStarted_ ? OpenDevice(false) : TMediaError::NoDevice;
        if (error != TMediaError::None) {
            if (audioStarted_)
                EndAudio();
            audioStarted_ = false;
            return error;
        }
        // Every level of the lock now holds the new device's mixing lock too.
        for (int i = 0; i < depth_; ++i)
            SDL_LockAudioDevice(device_);
    }
    if (playing_++ == 0) {
        idle_->Disarm();
        SDL_PauseAudioDevice(device_, 0);
    }
    return TMediaError::None;
}

void TAudioOutput::PlayEnds() {
    if (--playing_ == 0) {
        SDL_PauseAudioDevice(device_, 1);
        idle_->Arm();
    }
}
