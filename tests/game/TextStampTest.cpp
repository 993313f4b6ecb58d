#include "game/picture/TextStamp.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A 24-bit picture with a pattern on it, so that text over different pixels blends differently.
QImage Patterned(QSize size) {
    QImage picture(size, QImage::Format_BGR888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, QColor((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return picture;
}

void DrawnDirectly(QImage &picture, const QString &text, QPoint topLeft, const QFont &font,
                   QColor color) {
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(topLeft + QPoint(0, QFontMetrics(font).ascent()), text);
}

struct StampCase {
    const char *name;
    QString text;
    QFont font;
    QPoint topLeft;
};

QFont Font(int pixels, bool bold, bool italic) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Written again and again over pixels that change or stay, the stamp gives what drawing gives:
// it reuses only what it may, and its area takes in every pixel the glyphs touch, overhangs of
// a large italic face and a text cut by the picture's edge included.
TEST(TTextStamp, GivesWhatDrawingGivesWhateverChangesUnderIt) {
    const StampCase cases[] = {
        {"score line", "Score: 1234", Font(11, false, false), {4, 2}},
        {"large bold italic", "Wavy fjord!", Font(40, true, true), {10, 30}},
        {"cut by the right and bottom edges", "Game Over!", Font(30, false, true), {150, 100}},
        {"cut by the top left", "Paused", Font(20, true, false), {-8, -6}},
    };
    // What happens to both pictures before the next writing: nothing, a shape moving over the
    // text's pixels, the same pixels back, a change far from the text.
    const std::function<void(QImage &)> changes[] = {
        [](QImage &) {},
        [](QImage &p) { QPainter(&p).fillRect(QRect(0, 0, 40, 200), QColor(200, 20, 20)); },
        [](QImage &p) { QPainter(&p).fillRect(QRect(0, 0, 40, 200), QColor(200, 20, 20)); },
        [](QImage &p) { p = Patterned(p.size()); },
        [](QImage &p) { p.setPixelColor(199, 0, Qt::white); },
    };
    for (const StampCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTextStamp stamp;
        const QColor color(240, 240, 200);
        QImage stamped = Patterned({200, 130});
        QImage drawn = stamped;
        for (int round = 0; round < 3; ++round)
            for (const auto &change : changes) {
                change(stamped);
                change(drawn);
                stamp.Draw(stamped, c.text, c.topLeft, c.font, QFontMetrics(c.font).ascent(),
                           color);
                DrawnDirectly(drawn, c.text, c.topLeft, c.font, color);
                ASSERT_EQ(stamped, drawn) << "round " << round;
            }
    }
}

// Another text, colour, face or place is drawn anew, never the remembered pixels.
TEST(TTextStamp, AnythingElseAboutTheTextDrawsItAnew) {
    const QFont plain = Font(14, false, false);
    TTextStamp stamp;
    const QImage blank = Patterned({160, 60});
    QImage stamped = blank;
    stamp.Draw(stamped, "Score: 10", {4, 2}, plain, QFontMetrics(plain).ascent(), Qt::white);
    struct Other {
        const char *name;
        QString text;
        QPoint topLeft;
        QFont font;
        QColor color;
    };
    const Other others[] = {
        {"text", "Score: 20", {4, 2}, plain, Qt::white},
        {"place", "Score: 10", {5, 2}, plain, Qt::white},
        {"face", "Score: 10", {4, 2}, Font(14, true, false), Qt::white},
        {"colour", "Score: 10", {4, 2}, plain, Qt::yellow},
    };
    for (const Other &o : others) {
        SCOPED_TRACE(o.name);
        // Each from the first text's picture, so that only what differs can differ.
        stamped = blank;
        stamp.Draw(stamped, "Score: 10", {4, 2}, plain, QFontMetrics(plain).ascent(), Qt::white);
        QImage drawn = blank;
        stamp.Draw(stamped = blank, o.text, o.topLeft, o.font, QFontMetrics(o.font).ascent(),
                   o.color);
        DrawnDirectly(drawn, o.text, o.topLeft, o.font, o.color);
        EXPECT_EQ(stamped, drawn);
    }
}

} // namespace
