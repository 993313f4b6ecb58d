#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The game's texts and Qt's own (standard buttons and dialogs) in the player's language, for as
// long as it lives: the first of the locale's languages that the game has a translation for, and
// English when it has none. Where the board's face has no glyphs for the language (Japanese,
// Chinese), faces that have them stand in for it. Needs a QCoreApplication.
class TTranslations {
  public:
    explicit TTranslations(const QLocale &locale = QLocale::system());
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // The translation's language, as its file names it ("de", "pt_BR"); empty for English.
    QString Language() const { return language_; }

    // Every language the game has a translation for.
    static QStringList Available();
    // The faces that stand in for the board's where it lacks the glyphs of `language`.
    static QStringList FallbackFaces(const QString &language);

  private:
    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
    QString language_;
    QStringList substituted_; // families given stand-ins here
};
