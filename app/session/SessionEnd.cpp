#include "app/session/SessionEnd.h"

#include "app/session/EndDeadline.h"
#include "app/window/GameForm.h"
#include "app/session/TerminationSignals.h"

#include <QCoreApplication>

void EndSessionOnSignals(TTerminationSignals &endSignals, TEndDeadline &deadline, TGameForm &form) {
    endSignals.Watch([&deadline] { deadline.Start(); },
                     [&deadline, &form] {
                         form.EndSession();
                         if (form.Closed())
                             deadline.Saved();
                         // Every event loop ends, also those of boxes that were open.
                         QCoreApplication::exit(0);
                     });
}
