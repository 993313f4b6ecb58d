#include "sound/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a sound follows its landing at once.
constexpr int kBufferFrames = 1024;
// SDL numbers open devices from 1; the mixer's is among the first few.
constexpr SDL_AudioDeviceID kLastDeviceIdTried = 64;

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
        holder.error = output->OpenDevice();
        if (holder.error == TMediaError::None)
            holder.output = std::move(output);
    });
    error = holder.error;
    return holder.output.get();
}

TMediaError TAudioOutput::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return TMediaError::NoDevice;
    // No Mix_Init: files are decoded elsewhere, the mixer only mixes PCM.
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return TMediaError::NoDevice;
    }
    // SDL_mixer 2.6 does not tell which device it opened; it is the one it left playing, and
    // this layer is the process's only user of SDL audio.
    for (SDL_AudioDeviceID id = 1; id <= kLastDeviceIdTried && device_ == 0; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            device_ = id;
    Uint16 format = 0;
    int channels = 0;
    if (device_ == 0 || Mix_QuerySpec(&frequency_, &format, &channels) == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return TMediaError::NoDevice;
    }
    SDL_PauseAudioDevice(device_, 1);
    format_ = format;
    channels_ = channels;
    frameBytes_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    bufferFrames_ = kBufferFrames;
    users_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), nullptr);
    Mix_ChannelFinished(&TAudioOutput::OnChannelFinished);
    return TMediaError::None;
}

TAudioOutput::~TAudioOutput() {
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TAudioOutput::OnChannelFinished(int channel) {
    TAudioOutput *self = Holder().output.get();
    if (self == nullptr || channel < 0 || channel >= static_cast<int>(self->users_.size()))
        return;
    if (TChannelUser *user = self->users_[static_cast<size_t>(channel)])
        user->ChannelFinished();
}

int TAudioOutput::AcquireChannel(TChannelUser *user) {
    std::lock_guard channels(channelsMutex_);
    int free = -1;
    {
        TAudioLock lock(*this);
        for (size_t i = 0; i < users_.size() && free < 0; ++i)
            if (users_[i] == nullptr)
                free = static_cast<int>(i);
    }
    if (free < 0) {
        const int had = static_cast<int>(users_.size());
        const int now = Mix_AllocateChannels(had + 8);
        if (now <= had)
            return -1;
        TAudioLock lock(*this);
        users_.resize(static_cast<size_t>(now), nullptr);
        free = had;
    }
    TAudioLock lock(*this);
    users_[static_cast<size_t>(free)] = user;
    return free;
}

void TAudioOutput::ReleaseChannel(int channel) {
    std::lock_guard channels(channelsMutex_);
    TAudioLock lock(*this);
    users_[static_cast<size_t>(channel)] = nullptr;
}

void TAudioOutput::Lock() {
    SDL_LockAudioDevice(device_);
}

void TAudioOutput::Unlock() {
    SDL_UnlockAudioDevice(device_);
}

void TAudioOutput::PlayBegins() {
    if (playing_++ == 0)
        SDL_PauseAudioDevice(device_, 0);
}

void TAudioOutput::PlayEnds() {
    if (--playing_ == 0)
        SDL_PauseAudioDevice(device_, 1);
}
