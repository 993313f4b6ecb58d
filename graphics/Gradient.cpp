/*
 * Holds a gradient's angle and colours and passes them to DrawGradient, which resolves system
 * colours afresh at every Draw.
 */
#include "graphics/Gradient.h"

#include "graphics/GradientDrawing.h"

void TGradient::SetAngle(int angle) {
    angle_ = angle;
    Changed();
}

void TGradient::SetColor1(TColor color) {
    color1_ = color;
    Changed();
}

void TGradient::SetColor2(TColor color) {
    color2_ = color;
    Changed();
}

void TGradient::Draw(QImage &canvas, const QRect &rect) const {
    DrawGradient(canvas, rect, color1_, color2_, angle_);
}
