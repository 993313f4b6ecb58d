#include "LargestSettingsFile.h"

#include "app/window/GameForm.h"
#include "app/window/stored/GameFormClasses.h"
#include "app/menus/MenuItem.h"
#include "app/settings/StreamLimits.h"
#include "app/settings/ValueWriter.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <algorithm>

namespace {

// The largest game control a file may ask for (the ranges its class declares).
constexpr struct {
    int width = 40, height = 40, blockSize = 32;
} kLargest;

// An unnamed menu item without children; marked radio item or plain.
QByteArray Item(bool radio, int captionLength) {
    TValueWriter out;
    out.WriteShortString("TMenuItem");
    out.WriteShortString("");
    QByteArray properties;
    if (radio)
        for (const char *flag : {"AutoCheck", "Checked", "RadioItem"})
            properties += Entry(flag, true);
    if (captionLength > 0)
        properties += Entry("Caption", QString(captionLength, 'R'));
    out.WriteBytes(properties);
    out.WriteEnd();
    out.WriteEnd();
    return out.Bytes();
}

void InsertBefore(QByteArray &file, QByteArrayView place, const QByteArray &bytes) {
    const qsizetype at = file.indexOf(place);
    if (at < 0)
        throw Exception(QStringLiteral("No %1 in the file").arg(QString::fromLatin1(place)));
    file.insert(at, bytes);
}

struct TWritten {
    QByteArray file;
    int components;
    qsizetype largest;     // LargestWindowResourceSize of the window
    qsizetype itemLargest; // what one added item without caption adds to it
};

// The window as the game writes it with the largest control, its texts `textLength` long, and
// `caption` as the window's caption.
TWritten LargestDescribedWindow(const QString &caption, qsizetype textLength) {
    TGameForm form;
    TDravexBrikon *kt = form.kt;
    kt->SetWidth(kLargest.width);
    kt->SetHeight(kLargest.height);
    kt->SetBlockSize(kLargest.blockSize);
    const QString longest(textLength, 'W');
    for (const char *text : {"txtScore", "txtStart", "txtPaused", "txtOver", "txtNext",
                             "sndBlock", "sndLine", "sndGameOver"})
        kt->setProperty(text, longest);
    form.SetCaption(caption);
    const TComponentClasses classes = GameFormClasses();
    QByteArray file = WriteWindowResource(&form, classes);
    // The largest blocks before the control's other properties: each of them repaints it.
    const QByteArray blockSize = Entry("BlockSize", std::int32_t{kLargest.blockSize});
    file.remove(file.indexOf(blockSize), blockSize.size());
    InsertBefore(file, Entry("Background.Angle", std::int32_t{-150}), blockSize);
    int components = 0;
    for (QObject *child : form.findChildren<QObject *>())
        components += classes.Contains(child->metaObject()->className()) ? 1 : 0;
    const qsizetype largest = LargestWindowResourceSize(&form, classes);
    auto *item = new TMenuItem(form.Speed1); // as an added item reads back, caption aside
    item->SetAutoCheck(true);
    item->SetRadioItem(true);
    const qsizetype itemLargest = LargestWindowResourceSize(&form, classes) - largest;
    return {file, components, largest, itemLargest};
}

// Where the added items go: before the first item of the Speed submenu.
const QByteArray kFirstSpeedItem = QByteArray("\x09TMenuItem\x04N011");

// The window filled with marked radio items up to the bound on components.
QByteArray Filled(const TWritten &window, int captionLength) {
    QByteArray items;
    for (int i = window.components; i < kMaxComponents; ++i)
        items += Item(true, captionLength);
    QByteArray file = window.file;
    InsertBefore(file, kFirstSpeedItem, items);
    return file;
}

} // namespace

QByteArray Entry(QByteArrayView path, const TStreamValue &value) {
    TValueWriter out;
    out.WriteShortString(path);
    out.WriteValue(value);
    return out.Bytes();
}

QByteArray LargestSettingsFile(int over) {
    // What bounds the file is the most its window can take when written back (the reader refuses
    // more than kMaxFileSize of that): each number, mark and reference at its longest, texts as
    // they are, one byte a character here. The components come first; the room they leave goes to
    // the control's texts, the rest to the window's caption. Texts of over 255 characters keep
    // their tag and the size of their length at any length: the first pass measures, the second
    // spends what is left.
    constexpr int kTexts = 8;
    const int base = 256;
    const TWritten first = LargestDescribedWindow(QString(base, 'C'), base);
    const int added = kMaxComponents - first.components;
    const auto largestWith = [&](const TWritten &window) {
        return window.largest + added * window.itemLargest;
    };
    const qsizetype left = kMaxFileSize - largestWith(first);
    if (left < 0)
        throw Exception(QStringLiteral("The components alone come to %1 bytes written back")
                            .arg(largestWith(first)));
    const qsizetype text = std::min<qsizetype>(base + left / kTexts, kMaxTextLength);
    const qsizetype caption = base + left - kTexts * (text - base) + over;
    const TWritten last = LargestDescribedWindow(QString(caption, 'C'), text);
    if (largestWith(last) != kMaxFileSize + over)
        throw Exception(QStringLiteral("The largest file came out at %1 bytes written back")
                            .arg(largestWith(last)));
    return Filled(last, 0);
}

QByteArray WithPlainItems(const QByteArray &file, int count) {
    QByteArray more = file;
    InsertBefore(more, kFirstSpeedItem, Item(false, 0).repeated(count));
    return more;
}
