#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class TDravexBrikon;

// The two drawing aids a player may turn on; both off is the original game.
struct TDrawingAids {
    bool LandingShadow = false;
    bool ShapeMarks = false;
    bool operator==(const TDrawingAids &) const = default;
};

// The Settings menu's items for the drawing aids, which set them on the game control. They are
// held here, in memory, and never in the settings file: whoever keeps the player's options
// restores them with SetAids and hears of each change the player makes through SetOnChanged.
class TDrawingAidsMenu : public QObject {
    Q_OBJECT
  public:
    explicit TDrawingAidsMenu(QObject *parent = nullptr);

    TDrawingAids Aids() const { return aids_; }
    // Shows them checked and sets them on the control; tells no one.
    void SetAids(const TDrawingAids &aids);
    void SetOnChanged(std::function<void(const TDrawingAids &)> handler) {
        onChanged_ = std::move(handler);
    }
    // The control they apply to, now and at every change (null: none, as while the window's
    // components are rebuilt).
    void SetControl(TDravexBrikon *control);
    // Puts a separator and the two items at the end of `menu`; a null menu gets nothing.
    void AddTo(QMenu *menu);

    QAction *ShadowAction() const { return shadow_; }
    QAction *MarksAction() const { return marks_; }

  private:
    void Chosen();
    void Show();
    void Apply() const;

    TDrawingAids aids_;
    QAction *shadow_;
    QAction *marks_;
    QAction *separator_;
    QPointer<TDravexBrikon> control_;
    std::function<void(const TDrawingAids &)> onChanged_;
};
