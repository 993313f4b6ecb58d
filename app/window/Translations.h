#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

// The game's texts and Qt's own (standard buttons, key names, the text field's menu) in the
// player's language, for as long as it lives: the first of the locale's languages that the game
// has a translation for, and English when it has none. Qt's own come from the system's Qt
// translation, or from the game's own where the system has none for the language. Where the
// board's face has no glyphs for the language (Japanese, Chinese), faces that have them stand in
// for it, and the widgets keep the Latin face of the desktop's font, so the window has the same
// size in every language. Needs a QCoreApplication.
class TTranslations {
  public:
    explicit TTranslations(const QLocale &locale = QLocale::system());
    ~TTranslations();
    TTranslations(const TTranslations &) = delete;
    TTranslations &operator=(const TTranslations &) = delete;

    // The translation's language, as its file names it ("de", "pt_BR"); empty for English.
    QString Language() const { return language_; }

    // Whether the translations in use give a text of `context` in the player's language (one
    // that happens to read as in English included).
    bool Translates(const char *context, const char *source) const;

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
    QStringList substituted_;           // families given stand-ins here
    std::optional<QFont> replacedFont_; // the application's font before this changed it
};
