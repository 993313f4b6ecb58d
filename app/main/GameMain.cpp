#include "app/dialogs/AppTitle.h"
#include "app/session/EndDeadline.h"
#include "app/window/GameForm.h"
#include "app/window/ScaleFollower.h"
#include "app/session/SessionEnd.h"
#include "app/session/TerminationSignals.h"
#include "app/window/Translations.h"
#include "graphics/FontFaces.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a long message when there is no display; say what to do instead.
bool HasDisplay() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0')
        return true;
    const char *x11 = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// How long a signal gives the program to save and end; a logout waits no longer.
constexpr std::chrono::milliseconds kEndLimit{800};

} // namespace

// The program (Launcher.cpp) loads the game from this library and runs it with its arguments.
extern "C" __attribute__((visibility("default"))) int DravexBrikonGame(int argc, char **argv) {
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "DravexBrikon3: no display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                     "set). Start the game from a desktop session: from its menu of games, or "
                     "as dravex-brikon in a terminal of that session.\n"
                     "(In a build tree without a display: xvfb-run -a scripts/run)\n");
        return 1;
    }
    TEndDeadline deadline(kEndLimit); // outlives the window, whose end it bounds
    TTerminationSignals endSignals;   // its thread, which starts the deadline, goes first
    QApplication app(argc, argv);
    // Before anything can show a box: a logout during the window's boxes at start-up must end
    // the program too.
    TSessionEnd sessionEnd(endSignals, deadline);
    QApplication::setApplicationName(AppTitle());
    // Lets docks match the window to the installed desktop entry, and take its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("arpa.home.dravex.brikon"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("arpa.home.dravex.brikon")));
    RegisterFontFaces();
    const TTranslations translations;
    TGameForm form;
    const bool unusable = form.Closed();
    sessionEnd.SetWindow(form); // closes it now if a signal came during its boxes
    if (unusable)
        return 1; // the settings file could not be read; it is gone, and the next start is fresh
    if (sessionEnd.Ended())
        return form.LostAtSessionEnd() ? 1 : 0;
    form.show();
    TScaleFollower followScale(form);
    // A replay opened with the program (a file manager passes it) is shown once the window is.
    if (argc == 2 && argv[1][0] != '-') {
        const QString replay = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(0, &form, [&form, replay] { form.WatchFile(replay); });
    }
    const int status = QApplication::exec();
    if (form.Closed())
        deadline.Saved(); // a close that a signal interrupted has finished saving
    return form.LostAtSessionEnd() ? 1 : status;
}
