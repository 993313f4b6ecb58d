#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

#include <functional>
#include <map>

// The classes of components that the settings file can hold, by class name, each with the way to
// create one. The same registry decides which children the writer stores and which classes the
// reader may create, so a file names nothing the reader cannot build.
class TComponentClasses {
  public:
    // Creates a component with `parent` as its QObject parent (its owner).
    using Creator = std::function<QObject *(QObject *parent)>;

    void Add(const QByteArray &className, Creator create);

    // A class whose constructor takes the owner, as every component's does.
    template <class T> void Add() {
        Add(T::staticMetaObject.className(), [](QObject *parent) { return new T(parent); });
    }

    // The creator of that class, or null when the class is not registered.
    const Creator *Find(QByteArrayView className) const;
    bool Contains(QByteArrayView className) const { return Find(className) != nullptr; }

  private:
    std::map<QByteArray, Creator> creators_;
};
