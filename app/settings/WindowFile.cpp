/*
 * Joins header and component stream into the settings file and takes them apart again. Saving
 * builds the whole resource in memory before handing it to SaveWholeFile. Loading reads a bounded
 * number of bytes, skips the header, fills the window and then measures how large that window
 * could be written.
 */
#include "app/settings/WindowFile.h"

#include "app/settings/ComponentReader.h"
#include "app/settings/ComponentWriter.h"
#include "app/settings/ResourceHeader.h"
#include "app/settings/StreamLimits.h"
#include "common/Exception.h"
#include "common/RegularFile.h"
#include "common/WholeFileSave.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString FullPath(const QString &fileName) {
    return QFileInfo(fileName).absoluteFilePath();
}

} // namespace

QByteArray WriteWindowResource(QObject *window, const TComponentClasses &classes) {
    // The stream comes first because the header holds its length.
    QByteArray stream = TComponentWriter(window, classes).Write();
    return ResourceHeader(window->metaObject()->className(), stream.size()) + stream;
}

qsizetype LargestWindowResourceSize(QObject *window, const TComponentClasses &classes) {
    const QByteArray stream =
        TComponentWriter(window, classes, TComponentWriter::TValues::Largest).Write();
    return ResourceHeader(window->metaObject()->className(), stream.size()).size() + stream.size();
}

void ReadWindowResource(QByteArrayView bytes, QObject *window, const TComponentClasses &classes,
                        const TEventBindings *bindings) {
    // The header is checked while the arguments are evaluated, so a foreign one throws before the
    // reader exists and leaves the window as it was.
    TComponentReader(bytes, SkipResourceHeader(bytes), window, classes, bindings).Read();
}

void SaveWindowFile(const QString &fileName, QObject *window, const TComponentClasses &classes) {
    // The resource is complete before SaveWholeFile starts, so a property that cannot be stored
    // throws with the file untouched.
    const TWholeFileSave saved = SaveWholeFile(fileName, WriteWindowResource(window, classes));
    if (saved.Failure == TWholeFileSave::TFailure::Create)
        throw Exception(QCoreApplication::translate("Files", "Cannot create file \"%1\". %2")
                            .arg(FullPath(fileName), saved.Reason));
    if (!saved)
        throw Exception(QCoreApplication::translate("Files", "Stream write error"));
}

void LoadWindowFile(const QString &fileName, QObject *window, const TComponentClasses &classes,
                    const TEventBindings *bindings) {
    TRegularFile opened(fileName);
    if (!opened.IsOpen())
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(FullPath(fileName), opened.ErrorString()));
    // The extra byte tells a file over the limit from one exactly at it: 65536 bytes pass, a
    // 65537th is refused.
    QByteArray bytes = opened.File().read(kMaxFileSize + 1);
    if (bytes.size() > kMaxFileSize)
        throw Exception(QStringLiteral("Stream read error"));
    ReadWindowResource(bytes, window, classes, bindings);
    // A larger file would be refused at the next start, and the settings of this run lost.
    if (LargestWindowResourceSize(window, classes) > kMaxFileSize)
        throw Exception(QStringLiteral("Stream read error"));
}
