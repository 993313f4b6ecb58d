#include "app/window/Translations.h"

#include "graphics/FontFaces.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>

namespace {

// Built into the program, so the build tree and an install find the same files.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("dravex-brikon_");

// The faces that texts are written with: the board's, as stored, and the desktop's, for the menus
// and boxes. Named stand-ins also spare Qt searching fontconfig for some face with the glyphs,
// which could pick Chinese forms for Japanese text.
QStringList TextFaces() {
    QStringList faces = {QStringLiteral("Tahoma")};
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
        faces.append(QGuiApplication::font().family());
    return faces;
}

} // namespace

TTranslations::TTranslations(const QLocale &locale) {
    if (game_.load(locale, QStringLiteral("dravex-brikon"), QStringLiteral("_"), kFolder)) {
        gameInstalled_ = QCoreApplication::installTranslator(&game_);
        language_ = QFileInfo(game_.filePath()).completeBaseName().mid(kPrefix.size());
    }
    // Qt's own only with the game's, so a box never mixes two languages.
    if (gameInstalled_ &&
        (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
         qt_.load(locale, QStringLiteral("dravex-qtbase"), QStringLiteral("_"), kFolder)))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    const QStringList faces = FallbackFaces(language_);
    auto *widgets = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!faces.isEmpty() && widgets != nullptr) {
        // The locale's language would otherwise make a generic desktop font a CJK face.
        QFont latin = QApplication::font();
        latin.setFamily(LatinFace(latin.family()));
        if (latin != QApplication::font()) {
            replacedFont_ = QApplication::font();
            QApplication::setFont(latin);
        }
    }
    if (!faces.isEmpty())
        for (const QString &face : TextFaces()) {
            QFont::insertSubstitutions(face, faces);
            substituted_.append(face);
        }
}

TTranslations::~TTranslations() {
    for (const QString &face : substituted_)
        QFont::removeSubstitutions(face);
    if (replacedFont_)
        QApplication::setFont(*replacedFont_);
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (gameInstalled_)
        QCoreApplication::removeTranslator(&game_);
}

bool TTranslations::Translates(const char *context, const char *source) const {
    return (gameInstalled_ && !game_.translate(context, source).isEmpty()) ||
           (qtInstalled_ && !qt_.translate(context, source).isEmpty());
}

QStringList TTranslations::Available() {
    QStringList languages;
    for (const QString &file :
         QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(QFileInfo(file).completeBaseName().mid(kPrefix.size()));
    return languages;
}

// Noto's CJK faces first, as the tests measure with them; then the faces Debian's other CJK
// font packages install. Japanese and Chinese write some characters differently, so each gets
// its own.
QStringList TTranslations::FallbackFaces(const QString &language) {
    if (language == QLatin1String("ja"))
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic"),
                QStringLiteral("IPAexGothic"), QStringLiteral("TakaoGothic"),
                QStringLiteral("VL Gothic")};
    if (language.startsWith(QLatin1String("zh")))
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("AR PL UMing CN")};
    return {};
}
