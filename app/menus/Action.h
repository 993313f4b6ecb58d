#pragma once

#include "app/menus/ShortCut.h"
#include "common/NotifyEvent.h"

#include <QObject>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>

class QAction;

// A command whose enabled state is decided by its OnUpdate handler: when the application becomes
// idle, and right before it runs. Shown by a Qt action that carries its caption, key and state;
// the window adds that action to itself, so the key works whenever the action is enabled.
class TAction : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(int ShortCut READ ShortCut WRITE SetShortCut)
    Q_PROPERTY(TNotifyEvent OnExecute READ OnExecute WRITE SetOnExecute)
    Q_PROPERTY(TNotifyEvent OnUpdate READ OnUpdate WRITE SetOnUpdate)
    Q_CLASSINFO("Default.Enabled", "True")
    Q_CLASSINFO("Default.ShortCut", "0")

  public:
    explicit TAction(QObject *owner = nullptr);

    QString Caption() const { return caption_; }
    bool Enabled() const { return enabled_; }
    TShortCut ShortCut() const { return shortCut_; }
    TNotifyEvent OnExecute() const { return onExecute_; }
    TNotifyEvent OnUpdate() const { return onUpdate_; }
    void SetCaption(const QString &caption);
    void SetEnabled(bool on);
    void SetShortCut(TShortCut shortCut);
    void SetOnExecute(TNotifyEvent handler) { onExecute_ = std::move(handler); }
    void SetOnUpdate(TNotifyEvent handler) { onUpdate_ = std::move(handler); }

    void Update() { onUpdate_(this); }
    // Updates, then runs OnExecute if the action is still enabled; false when it did not run.
    bool Execute();

    // Keys that the action takes in place of its stored ShortCut, which stays as stored; none
    // gives the stored one back.
    void SetShownKeys(std::optional<QList<QKeySequence>> keys);

    QAction *QtAction() const { return qtAction_; }

  private:
    void ShowKeys();

    QString caption_;
    bool enabled_ = true;
    TShortCut shortCut_ = 0;
    std::optional<QList<QKeySequence>> shownKeys_;
    TNotifyEvent onExecute_, onUpdate_;
    QAction *qtAction_;
};

// Holds actions; only a designer position of its own.
class TActionList : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Left MEMBER left_)
    Q_PROPERTY(int Top MEMBER top_)

  public:
    explicit TActionList(QObject *owner = nullptr) : QObject(owner) {}

    void UpdateActions();

  private:
    int left_ = 0;
    int top_ = 0;
};
