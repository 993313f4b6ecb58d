#pragma once

// Spells out pieces of a settings stream for the tests' expectations and damages.

#include <QByteArray>
#include <QByteArrayView>

#include <initializer_list>

inline QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (int value : values)
        bytes.append(static_cast<char>(value));
    return bytes;
}

inline QByteArray Short(QByteArrayView text) {
    return Bytes({static_cast<int>(text.size())}) + text.toByteArray();
}

inline QByteArray Ident(QByteArrayView name) {
    return Bytes({7}) + Short(name);
}

// A property as it stands in an object: its name and its tagged value.
inline QByteArray Entry(QByteArrayView path, QByteArrayView value) {
    return Short(path) + value.toByteArray();
}

// An object with no children: class, name, properties and the two end bytes.
inline QByteArray Leaf(QByteArrayView className, QByteArrayView name, QByteArrayView properties) {
    return Short(className) + Short(name) + properties.toByteArray() + Bytes({0, 0});
}

// Whether the stream holds a property of that name with a value of any kind.
inline bool HasProperty(QByteArrayView stream, QByteArrayView path) {
    for (int tag : {2, 3, 4, 6, 7, 8, 9, 11, 12, 20})
        if (stream.contains(Short(path) + Bytes({tag})))
            return true;
    return false;
}
