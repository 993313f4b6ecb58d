#pragma once

#include <QSize>
#include <QWidget>

// The window's client area below its menu bar, where its controls sit at their own positions.
// With AutoSize it fits its visible controls exactly and follows every change of their sizes;
// otherwise it keeps the size it is given. The window around it is sized to fit it.
class TClientArea : public QWidget {
    Q_OBJECT

  public:
    explicit TClientArea(QWidget *parent = nullptr);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // The size kept while AutoSize is off.
    QSize ClientSize() const { return clientSize_; }
    void SetClientSize(QSize size);

    QSize sizeHint() const override { return size(); }

    // Takes the size it should have now, and has the window follow.
    void Refit();

  protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QSize FittingSize() const;

    bool autoSize_ = false;
    QSize clientSize_{0, 0};
};
