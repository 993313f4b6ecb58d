/*
 * Drives one media device for a sound component. Playing, stopping and seeking go through
 * EnsureOpen, so a closed sound opens itself on first use. Where an outcome is wanted, AskOutcome
 * makes a waiter whose completion goes to the device; the outcome returns through this thread's
 * event queue into HandleNotify, which may rewind, calls the handler and may play again. Check
 * turns a device error into an Exception. The device pointer changes under deviceMutex_, because
 * Interrupt may use it from another thread.
 */
#include "sound/DravexSound.h"

#include "common/Exception.h"
#include "sound/MediaDevice.h"
#include "sound/CompletionWaiter.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QRandomGenerator>

#include <array>

namespace {

void Check(TMediaError error) {
    if (error != TMediaError::None)
        throw Exception(MCIErrorMessage(static_cast<int>(error)));
}

// No waiter means no completion, and the device then reports to nobody.
TMediaCompletionPtr CompletionOf(const TCompletionWaiter *notify) {
    return notify != nullptr ? notify->Completion() : nullptr;
}

} // namespace

const char *DeviceTypeName(TDeviceType type) {
    static constexpr std::array<const char *, 13> names = {
        "",        "AVIVideo",  "CDAudio", "DAT", "DigitalVideo", "MMMovie",  "Other",
        "Overlay", "Scanner", "Sequencer", "VCR", "Videodisc",    "WaveAudio"};
    // The type's number is the index, so the table must keep the order of TDeviceType: 12 gives
    // "WaveAudio", while 13 or a negative number, huge once unsigned, gives the empty text.
    const auto index = static_cast<size_t>(type);
    return index < names.size() ? names[index] : "";
}

QString MCIErrorMessage(int errorCode) {
    return MediaErrorText(errorCode);
}

TDravexSound::TDravexSound(QObject *owner)
    : QObject(owner), self_(std::make_shared<TDravexSound *>(this)) {}

TDravexSound::~TDravexSound() {
    try {
        Close();
    } catch (...) {
        // A destructor cannot pass it on; the device is released all the same.
    }
}

void TDravexSound::SetDevice(TDeviceType type) {
    if (type == deviceType_)
        return;
    // Closing comes first: if it throws, the old type stays, matching the device still held.
    Close();
    deviceType_ = type;
}

void TDravexSound::SetFileName(const QString &name) {
    if (name == fileName_)
        return;
    Close();
    fileName_ = name;
}

TCompletionWaiter *TDravexSound::AskOutcome(TSoundAction action) {
    if (QAbstractEventDispatcher::instance() == nullptr)
        return nullptr; // nobody here would ever take the outcome
    // Waiters dispose of themselves, so dead entries are dropped here to keep the list from
    // growing with every command.
    std::erase_if(pending_, [](const QPointer<TCompletionWaiter> &p) { return p.isNull(); });
    std::weak_ptr<TDravexSound *> self = self_;
    auto *notify = new TCompletionWaiter(action, [self](QObject *sender, TSoundAction a, TSoundMsg m) {
        if (auto sound = self.lock())
            (*sound)->HandleNotify(sender, a, m);
    });
    pending_.emplace_back(notify);
    return notify;
}

void TDravexSound::DeliverEarlierOutcomes(const TCompletionWaiter *except) {
    // A copy, because a handler called from here may issue commands that change pending_; a
    // QPointer turns null if its waiter goes meanwhile.
    const std::vector<QPointer<TCompletionWaiter>> waiting = pending_;
    for (const QPointer<TCompletionWaiter> &notify : waiting)
        if (notify && notify != except)
            QCoreApplication::sendPostedEvents(notify);
}

void TDravexSound::EnsureOpen() {
    if (!Opened())
        Open();
}

void TDravexSound::Open() {
    if (Opened())
        return;
    TCompletionWaiter *notify = AskOutcome(saOpen);
    const QString alias = QString::number(QRandomGenerator::global()->bounded(2147483647));
    TMediaDevice::TOpenRequest request{QString::fromLatin1(DeviceTypeName(deviceType_)),
                                       fileName_, alias};
    std::unique_ptr<TMediaDevice> opened;
    const TMediaError error = TMediaDevice::Open(request, opened, CompletionOf(notify));
    if (error != TMediaError::None) {
        delete notify; // a failed command brings no outcome
        Check(error);
    }
    {
        std::lock_guard lock(deviceMutex_);
        // An Interrupt made before the device was stored could not reach it, so it is passed on
        // here.
        if (interrupted_)
            opened->Interrupt();
        device_ = std::move(opened);
    }
    alias_ = alias;
    // device_ must be set by now: these queries call EnsureOpen and would otherwise open again
    // without end. The count comes first because GetTrackStart asks about that track.
    trackCount_ = GetTrackCount();
    SetTimeFormatMS();
    trackStart_ = GetTrackStart();
}

void TDravexSound::Close() {
    if (!Opened())
        return;
    if (GetMode() == smPlaying)
        Stop();
    TCompletionWaiter *notify = AskOutcome(saClose);
    Check(device_->Close(CompletionOf(notify)));
    // Locked so that Interrupt cannot be using the device while it is destroyed.
    std::lock_guard lock(deviceMutex_);
    device_.reset();
    alias_.clear();
}

void TDravexSound::Play() {
    PlayRange(0, GetLength());
}

void TDravexSound::PlayRange(std::uint32_t fromPos, std::uint32_t toPos) {
    EnsureOpen();
    // Read once, since another thread may change wait_ while this runs.
    const bool wait = wait_;
    TCompletionWaiter *notify = wait ? nullptr : AskOutcome(saPlayResult);
    const TMediaError error =
        device_->Play(trackStart_ + fromPos, trackStart_ + toPos, wait, CompletionOf(notify));
    if (error != TMediaError::None) {
        delete notify;
        Check(error);
    }
    if (wait)
        return;
    // A very short range may have ended already; its waiter is left out so that its result cannot
    // precede saPlayStart.
    DeliverEarlierOutcomes(notify);
    HandleNotify(this, saPlayStart, snSuccessful);
}

void TDravexSound::Stop() {
    EnsureOpen();
    TCompletionWaiter *notify = AskOutcome(saStop);
    Check(device_->Stop(CompletionOf(notify)));
    // The device has stopped, so SetPosition seeks to 0 and does not start a play.
    SetPosition(0);
}

void TDravexSound::Interrupt() {
    std::lock_guard lock(deviceMutex_);
    interrupted_ = true;
    if (device_)
        device_->Interrupt();
}

void TDravexSound::Seek(std::uint32_t position) {
    EnsureOpen();
    Check(device_->Seek(trackStart_ + position));
}

void TDravexSound::SetPosition(std::uint32_t position) {
    EnsureOpen();
    if (GetMode() == smPlaying)
        PlayRange(position, GetLength());
    else
        Seek(position);
}

std::uint32_t TDravexSound::GetLength() {
    EnsureOpen();
    std::uint32_t ms = 0;
    Check(device_->Length(trackCount_, ms));
    return ms;
}

TSoundMode TDravexSound::GetMode() {
    EnsureOpen();
    return static_cast<TSoundMode>(device_->Mode());
}

std::uint32_t TDravexSound::GetTrackCount() {
    EnsureOpen();
    return device_->TrackCount();
}

std::uint32_t TDravexSound::GetTrackStart() {
    EnsureOpen();
    std::uint32_t start = 0; // also when the query fails: relative positions stay absolute
    (void)device_->TrackStart(trackCount_, start);
    return start;
}

void TDravexSound::SetTimeFormatMS() {
    EnsureOpen();
    (void)TMediaDevice::SetTimeFormatMilliseconds();
}

void TDravexSound::HandleNotify(QObject *, TSoundAction action, TSoundMsg msg) {
    // A report that arrives after a Close must not open the file again.
    const bool ended = action == saPlayResult && msg == snSuccessful && Opened();
    if (ended)
        Seek(0);
    // The handler may close the sound, hence the second look at Opened below.
    if (onNotify_)
        onNotify_(this, action, msg);
    // Repeated after the report, so that a play's end is told before the next play's start.
    if (ended && autoRepeat_ && Opened())
        Play();
}
