/*
 * Sends each report to a box or to stderr, depending on whether the session is ending at that
 * moment. WriteLine also records the loss, which LostAtSessionEnd then gives.
 */
#include "app/dialogs/SaveFailures.h"

#include <QCoreApplication>

#include <cstdio>

void TSaveFailures::WriteLine(QString text) {
    lostAtSessionEnd_ = true;
    // Texts written for boxes break their lines with CR LF; a space instead keeps the report on
    // one line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    std::fprintf(stderr, "DravexBrikon3: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool TSaveFailures::CloseWithoutSettings(const QString &reason) {
    if (sessionEnding_) {
        WriteLine(QStringLiteral("the settings were not saved: %1").arg(reason));
        return true;
    }
    const bool chosen = dialogs_.AskCloseWithoutSaving(
        reason + QStringLiteral("\r\n\r\n") +
        QCoreApplication::translate("SaveFailures",
                                    "The settings cannot be saved there. Close without saving "
                                    "them, or Cancel to keep the game open and close it again "
                                    "once the folder takes the file."));
    // The session can end while the box is open, so the flag is read again: even after Cancel the
    // window then closes, and the reason goes to stderr.
    if (!chosen && sessionEnding_)
        WriteLine(QStringLiteral("the settings were not saved: %1").arg(reason));
    return chosen || sessionEnding_;
}

void TSaveFailures::Tell(const QString &text) {
    if (sessionEnding_)
        WriteLine(text);
    else
        dialogs_.ShowMessage(text);
}
