/*
 * Checks for a display, sets up the Qt application and its fonts, and runs the game window until
 * the event loop ends, whose result becomes the exit status.
 */
#include "app/GameWindow.h"
#include "graphics/FontFaces.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long message when there is no display; say what to do instead.
bool HasDisplay() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // A platform named explicitly, such as offscreen, may need no display, so it passes without a
    // look at the other variables.
    if (platform != nullptr && *platform != '\0')
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

} // namespace

int main(int argc, char **argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr, "DravexBrikon: no display; start it under a virtual display, "
                             "for example: xvfb-run -a scripts/run\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dravex Brikon");
    QApplication::setApplicationDisplayName("Dravex Brikon");
    RegisterFontFaces();
    // Declared after app, so it is destroyed before it, as Qt requires of widgets.
    TGameWindow window;
    window.show();
    return QApplication::exec();
}
