#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

// A name written with the identifier tag: an enumeration value, a named colour, an event's
// handler or a referenced component.
struct TIdent {
    QByteArray name;
    friend bool operator==(const TIdent &, const TIdent &) = default;
};

// The members of a set, by name.
struct TSetMembers {
    QList<QByteArray> names;
    friend bool operator==(const TSetMembers &, const TSetMembers &) = default;
};

// One value as it stands in the stream, before it meets a property.
using TStreamValue = std::variant<std::int32_t, bool, TIdent, QString, TSetMembers>;
