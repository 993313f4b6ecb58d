#pragma once

#include "app/settings/ComponentClasses.h"
#include "app/settings/EventBindings.h"
#include "app/settings/PublishedProperties.h"
#include "app/settings/ValueReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

// Reads a component stream into an existing window (rules in WindowFile.h). Whatever it has
// created when it fails stays owned by the window.
class TComponentReader {
  public:
    // Null `bindings`: an event may hold any of the window's handlers.
    TComponentReader(QByteArrayView bytes, qsizetype position, QObject *window,
                     const TComponentClasses &classes, const TEventBindings *bindings)
        : in_(bytes, position), window_(window), classes_(classes), bindings_(bindings) {}

    // The signature, the window object and everything inside it; then the references.
    void Read();

  private:
    struct TPendingReference {
        QPointer<QObject> object;
        QMetaProperty property;
        QByteArray target;
        QString where; // "Object.Property", for messages
    };

    void ReadSignature();
    void ReadChildren(QObject *holder, int depth);
    QObject *CreateComponent(QObject *holder, const QByteArray &className);
    void NameComponent(QObject *component, const QByteArray &name);
    void ReadProperties(QObject *object);
    void ReadProperty(QObject *object, const QByteArray &path, const QString &where);
    void BindEvent(QObject *target, const QMetaProperty &property, const TStreamValue &value,
                   const QString &where);
    std::pair<QObject *, TPublishedProperty> ResolvePath(QObject *object,
                                                         const QByteArray &path) const;
    void ResolveReferences();

    TValueReader in_;
    QObject *window_;
    const TComponentClasses &classes_;
    const TEventBindings *bindings_;
    int components_ = 0;
    QHash<QByteArray, QPointer<QObject>> named_;
    std::vector<TPendingReference> references_;
};
