// Laying slabs out by drawing: the number counter, the outline from clicks under the jig, and
// each slab made in its own transaction on the current floor with the panel's values.
#include <algorithm>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/ban_draw_jig.h"
#include "plugins/gravik/commands/draw_slabs.h"
#include "plugins/gravik/commands/slab_creation.h"
#include "plugins/gravik/commands/slab_number.h"
#include "plugins/gravik/commands/slab_outline_input.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The run of digits just before the first plus goes up by one and the rest of the pattern stays.
// With no digits there, "B+#" starts at 1, while a pattern with nothing before the plus, or no
// plus at all, comes back unchanged. The twenty nines exceed a 64-bit integer, so the carry cannot
// go through a built-in number type.
TEST(SlabNumberPattern, TheDigitsBeforeTheFirstPlusCountUp) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* next;
    };
    for (const Case c : {Case{L"B1+#", L"B2+#"}, Case{L"B9+#", L"B10+#"}, Case{L"B09+", L"B10+"},
                         Case{L"B+#", L"B1+#"}, Case{L"+1", L"+1"}, Case{L"B1", L"B1"}, Case{L"12+", L"13+"},
                         Case{L"B99999999999999999999+", L"B100000000000000000000+"}, Case{L"", L""}}) {
        EXPECT_EQ(NextSlabNumberPattern(c.pattern), c.next) << c.pattern;
    }
}

// A pattern that does not count up leaves the settings and the panel's box alone, so that a
// text typed into the box meanwhile stays.
TEST(SlabNumberPattern, OnlyAPatternThatCountsUpIsStoredAndShown) {
    // Static, so that the lambda can reach it without a capture; it keeps its contents between
    // runs, hence the clear.
    static std::vector<std::wstring> shown;
    shown.clear();
    SetSlabNumberShown([](const std::wstring& pattern) { shown.push_back(pattern); });
    struct Case {
        const wchar_t* pattern;
        const wchar_t* stored; // what numberPattern holds afterwards
    } cases[] = {{L"B1+#", L"B2+#"}, {L"B1", L"typed"}, {L"+1", L"typed"}};
    for (const Case& c : cases) {
        // Set again for each case, as the first one overwrites it with "B2+#" and the later ones
        // must find "typed" untouched.
        ModuleSlabLayoutSettings().numberPattern = L"typed";
        shown.clear();
        AdvanceSlabNumber(c.pattern);
        EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, c.stored) << c.pattern;
        EXPECT_EQ(shown.size(), std::wstring(c.stored) == L"typed" ? 0u : 1u) << c.pattern;
    }
    // The callback and the settings are module-wide and would otherwise carry over into the tests
    // that run next.
    SetSlabNumberShown(nullptr);
    ModuleSlabLayoutSettings() = SlabLayoutSettings();
}

// Drops the bulges, so that outlines compare by position alone; the order and the starting vertex
// still count.
std::vector<sys::Point2d> Points(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : outline) points.push_back(v.point);
    return points;
}

TEST(SlabOutlineJig, TwoCornersGiveARectangleFromTheirOrder) {
    struct Case {
        sys::Point2d a, b;
        std::vector<sys::Point2d> outline;
    };
    // The outline starts at the corner with the smaller x, whichever was clicked first, and goes
    // along X before Y. So (0, 0) to (3000, 2000) runs counter-clockwise, and (0, 2000) to (3000,
    // 0) clockwise. A side of 8 or 5 is too short and gives an empty outline.
    const Case cases[] = {
        {{0, 0}, {3000, 2000}, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}},
        {{3000, 2000}, {0, 0}, {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}},
        {{0, 2000}, {3000, 0}, {{0, 2000}, {3000, 2000}, {3000, 0}, {0, 0}}},
        {{0, 0}, {3000, 8}, {}},
        {{0, 0}, {5, 2000}, {}},
    };
    for (const Case& c : cases) {
        BanDrawJig jig(sys::PolyVertex(c.a), kJigPolygon);
        jig.AddPoint(sys::PolyVertex(c.b));
        std::vector<sys::PolyVertex> out;
        // The end point repeats the corner added just before, and the rectangle still has four
        // vertices.
        jig.Finish(c.b, out);
        EXPECT_EQ(Points(out), c.outline) << c.b.x << "," << c.b.y;
    }
    // A circle comes back as one vertex instead of a ring of corners, with 300 in its bulge field.
    BanDrawJig circle(sys::PolyVertex(600, 0), kJigCircle);
    std::vector<sys::PolyVertex> out;
    circle.Finish({100, 200}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].bulge, 300.0f);
}

class SlabDrawing : public ::testing::Test {
protected:
    // The settings outlive a test, so they return to their defaults on both sides of it; the host
    // is new for each test.
    void SetUp() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    void TearDown() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    // Slabs come in the order of the floor's entity list, which the tests rely on to tell the
    // first made from the last. The database keeps ownership of them.
    std::vector<Gravik*> Slabs() {
        std::vector<Gravik*> slabs;
        for (std::uint64_t id : host.Floor().entities)
            if (auto* slab = dynamic_cast<Gravik*>(host.database.GetObject(id))) slabs.push_back(slab);
        return slabs;
    }
    SlabHost host;
};

TEST_F(SlabDrawing, ClicksAndARightClickMakeOneSlabPerTransaction) {
    ModuleSlabLayoutSettings().thickness = 120;
    ModuleSlabLayoutSettings().elevation = -30;
    // Upper left to lower right, the corner order for which the jig returns a clockwise rectangle.
    host.editor.Pick(0, 2000);
    host.editor.Pick(3000, 0);
    host.editor.End();
    host.editor.Pick(5000, 0);
    host.editor.Pick(6000, 0);
    host.editor.Pick(6000, 1000);
    host.editor.End();
    host.editor.Pick(7000, 0);
    host.editor.End(); // one point: no outline, the command ends
    DrawSlabs();
    const std::vector<Gravik*> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 2u);
    // One commit for each finished outline; the single click at (7000, 0) opens none that gets
    // committed.
    EXPECT_EQ(host.database.commits, 2);
    EXPECT_EQ(Points(slabs[0]->Outline()),
              (std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}))
        << "the clockwise rectangle stored counter-clockwise, from its last vertex";
    // The plus only marks where to count and is left out of the slab's number: "B1+#" gives "B1#"
    // and the pattern moves on to "B2+#".
    EXPECT_EQ(slabs[0]->Number(), L"B1#");
    EXPECT_EQ(slabs[0]->Thickness(), 120);
    EXPECT_EQ(slabs[0]->TopOffset(), -30);
    EXPECT_EQ(slabs[1]->Number(), L"B2#");
    EXPECT_EQ(slabs[1]->Outline().size(), 3u);
    // Two slabs advance the pattern twice; the abandoned third outline uses up no number.
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"B3+#");
    EXPECT_EQ(host.editor.prompts[0], L"指定起始点");
    EXPECT_EQ(host.editor.prompts[1], L"指定下一点");
    // The second prompt has a first corner to draw from, so the jig is running by then.
    EXPECT_TRUE(host.editor.withJig[1]);
    EXPECT_EQ(host.app.prompts[0], L"左键点击指定端点，右键结束");
}

// Only picks are corners: a text typed at "指定起始点", coordinates too, makes no slab, and one
// typed at "指定下一点" ends the outline as a right click does, the slab made of the corners
// picked so far; nothing is said.
TEST_F(SlabDrawing, ATypedTextIsNoCornerAndEndsTheOutline) {
    host.editor.Type(L"0,0");
    DrawSlabs();
    EXPECT_TRUE(Slabs().empty());
    // Drops any answers left from the first run, so that the second starts with its own picks.
    host.editor.script.clear();
    host.editor.Pick(0, 0);
    host.editor.Pick(3000, 0);
    host.editor.Pick(3000, 2000);
    host.editor.Type(L"0,2000");
    // The typed text has already closed the outline; this answers the prompt for the next slab's
    // first point and ends the command.
    host.editor.End();
    DrawSlabs();
    const std::vector<Gravik*> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 1u);
    EXPECT_EQ(Points(slabs[0]->Outline()), (std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}}));
    for (const std::wstring& said : host.app.prompts) EXPECT_EQ(said.find(L"不是坐标"), std::wstring::npos) << said;
}

TEST_F(SlabDrawing, CancellingTheFirstPointLeavesTheWorkList) {
    std::vector<sys::PolyVertex> work = {sys::PolyVertex(1, 1)};
    // No answer is scripted, so the first prompt counts as cancelled. The outline comes back empty
    // and the vertex already in the list is kept.
    EXPECT_TRUE(DrawSlabOutline(work, true).empty());
    EXPECT_EQ(work.size(), 1u);
    DrawSlabs();
    EXPECT_TRUE(Slabs().empty());
    EXPECT_EQ(host.database.commits, 0);
}

TEST_F(SlabDrawing, ARecognisedLabelInsideTheBoxGivesTheThickness) {
    SlabLayoutSettings& s = ModuleSlabLayoutSettings();
    // The label outside the outline's box stands first, so taking the first label without testing
    // its position would give 150. The one at (100, 100) lies in the box from (0, 0) to (1000,
    // 1000).
    s.thicknessLabels = {{{5000, 5000}, 150}, {{100, 100}, 120}};
    std::vector<sys::PolyVertex> outline = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0),
                                            sys::PolyVertex(1000, 1000)};
    CreateSlab(outline, false);
    // With recognition off the labels are ignored and the thickness is the settings' default, 100.
    EXPECT_EQ(Slabs().back()->Thickness(), 100) << "recognition off";
    s.recogniseThickness = true;
    CreateSlab(outline, false);
    // The same outline makes a second slab, and back() is the newer one.
    EXPECT_EQ(Slabs().back()->Thickness(), 120);
}

} // namespace
} // namespace gravik
