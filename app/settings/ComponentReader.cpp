/*
 * Builds a window's components from a component stream in one forward pass. An object stands there
 * as class name, name, properties up to an empty path, then its own components up to an empty
 * class name, and ReadChildren recurses along that nesting. Values go through ResolvePath and the
 * property codec into the target's meta-property. Names gather in named_ and references in
 * references_, and the two meet after the last component has been read. The first failure ends the
 * read with an Exception; what was set before it stays set.
 */
#include "app/settings/ComponentReader.h"

#include "app/settings/ComponentName.h"
#include "app/settings/PropertyCodec.h"
#include "app/settings/StreamLimits.h"
#include "common/Exception.h"
#include "common/NotifyEvent.h"

#include <QSet>

namespace {

// The result points into `value`, so it may be used only while that value lives; ReadProperty
// copies the name into the pending reference for this reason.
const TIdent &IdentIn(const TStreamValue &value) {
    if (const auto *ident = std::get_if<TIdent>(&value))
        return *ident;
    throw Exception(QStringLiteral("Invalid property value"));
}

// A child of the holder, or, for a holder that lists its own components, any descendant.
bool IsOwnedBy(const QObject *object, const QObject *holder) {
    if (object->parent() == holder)
        return true;
    if (holder->metaObject()->indexOfClassInfo("Components") < 0)
        return false;
    for (const QObject *p = object->parent(); p != nullptr; p = p->parent())
        if (p == holder)
            return true;
    return false;
}

Exception NoSuchProperty() {
    return Exception(QStringLiteral("Property does not exist"));
}

// This text is also the key BindEvent looks up, so it must keep the form TEventBindings builds. An
// unnamed object gives ".OnUpdate", which that table leaves out; with bindings given, its events
// cannot be bound.
QString Where(const QObject *object, const QByteArray &path) {
    return object->objectName() + '.' + QString::fromUtf8(path);
}

} // namespace

void TComponentReader::Read() {
    ReadSignature();
    in_.ReadShortString(); // the window's class name, which the window already has
    QByteArray name = in_.ReadShortString();
    RequireComponentName(name);
    window_->setObjectName(QString::fromUtf8(name));
    // Entered before the components, so none of them can take the window's name and references can
    // point to the window.
    if (!name.isEmpty())
        named_.insert(name, window_);
    ReadProperties(window_);
    ReadChildren(window_, 1);
    // Has to come last: a property may name a component that stands later in the stream.
    ResolveReferences();
}

void TComponentReader::ReadSignature() {
    // A wrong signature and an Exception from ReadBytes end in this same message, since the
    // handler below replaces whatever it catches.
    const Exception invalid(QStringLiteral("Invalid stream format"));
    try {
        if (in_.ReadBytes(4) != QByteArrayView(kStreamSignature))
            throw invalid;
    } catch (const Exception &) {
        throw invalid;
    }
}

void TComponentReader::ReadChildren(QObject *holder, int depth) {
    for (QByteArray className = in_.ReadShortString(); !className.isEmpty();
         className = in_.ReadShortString()) {
        // The window's own components are at depth 1. The test sits inside the loop, so a
        // component at the deepest allowed level still passes with an empty list of its own.
        if (depth > kMaxComponentDepth)
            throw Exception(QStringLiteral("Components nested too deeply"));
        // Counted over the whole stream, not per holder, and tested before the object is created.
        // The window is not counted.
        if (++components_ > kMaxComponents)
            throw Exception(QStringLiteral("Too many components"));
        QObject *component = CreateComponent(holder, className);
        NameComponent(component, in_.ReadShortString());
        ReadProperties(component);
        ReadChildren(component, depth + 1);
    }
}

// Checks what the registered creator returns: it must be non-null, owned by the holder and of
// exactly the class asked for, so a subclass of it is refused too.
QObject *TComponentReader::CreateComponent(QObject *holder, const QByteArray &className) {
    const TComponentClasses::Creator *create = classes_.Find(className);
    if (create == nullptr)
        throw Exception(QStringLiteral("Class %1 not found").arg(QString::fromUtf8(className)));
    QObject *component = (*create)(holder);
    // Owned through the holder, so a failed read frees it.
    if (component != nullptr && IsOwnedBy(component, holder) &&
        className == component->metaObject()->className())
        return component;
    // A rejected object that has a parent is left to that parent; deleting it here is for the one
    // without.
    if (component != nullptr && component->parent() == nullptr)
        delete component; // nobody else would ever free it
    throw Exception(QStringLiteral("Class %1 was not created as a component of %2")
                        .arg(QString::fromUtf8(className), holder->objectName()));
}

void TComponentReader::NameComponent(QObject *component, const QByteArray &name) {
    RequireComponentName(name);
    if (!name.isEmpty()) {
        if (named_.contains(name))
            throw Exception(
                QStringLiteral("A component named %1 already exists").arg(QString::fromUtf8(name)));
        named_.insert(name, component);
    }
    component->setObjectName(QString::fromUtf8(name));
    // A window property with the component's name receives the pointer. Having no such property is
    // fine; one whose type does not take this component ends the read.
    if (std::optional<QMetaProperty> field = FieldOf(window_, name))
        if (!field->write(window_, QVariant::fromValue(component)))
            throw Exception(QStringLiteral("Component %1 does not fit the field of that name")
                                .arg(QString::fromUtf8(name)));
}

// A property given twice is refused: each setting may be costly (the game control repaints), and
// no writer repeats one.
void TComponentReader::ReadProperties(QObject *object) {
    // Holds full paths, so "Background.Angle" and another property of Background do not clash. It
    // starts empty for each object.
    QSet<QByteArray> given;
    for (QByteArray path = in_.ReadShortString(); !path.isEmpty(); path = in_.ReadShortString()) {
        QString where = Where(object, path);
        try {
            if (given.contains(path))
                throw Exception(QStringLiteral("Property given twice"));
            given.insert(path);
            ReadProperty(object, path, where);
        } catch (const Exception &e) {
            throw Exception(QStringLiteral("Error reading %1: %2").arg(where, e.Message()));
        }
    }
}

void TComponentReader::ReadProperty(QObject *object, const QByteArray &path, const QString &where) {
    // An unknown path throws before its value is consumed; the reader does not skip properties it
    // doesn't know.
    auto [target, property] = ResolvePath(object, path);
    TStreamValue value = in_.ReadValue();
    switch (property.kind) {
    case TPropertyKind::Event:
        BindEvent(target, property.meta, value, where);
        break;
    case TPropertyKind::Reference:
        // the named component may come later in the stream
        references_.push_back({target, property.meta, IdentIn(value).name, where});
        break;
    default:
        // PropertyValueOf has checked form and range by now; write still returns false when the
        // property cannot take the value.
        if (!property.meta.write(target, PropertyValueOf(property, value)))
            throw Exception(QStringLiteral("Invalid property value"));
    }
}

void TComponentReader::BindEvent(QObject *target, const QMetaProperty &property,
                                 const TStreamValue &value, const QString &where) {
    const QByteArray &handler = IdentIn(value).name;
    if (!IsHandlerOf(window_, handler))
        throw Exception(
            QStringLiteral("The window has no handler named %1").arg(QString::fromUtf8(handler)));
    // The handler exists at this point, but with bindings given it must also be the one recorded
    // for this very event. An event that had no binding therefore cannot gain one.
    if (bindings_ != nullptr && !bindings_->Allows(where, handler))
        throw Exception(QStringLiteral("%1 is not the handler of this event")
                            .arg(QString::fromUtf8(handler)));
    if (!property.write(target, QVariant::fromValue(TNotifyEvent::Bind(window_, handler))))
        throw Exception(QStringLiteral("Invalid property value"));
}

// "Background.Angle": every part but the last names a contained object.
std::pair<QObject *, TPublishedProperty>
TComponentReader::ResolvePath(QObject *object, const QByteArray &path) const {
    // For "Background.Angle" the first round must find a contained object and moves `target` to
    // it; the second must find a plain property and returns it. split gives at least one part, and
    // the last part either returns or throws, so parts[i] stays in range.
    QList<QByteArray> parts = path.split('.');
    QObject *target = object;
    for (qsizetype i = 0;; ++i) {
        std::optional<TPublishedProperty> p = FindPublishedProperty(target->metaObject(), parts[i]);
        if (!p || p->kind == TPropertyKind::Unsupported)
            throw NoSuchProperty();
        bool last = i + 1 == parts.size();
        // Refuses both mismatches: a path that ends at a contained object, and one that goes on
        // past a property that is not one.
        if (last != (p->kind != TPropertyKind::Contained))
            throw NoSuchProperty();
        if (last)
            return {target, *p};
        target = p->meta.read(target).value<QObject *>();
        if (target == nullptr)
            throw NoSuchProperty();
    }
}

void TComponentReader::ResolveReferences() {
    for (const TPendingReference &reference : references_) {
        // Yields null for an unknown name and also for a component destroyed since it was read, as
        // the table holds QPointers. Unnamed components were not entered and cannot be found.
        QObject *found = named_.value(reference.target);
        if (found == nullptr)
            throw Exception(QStringLiteral("Error reading %1: Unresolved reference to %2")
                                .arg(reference.where, QString::fromUtf8(reference.target)));
        // If the referring object has been destroyed meanwhile, its reference is dropped without
        // an error.
        if (reference.object != nullptr &&
            !reference.property.write(reference.object, QVariant::fromValue(found)))
            throw Exception(
                QStringLiteral("Error reading %1: Invalid property value").arg(reference.where));
    }
}
