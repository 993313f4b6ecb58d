#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs `then` once, from the event loop, right after the first paint event of `widget` has been
// handled: work the first frame does not need waits until that frame is on the screen. Nothing
// runs if `widget` or `context` is gone first.
void AfterFirstPaint(QWidget &widget, QObject &context, std::function<void()> then);
