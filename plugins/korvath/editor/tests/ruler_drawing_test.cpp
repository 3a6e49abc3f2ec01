// The span ruler drawn on the canvas: line, ticks, arrows and its two texts.
#include "plugins/korvath/editor/ruler_drawing.h"

#include <gtest/gtest.h>

#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace korvath {
namespace {

TEST(RulerDrawing, LineTicksArrowsAndTexts) {
    quicktest::StrokeSink r;
    DrawRuler(r, 1912, 1000, 500, 150, 80, false, 0x00FF00, 25);
    EXPECT_EQ(r.lastColor, 0x00FF00);
    // line, two ticks, four arrow strokes; the sink marks each text with a point stroke too
    ASSERT_EQ(r.strokes.size(), 7u + 2u);
    EXPECT_DOUBLE_EQ(r.strokes[0].a.x, 1912);
    EXPECT_DOUBLE_EQ(r.strokes[0].b.x, 1000);
    EXPECT_DOUBLE_EQ(r.strokes[1].a.y, 450);
    EXPECT_DOUBLE_EQ(r.strokes[1].b.y, 550);
    EXPECT_DOUBLE_EQ(r.strokes[3].b.x, 1040);
    ASSERT_EQ(r.texts.size(), 2u);
    EXPECT_EQ(r.texts[0].text, L"912");
    EXPECT_DOUBLE_EQ(r.texts[0].at.x, 1456);
    EXPECT_DOUBLE_EQ(r.texts[0].at.y, 580);
    EXPECT_EQ(r.texts[0].alignment, 1);
    EXPECT_DOUBLE_EQ(r.texts[0].widthFactor, 0.7);
    EXPECT_EQ(r.texts[1].text, L"36d+12");
    EXPECT_DOUBLE_EQ(r.texts[1].at.y, 520);
}

TEST(RulerDrawing, NoArrowsAndLengthOnly) {
    quicktest::StrokeSink r;
    DrawRuler(r, 0, 1800, 0, 150, 80, true, 0xFFFFFF, 25);
    EXPECT_EQ(r.strokes.size(), 3u + 1u);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, L"1800");
}

} // namespace
} // namespace korvath
