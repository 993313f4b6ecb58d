#pragma once

// Reads a file into a fresh sample window, for the tests of damaged and bounded files.

#include "SampleWindow.h"

#include "app/settings/EventBindings.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QByteArrayView>
#include <QString>

// The message of the read's error, or "" when the read succeeds. Without `bindings` any handler
// of the window may stand on any event.
inline QString ReadError(QByteArrayView file, const TEventBindings *bindings = nullptr) {
    TSampleWindow window;
    try {
        ReadWindowResource(file, &window, SampleClasses(), bindings);
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}
