/*
 * Works out from Qt's meta-object data which parts of a class belong in the stream. Property and
 * method lookups share one boundary, the first class up the chain whose name starts with Q, and
 * leave out by index what it declares or inherits. KindOf classifies the properties past it, and
 * the Stored, Default and Range declarations are class-info texts keyed by the property's name.
 */
#include "app/settings/PublishedProperties.h"

#include "app/settings/IntegerRange.h"
#include "common/Exception.h"
#include "common/NotifyEvent.h"

#include <QMetaClassInfo>
#include <QMetaMethod>

namespace {

// Qt's own classes carry a Q prefix; everything above the first of them is the program's.
const QMetaObject *FirstToolkitClass(const QMetaObject *meta) {
    while (meta != nullptr && meta->className()[0] != 'Q')
        meta = meta->superClass();
    return meta;
}

// propertyCount() includes inherited properties, so the toolkit class's count is the index of the
// first property declared below it: with 5 there, the program's start at 5. Without such a class,
// counting starts at 0.
int OwnPropertyOffset(const QMetaObject *meta) {
    const QMetaObject *toolkit = FirstToolkitClass(meta);
    return toolkit == nullptr ? 0 : toolkit->propertyCount();
}

int OwnMethodOffset(const QMetaObject *meta) {
    const QMetaObject *toolkit = FirstToolkitClass(meta);
    return toolkit == nullptr ? 0 : toolkit->methodCount();
}

// The lookup starts at `meta` and goes on up its base classes, so a subclass can redeclare a key
// and its text wins.
std::optional<QByteArray> ClassInfo(const QMetaObject *meta, const QByteArray &key) {
    int index = meta->indexOfClassInfo(key.constData());
    if (index < 0)
        return std::nullopt;
    return QByteArray(meta->classInfo(index).value());
}

bool IsColor(const QMetaObject *meta, const QMetaProperty &p) {
    return ClassInfo(meta, QByteArray("Type.") + p.name()) == "TColor";
}

TPropertyKind KindOf(const QMetaObject *meta, const QMetaProperty &p) {
    QMetaType type = p.metaType();
    if (type == QMetaType::fromType<TNotifyEvent>())
        return TPropertyKind::Event;
    if (type.flags().testFlag(QMetaType::PointerToQObject))
        return p.isWritable() ? TPropertyKind::Reference : TPropertyKind::Contained;
    // Qt reports a flag type as an enumeration type too, so this test has to come before
    // isEnumType().
    if (p.isFlagType())
        return TPropertyKind::Set;
    if (p.isEnumType())
        return TPropertyKind::Enumeration;
    if (type.id() == QMetaType::Bool)
        return TPropertyKind::Boolean;
    if (type.id() == QMetaType::QString)
        return TPropertyKind::Text;
    if (IntegerRangeOf(type))
        return IsColor(meta, p) ? TPropertyKind::Color : TPropertyKind::Integer;
    return TPropertyKind::Unsupported;
}

} // namespace

QList<TPublishedProperty> PublishedProperties(const QMetaObject *meta) {
    QList<TPublishedProperty> result;
    for (int i = OwnPropertyOffset(meta); i < meta->propertyCount(); ++i) {
        QMetaProperty p = meta->property(i);
        TPropertyKind kind = KindOf(meta, p);
        // A stored, writable property of an unsupported type stays in the list, so that the caller
        // meets it instead of losing it silently.
        if (p.isStored() && (p.isWritable() || kind == TPropertyKind::Contained))
            result.append({p, kind});
    }
    return result;
}

std::optional<TPublishedProperty> FindPublishedProperty(const QMetaObject *meta,
                                                        QByteArrayView name) {
    for (const TPublishedProperty &p : PublishedProperties(meta))
        if (name == p.meta.name())
            return p;
    return std::nullopt;
}

bool IsStoredNow(QObject *object, const TPublishedProperty &property) {
    const QMetaObject *meta = object->metaObject();
    std::optional<QByteArray> method =
        ClassInfo(meta, QByteArray("Stored.") + property.meta.name());
    if (!method)
        return true;
    int index = meta->indexOfMethod(*method + "()");
    if (index < 0 || meta->method(index).returnMetaType().id() != QMetaType::Bool)
        throw Exception(QStringLiteral("%1 names no method bool %2()")
                            .arg(DeclarationName(meta, property), QString::fromUtf8(*method)));
    bool stored = true;
    // A direct call runs at once in this thread, so `stored` is set before it is returned; it
    // stays true if the call fails.
    meta->method(index).invoke(object, Qt::DirectConnection, Q_RETURN_ARG(bool, stored));
    return stored;
}

std::optional<QByteArray> DeclaredDefault(const QMetaObject *meta,
                                          const TPublishedProperty &property) {
    return ClassInfo(meta, QByteArray("Default.") + property.meta.name());
}

std::optional<std::pair<qint64, qint64>> DeclaredRange(const TPublishedProperty &property) {
    // The search starts at the class that declares the property, so a Range in a subclass is
    // ignored, whereas a subclass's Default or Stored can take effect.
    const QMetaObject *meta = property.meta.enclosingMetaObject();
    std::optional<QByteArray> text = ClassInfo(meta, QByteArray("Range.") + property.meta.name());
    if (!text)
        return std::nullopt;
    // "1..20" splits into "1", "" and "20"; "1.20" gives two parts and "1...20" four, and both
    // throw. The ends are decimal and may be equal.
    const QList<QByteArray> ends = text->split('.');
    bool minOk = false, maxOk = false;
    const qint64 min = ends.value(0).toLongLong(&minOk);
    const qint64 max = ends.value(ends.size() - 1).toLongLong(&maxOk);
    if (ends.size() != 3 || !ends[1].isEmpty() || !minOk || !maxOk || min > max)
        throw Exception(QStringLiteral("Invalid range \"%1\" declared for %2")
                            .arg(QString::fromUtf8(*text), DeclarationName(meta, property)));
    return std::pair{min, max};
}

bool IsHandlerOf(const QObject *window, QByteArrayView name) {
    // The lookup below takes a C string, so "Save(QObject*)" followed by a NUL and more bytes
    // would otherwise match the method Save.
    if (name.contains('\0'))
        return false;
    const QMetaObject *meta = window->metaObject();
    QByteArray signature = name.toByteArray() + "(QObject*)";
    int index = meta->indexOfMethod(signature.constData());
    // An unknown name gives -1, which is below any offset, so this one test covers it too.
    if (index < OwnMethodOffset(meta))
        return false;
    QMetaMethod::MethodType type = meta->method(index).methodType();
    return type == QMetaMethod::Slot || type == QMetaMethod::Method;
}

std::optional<QMetaProperty> FieldOf(const QObject *window, QByteArrayView name) {
    if (name.contains('\0'))
        return std::nullopt;
    const QMetaObject *meta = window->metaObject();
    int index = meta->indexOfProperty(name.toByteArray().constData());
    if (index < OwnPropertyOffset(meta))
        return std::nullopt;
    QMetaProperty p = meta->property(index);
    if (p.isStored() || !p.isWritable() ||
        !p.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return std::nullopt;
    return p;
}

QString DeclarationName(const QMetaObject *meta, const TPublishedProperty &property) {
    return QStringLiteral("%1::%2").arg(QString::fromLatin1(meta->className()),
                                        QString::fromLatin1(property.meta.name()));
}
