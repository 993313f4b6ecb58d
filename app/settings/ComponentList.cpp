/*
 * Picks the components of an object that count for the settings file. Candidates come from the
 * method named by its "Components" class info, or else from its QObject children, and keep their
 * order through the filtering.
 */
#include "app/settings/ComponentList.h"

#include "app/settings/PublishedProperties.h"
#include "common/Exception.h"

#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QSet>

namespace {

QObjectList Candidates(QObject *holder) {
    const QMetaObject *meta = holder->metaObject();
    int info = meta->indexOfClassInfo("Components");
    if (info < 0)
        return holder->children();
    QByteArray method = meta->classInfo(info).value();
    // A class info value of "Parts" is looked up as "Parts()", without parameters. A missing
    // method or another return type throws rather than pass for an empty list.
    int index = meta->indexOfMethod(method + "()");
    if (index < 0 || meta->method(index).returnMetaType() != QMetaType::fromType<QObjectList>())
        throw Exception(QStringLiteral("%1 names no method QObjectList %2()")
                            .arg(QString::fromLatin1(meta->className()),
                                 QString::fromUtf8(method)));
    QObjectList result;
    meta->method(index).invoke(holder, Qt::DirectConnection, Q_RETURN_ARG(QObjectList, result));
    return result;
}

} // namespace

QList<QObject *> ComponentsOf(QObject *holder, const TComponentClasses &classes) {
    QSet<const QObject *> contained;
    for (const TPublishedProperty &p : PublishedProperties(holder->metaObject()))
        if (p.kind == TPropertyKind::Contained)
            contained.insert(p.meta.read(holder).value<QObject *>());
    QList<QObject *> result;
    // className() gives the object's most derived class, so a subclass of a registered class is
    // left out unless registered itself.
    for (QObject *candidate : Candidates(holder))
        if (candidate != nullptr && classes.Contains(candidate->metaObject()->className()) &&
            !contained.contains(candidate))
            result.append(candidate);
    return result;
}
