/*
 * Translates property values between QVariant and the stream's value types, and declared defaults
 * from text into the latter. StreamValueOf and PropertyValueOf are the two directions; both switch
 * on the property's kind and use the same range rules. DefaultStreamValue sends a default through
 * both, so that the writer can compare it directly with a stored value. Failures are Exceptions
 * without the property's name, which the reader and writer add.
 */
#include "app/settings/PropertyCodec.h"

#include "app/settings/IntegerRange.h"
#include "common/Exception.h"
#include "graphics/Color.h"

#include <QMetaEnum>

#include <cstdint>
#include <limits>

namespace {

Exception InvalidValue() {
    return Exception(QStringLiteral("Invalid property value"));
}
Exception OutOfRange() {
    return Exception(QStringLiteral("Property value out of range"));
}

// A value outside the class's declared range is refused both ways, so that what was written reads.
void RequireDeclaredRange(const TPublishedProperty &p, qint64 value) {
    if (std::optional<std::pair<qint64, qint64>> declared = DeclaredRange(p))
        if (value < declared->first || value > declared->second)
            throw OutOfRange();
}

// The range is dereferenced unchecked, here and in the functions below, so a property of kind
// Integer or Color must have a type that IntegerRangeOf knows.
std::int32_t IntegerToStream(const TPublishedProperty &p, const QVariant &value) {
    TIntegerRange range = *IntegerRangeOf(p.meta.metaType());
    if (range.bitPattern)
        return static_cast<std::int32_t>(value.toUInt());
    // A minimum of 0 marks the unsigned types, as the signed ones start below it. They are
    // compared as unsigned: 2^64-1 is then plainly above the maximum, whereas read as signed it
    // would be -1.
    bool isUnsigned = range.min == 0;
    if (isUnsigned ? value.toULongLong() > static_cast<quint64>(range.max)
                   : value.toLongLong() < range.min || value.toLongLong() > range.max)
        throw OutOfRange();
    RequireDeclaredRange(p, value.toLongLong());
    return static_cast<std::int32_t>(value.toLongLong());
}

QVariant IntegerFromStream(const TPublishedProperty &p, std::int32_t number) {
    TIntegerRange range = *IntegerRangeOf(p.meta.metaType());
    // Undoes the bit pattern of IntegerToStream: -1 becomes 0xFFFFFFFF again.
    if (range.bitPattern)
        return QVariant(static_cast<uint>(number));
    if (number < range.min || number > range.max)
        throw OutOfRange();
    RequireDeclaredRange(p, number);
    // Handed over as a 64-bit number whatever the property's type; writing the property converts
    // it, and the checks above made sure that it fits.
    return QVariant(static_cast<qlonglong>(number));
}

TStreamValue EnumerationToStream(const TPublishedProperty &p, const QVariant &value) {
    // valueToKey gives null for a number without a key. Such a value has no name to store and is
    // refused.
    const char *key = p.meta.enumerator().valueToKey(value.toInt());
    if (key == nullptr)
        throw OutOfRange();
    return TIdent{key};
}

// Takes the exact, case-sensitive key. QMetaEnum::keyToValue would accept scoped names as well,
// and its -1 for failure could also be a real value.
int KeyValue(const QMetaEnum &enumerator, const QByteArray &name) {
    for (int i = 0; i < enumerator.keyCount(); ++i)
        if (name == enumerator.key(i))
            return enumerator.value(i);
    throw InvalidValue();
}

// Subtracting 1 flips the lowest set bit and those below it: 8 & 7 is 0, so 8 passes, while 12 &
// 11 is 8, so 12 does not.
bool IsSingleBit(std::uint32_t bits) {
    return bits != 0 && (bits & (bits - 1)) == 0;
}

TStreamValue SetToStream(const TPublishedProperty &p, const QVariant &value) {
    QMetaEnum enumerator = p.meta.enumerator();
    auto bits = static_cast<std::uint32_t>(value.toInt());
    std::uint32_t named = 0;
    TSetMembers set;
    for (int i = 0; i < enumerator.keyCount(); ++i) {
        auto member = static_cast<std::uint32_t>(enumerator.value(i));
        // Skips combined masks, bits that are not set and second names for a bit already taken.
        // With A=1, B=2 and AB=3, the value 3 is stored as A and B.
        if (!IsSingleBit(member) || (bits & member) == 0 || (named & member) != 0)
            continue;
        set.names.append(enumerator.key(i));
        named |= member;
    }
    // A set bit without a key of its own would be lost: with keys for 1 and 2, the value 5 leaves
    // 4 over and is refused.
    if (bits != named)
        throw OutOfRange();
    return set;
}

QVariant SetFromStream(const TPublishedProperty &p, const TSetMembers &set) {
    QMetaEnum enumerator = p.meta.enumerator();
    int bits = 0;
    // Order and repeats make no difference to the result, and an empty set gives 0. An unknown
    // name throws in KeyValue.
    for (const QByteArray &name : set.names)
        bits |= KeyValue(enumerator, name);
    return QVariant(bits);
}

// A decimal or 0x number; 32-bit unsigned types also take their values above 0x7FFFFFFF.
std::optional<std::int32_t> ParseInteger(const TPublishedProperty &p, const QByteArray &text) {
    bool ok = false;
    // Base 0 takes the base from the prefix, so "0x10" is 16, and a leading zero means octal:
    // "010" is 8.
    qlonglong number = text.trimmed().toLongLong(&ok, 0);
    qlonglong high = IntegerRangeOf(p.meta.metaType())->bitPattern
                         ? std::numeric_limits<std::uint32_t>::max()
                         : std::numeric_limits<std::int32_t>::max();
    if (!ok || number < std::numeric_limits<std::int32_t>::min() || number > high)
        return std::nullopt;
    // Going through 32 unsigned bits turns 0xFF000000 into -16777216, the form the stream uses,
    // and leaves negative numbers as they are.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

// Looks at the form of the text only. Whether an enumeration or set name exists and a number is in
// range shows later, when DefaultStreamValue passes the result to PropertyValueOf.
std::optional<TStreamValue> ParseDefault(const TPublishedProperty &p, const QByteArray &text) {
    switch (p.kind) {
    case TPropertyKind::Integer:
        return ParseInteger(p, text);
    case TPropertyKind::Color:
        // The name is tried first and kept as a name; text that names no colour must be a number.
        if (IdentToColor(text))
            return TIdent{text};
        return ParseInteger(p, text);
    case TPropertyKind::Boolean:
        if (text == "True" || text == "False")
            return text == "True";
        return std::nullopt;
    case TPropertyKind::Enumeration:
        return TIdent{text};
    case TPropertyKind::Set: {
        TSetMembers set;
        // Blanks around names and empty parts are dropped, so "A, B," gives A and B.
        for (const QByteArray &name : text.split(','))
            if (!name.trimmed().isEmpty())
                set.names.append(name.trimmed());
        return set;
    }
    case TPropertyKind::Text:
        return QString::fromUtf8(text);
    default:
        return std::nullopt; // events, references and contained objects have no default
    }
}

} // namespace

TStreamValue StreamValueOf(const TPublishedProperty &p, const QVariant &value) {
    switch (p.kind) {
    case TPropertyKind::Integer:
        return IntegerToStream(p, value);
    case TPropertyKind::Color: {
        std::int32_t number = IntegerToStream(p, value);
        // A colour that has a name is stored by it, the others as their 32-bit number.
        if (std::optional<QByteArray> name = ColorToIdent(static_cast<TColor>(number)))
            return TIdent{*name};
        return number;
    }
    case TPropertyKind::Boolean:
        return value.toBool();
    case TPropertyKind::Enumeration:
        return EnumerationToStream(p, value);
    case TPropertyKind::Set:
        return SetToStream(p, value);
    case TPropertyKind::Text:
        return value.toString();
    default:
        throw InvalidValue();
    }
}

// The stream value must have the type that belongs to the kind: a number is not taken for a
// Boolean, nor a text for an enumeration. Only a colour may come in two forms, name or number. A
// mismatch leaves the switch and ends in the throw at the bottom.
QVariant PropertyValueOf(const TPublishedProperty &p, const TStreamValue &value) {
    const auto *number = std::get_if<std::int32_t>(&value);
    const auto *ident = std::get_if<TIdent>(&value);
    switch (p.kind) {
    case TPropertyKind::Integer:
        if (number != nullptr)
            return IntegerFromStream(p, *number);
        break;
    case TPropertyKind::Color:
        if (number != nullptr)
            return IntegerFromStream(p, *number);
        if (ident != nullptr)
            if (std::optional<TColor> color = IdentToColor(ident->name))
                return IntegerFromStream(p, static_cast<std::int32_t>(*color));
        break;
    case TPropertyKind::Boolean:
        if (const auto *flag = std::get_if<bool>(&value))
            return QVariant(*flag);
        break;
    case TPropertyKind::Enumeration:
        if (ident != nullptr)
            return QVariant(KeyValue(p.meta.enumerator(), ident->name));
        break;
    case TPropertyKind::Set:
        if (const auto *set = std::get_if<TSetMembers>(&value))
            return SetFromStream(p, *set);
        break;
    case TPropertyKind::Text:
        if (const auto *text = std::get_if<QString>(&value))
            return QVariant(*text);
        break;
    default:
        break;
    }
    throw InvalidValue();
}

std::optional<TStreamValue> DefaultStreamValue(const QMetaObject *meta,
                                               const TPublishedProperty &p) {
    std::optional<QByteArray> text = DeclaredDefault(meta, p);
    // No declared default is a normal case and returns nothing, while a declared one that cannot
    // be used throws, so a mistake in the class declaration is not passed over.
    if (!text)
        return std::nullopt;
    Exception invalid(QStringLiteral("Invalid default \"%1\" declared for %2")
                          .arg(QString::fromUtf8(*text), DeclarationName(meta, p)));
    std::optional<TStreamValue> parsed = ParseDefault(p, *text);
    if (!parsed)
        throw invalid;
    try {
        // The way there checks names and ranges, the way back gives the spelling the writer uses:
        // set members come out in key order, and a colour given as a number becomes its name if it
        // has one.
        return StreamValueOf(p, PropertyValueOf(p, *parsed));
    } catch (const Exception &) {
        throw invalid;
    }
}
