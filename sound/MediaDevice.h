#pragma once

#include "sound/AudioOutput.h"
#include "sound/MediaCompletion.h"
#include "sound/MediaError.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TPlayTicket;

// The modes a device reports, in the order of the component's TSoundMode.
enum class TMediaMode { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

// One opened sound: a file decoded once into the output's format, one track starting at 0,
// positions in milliseconds. Every command that takes a completion completes it exactly once:
// open, stop and close at once, a play when it has ended. A command that fails completes
// nothing. Used by one thread at a time; the audio thread only ends plays.
class TMediaDevice : private TChannelUser {
  public:
    static constexpr std::int64_t kMaxFileBytes = 64 * 1024 * 1024;

    // An empty `deviceType` opens `fileName`. The type "WaveAudio" (any case) opens a wave
    // device with no medium, whose one track is empty; other types do not exist here.
    struct TOpenRequest {
        QString deviceType;
        QString fileName;
        QString alias;
    };
    static TMediaError Open(const TOpenRequest &request, std::unique_ptr<TMediaDevice> &device,
                            const TMediaCompletionPtr &completion);

    ~TMediaDevice() override; // a play still going is aborted
    TMediaDevice(const TMediaDevice &) = delete;
    TMediaDevice &operator=(const TMediaDevice &) = delete;

    const QString &Alias() const { return alias_; }
    static std::uint32_t TrackCount() { return 1; }
    // Positions are always milliseconds; kept for the callers that ask for them.
    static TMediaError SetTimeFormatMilliseconds() { return TMediaError::None; }
    TMediaError TrackStart(std::uint32_t track, std::uint32_t &start) const;
    TMediaError Length(std::uint32_t track, std::uint32_t &ms) const;
    TMediaMode Mode() const;

    // Stops a play (aborted) and checks that `to` lies on the track.
    TMediaError Seek(std::uint32_t to);
    // Plays [from, to). A play still going is superseded. With `wait` returns when the range has
    // been played, holding no lock meanwhile; a device that stops playing fails it.
    TMediaError Play(std::uint32_t from, std::uint32_t to, bool wait,
                     const TMediaCompletionPtr &completion);
    TMediaError Stop(const TMediaCompletionPtr &completion);
    // Stops and gives back the channel; the device is then only fit to be destroyed.
    TMediaError Close(const TMediaCompletionPtr &completion);
    // From any thread: ends a play under way (aborted), and every later play ends at once
    // without a sound. For closing, so that nobody waits for a sound.
    void Interrupt();

  private:
    TMediaDevice(TAudioOutput &output, QString alias);
    TMediaError Decode(const QString &fileName);
    std::uint32_t LengthMs() const;
    std::uint64_t FramesAt(std::uint32_t ms) const;
    void HaltLocked(TMediaOutcome reason);
    void ChannelFinished() override;

    TAudioOutput &output_;
    QString alias_;
    std::vector<std::uint8_t> pcm_; // in the output's format; empty for a device with no medium
    std::uint64_t frames_ = 0;
    int channel_ = -1;
    // Under the output's lock: how the channel's play ends.
    bool playing_ = false;
    bool interrupted_ = false;
    TMediaOutcome haltReason_ = TMediaOutcome::Successful;
    std::shared_ptr<TPlayTicket> ticket_;
};
