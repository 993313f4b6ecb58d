#include "graphics/FontFaces.h"

#include <QFileInfo>
#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

#include <memory>

QStringList TahomaFaceFiles() {
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
}

int RegisterFontFaces(const QStringList &files) {
    int added = 0;
    for (const QString &file : files)
        if (QFileInfo(file).isFile() && QFontDatabase::addApplicationFont(file) >= 0)
            ++added;
    return added;
}

namespace {

using TPattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using TFontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

// A face with Han characters is a CJK one (U+4E00, "one", is in every such face).
bool WritesHan(FcPattern *face) {
    FcCharSet *characters = nullptr;
    return FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, 0x4E00) == FcTrue;
}

} // namespace

// Fontconfig puts the locale's languages into every query, and under Chinese its rules put a CJK
// face first whatever language is asked for: the first face without Han characters in the
// family's list is the one Latin text would get in any other language.
QString LatinFace(const QString &family) {
    const TPattern pattern(FcPatternCreate(), &FcPatternDestroy);
    if (!pattern)
        return family;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.data()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8 *>("en"));
    if (FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern) == FcFalse)
        return family;
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const TFontSet faces(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result),
                         &FcFontSetDestroy);
    if (!faces)
        return family;
    for (int i = 0; i < faces->nfont; ++i) {
        FcChar8 *face = nullptr;
        if (!WritesHan(faces->fonts[i]) &&
            FcPatternGetString(faces->fonts[i], FC_FAMILY, 0, &face) == FcResultMatch)
            return QString::fromUtf8(reinterpret_cast<const char *>(face));
    }
    return family;
}
