#pragma once

#include "common/NotifyEvent.h"
#include "graphics/Color.h"

#include <QImage>
#include <QObject>
#include <QRect>

// An angle and two colours of a linear gradient. Every assignment, even of the value already
// held, tells OnChange after storing it.
class TGradient : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Angle READ Angle WRITE SetAngle)
    Q_PROPERTY(TColor Color1 READ Color1 WRITE SetColor1)
    Q_PROPERTY(TColor Color2 READ Color2 WRITE SetColor2)
    Q_CLASSINFO("Type.Color1", "TColor")
    Q_CLASSINFO("Type.Color2", "TColor")

  public:
    explicit TGradient(QObject *owner = nullptr) : QObject(owner) {}

    int Angle() const { return angle_; }
    TColor Color1() const { return color1_; }
    TColor Color2() const { return color2_; }
    void SetAngle(int angle);
    void SetColor1(TColor color);
    void SetColor2(TColor color);

    TNotifyEvent OnChange() const { return onChange_; }
    void SetOnChange(TNotifyEvent handler) { onChange_ = std::move(handler); }

    void Draw(QImage &canvas, const QRect &rect) const;

  private:
    void Changed() { onChange_(this); }

    int angle_ = 0;
    TColor color1_ = clNavy;
    TColor color2_ = clWhite;
    TNotifyEvent onChange_;
};
