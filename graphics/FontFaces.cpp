#include "graphics/FontFaces.h"

#include <QFileInfo>
#include <QFontDatabase>

QStringList TahomaFaceFiles() {
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

int RegisterFontFaces(const QStringList &files) {
    int added = 0;
    for (const QString &file : files)
        if (QFileInfo(file).isFile() && QFontDatabase::addApplicationFont(file) >= 0)
            ++added;
    return added;
}
