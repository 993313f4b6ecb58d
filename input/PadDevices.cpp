#include "input/PadDevices.h"

#include <QDirIterator>
#include <QFileInfo>

TPadDevices::TPadDevices(const QString &folder, std::function<void()> changed, QObject *parent)
    : QObject(parent), folder_(folder), changed_(std::move(changed)) {
    Watch();
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        Watch(); // the folder itself may just have come or gone
        changed_();
    });
}

void TPadDevices::Watch() {
    const QFileInfo folder(folder_);
    const QString watched = folder.isDir() ? folder.filePath() : folder.path();
    if (watcher_.directories() == QStringList{watched})
        return;
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    if (QFileInfo(watched).isDir()) // with neither, no pad can come: nothing to watch
        watcher_.addPath(watched);
}

bool TPadDevices::MayHoldAPad() const {
    // Stops at the first match: a folder of many devices costs no more than its first pad.
    QDirIterator entries(folder_, {QStringLiteral("js*"), QStringLiteral("event*")},
                         QDir::System | QDir::Files | QDir::CaseSensitive);
    return entries.hasNext();
}
