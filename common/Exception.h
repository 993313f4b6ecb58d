#pragma once

#include <QString>

#include <stdexcept>

// The one error type of the game: a message meant for the player or the log of a test.
class Exception : public std::runtime_error {
  public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString &Message() const { return message_; }

  private:
    QString message_;
};
