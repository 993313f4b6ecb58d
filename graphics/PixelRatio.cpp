#include "graphics/PixelRatio.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any screen's scale; a larger factor only makes pictures no memory can hold.
constexpr qreal kMinRatio = 0.25, kMaxRatio = 8;
// What floating point adds to a product that is whole, such as 230 x 1.1.
constexpr qreal kSlack = 1e-6;

} // namespace

qreal PictureRatio(qreal screenRatio) {
    if (!(screenRatio > 0)) // also NaN
        return 1;
    return std::clamp(screenRatio, kMinRatio, kMaxRatio);
}

int DevicePixels(int logical, qreal ratio) {
    return static_cast<int>(std::floor(logical * ratio + 0.5 + kSlack));
}

int DeviceBlockSize(int logical, qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(logical * ratio + kSlack)));
}

QSize DeviceSize(QSize logical, qreal ratio) {
    const auto cover = [ratio](int length) {
        return static_cast<int>(std::ceil(length * ratio - kSlack));
    };
    return {cover(logical.width()), cover(logical.height())};
}

int DeviceLineWidth(qreal ratio) {
    return std::max(1, DevicePixels(1, ratio));
}

QFont DeviceFont(const QFont &font, qreal ratio) {
    if (ratio == 1)
        return font;
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, DevicePixels(font.pixelSize(), ratio)));
    else
        scaled.setPointSizeF(font.pointSizeF() * ratio);
    return scaled;
}
