/*
 * Finds a window's component pointers through Qt's meta-object instead of a hand-kept list, so
 * checking and clearing them follow whatever properties the class declares. Teardown deletes the
 * components first and then nulls the pointers. Saving hands a failure back as a message rather
 * than an exception.
 */
#include "app/window/stored/WindowComponents.h"

#include "app/dialogs/FailedSave.h"
#include "app/settings/ComponentList.h"
#include "app/settings/WindowFile.h"
#include "common/Exception.h"

#include <QObject>
#include <QVariant>

QList<QMetaProperty> FieldsOf(const QMetaObject *meta) {
    QList<QMetaProperty> fields;
    // Starting at propertyOffset() skips the properties inherited from base classes.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        QMetaProperty p = meta->property(i);
        if (!p.isStored() && p.isWritable() &&
            p.metaType().flags().testFlag(QMetaType::PointerToQObject))
            fields.append(p);
    }
    return fields;
}

bool HasComponents(QObject *window, const TComponentClasses &classes) {
    return !ComponentsOf(window, classes).isEmpty();
}

void DestroyComponents(QObject *window, const TComponentClasses &classes) {
    for (QObject *component : ComponentsOf(window, classes))
        delete component;
    for (const QMetaProperty &field : FieldsOf(window->metaObject())) {
        // The variant copies a null pointer of the field's exact type from this address, so the
        // write needs no conversion.
        void *none = nullptr;
        field.write(window, QVariant(field.metaType(), &none));
    }
}

void RequireFields(const QObject *window) {
    for (const QMetaProperty &field : FieldsOf(window->metaObject()))
        if (field.read(window).value<QObject *>() == nullptr)
            throw Exception(QStringLiteral("The window has no component named %1")
                                .arg(QString::fromLatin1(field.name())));
}

std::optional<QString> SaveComponents(const QString &file, QObject *window,
                                      const TComponentClasses &classes) {
    // A window without components counts as success and leaves the file untouched.
    if (!HasComponents(window, classes))
        return std::nullopt;
    try {
        SaveWindowFile(file, window, classes);
        return std::nullopt;
    } catch (const std::exception &error) {
        return MessageOf(error);
    }
}
