#pragma once

#include "sound/MediaCompletion.h"
#include "sound/SoundEnums.h"

#include <QObject>

#include <memory>

class TNotifyLink;

// Waits for the outcome of one command on the thread that issued it, which must run an event
// loop: the media layer completes it from any thread, and the outcome travels through this
// thread's queue. It then calls its callback and disposes of itself.
//
// At the end of a desktop session Qt quits the application (the session manager's request to
// end comes in as a quit, and its question whether the session may end is never refused here):
// at aboutToQuit every object still waiting disposes of itself without reporting.
class TCompletionWaiter : public QObject {
    Q_OBJECT

  public:
    TCompletionWaiter(TSoundAction action, TSoundNotify callback);
    ~TCompletionWaiter() override;

    TSoundAction Action() const { return action_; }
    // What to give the media layer; it outlives this object harmlessly.
    TMediaCompletionPtr Completion() const;
    // Calls the callback, if set, with this object as sender; then disposes of itself.
    void Notify(TSoundMsg msg);

  protected:
    void customEvent(QEvent *event) override;

  private:
    void Drop();

    TSoundAction action_;
    TSoundNotify callback_;
    std::shared_ptr<TNotifyLink> link_;
    bool dropped_ = false;
};

// The outcome as the component reports it.
TSoundMsg SoundMsgOf(TMediaOutcome outcome);
