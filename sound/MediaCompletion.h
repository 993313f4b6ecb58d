#pragma once

#include <memory>

// How a command that asked for an outcome ended: played to its end (or carried out), replaced
// by a later play, interrupted by a stop or close, or failed on the device.
enum class TMediaOutcome { Successful, Superseded, Aborted, Failure };

// Receives the outcome of one command, exactly once, on whichever thread ended it (SDL's audio
// thread for a play that ran to its end). It must not block and must not call back into the
// media layer.
class TMediaCompletion {
  public:
    virtual ~TMediaCompletion() = default;
    virtual void Complete(TMediaOutcome outcome) = 0;
};

using TMediaCompletionPtr = std::shared_ptr<TMediaCompletion>;
