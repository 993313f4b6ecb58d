/*
 * Records the event bindings a window has at the moment Of is called, as a table from
 * "Object.Property" to handler name. The walk covers the same components and contained objects as
 * the writer's, and the reader's BindEvent later asks Allows with a key of the same form. Bindings
 * changed after that do not show in the table.
 */
#include "app/settings/EventBindings.h"

#include "app/settings/ComponentList.h"
#include "app/settings/PublishedProperties.h"
#include "app/settings/StreamLimits.h"
#include "common/NotifyEvent.h"

TEventBindings TEventBindings::Of(QObject *window, const TComponentClasses &classes) {
    TEventBindings bindings;
    if (!window->objectName().isEmpty())
        bindings.AddObject(window, window, window->objectName() + '.', 0);
    bindings.AddComponents(window, window, classes, 1);
    return bindings;
}

bool TEventBindings::Allows(const QString &where, QByteArrayView handler) const {
    auto found = handlers_.constFind(where);
    return found != handlers_.cend() && *found == handler;
}

void TEventBindings::AddObject(QObject *window, QObject *object, const QString &prefix,
                               int depth) {
    // Stops quietly where the writer throws: an event deeper than this is missing from the table,
    // and Allows then refuses it.
    if (depth > kMaxContainedDepth)
        return;
    for (const TPublishedProperty &p : PublishedProperties(object->metaObject())) {
        const QString where = prefix + QString::fromLatin1(p.meta.name());
        if (p.kind == TPropertyKind::Contained) {
            if (QObject *inner = p.meta.read(object).value<QObject *>())
                AddObject(window, inner, where + '.', depth + 1);
        } else if (p.kind == TPropertyKind::Event) {
            auto event = p.meta.read(object).value<TNotifyEvent>();
            // The same test as in the writer's ValueToWrite, so an event bound to another receiver
            // is not entered.
            if (event.Receiver() == window && IsHandlerOf(window, event.Name()))
                handlers_.insert(where, event.Name());
        }
    }
}

void TEventBindings::AddComponents(QObject *window, QObject *holder,
                                   const TComponentClasses &classes, int depth) {
    if (depth > kMaxComponentDepth)
        return;
    for (QObject *component : ComponentsOf(holder, classes)) {
        // An unnamed component gets no entries, but the components inside it are still visited.
        if (!component->objectName().isEmpty())
            AddObject(window, component, component->objectName() + '.', 0);
        AddComponents(window, component, classes, depth + 1);
    }
}
