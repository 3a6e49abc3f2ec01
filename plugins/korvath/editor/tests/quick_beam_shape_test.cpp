// A span or support shape draws its outline, a ruler of its extent along the band's top
// (its length in 180 high text inside the band) and its name 150 high just above the ruler;
// the layout drawing gets the same ruler and name on "标尺".
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/layout_image_render.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace korvath {
namespace {

class QuickBeamShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        kept_ = {state.bandTop, state.bandBottom, state.rowsTop, static_cast<double>(state.mode)};
        state.bandTop = 300;
        state.bandBottom = -300;
        state.rowsTop = -2000;
        state.mode = 0;
        span.SetName(L"第1跨", 64);
        span.startPoint = {200, 0};
        span.endPoint = {6200, 0};
        span.outlines = {{{200, 300}, {6200, 300}, {6200, -300}, {200, -300}}};
    }
    void TearDown() override {
        state.bandTop = kept_[0];
        state.bandBottom = kept_[1];
        state.rowsTop = kept_[2];
        state.mode = static_cast<int>(kept_[3]);
    }

    BeamEditorState& state = EditorState();
    QuickKuaShape span{1};

private:
    std::vector<double> kept_;
};

// Spans are outlined in white, supports in gold, as their layout drawing has them.
TEST_F(QuickBeamShapeTest, SpansAreWhiteAndSupportsGold) {
    sys::VectorImage image;
    LayoutImageRender render(image);
    span.Draw(&render, false);
    ASSERT_FALSE(image.items.empty());
    EXPECT_EQ(image.items.front().color, 0xFFFFFF);
    QuickPillarShape support(2);
    support.outlines = span.outlines;
    sys::VectorImage supportImage;
    LayoutImageRender supportRender(supportImage);
    support.Draw(&supportRender, false);
    ASSERT_FALSE(supportImage.items.empty());
    EXPECT_EQ(supportImage.items.front().color, 0xFFD700);
}

TEST_F(QuickBeamShapeTest, TheNameSitsJustAboveARulerAlongTheBandsTop) {
    quicktest::StrokeSink r;
    span.Draw(&r, false);
    // the ruler: its line from the right end to the left one at y = 300, ticks 250..350
    const auto line = std::find_if(r.strokes.begin(), r.strokes.end(), [](const quicktest::Stroke& s) {
        return s.a.x == 6200 && s.b.x == 200 && s.a.y == 300 && s.b.y == 300;
    });
    ASSERT_NE(line, r.strokes.end());
    EXPECT_NE(std::find_if(r.strokes.begin(), r.strokes.end(),
                           [](const quicktest::Stroke& s) { return s.a.x == 200 && s.a.y == 250 && s.b.y == 350; }),
              r.strokes.end());
    ASSERT_GE(r.texts.size(), 2u);
    // 6200 - 200 = 6000, centred at 3200, 185 below the band's top
    EXPECT_EQ(r.texts[0].text, L"6000");
    EXPECT_DOUBLE_EQ(r.texts[0].at.x, 3200);
    EXPECT_DOUBLE_EQ(r.texts[0].at.y, 300 - 185);
    EXPECT_DOUBLE_EQ(r.texts[0].height, 180);
    EXPECT_EQ(r.texts[1].text, L"第1跨");
    EXPECT_DOUBLE_EQ(r.texts[1].at.x, 3200);
    EXPECT_DOUBLE_EQ(r.texts[1].at.y, 305);
    EXPECT_DOUBLE_EQ(r.texts[1].height, 150);
    EXPECT_EQ(r.texts[1].alignment, 1);
    EXPECT_DOUBLE_EQ(r.texts[1].widthFactor, 0.7);
}

TEST_F(QuickBeamShapeTest, TheLayoutDrawingGetsTheRulerAndTheNameOnTheRulersLayer) {
    sys::VectorImage image;
    span.ExportImage(image);
    std::vector<const sys::VectorImage::Item*> ruler;
    for (const auto& item : image.items)
        if (item.layer == L"标尺") ruler.push_back(&item);
    // line, two ticks, four arrow strokes, the length and the name; no diameter text
    ASSERT_EQ(ruler.size(), 9u);
    for (const auto* item : ruler) EXPECT_EQ(item->color, 0x8000);
    EXPECT_FLOAT_EQ(ruler[0]->values[0], 6200.0f);
    EXPECT_FLOAT_EQ(ruler[0]->values[3], 200.0f);
    EXPECT_FLOAT_EQ(ruler[0]->values[1], 300.0f);
    EXPECT_FLOAT_EQ(ruler[3]->values[3], 240.0f); // the left arrow's stroke, 40 in
    ASSERT_EQ(ruler[7]->kind, sys::VectorImage::kText);
    EXPECT_EQ(ruler[7]->text, L"6000");
    EXPECT_FLOAT_EQ(ruler[7]->values[1], 115.0f);
    EXPECT_FLOAT_EQ(ruler[7]->textHeight, 180.0f);
    EXPECT_EQ(ruler[8]->text, L"第1跨");
    EXPECT_FLOAT_EQ(ruler[8]->values[0], 3200.0f);
    EXPECT_FLOAT_EQ(ruler[8]->values[1], 305.0f);
    EXPECT_FLOAT_EQ(ruler[8]->textHeight, 150.0f);
    EXPECT_EQ(ruler[8]->alignment, 1);
}

TEST_F(QuickBeamShapeTest, ASupportWithoutANameDrawsItsRulerOnly) {
    QuickPillarShape support(2);
    support.startPoint = {-200, 0};
    support.endPoint = {200, 0};
    support.outlines = {{{-200, 300}, {200, 300}, {200, -300}, {-200, -300}}};
    quicktest::StrokeSink r;
    support.Draw(&r, false);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, L"400");
}


// The span 200..6200 whose outline runs from y = -300 to 300; a support outline wider than
// its extent, as a trimmed end support keeps it.
TEST_F(QuickBeamShapeTest, ExtentTestsAlongAndAcrossTheBeam) {
    EXPECT_TRUE(span.ContainsX({200, 5000}));
    EXPECT_TRUE(span.ContainsX({6200, 0}));
    EXPECT_FALSE(span.ContainsX({6200.5, 0}));
    QuickPillarShape support(2);
    support.startPoint = {-100, 0};
    support.endPoint = {0, 0};
    support.outlines = {{{-250, 300}, {250, 300}, {250, -300}, {-250, -300}}, {}};
    EXPECT_FALSE(support.ContainsXAlong({100, 0}, {1, 0}));         // along the beam: the extent
    EXPECT_FALSE(support.ContainsXAlong({100, 0}, {0.08, 0.9968}));  // |y| below 0.997
    EXPECT_TRUE(support.ContainsXAlong({100, 0}, {0.07, 0.9975}));   // across: the outline
    EXPECT_FALSE(support.ContainsXAlong({251, 0}, {0, -1}));
}

// A span laid out along a joined run (0 .. 12000) is outlined along its own axis (0 .. 6000),
// 300 wide, and ends where its own axis does; the band takes the outline.
TEST_F(QuickBeamShapeTest, ASpanIsOutlinedAlongItsOwnAxis) {
    QuickKuaShape joined(0);
    joined.axis = {{0, 0}, {12000, 0}};
    joined.ownAxis = {{0, 0}, {6000, 0}};
    joined.BuildOutline(300);
    ASSERT_EQ(joined.outlines.size(), 1u);
    EXPECT_EQ(joined.outlines[0], (std::vector<sys::Point2d>{{0, -150}, {6000, -150}, {6000, 150}, {0, 150}}));
    EXPECT_DOUBLE_EQ(joined.Left(), 0);
    EXPECT_DOUBLE_EQ(joined.Right(), 6000);
}

// A bent axis (0,0)-(3000,0)-(6000,400), 301 wide: the outline is the axis offset by the
// integer half, 150, to each side, mitred at the bend, the far side reversed. The bend turns
// by t = atan(400/3000); the mitre lies 150 tan(t/2) = 9.96 beyond the bend along the first
// leg on the right (y = -150) and as far short of it on the left (y = +150); the second
// leg's ends lie 150 along its normal (400, -3000)/3026.55 = (0.13216, -0.99123) from
// (6000, 400): (6019.82, 251.32) and (5980.18, 548.68).
TEST_F(QuickBeamShapeTest, ABentAxisIsOutlinedAlongItsLegs) {
    QuickKuaShape bent(0);
    bent.axis = {{0, 0}, {3000, 0}, {6000, 400}};
    bent.BuildOutline(301);
    ASSERT_EQ(bent.outlines.size(), 1u);
    const std::vector<sys::Point2d>& ring = bent.outlines[0];
    ASSERT_EQ(ring.size(), 6u);
    const std::vector<sys::Point2d> expected{{0, -150},        {3009.96, -150},   {6019.82, 251.32},
                                             {5980.18, 548.68}, {2990.04, 150},   {0, 150}};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_NEAR(ring[i].x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(ring[i].y, expected[i].y, 0.01) << i;
    }
    EXPECT_DOUBLE_EQ(bent.Right(), 6000);
    EXPECT_NEAR(state.bandTop, 548.68, 0.01);
}

TEST_F(QuickBeamShapeTest, TheFirstCrossingAlongALineThatCrossesTheOutlineTwice) {
    sys::Point2d at;
    // down through the outline from above: top edge first, bottom edge second
    ASSERT_TRUE(span.FirstCrossing({1000, 1000}, {0, -2}, &at));
    EXPECT_DOUBLE_EQ(at.x, 1000);
    EXPECT_DOUBLE_EQ(at.y, 300);
    // from inside, the crossing behind the origin comes first along the direction
    ASSERT_TRUE(span.FirstCrossing({1000, 0}, {0, 1}, &at));
    EXPECT_DOUBLE_EQ(at.y, -300);
    // a line that passes beside the outline answers nothing
    EXPECT_FALSE(span.FirstCrossing({6300, 0}, {0, 1}, &at));
    EXPECT_FALSE(span.FirstCrossing({0, 400}, {1, 0}, &at));
    // a line along the top edge meets only the two end edges, at the corners
    ASSERT_TRUE(span.FirstCrossing({0, 300}, {1, 0}, &at));
    EXPECT_DOUBLE_EQ(at.x, 200);
    EXPECT_FALSE(span.FirstCrossing({0, 0}, {0, 0}, &at));
}

} // namespace
} // namespace korvath
