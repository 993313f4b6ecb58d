/*
 * Runs the closing steps in turn, with flags that turn away repeated and nested calls.
 */
#include "app/session/CloseSequence.h"

#include <QScopedValueRollback>

bool TCloseSequence::Close() {
    if (closed_)
        return true;
    if (closing_)
        return false;
    const QScopedValueRollback closing(closing_, true);
    steps_.KeepQueriedEntry();
    // A refusal from an earlier try must not stop this one.
    refused_ = false;
    steps_.SaveSettings();
    if (refused_)
        return false;
    steps_.SaveScores();
    closed_ = true;
    return true;
}
