#include "sound/AudioOutput.h"

#include "common/SdlSubsystems.h"
#include "sound/IdleTimer.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a sound follows its landing at once.
constexpr int kBufferFrames = 1024;
// Longer than the gaps between the sounds of a briskly played game, so that a game mostly keeps
// the device; short enough that a pause or a game over frees the sound server at once for a
// listener. Opening again costs a few milliseconds, once.
constexpr std::chrono::seconds kCloseAfterSilence{3};

// The one output of the process, made once.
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
        std::shared_ptr<const TSdlLibrary> sdl = TSdlLibrary::Shared();
        if (!sdl) {
            holder.error = TMediaError::NoDevice;
            return;
        }
        std::unique_ptr<TAudioOutput> output(new TAudioOutput(std::move(sdl)));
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

TAudioOutput::TAudioOutput(std::shared_ptr<const TSdlLibrary> sdl)
    : sdl_(std::move(sdl)), idle_(std::make_unique<TIdleTimer>(kCloseAfterSilence, [this] {
          if (!idle_->Armed()) // else a play has come and gone since: its silence counts
              CloseIfIdle();
      })) {}

TMediaError TAudioOutput::OpenDevice(bool first) {
    // Sounds are decoded into the first device's format, so a later device must take it
    // unchanged (SDL converts). The first takes the hardware's rate and channels where it
    // differs, so that a sound is resampled once, when it is decoded, not at every buffer.
    SDL_AudioSpec wanted{};
    wanted.freq = first ? kFrequency : frequency_;
    wanted.format = first ? AUDIO_S16SYS : format_;
    wanted.channels = static_cast<Uint8>(first ? kChannels : channels_);
    wanted.samples = kBufferFrames;
    wanted.callback = &TAudioOutput::Mix;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    const int changes =
        first ? SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE : 0;
    const SDL_AudioDeviceID device = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &got, changes);
    if (device == 0)
        return TMediaError::NoDevice;
    if (first) {
        frequency_ = got.freq;
        format_ = got.format;
        channels_ = got.channels;
        frameBytes_ = SDL_AUDIO_BITSIZE(got.format) / 8 * got.channels;
        bufferFrames_ = got.samples;
        silence_ = got.silence;
    }
    device_ = device; // opened paused
    return TMediaError::None;
}

TAudioOutput::~TAudioOutput() {
    idle_->Stop(); // no closing under way from here on
    if (device_ != 0)
        sdl_->CloseAudioDevice(device_);
    if (audioStarted_)
        EndAudio();
}

bool TAudioOutput::StartAudio() {
    std::lock_guard noConversion(conversions_);
    return SdlSubsystems::Init(*sdl_, SDL_INIT_AUDIO);
}

void TAudioOutput::EndAudio() {
    std::lock_guard noConversion(conversions_);
    SdlSubsystems::Quit(*sdl_, SDL_INIT_AUDIO);
}

void TAudioOutput::CloseIfIdle() {
    std::unique_lock lock(mutex_);
    const SDL_AudioDeviceID device = device_;
    if (device == 0)
        return;
    sdl_->LockAudioDevice(device);
    const bool idle = playing_ == 0;
    sdl_->UnlockAudioDevice(device);
    if (!idle)
        return;
    // Closing waits for the audio thread to drain two buffers and end: some 50 ms, with SDL's
    // mixing lock not held, as that thread may wait for it. Meanwhile the output's lock stays
    // free for the commands that touch no device (stop, close, interrupt); a play waits here
    // before it opens a device again.
    std::lock_guard closing(closeMutex_);
    device_ = 0;
    lock.unlock();
    sdl_->CloseAudioDevice(device);
    // SDL's audio goes too: its PulseAudio driver would otherwise stay connected, wake for
    // every change of the server's sinks and leak a little at each.
    EndAudio();
    audioStarted_ = false;
}

void TAudioOutput::Mix(void *self, Uint8 *stream, int bytes) {
    TAudioOutput &output = *static_cast<TAudioOutput *>(self);
    std::memset(stream, output.silence_, static_cast<size_t>(bytes));
    for (TChannel &channel : output.mixChannels_) {
        if (channel.left == 0)
            continue;
        const size_t n = std::min(channel.left, static_cast<size_t>(bytes));
        output.sdl_->MixAudioFormat(stream, channel.at, output.format_, static_cast<Uint32>(n),
                                    SDL_MIX_MAXVOLUME);
        channel.at += n;
        channel.left -= n;
        if (channel.left == 0)
            channel.user->ChannelFinished();
    }
    if (output.observer_ != nullptr)
        output.observer_(stream, bytes);
}

int TAudioOutput::AcquireChannel(TChannelUser *user) {
    TAudioLock lock(*this);
    const auto free = std::find_if(mixChannels_.begin(), mixChannels_.end(),
                                   [](const TChannel &channel) { return channel.user == nullptr; });
    const auto index = static_cast<int>(free - mixChannels_.begin());
    if (free == mixChannels_.end())
        mixChannels_.emplace_back();
    mixChannels_[static_cast<size_t>(index)].user = user;
    return index;
}

void TAudioOutput::ReleaseChannel(int channel) {
    TAudioLock lock(*this);
    mixChannels_[static_cast<size_t>(channel)] = TChannel{};
}

void TAudioOutput::StartChannel(int channel, const std::uint8_t *pcm, size_t bytes) {
    TChannel &mixed = mixChannels_[static_cast<size_t>(channel)];
    mixed.at = pcm;
    mixed.left = bytes;
}

void TAudioOutput::HaltChannel(int channel) {
    TChannel &mixed = mixChannels_[static_cast<size_t>(channel)];
    if (mixed.left == 0)
        return;
    mixed.left = 0;
    mixed.user->ChannelFinished();
}

void TAudioOutput::Lock() {
    mutex_.lock();
    sdl_->LockAudioDevice(device_); // nothing while closed: then no audio thread runs
    ++depth_;
}

void TAudioOutput::Unlock() {
    --depth_;
    sdl_->UnlockAudioDevice(device_);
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
            sdl_->LockAudioDevice(device_);
    }
    if (playing_++ == 0) {
        idle_->Disarm();
        sdl_->PauseAudioDevice(device_, 0);
    }
    return TMediaError::None;
}

void TAudioOutput::PlayEnds() {
    if (--playing_ == 0) {
        sdl_->PauseAudioDevice(device_, 1);
        idle_->Arm();
    }
}
