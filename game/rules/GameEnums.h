#pragma once

#include <QObject>

// Enumerations of the game control, known to Qt's meta-object system by their value names so
// that settings can store them as names.
namespace DravexEnums {
Q_NAMESPACE

// The range from which a new shape's base colour is drawn.
enum TFigColorSet { fcsBrighter, fcsBright, fcsDark, fcsFullyRandom };
Q_ENUM_NS(TFigColorSet)

enum TGameState { gsIdle, gsRunning, gsPaused, gsOver };
Q_ENUM_NS(TGameState)

} // namespace DravexEnums

using DravexEnums::TFigColorSet;
using DravexEnums::TGameState;
using enum DravexEnums::TFigColorSet;
using enum DravexEnums::TGameState;
