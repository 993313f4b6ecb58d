/*
 * Checks a gradient object's starting values, its change notices and its drawing. The notice test
 * reads the gradient back from inside the callback, and the drawing test holds Draw to the result
 * of DrawGradient given the same values.
 */
#include "graphics/Gradient.h"

#include "graphics/GradientDrawing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TGradient, StartsNavyToWhiteAtZeroDegrees) {
    TGradient g;
    EXPECT_EQ(g.Angle(), 0);
    EXPECT_EQ(g.Color1(), clNavy);
    EXPECT_EQ(g.Color2(), clWhite);
    EXPECT_FALSE(g.OnChange().IsSet());
    EXPECT_STREQ(g.metaObject()->className(), "TGradient");
}

TEST(TGradient, EveryAssignmentNotifiesAfterStoring) {
    TGradient g;
    std::vector<int> seenAngles;
    int calls = 0;
    g.SetOnChange([&](QObject *sender) {
        EXPECT_EQ(sender, &g);
        // Read inside the callback, so a notice sent before the store would put the starting 0 at
        // the front.
        seenAngles.push_back(g.Angle());
        ++calls;
    });
    g.SetAngle(-150);
    g.SetAngle(-150); // the same value still notifies
    g.SetColor1(clBlack);
    g.SetColor2(0x464646);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(seenAngles.front(), -150);
    EXPECT_EQ(g.Color1(), clBlack);
    EXPECT_EQ(g.Color2(), 0x464646u);
}

TEST(TGradient, DrawsItsCurrentValues) {
    TGradient g;
    g.SetAngle(-150);
    g.SetColor1(clBlack);
    g.SetColor2(0x464646);
    QImage viaGradient(40, 30, QImage::Format_BGR888);
    QImage direct(40, 30, QImage::Format_BGR888);
    // Both start red, so the comparison also covers the pixels outside the rectangle.
    viaGradient.fill(Qt::red);
    direct.fill(Qt::red);
    g.Draw(viaGradient, QRect(5, 4, 30, 20));
    DrawGradient(direct, QRect(5, 4, 30, 20), clBlack, 0x464646, -150);
    EXPECT_EQ(viaGradient, direct);
}

} // namespace
