#include "app/session/SessionEnd.h"

#include "app/session/EndDeadline.h"
#include "app/session/SessionWindow.h"
#include "app/session/TerminationSignals.h"

#include <QCoreApplication>

TSessionEnd::TSessionEnd(TTerminationSignals &endSignals, TEndDeadline &deadline)
    : deadline_(deadline) {
    endSignals.Watch([&deadline] { deadline.Start(); }, [this] { End(); });
}

void TSessionEnd::SetWindow(TSessionWindow &window) {
    window_ = &window;
    if (ended_)
        End();
}

void TSessionEnd::End() {
    ended_ = true;
    if (window_ != nullptr) {
        window_->EndSession();
        if (window_->Closed())
            deadline_.Saved();
    }
    // Every event loop ends, also those of boxes that were open; one started later returns at
    // once, until the application's own is started again.
    QCoreApplication::exit(0);
}
