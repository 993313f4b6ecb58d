/*
 * Plays one decoded sound on a channel of the shared audio output. Open decodes the whole file
 * into pcm_; Play picks a range of its frames, starts the channel and keeps a ticket, which wakes
 * a waiting caller and passes on the outcome. Whether a play runs out or HaltLocked cuts it short,
 * it ends in ChannelFinished, which takes the outcome from haltReason_. The fields that describe
 * the current play are guarded by the output's lock.
 */
#include "sound/MediaDevice.h"

#include "common/RegularFile.h"
#include "sound/FlacComments.h"
#include "sound/PlayTicket.h"
#include "sound/SndFileLibrary.h"
#include "sound/SoundDecoder.h"

#include <chrono>

namespace {

// How long a waiting play may overrun its range before the device counts as stalled.
constexpr std::chrono::milliseconds kStallMargin{2000};

} // namespace

TMediaDevice::TMediaDevice(TAudioOutput &output, QString alias)
    : output_(output), alias_(std::move(alias)) {}

TMediaError TMediaDevice::Open(const TOpenRequest &request, std::unique_ptr<TMediaDevice> &device,
                               const TMediaCompletionPtr &completion) {
    TMediaError error = TMediaError::None;
    TAudioOutput *output = TAudioOutput::Get(error);
    if (output == nullptr)
        return error;
    // Built in a local and moved to `device` at the end, so a failure leaves the caller's pointer
    // as it was. A "WaveAudio" device skips Decode and so has no frames and no channel.
    std::unique_ptr<TMediaDevice> opened(new TMediaDevice(*output, request.alias));
    if (!request.deviceType.isEmpty()) {
        if (request.deviceType.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) != 0)
            return TMediaError::DeviceTypeUnavailable;
    } else {
        error = opened->Decode(request.fileName);
        if (error != TMediaError::None)
            return error;
    }
    device = std::move(opened);
    if (completion)
        completion->Complete(TMediaOutcome::Successful);
    return TMediaError::None;
}

TMediaError TMediaDevice::Decode(const QString &fileName) {
    if (fileName.isEmpty())
        return TMediaError::NoFileName;
    TRegularFile file(fileName);
    if (file.Status() == TRegularFile::TStatus::Missing)
        return TMediaError::FileNotFound;
    if (!file.IsOpen())
        return TMediaError::FileUnreadable;
    if (file.Size() == 0)
        return TMediaError::FileEmpty;
    if (file.Size() > kMaxFileBytes)
        return TMediaError::FileTooLarge;
    // What it held when opened: a file that grows meanwhile is held to that size.
    QByteArray bytes = file.File().read(file.Size());
    if (bytes.isEmpty())
        return TMediaError::FileUnreadable;
    const std::shared_ptr<const TSndFileLibrary> sndfile = TSndFileLibrary::Shared();
    if (!sndfile)
        return TMediaError::DeviceTypeUnavailable;
    DisarmFlacComments(bytes);
    const TPcmFormat format{output_.Frequency(), output_.Format(), output_.Channels()};
    {
        const auto converting = output_.HoldConversions();
        if (const TMediaError error = DecodeSound(output_.Sdl(), *sndfile, bytes, format, pcm_);
            error != TMediaError::None)
            return error;
    }
    frames_ = pcm_.size() / static_cast<std::uint64_t>(output_.FrameBytes());
    // Taken last, so that a file that fails to decode never holds a channel.
    channel_ = output_.AcquireChannel(this);
    return TMediaError::None;
}

TMediaDevice::~TMediaDevice() {
    if (channel_ >= 0) {
        {
            // The channel plays straight from pcm_, so it must be halted before the members go.
            TAudioLock lock(output_);
            HaltLocked(TMediaOutcome::Aborted);
        }
        output_.ReleaseChannel(channel_);
    }
}

std::uint32_t TMediaDevice::LengthMs() const {
    return static_cast<std::uint32_t>(frames_ * 1000 / static_cast<unsigned>(output_.Frequency()));
}

// At 44100 Hz, 44144 frames count as 1000 ms; plain division would put 1000 ms at frame 44100 and
// lose the last 44, so the end maps to frames_.
std::uint64_t TMediaDevice::FramesAt(std::uint32_t ms) const {
    if (ms >= LengthMs())
        return frames_; // the end of the track, with the frames of its last part millisecond
    return std::uint64_t{ms} * static_cast<unsigned>(output_.Frequency()) / 1000;
}

TMediaError TMediaDevice::TrackStart(std::uint32_t track, std::uint32_t &start) const {
    if (track != 1)
        return TMediaError::OutOfRange;
    start = 0;
    return TMediaError::None;
}

TMediaError TMediaDevice::Length(std::uint32_t track, std::uint32_t &ms) const {
    if (track != 1)
        return TMediaError::OutOfRange;
    ms = LengthMs();
    return TMediaError::None;
}

TMediaMode TMediaDevice::Mode() const {
    TAudioLock lock(output_);
    return playing_ ? TMediaMode::Playing : TMediaMode::Stopped;
}

// No position is stored: a seek checks the range and ends the play, and the next Play names its
// own start.
TMediaError TMediaDevice::Seek(std::uint32_t to) {
    if (to > LengthMs())
        return TMediaError::OutOfRange;
    TAudioLock lock(output_);
    HaltLocked(TMediaOutcome::Aborted);
    return TMediaError::None;
}

TMediaError TMediaDevice::Play(std::uint32_t from, std::uint32_t to, bool wait,
                               const TMediaCompletionPtr &completion) {
    if (from > to || to > LengthMs())
        return TMediaError::OutOfRange;
    auto ticket = std::make_shared<TPlayTicket>(completion);
    const std::uint64_t begin = FramesAt(from), end = FramesAt(to);
    bool silenced = false;
    {
        TAudioLock lock(output_);
        HaltLocked(TMediaOutcome::Superseded);
        if (end > begin && channel_ < 0)
            return TMediaError::PlayFailed; // closed
        silenced = interrupted_;
        if (end > begin && !silenced) {
            if (const TMediaError error = output_.PlayBegins(); error != TMediaError::None)
                return error;
            const auto frameBytes = static_cast<std::uint64_t>(output_.FrameBytes());
            // Set before the channel starts, so that its end finds the ticket to finish.
            ticket_ = ticket;
            playing_ = true;
            output_.StartChannel(channel_, pcm_.data() + begin * frameBytes,
                                 static_cast<size_t>((end - begin) * frameBytes));
        }
    }
    // No channel was started in these two cases, so ChannelFinished will not come and the ticket
    // is finished here, after the lock is released.
    if (silenced)
        ticket->Finish(TMediaOutcome::Aborted);
    else if (end == begin)
        ticket->Finish(TMediaOutcome::Successful); // nothing to play is played at once
    if (!wait)
        return TMediaError::None;
    // With the margin, a play of 1500 ms is given up after 3500 ms.
    const std::chrono::milliseconds length{to - from};
    if (ticket->WaitFor(length + kStallMargin))
        return TMediaError::None;
    TAudioLock lock(output_);
    // The play may have ended between the timeout and the lock; ticket_ then no longer matches and
    // there is nothing to halt.
    if (ticket_ == ticket)
        HaltLocked(TMediaOutcome::Failure);
    return TMediaError::DeviceStalled;
}

TMediaError TMediaDevice::Stop(const TMediaCompletionPtr &completion) {
    {
        TAudioLock lock(output_);
        HaltLocked(TMediaOutcome::Aborted);
    }
    if (completion)
        completion->Complete(TMediaOutcome::Successful);
    return TMediaError::None;
}

TMediaError TMediaDevice::Close(const TMediaCompletionPtr &completion) {
    if (channel_ >= 0) {
        {
            TAudioLock lock(output_);
            HaltLocked(TMediaOutcome::Aborted);
        }
        output_.ReleaseChannel(channel_);
        // Makes the destructor skip a second release and a later Play of a non-empty range fail.
        channel_ = -1;
    }
    if (completion)
        completion->Complete(TMediaOutcome::Successful);
    return TMediaError::None;
}

void TMediaDevice::Interrupt() {
    TAudioLock lock(output_);
    // Set under the lock that Play holds when it reads it: a play either sees the flag or is
    // already going and is halted below.
    interrupted_ = true;
    HaltLocked(TMediaOutcome::Aborted);
}

void TMediaDevice::HaltLocked(TMediaOutcome reason) {
    // With no play to end, a reason left in haltReason_ would be reported for the next play that
    // runs out by itself.
    if (!playing_)
        return;
    haltReason_ = reason;
    output_.HaltChannel(channel_); // tells ChannelFinished at once, on this thread
}

void TMediaDevice::ChannelFinished() {
    const TMediaOutcome outcome = haltReason_;
    // Back to the default, which is what a play that runs to its end reports.
    haltReason_ = TMediaOutcome::Successful;
    playing_ = false;
    std::shared_ptr<TPlayTicket> ticket = std::move(ticket_);
    ticket_.reset();
    output_.PlayEnds();
    if (ticket)
        ticket->Finish(outcome);
}
