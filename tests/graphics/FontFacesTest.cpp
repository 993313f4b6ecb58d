/*
 * Checks that font registration passes over paths it cannot use and, where the Tahoma file exists,
 * makes the default font resolve to that family.
 */
#include "graphics/Font.h"
#include "graphics/FontFaces.h"

#include <QFileInfo>
#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

TEST(FontFaces, MissingFilesAreSkipped) {
    // A path that does not exist and a directory: neither counts as registered.
    EXPECT_EQ(RegisterFontFaces({"/nonexistent/face.ttf", "/"}), 0);
}

TEST(FontFaces, TheDefaultFaceResolvesToTahomaWhereItsFileIsPresent) {
    if (!QFileInfo(TahomaFaceFiles().first()).isFile())
        GTEST_SKIP() << "no Tahoma face on this machine (Debian package fonts-wine)";
    EXPECT_GE(RegisterFontFaces(), 1);
    EXPECT_EQ(QFontInfo(TFont().ToQFont()).family(), "Tahoma");
}

} // namespace
