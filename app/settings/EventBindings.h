#pragma once

#include "app/settings/ComponentClasses.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QObject>
#include <QString>

// Which handler each event of a window and its components is bound to, by "Object.Property"
// ("acPause.OnUpdate", "GameForm.OnClose"). Taken from a window just built from its description,
// it is what a settings file may bind: a file that binds an update to Exit1Click would close the
// window at its first idle moment and write the same binding back.
class TEventBindings {
  public:
    // The events of the window, its stored components and their contained objects that are bound
    // by name to one of the window's handlers. Objects without a name are left out.
    static TEventBindings Of(QObject *window, const TComponentClasses &classes);

    // Whether `handler` is the one bound to `where` ("Object.Property"); false for an event that
    // was not bound at all.
    bool Allows(const QString &where, QByteArrayView handler) const;

  private:
    void AddObject(QObject *window, QObject *object, const QString &prefix, int depth);
    void AddComponents(QObject *window, QObject *holder, const TComponentClasses &classes,
                       int depth);

    QHash<QString, QByteArray> handlers_;
};
