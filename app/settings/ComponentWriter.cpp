/*
 * Writes a window as a component stream in two walks over ComponentsOf. CollectComponents goes
 * first: it checks names, depth and count and fills components_, from which longestName_ is taken.
 * The second walk, WriteObject, needs both to decide which references go out and how long they may
 * be. Contained objects are not objects of the stream; their properties are flattened into dotted
 * paths of the component that holds them. values_ changes which value is written for a property,
 * while the walk stays the same.
 */
#include "app/settings/ComponentWriter.h"

#include "app/settings/ComponentList.h"
#include "app/settings/ComponentName.h"
#include "app/settings/PropertyCodec.h"
#include "app/settings/StreamLimits.h"
#include "common/Exception.h"
#include "common/NotifyEvent.h"
#include "graphics/Color.h"

#include <algorithm>
#include <limits>

namespace {

QObject *ObjectIn(const QObject *holder, const TPublishedProperty &property) {
    return property.meta.read(holder).value<QObject *>();
}

} // namespace

QByteArray TComponentWriter::Write() {
    QSet<QByteArray> names;
    // The window counts as part of the file, so a reference to it is written like one to a
    // component.
    components_.insert(window_);
    RequireComponentName(window_->objectName().toUtf8());
    names.insert(window_->objectName().toUtf8());
    CollectComponents(window_, 1, names);
    // Must follow the collecting and precede WriteObject, since LargestValue uses the result for
    // references. Between names of equal length the choice does not matter.
    for (const QByteArray &name : names)
        if (name.size() > longestName_.size())
            longestName_ = name;
    out_.WriteBytes(kStreamSignature);
    WriteObject(window_);
    return out_.Bytes();
}

// References may only name what the file holds, and names must tell components apart.
void TComponentWriter::CollectComponents(QObject *holder, int depth, QSet<QByteArray> &names) {
    for (QObject *component : ComponentsOf(holder, classes_)) {
        // Depth is counted as in the reader, with the window's components at 1, so a stream nested
        // too deeply to be read back is not written.
        if (depth > kMaxComponentDepth)
            throw Exception(QStringLiteral("Components nested too deeply"));
        QByteArray name = component->objectName().toUtf8();
        RequireComponentName(name);
        // Several components may be unnamed; only non-empty names have to differ.
        if (!name.isEmpty() && names.contains(name))
            throw Exception(
                QStringLiteral("A component named %1 already exists").arg(component->objectName()));
        names.insert(name);
        components_.insert(component);
        if (components_.size() > kMaxComponents + 1) // the window besides them
            throw Exception(QStringLiteral("Too many components for the settings file"));
        CollectComponents(component, depth + 1, names);
    }
}

void TComponentWriter::WriteObject(QObject *object) {
    // The components written further down overwrite this, which does no harm because the object's
    // own properties are done by then.
    objectName_ = object->objectName();
    out_.WriteShortString(object->metaObject()->className());
    out_.WriteShortString(object->objectName().toUtf8());
    WriteProperties(object, QByteArray(), 0);
    // Closes the property list, and the WriteEnd after the loop closes the component list. An
    // object without components thus ends in two marks, and the reader needs both.
    out_.WriteEnd();
    for (QObject *component : ComponentsOf(object, classes_))
        WriteObject(component);
    out_.WriteEnd();
}

void TComponentWriter::WriteProperties(QObject *object, const QByteArray &prefix, int depth) {
    for (const TPublishedProperty &p : PublishedProperties(object->metaObject()))
        WriteProperty(object, p, prefix + p.meta.name(), depth);
}

void TComponentWriter::WriteProperty(QObject *object, const TPublishedProperty &property,
                                     const QByteArray &path, int depth) {
    // Handled before the try block, so an error inside a contained object gets its "Error writing"
    // prefix once, from the call for the inner property.
    if (property.kind == TPropertyKind::Contained) {
        // A component's own properties have depth 0, so kMaxContainedDepth objects may sit inside
        // one another. The limit also ends the recursion when contained objects form a circle.
        if (depth == kMaxContainedDepth)
            throw Exception(QStringLiteral("Contained objects nested too deeply at %1")
                                .arg(QString::fromUtf8(path)));
        if (QObject *inner = ObjectIn(object, property))
            WriteProperties(inner, path + '.', depth + 1);
        return;
    }
    try {
        if (property.kind == TPropertyKind::Unsupported)
            throw Exception(QStringLiteral("Type %1 cannot be stored")
                                .arg(QString::fromLatin1(property.meta.typeName())));
        // Asked only for the current values; the largest form also counts properties that are not
        // stored at the moment.
        if (values_ == TValues::Now && !IsStoredNow(object, property))
            return;
        // The value is worked out before the path is written, so a property that stays out leaves
        // no path behind.
        if (std::optional<TStreamValue> value = values_ == TValues::Now
                                                    ? ValueToWrite(object, property)
                                                    : LargestValue(object, property)) {
            out_.WriteShortString(path);
            out_.WriteValue(*value);
        }
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("Error writing %1.%2: %3")
                            .arg(objectName_, QString::fromUtf8(path), e.Message()));
    }
}

// What a run can change takes its longest form; texts and handlers stay as they are.
std::optional<TStreamValue>
TComponentWriter::LargestValue(QObject *object, const TPublishedProperty &property) const {
    const QMetaEnum enumeration = property.meta.enumerator();
    switch (property.kind) {
    case TPropertyKind::Integer:
        // The lowest 32-bit number fits no narrower signed type. The property's own range is not
        // consulted, as only the size matters.
        return std::numeric_limits<std::int32_t>::min();
    case TPropertyKind::Color:
        // Only the length counts, so the name is a run of one letter, as long as the longest
        // colour name but at least 4.
        return TIdent{QByteArray(std::max<qsizetype>(LongestColorIdent(), 4), 'c')};
    case TPropertyKind::Boolean:
        return true;
    case TPropertyKind::Enumeration: {
        QByteArray longest;
        for (int i = 0; i < enumeration.keyCount(); ++i)
            if (qstrlen(enumeration.key(i)) > static_cast<std::size_t>(longest.size()))
                longest = enumeration.key(i);
        return TIdent{longest};
    }
    case TPropertyKind::Set: {
        // Takes every key, also aliases and combined masks that SetToStream leaves out, so no real
        // set has more names.
        TSetMembers all;
        for (int i = 0; i < enumeration.keyCount(); ++i)
            all.names.append(enumeration.key(i));
        return all;
    }
    case TPropertyKind::Reference:
        // Without a named object no reference can be written, because ValueToWrite leaves out
        // unnamed targets.
        if (longestName_.isEmpty())
            return std::nullopt;
        return TIdent{longestName_};
    default:
        return ValueToWrite(object, property);
    }
}

// Nothing for a value that stays out: a declared default, an empty text, an event that is not
// bound to one of the window's handlers, a reference to something outside the file.
std::optional<TStreamValue>
TComponentWriter::ValueToWrite(QObject *object, const TPublishedProperty &property) const {
    QVariant value = property.meta.read(object);
    switch (property.kind) {
    case TPropertyKind::Event: {
        auto event = value.value<TNotifyEvent>();
        if (event.Receiver() != window_ || !IsHandlerOf(window_, event.Name()))
            return std::nullopt;
        return TIdent{event.Name()};
    }
    case TPropertyKind::Reference: {
        QObject *target = value.value<QObject *>();
        // A null target is not in components_, so the test stops before objectName() is called on
        // it.
        if (!components_.contains(target) || target->objectName().isEmpty())
            return std::nullopt;
        return TIdent{target->objectName().toUtf8()};
    }
    default: {
        TStreamValue stored = StreamValueOf(property, value);
        // Both sides are in stream form, so a default declared as "0x10" equals a stored 16. With
        // a default declared, an empty text that differs from it is written; otherwise reading
        // would leave the default in place.
        if (std::optional<TStreamValue> fallback =
                DefaultStreamValue(object->metaObject(), property))
            return stored == *fallback ? std::nullopt : std::optional(stored);
        if (property.kind == TPropertyKind::Text && std::get<QString>(stored).isEmpty())
            return std::nullopt;
        return stored;
    }
    }
}
