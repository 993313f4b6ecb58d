#include "app/session/SessionEnd.h"

#include "app/session/EndDeadline.h"
#include "app/session/SessionWindow.h"
#include "app/session/TerminationSignals.h"

#include <QCoreApplication>

void EndSessionOnSignals(TTerminationSignals &endSignals, TEndDeadline &deadline,
                         TSessionWindow &window) {
    endSignals.Watch([&deadline] { deadline.Start(); },
                     [&deadline, &window] {
                         window.EndSession();
                         if (window.Closed())
                             deadline.Saved();
                         // Every event loop ends, also those of boxes that were open.
                         QCoreApplication::exit(0);
                     });
}
