/*
 * Measures a throwaway menu bar with one Latin item and pins the real bar to that height.
 */
#include "app/LatinBarHeight.h"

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
        // Only the height is capped: with a limit of 22, an item of 30 becomes 22 and one of 18
        // stays.
        if (type == CT_MenuBarItem)
            result.setHeight(std::min(result.height(), height_));
        return result;
    }

  private:
    int height_;
};

} // namespace

void HoldLatinHeight(QMenuBar &bar) {
    QMenuBar latin;
    QAction *item = latin.addAction(QStringLiteral("File"));
    auto *style = new TLatinItemStyle(latin.actionGeometry(item).height());
    // setStyle takes no ownership, so the bar is made the parent and deletes the style.
    style->setParent(&bar);
    bar.setStyle(style);
    bar.setFixedHeight(latin.sizeHint().height());
}
