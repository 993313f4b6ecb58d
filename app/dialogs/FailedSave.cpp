/*
 * Builds the messages for failed saves by putting the error's own words, and for the scores also
 * the file, into a translated sentence.
 */
#include "app/dialogs/FailedSave.h"

#include "common/Exception.h"

#include <QCoreApplication>

// The texts keep the contexts they were translated under.

QString MessageOf(const std::exception &error) {
    // The program's own exceptions carry their text in Message; other exceptions offer only the
    // bytes of what(), which are read in the local encoding.
    if (const auto *own = dynamic_cast<const Exception *>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

QString ScoresNotSavedEntryKept(const QString &file, const std::exception &error) {
    // Both values go in through one arg call, so a file name that happens to contain "%2" is not
    // itself filled in.
    return QCoreApplication::translate(
               "TGameForm", "The best scores could not be saved to %1: %2\r\n"
                            "Your entry is kept; the game tries again with the next entry and "
                            "when it closes.")
        .arg(file, MessageOf(error));
}

QString ScoresNotSavedEntriesLost(const QString &file, const std::exception &error) {
    return QCoreApplication::translate("TGameForm",
                                       "The best scores could not be saved to %1: %2\r\n"
                                       "The entries not saved before are lost.")
        .arg(file, MessageOf(error));
}

QString OptionsNotSaved(const std::exception &error) {
    return QCoreApplication::translate("TControlTexts",
                                       "The options are used but could not be saved: %1")
        .arg(MessageOf(error));
}
