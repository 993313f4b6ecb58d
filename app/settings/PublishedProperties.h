#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaObject>
#include <QMetaProperty>

#include <optional>
#include <utility>

// How a property is written; see WindowFile.h for the declarations that decide it.
enum class TPropertyKind {
    Integer,
    Color,
    Boolean,
    Enumeration,
    Set,
    Text,
    Event,
    Reference,
    Contained,
    Unsupported
};

struct TPublishedProperty {
    QMetaProperty meta;
    TPropertyKind kind;
};

// The properties of a class that the stream knows, in declared order: those declared by its own
// classes (below the first Qt class of its chain) that are STORED and writable or contained.
QList<TPublishedProperty> PublishedProperties(const QMetaObject *meta);
std::optional<TPublishedProperty> FindPublishedProperty(const QMetaObject *meta,
                                                        QByteArrayView name);

// False when the class declares Q_CLASSINFO("Stored.<Prop>", "<Method>") and that method returns
// false for `object`; true otherwise. A missing or ill-typed method throws.
bool IsStoredNow(QObject *object, const TPublishedProperty &property);

// The text of Q_CLASSINFO("Default.<Prop>", ...), if the class declares one.
std::optional<QByteArray> DeclaredDefault(const QMetaObject *meta,
                                          const TPublishedProperty &property);

// The range that the property's class declares with Q_CLASSINFO("Range.<Prop>", "<min>..<max>"),
// or nothing. An invalid declaration throws.
std::optional<std::pair<qint64, qint64>> DeclaredRange(const TPublishedProperty &property);

// Whether `name` is one of the window's handlers: a slot or invokable `name(QObject *)` declared
// by the window's own classes, not by Qt's.
bool IsHandlerOf(const QObject *window, QByteArrayView name);

// The window's field of that name: a writable, STORED false pointer-to-QObject property declared
// by its own classes.
std::optional<QMetaProperty> FieldOf(const QObject *window, QByteArrayView name);

// "Class::Property", for messages about declarations.
QString DeclarationName(const QMetaObject *meta, const TPublishedProperty &property);
