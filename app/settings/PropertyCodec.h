#pragma once

#include "app/settings/PublishedProperties.h"
#include "app/settings/StreamValue.h"

#include <QVariant>

#include <optional>

// Turns the values of integer, colour, Boolean, enumeration, set and text properties into stream
// values and back. Events, references and contained objects are the object reader's and writer's.

// The value as it is written: colours by name where they have one, enumerations by name, sets
// member by member in declared order. A value the stream cannot carry throws.
TStreamValue StreamValueOf(const TPublishedProperty &property, const QVariant &value);

// The property value a stream value stands for, ready for QMetaProperty::write. A value of another
// kind throws "Invalid property value"; one the property's type cannot hold throws "Property value
// out of range".
QVariant PropertyValueOf(const TPublishedProperty &property, const TStreamValue &value);

// The declared default in the form StreamValueOf gives, or nothing when none is declared. An
// invalid declaration throws.
std::optional<TStreamValue> DefaultStreamValue(const QMetaObject *meta,
                                               const TPublishedProperty &property);
