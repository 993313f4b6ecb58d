#pragma once

#include "options/KeyBindings.h"

#include <QPushButton>

#include <functional>

// One key of the Controls dialog. Enter, Space or a click makes it listen; the next key, with
// its modifiers, is offered to OnChosen (Escape stops listening instead). Delete or Backspace,
// when it does not listen, offers to clear it. Keyboard alone reaches all of it.
class TKeyButton : public QPushButton {
    Q_OBJECT

  public:
    explicit TKeyButton(QWidget *parent = nullptr);

    // The key shown; 0 for none.
    void SetKey(TKey key);
    TKey Key() const { return key_; }
    bool Listening() const { return listening_; }

    std::function<void(TKey)> OnChosen;
    std::function<void()> OnCleared;

  protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

  private:
    void Listen();
    void ShowKey();

    TKey key_ = 0;
    bool listening_ = false;
};
