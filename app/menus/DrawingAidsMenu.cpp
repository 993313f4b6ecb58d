/*
 * Keeps two checkable menu items, the stored aids and the game control in step. A click goes from
 * the items into aids_, then to the control and last to the handler, while SetAids goes from aids_
 * out to the items and the control. A control that is set later gets the present aids at once.
 */
#include "app/menus/DrawingAidsMenu.h"

#include "game/control/DravexBrikon.h"

#include <QAction>
#include <QMenu>

TDrawingAidsMenu::TDrawingAidsMenu(QObject *parent)
    : QObject(parent), shadow_(new QAction(tr("&Landing shadow"), this)),
      marks_(new QAction(tr("Shape &marks"), this)), separator_(new QAction(this)) {
    separator_->setSeparator(true);
    for (QAction *action : {shadow_, marks_}) {
        action->setCheckable(true);
        // Qt emits triggered for a click but not for setChecked, so Show does not come back
        // through Chosen.
        connect(action, &QAction::triggered, this, &TDrawingAidsMenu::Chosen);
    }
    shadow_->setObjectName(QStringLiteral("LandingShadow"));
    marks_->setObjectName(QStringLiteral("ShapeMarks"));
}

void TDrawingAidsMenu::SetAids(const TDrawingAids &aids) {
    aids_ = aids;
    Show();
    Apply();
}

void TDrawingAidsMenu::SetControl(TDravexBrikon *control) {
    control_ = control;
    Apply();
}

void TDrawingAidsMenu::AddTo(QMenu *menu) {
    if (menu == nullptr)
        return;
    menu->addAction(separator_);
    menu->addAction(shadow_);
    menu->addAction(marks_);
}

void TDrawingAidsMenu::Chosen() {
    aids_ = {shadow_->isChecked(), marks_->isChecked()};
    Apply();
    if (onChanged_)
        onChanged_(aids_);
}

void TDrawingAidsMenu::Show() {
    shadow_->setChecked(aids_.LandingShadow);
    marks_->setChecked(aids_.ShapeMarks);
}

void TDrawingAidsMenu::Apply() const {
    // The QPointer turns null by itself once the control is destroyed; aids_ still holds the
    // choice for the next one.
    if (!control_)
        return;
    control_->SetLandingShadow(aids_.LandingShadow);
    control_->SetShapeMarks(aids_.ShapeMarks);
}
