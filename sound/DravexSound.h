#pragma once

#include "sound/SoundEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class TMediaDevice;
class TCompletionWaiter;

// The text of a media error code; "Unknown error code" for a code the layer does not know.
QString MCIErrorMessage(int errorCode);

// Plays one sound file: opens its device on the first operation that needs it, works in
// milliseconds on one track, plays the track or a range of it (waiting for its end or reporting
// it later through OnNotify), repeats it on request, stops, seeks and closes.
//
// Failed commands throw Exception with the media layer's text. Used by one thread at a time,
// except that Wait may be set and Interrupt called from another. Outcomes are asked for only on a thread that runs
// an event loop, and are reported when that loop next runs.
class TDravexSound : public QObject {
    Q_OBJECT
    Q_PROPERTY(DravexSoundEnums::TDeviceType Device READ Device WRITE SetDevice)
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(bool AutoRepeat READ AutoRepeat WRITE SetAutoRepeat)
    Q_PROPERTY(bool Wait READ Wait WRITE SetWait)
    Q_PROPERTY(TSoundNotify OnNotify READ OnNotify WRITE SetOnNotify)

  public:
    explicit TDravexSound(QObject *owner = nullptr);
    ~TDravexSound() override; // closes; an error while closing is dropped

    TDeviceType Device() const { return deviceType_; }
    QString FileName() const { return fileName_; }
    bool AutoRepeat() const { return autoRepeat_; }
    bool Wait() const { return wait_; }
    TSoundNotify OnNotify() const { return onNotify_; }
    // A different value closes an open device first; the same value does nothing.
    void SetDevice(TDeviceType type);
    void SetFileName(const QString &name);
    void SetAutoRepeat(bool on) { autoRepeat_ = on; }
    void SetWait(bool on) { wait_ = on; }
    void SetOnNotify(TSoundNotify handler) { onNotify_ = std::move(handler); }

    bool Opened() const { return device_ != nullptr; }
    // The name of the present opening, drawn anew at every open; empty while closed.
    QString Alias() const { return alias_; }

    void EnsureOpen();
    // Nothing when already open; a failure leaves it closed.
    void Open();
    // Stops a play first; nothing when closed.
    void Close();
    void Play();
    // Positions relative to the track start, in milliseconds. With Wait returns at the end of the
    // range and reports nothing. Without, it first reports the outcomes of this sound's earlier
    // commands that have already arrived (nothing else of the thread's queue runs here), then
    // saPlayStart, and saPlayResult when the range has ended.
    void PlayRange(std::uint32_t fromPos, std::uint32_t toPos);
    // Stops and rewinds to the track start.
    void Stop();
    // From any thread, for closing: ends a play under way now (a waiting Play returns) and makes
    // every later play return at once without a sound.
    void Interrupt();
    void Seek(std::uint32_t position);
    // While playing, plays on from `position` to the end; otherwise seeks there.
    void SetPosition(std::uint32_t position);
    std::uint32_t GetLength();
    TSoundMode GetMode();
    std::uint32_t GetTrackCount();
    std::uint32_t GetTrackStart();
    void SetTimeFormatMS();
    // Every outcome passes here. A play that ended by itself rewinds and tells OnNotify, and with
    // AutoRepeat then plays the track again.
    void HandleNotify(QObject *sender, TSoundAction action, TSoundMsg msg);

  private:
    // A notification object for `action` when this thread can receive outcomes, else null.
    TCompletionWaiter *AskOutcome(TSoundAction action);
    void DeliverEarlierOutcomes(const TCompletionWaiter *except);

    // Changed only by the thread that uses the sound, and then under the mutex, which Interrupt
    // takes to reach the device from another thread.
    std::unique_ptr<TMediaDevice> device_;
    std::mutex deviceMutex_;
    bool interrupted_ = false; // under the mutex
    TDeviceType deviceType_ = dtAutoSelect;
    QString fileName_;
    QString alias_;
    TSoundNotify onNotify_;
    std::uint32_t trackStart_ = 0;
    std::uint32_t trackCount_ = 0;
    std::atomic<bool> wait_ = false;
    bool autoRepeat_ = false;
    // Notification objects hold it weakly: once it is gone they report to nobody.
    std::shared_ptr<TDravexSound *> self_;
    std::vector<QPointer<TCompletionWaiter>> pending_;
};
