#pragma once

#include "app/settings/ComponentClasses.h"

#include <QList>
#include <QMetaProperty>
#include <QString>

#include <optional>

class QObject;

// The window's components as the settings file holds them, and the fields bound to them.
//
// The file stores the names of the original game: the window's class `TGameForm` and the game
// control's `TDravexBrikon`, the fields and components `kt`, `mn`, `acts`, `N011`, ..., the
// handlers bound by name (`N011Click`, `ktGameOver`, `FormClose`, ...), the control's properties
// (`txtScore`, `sndBlock`, ...) and the order of the window's properties. They stay exactly as
// they are, or files written before no longer load; new code takes its own names and reaches
// these only where the file meets the window.

// The window's fields: its own writable, unstored pointers to components.
QList<QMetaProperty> FieldsOf(const QMetaObject *meta);
bool HasComponents(QObject *window, const TComponentClasses &classes);
// Deletes the components and empties the fields that pointed to them.
void DestroyComponents(QObject *window, const TComponentClasses &classes);
// Throws when a field has no component of its name, as after a foreign file.
void RequireFields(const QObject *window);
// Writes the components to `file`: the failure's message when that fails, nothing when saved or
// when there is nothing to save.
std::optional<QString> SaveComponents(const QString &file, QObject *window,
                                      const TComponentClasses &classes);
