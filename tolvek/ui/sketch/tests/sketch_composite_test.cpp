// The measuring and picking composites, and what the painting one leaves out.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/pick_text_composite.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"
#include "tolvek/ui/sketch/tests/sketch_test_support.h"

namespace {

using namespace sketchtest;
using ui::SketchVertex;
using ui::SketchContext::GDI_Composite;
using ui::SketchContext::Measure_Composite;
using ui::SketchContext::PickText_Composite;

TEST(SketchMeasure, BoxHoldsPathAndTexts) {
    Gdiplus::Bitmap bitmap(10, 10, Gdiplus::PixelFormat32bppARGB);
    ui::GdiPlusHelper g(&bitmap);
    TestFont font;
    std::vector<SketchVertex> bar = Straight();
    Measure_Composite m(&g);
    m.SetFont(font.Get());
    sys::DrawRebarSketch(&m, 0, 2, nullptr, bar.data(), 2, 0, 0);
    EXPECT_FLOAT_EQ(m.minX, 20);
    EXPECT_FLOAT_EQ(m.maxX, 180);
    EXPECT_FLOAT_EQ(m.maxY, 50);
    EXPECT_LT(m.minY, 50 - 8) << "the value text above the bar";
}

TEST(SketchMeasure, ABoxAtNegativeCoordinatesReachesItsTrueMaxima) {
    Measure_Composite m(nullptr);
    std::vector<SketchVertex> bar = {V(-200, -100, 100), V(-20, -100)};
    sys::DrawRebarSketch(&m, 0, 2, nullptr, bar.data(), 2, 0, 0);
    // The bar runs from (-200, -100) to (-20, -100): its box is those two points, not one
    // stretched to the origin.
    EXPECT_FLOAT_EQ(m.minX, -200);
    EXPECT_FLOAT_EQ(m.maxX, -20);
    EXPECT_FLOAT_EQ(m.minY, -100);
    EXPECT_FLOAT_EQ(m.maxY, -100);
}

TEST(SketchMeasure, NothingDrawnLeavesTheBoxEmpty) {
    Measure_Composite m(nullptr);
    EXPECT_GT(m.minX, m.maxX);
    EXPECT_GT(m.minY, m.maxY);
}

TEST(SketchMeasure, ARingGrowsTheBoxFromItsCentreOutward) {
    Measure_Composite m(nullptr);
    std::vector<SketchVertex> ring = {Ring(200, 100, 200, 300, 0, 0)};
    sys::DrawRebarSketch(&m, 0, 2, nullptr, ring.data(), 1, 0, 0);
    // The circle of r 40 about (100, 50) is drawn with the point (140, 90): the box reaches
    // from (100, 50) to (180, 130) for it.
    EXPECT_FLOAT_EQ(m.maxX, 180);
    EXPECT_FLOAT_EQ(m.maxY, 130);
}

class SketchPick : public ::testing::Test {
protected:
    // The first text whose box holds the point, in point mode.
    PickText_Composite* Pick(std::vector<SketchVertex>& v, float x, float y,
                             int mode = PickText_Composite::kPoint) {
        point_[0] = x;
        point_[1] = y;
        pick_ = std::make_unique<PickText_Composite>(dc_.Get(), font_.Get(), point_, 0, mode);
        pick_->box = box_;
        sys::DrawRebarSketch(pick_.get(), 0, 2, font_.Get(), v.data(), static_cast<int>(v.size()), 0, 0);
        return pick_.get();
    }

    MemoryDc dc_;
    TestFont font_;
    float point_[2] = {0, 0};
    float box_[4] = {0, 0, 0, 0};
    std::unique_ptr<PickText_Composite> pick_;
};

TEST_F(SketchPick, TheValueTextUnderThePoint) {
    std::vector<SketchVertex> bar = U();
    // The 1500 of the bottom leg sits centred above (100, 80).
    PickText_Composite* p = Pick(bar, 100, 75);
    ASSERT_EQ(p->State(), PickText_Composite::kText);
    EXPECT_EQ(p->text, L"1500");
    EXPECT_EQ(p->tag, ui::kTagValue | 1);
    EXPECT_EQ(p->WantedTag(), ui::kTagValue | 1);
    EXPECT_EQ(p->align, 9);
    EXPECT_FLOAT_EQ(p->x, 100);
    EXPECT_FLOAT_EQ(p->y, 80);
    // The text's bottom edge passes through the anchor: a point on it still counts.
    EXPECT_EQ(Pick(bar, 100, 80)->State(), PickText_Composite::kText);
    EXPECT_EQ(Pick(bar, 100, 80.5f)->State(), PickText_Composite::kNothing);
    EXPECT_EQ(Pick(bar, 100, 40)->State(), PickText_Composite::kNothing);
}

TEST_F(SketchPick, OverlappingTextsTheFirstDrawnWins) {
    // Two pieces at a joint with their texts pushed onto the same spot.
    std::vector<SketchVertex> bar = {V(0, 50, 1111), V(100, 50, 2222, 1), V(200, 50)};
    bar[0].labelPos = 1;
    bar[1].labelPos = -1;
    PickText_Composite* p = Pick(bar, 100, 45);
    ASSERT_EQ(p->State(), PickText_Composite::kText);
    EXPECT_EQ(p->text, L"1111");
}

TEST_F(SketchPick, FindByTagTakesTheNextIndexOfTheKind) {
    // Vertex 3 of this bar has no value of its own: asking for it gives vertex 4's.
    std::vector<SketchVertex> bar = {V(0, 0, 100),    V(50, 0, 200),
                                     V(50, 50, 300),  V(100, 50, 0, 1 | KindFlags(3)),
                                     V(150, 50, 500), V(150, 100)};
    bar[3].SetValue64(9);
    PickText_Composite p(nullptr, nullptr, nullptr, ui::kTagValue | 3, PickText_Composite::kFindTag);
    sys::DrawRebarSketch(&p, 0, 2, nullptr, bar.data(), 6, 0, 0);
    ASSERT_EQ(p.State(), PickText_Composite::kText);
    EXPECT_EQ(p.text, L"500");
    EXPECT_EQ(p.WantedTag(), ui::kTagValue | 4);
    PickText_Composite none(nullptr, nullptr, nullptr, ui::kTagValue | 6, PickText_Composite::kFindTag);
    sys::DrawRebarSketch(&none, 0, 2, nullptr, bar.data(), 6, 0, 0);
    EXPECT_EQ(none.State(), PickText_Composite::kNothing) << "past the last value";
}

TEST_F(SketchPick, PathPiecesUnderThePickBox) {
    std::vector<SketchVertex> bar = U();
    struct Case {
        float box[4];
        int state;
        int tag;
    } cases[] = {
        {{15, 40, 25, 44}, PickText_Composite::kLine, 1},        // the left leg, ending at vertex 1
        {{60, 78, 64, 82}, PickText_Composite::kLine, 2},        // the bottom leg
        {{20, 76, 24, 80}, PickText_Composite::kUnpickable, -3}, // the fillet at vertex 1
        {{60, 40, 64, 44}, PickText_Composite::kNothing, 0},     // inside the U
    };
    for (const Case& c : cases) {
        std::copy(c.box, c.box + 4, box_);
        PickText_Composite* p = Pick(bar, -100, -100, PickText_Composite::kPointAndPath);
        EXPECT_EQ(p->State(), c.state) << c.box[0] << "," << c.box[1];
        if (c.state != PickText_Composite::kNothing) {
            EXPECT_EQ(p->tag, c.tag);
        }
    }
}

TEST_F(SketchPick, TheStartHookOfAnArcIsNothingToPick) {
    // A half circle about (50, 50) from (0, 50) to (100, 50), hooked 90 degrees at both ends.
    // Start: travel (0, -1), hook side (-1, 0): the leg runs from (-17, 55) to (-5, 55). End:
    // travel (0, 1), hook side (-1, 0): the leg runs from (95, 55) to (83, 55).
    std::vector<SketchVertex> bar = {V(0, 50, 1570, EndFlags(ui::kEndHook90)),
                                     V(100, 50, 0, EndFlags(ui::kEndHook90))};
    bar[0].bulge = 1;
    struct Case {
        const char* what;
        float box[4];
        int state;
        int tag;
    } cases[] = {
        {"the start hook's leg", {-14, 53, -10, 57}, PickText_Composite::kUnpickable, 0},
        {"the end hook's leg", {86, 53, 90, 57}, PickText_Composite::kLine, 1},
        {"the arc's top", {48, -2, 52, 2}, PickText_Composite::kArc, 1},
    };
    for (const Case& c : cases) {
        std::copy(c.box, c.box + 4, box_);
        PickText_Composite* p = Pick(bar, -100, -100, PickText_Composite::kPointAndPath);
        EXPECT_EQ(p->State(), c.state) << c.what;
        EXPECT_EQ(p->tag, c.tag) << c.what;
    }
}

TEST(SketchPickGeometry, SegmentsAndArcsAgainstABox) {
    const float box[4] = {0, 0, 10, 10};
    struct Case {
        float x1, y1, x2, y2;
        bool hit;
    } cases[] = {
        {-5, 5, 15, 5, true},    // straight through
        {-5, -5, 15, 15, true},  // the diagonal
        {-5, 12, 12, -5, true},  // the other diagonal, clipping a corner region
        {-5, 20, 20, 14, false}, // passes below
        {5, 5, 6, 6, true},      // wholly inside
        {12, -5, 12, 15, false}, // right of the box
        {-5, 26, 26, -5, false}, // misses the corner: x + y = 21 passes beyond (10, 10)
        {-5, 16, 16, -5, true},  // x + y = 11 cuts the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickText_Composite::SegmentMeetsBox(c.x1, c.y1, c.x2, c.y2, box), c.hit)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_TRUE(PickText_Composite::ArcMeetsBox(5, 20, 12, -3.14159f, 3.14159f, box)) << "its top crosses";
    EXPECT_FALSE(PickText_Composite::ArcMeetsBox(5, 20, 12, 0, 3.14159f, box)) << "the lower half";
    EXPECT_FALSE(PickText_Composite::ArcMeetsBox(50, 50, 5, 0, 6.28318f, box)) << "far away";
}

TEST(SketchPaint, HiddenTagsLeaveTextsOutButNotTheBar) {
    TestFont font;
    auto paint = [&](int hiddenTag, int* textInk, int* barInk) {
        Gdiplus::Bitmap bitmap(200, 100, Gdiplus::PixelFormat32bppARGB);
        {
            ui::GdiPlusHelper g(&bitmap);
            g.Clear(0xFFFFFFFF);
            GDI_Composite c(&g, hiddenTag);
            std::vector<SketchVertex> bar = {V(20, 50, 1500), V(100, 50, 1800, 1), V(180, 50)};
            sys::DrawRebarSketch(&c, 0, 2, font.Get(), bar.data(), 3, 0, 0);
        }
        *textInk = InkedIn(bitmap, 20, 30, 180, 46);
        *barInk = InkedIn(bitmap, 20, 48, 180, 53);
        return InkedIn(bitmap, 20, 30, 100, 46);
    };
    int allText = 0, bar = 0;
    const int firstAll = paint(0, &allText, &bar);
    EXPECT_GT(firstAll, 20);
    EXPECT_GT(bar, 150);
    int text = 0, barHidden = 0;
    const int firstHidden = paint(ui::kTagValue | 0, &text, &barHidden);
    EXPECT_EQ(firstHidden, 0) << "the edited value is left out";
    EXPECT_GT(text, 20) << "the other value stays";
    EXPECT_EQ(barHidden, bar);
    paint(GDI_Composite::kHideAllTexts, &text, &barHidden);
    EXPECT_EQ(text, 0);
    EXPECT_EQ(barHidden, bar);
}

} // namespace
