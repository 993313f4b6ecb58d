#pragma once

#include "app/settings/ComponentClasses.h"

#include <QList>
#include <QObject>

// The components of `holder` in stored order: the candidates whose exact class is registered,
// less the objects its contained-object properties point to. The candidates are its children in
// child order, or, when its class declares Q_CLASSINFO("Components", "<Method>"), what its
// Q_INVOKABLE `QObjectList <Method>() const` returns (a window whose controls sit in a client
// area lists them there). An ill-typed declaration throws.
QList<QObject *> ComponentsOf(QObject *holder, const TComponentClasses &classes);
