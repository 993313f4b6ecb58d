#include "app/menus/LatinBarHeight.h"

#include <QMenuBar>
#include <QProxyStyle>

#include <algorithm>

namespace {

// The bar's own style with its items no taller than `height`.
class TLatinItemStyle : public QProxyStyle {
  public:
    explicit TLatinItemStyle(int height) : height_(height) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override {
        QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_MenuBarItem)
            result.setHeight(std::min(result.height(), height_));
        return result;
    }

  private:
    int height_;
};

} // namespace

void HoldLatinHeight(QMenuBar &bar) {
    // Measured on the bar itself with one Latin item for the time being: a second bar would cost
    // its own style icons and font lookups, a noticeable part of the start.
    QAction probe(QStringLiteral("File"));
    bar.addAction(&probe);
    auto *style = new TLatinItemStyle(bar.actionGeometry(&probe).height());
    const int height = bar.sizeHint().height();
    bar.removeAction(&probe);
    style->setParent(&bar);
    bar.setStyle(style);
    bar.setFixedHeight(height);
}
