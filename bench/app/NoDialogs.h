#pragma once

#include "app/dialogs/Dialogs.h"

#include <QString>

#include <optional>

// A window built for a start-up bench asks nothing: a box would wait for a player.
class TNoDialogs : public TDialogs {
  public:
    void ShowMessage(const QString &) override {}
    std::optional<QString> InputQuery(const QString &, const QString &, const QString &) override {
        return std::nullopt;
    }
};
