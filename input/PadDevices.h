#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

#include <functional>

// The folder where the system makes a device file for each input device, pads among them. It is
// watched through inotify, which wakes nobody until something changes there; where the folder
// does not exist yet, its parent is watched, since it is made with the first input device.
class TPadDevices : public QObject {
  public:
    static constexpr const char *kSystemFolder = "/dev/input";

    // `changed` runs after each change in the folder, or the folder's own coming or going.
    TPadDevices(const QString &folder, std::function<void()> changed, QObject *parent = nullptr);

    // Whether a pad may be there: the folder holds a joystick's or an event device's file
    // (`js*`, `event*`), whether this process may read it or not. Keyboards and mice are event
    // devices too; what the folder cannot tell, SDL finds out once started.
    bool MayHoldAPad() const;

  private:
    void Watch();

    QString folder_;
    std::function<void()> changed_;
    QFileSystemWatcher watcher_;
};
