#include "app/menus/ShownCaptions.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "TGameForm";

// The original's captions, each with its accelerator; a stored caption is the same without "&".
// Accelerators are unique within each menu, in English as in every translation.
constexpr const char *kOriginals[] = {
    //: The menu bar.
    QT_TRANSLATE_NOOP("TGameForm", "&File"),
    QT_TRANSLATE_NOOP("TGameForm", "&Settings"),
    QT_TRANSLATE_NOOP("TGameForm", "&About"),
    //: The File menu.
    QT_TRANSLATE_NOOP("TGameForm", "&New Game"),
    QT_TRANSLATE_NOOP("TGameForm", "&Finish Game"),
    //: The listing of the ten best scores.
    QT_TRANSLATE_NOOP("TGameForm", "&Top10 players"),
    QT_TRANSLATE_NOOP("TGameForm", "E&xit"),
    //: The Settings menu.
    QT_TRANSLATE_NOOP("TGameForm", "&Pause"),
    //: A submenu of falling speeds, in seconds per row.
    QT_TRANSLATE_NOOP("TGameForm", "&Speed"),
    QT_TRANSLATE_NOOP("TGameForm", "&Block size"),
    QT_TRANSLATE_NOOP("TGameForm", "Shapes &color set"),
    QT_TRANSLATE_NOOP("TGameForm", "Shapes with &gradient"),
    QT_TRANSLATE_NOOP("TGameForm", "&Framed blocks"),
    QT_TRANSLATE_NOOP("TGameForm", "&Highlight shape path"),
    QT_TRANSLATE_NOOP("TGameForm", "Bac&kground color set"),
    QT_TRANSLATE_NOOP("TGameForm", "Play s&ounds"),
    //: Seconds per row, in the Speed submenu.
    QT_TRANSLATE_NOOP("TGameForm", "0.1"),
    QT_TRANSLATE_NOOP("TGameForm", "0.25"),
    QT_TRANSLATE_NOOP("TGameForm", "0.5"),
    QT_TRANSLATE_NOOP("TGameForm", "0.75"),
    //: The colours of new shapes.
    QT_TRANSLATE_NOOP("TGameForm", "B&righter"),
    QT_TRANSLATE_NOOP("TGameForm", "&Bright"),
    QT_TRANSLATE_NOOP("TGameForm", "&Dark"),
    QT_TRANSLATE_NOOP("TGameForm", "F&ully random"),
    //: Background colours.
    QT_TRANSLATE_NOOP("TGameForm", "B&lack"),
    QT_TRANSLATE_NOOP("TGameForm", "&Maroon"),
    QT_TRANSLATE_NOOP("TGameForm", "&Green"),
    QT_TRANSLATE_NOOP("TGameForm", "&Navy"),
};

// Whether `stored` is `original` without its "&".
bool IsCaptionOf(const QString &stored, const char *original) {
    qsizetype i = 0;
    for (const char *c = original; *c != '\0'; ++c) {
        if (*c == '&')
            continue;
        if (i == stored.size() || stored[i] != QLatin1Char(*c))
            return false;
        ++i;
    }
    return i == stored.size();
}

} // namespace

QString ShownCaption(const QString &stored) {
    if (stored.isEmpty() || stored.contains(QLatin1Char('&')))
        return stored;
    for (const char *original : kOriginals)
        if (IsCaptionOf(stored, original))
            return QCoreApplication::translate(kContext, original);
    return stored;
}
