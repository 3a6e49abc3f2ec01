// Placement from drawn support lines: the main run of a drawn bar, the range across a set of
// lines, how picked lines sort into one or two directions (and both faces of one support), and
// the command placing one or two groups in one transaction.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/commands/support_line_placement.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/bar_range_across_lines.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace gravik {
namespace {

using testing::SlabHost;

// Built on the heap and returned as the base type so it can be moved into the list of picked
// entities. The order of the two points is the drawn direction, which one sorting case below turns
// round on purpose.
std::unique_ptr<sys::CadEntity> Line(double x0, double y0, double x1, double y1) {
    return std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

// Each text stands at the same point, (3000, 2000), so a test varies only its content and its
// rotation, which is in radians.
std::unique_ptr<sys::CadEntity> Text(const wchar_t* text, double rotation) {
    return std::make_unique<sys::CadText>(text, -1, sys::Point2d(3000, 2000), 300, rotation, 1, 0);
}

TEST(BarMainRun, BentOffEndsAreLeftOut) {
    // Expected indices into points and the lengths of the pieces left out. In the first case the
    // run goes from index 1 to index 3: the 150 and 120 pieces at the ends are dropped, while the
    // vertex at x 3000 stays inside the run because the bar goes straight on through it. A bar
    // without bent ends keeps all its points and reports 0 for both lengths.
    const struct {
        std::vector<sys::Point2d> points;
        int start, end, firstLength, lastLength;
    } cases[] = {
        {{{0, 150}, {0, 0}, {3000, 0}, {6000, 0}, {6000, 120}}, 1, 3, 150, 120},
        {{{0, 0}, {3000, 0}}, 0, 1, 0, 0},
        {{{0, 150}, {0, 0}, {3000, 0}}, 1, 2, 150, 0}, // the short piece first
        {{{0, 0}, {3000, 0}, {3000, 150}}, 0, 1, 0, 150},
    };
    for (const auto& c : cases) {
        sys::Point2d s, e;
        const BarMainRunResult r = BarMainRun(c.points, s, e);
        EXPECT_EQ(r.start, c.start) << c.points.size();
        EXPECT_EQ(r.end, c.end) << c.points.size();
        EXPECT_EQ(r.firstLength, c.firstLength) << c.points.size();
        EXPECT_EQ(r.lastLength, c.lastLength) << c.points.size();
        // This holds only because the main run of each case is drawn left to right. For a run
        // drawn the other way, s and e are exchanged and no longer match the indices.
        EXPECT_EQ(s, c.points[c.start]);
        EXPECT_EQ(e, c.points[c.end]);
    }
    // The ends are ordered, the indices are not swapped with them.
    sys::Point2d s, e;
    const BarMainRunResult r = BarMainRun({{3000, 0}, {0, 0}}, s, e);
    EXPECT_EQ(r.start, 0);
    // Here s is point 1 and e is point 0, although r.start is 0. A caller must therefore not take
    // points[r.start] to be s.
    EXPECT_EQ(s, sys::Point2d(0, 0));
    EXPECT_EQ(e, sys::Point2d(3000, 0));
}

TEST(BarRangeAcrossLines, BothFacesOfTwoBeamsGiveTheInnerRangeAndTheWidths) {
    // The faces of two 200 beams along Y at x 0-200 and 6000-6250, picked in any order.
    const std::vector<sys::Line2d> lines{sys::Line2d::Through({6000, 0}, {6000, 5000}),
                                         sys::Line2d::Through({0, 0}, {0, 5000}),
                                         sys::Line2d::Through({6250, 0}, {6250, 5000}),
                                         sys::Line2d::Through({200, 0}, {200, 5000})};
    double w1 = -1, w2 = -1;
    // The two points set the spread along Y, 1000 to 3000, and also lie between the supports: the
    // nearest line on each side of x 3000 bounds the range, giving 200 and 6000. The line behind
    // it is the far face and gives the width, 200 - 0 = 200 on the left and 6250 - 6000 = 250 on
    // the right. The corners come as left and right at the first point, then left and right at the
    // second.
    const auto corners = BarRangeAcrossLines(lines, {3000, 1000}, {3000, 3000}, w1, w2);
    EXPECT_EQ(corners[0], sys::Point2d(200, 1000));
    EXPECT_EQ(corners[1], sys::Point2d(6000, 1000));
    EXPECT_EQ(corners[2], sys::Point2d(200, 3000));
    EXPECT_EQ(corners[3], sys::Point2d(6000, 3000));
    EXPECT_DOUBLE_EQ(w1, 200);
    EXPECT_DOUBLE_EQ(w2, 250);
    // Single lines: no widths.
    const auto single = BarRangeAcrossLines({lines[1], lines[0]}, {3000, 1000}, {3000, 3000}, w1, w2);
    EXPECT_EQ(single[0], sys::Point2d(0, 1000));
    EXPECT_EQ(single[1], sys::Point2d(6000, 1000));
    // Both variables still hold 200 and 250 from the call before, so the zeros show that the
    // widths are written even where a side has no second line.
    EXPECT_DOUBLE_EQ(w1, 0);
    EXPECT_DOUBLE_EQ(w2, 0);
}

// The choices and the page data are module-wide, so a value set in one test would otherwise reach
// the next. They are reset before a test, in case another fixture left something behind, and again
// after it.
class SupportLines : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }
    void TearDown() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }
    // Collects the groups of one class from the floor, in the order of the floor's entity list.
    // The cast relies on the class name check before it, so className must name a class derived
    // from ZSteel. The pointers stay owned by the database and must not outlive host.
    std::vector<ZSteel*> Groups(const char* className) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities)
            if (sys::HandledObject* o = host.database.GetObject(id); o != nullptr && o->IsKindOfName(className))
                groups.push_back(static_cast<ZSteel*>(o));
        return groups;
    }
    SlabHost host;
};

TEST_F(SupportLines, PickedLinesSortIntoOneOrTwoDirections) {
    // The sizes tell the modes apart. Two lines each way, 6000 and 4000 apart, are two directions
    // with 2 lines in each list. With the pairs only 200 apart they count as the faces of one beam
    // each way, and all 4 go into the first list. One line across two also ends in the first list,
    // 1 + 2 = 3, with the second left empty.
    const struct {
        const char* name;
        std::vector<std::array<double, 4>> lines;
        int mode;
        std::size_t first, second;
    } cases[] = {
        {"two parallel", {{0, 0, 0, 4000}, {6000, 0, 6000, 4000}}, kOneWay, 2, 0},
        {"two each way, far apart",
         {{0, -500, 0, 4500}, {-500, 0, 6500, 0}, {6000, -500, 6000, 4500}, {-500, 4000, 6500, 4000}},
         kTwoWay, 2, 2},
        {"both faces of one beam each way",
         {{0, 0, 0, 4000}, {200, 0, 200, 4000}, {0, 0, 6000, 0}, {0, 200, 6000, 200}}, kBothFaces, 4, 0},
        {"one line across two", {{0, 0, 0, 4000}, {0, 0, 6000, 0}, {0, 4000, 6000, 4000}}, kBothFaces, 3, 0},
        {"a line backwards still runs the same way",
         {{0, 0, 0, 4000}, {6000, 4000, 6000, 0}}, kOneWay, 2, 0},
        {"a single line", {{0, 0, 0, 4000}}, kNoSupportLines, 1, 0},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<sys::CadEntity>> items;
        for (const auto& l : c.lines) items.push_back(Line(l[0], l[1], l[2], l[3]));
        // One queued pick answers one call of PickSupportLines, so each case must queue exactly
        // one before it calls.
        host.editor.drawingPicks.push_back(std::move(items));
        std::vector<PickedText> texts;
        std::vector<sys::Line2d> first, second;
        EXPECT_EQ(PickSupportLines(host.document, texts, first, second), c.mode) << c.name;
        // Without a usable direction the lists are not checked; a caller has to look at the mode
        // before it reads them.
        if (c.mode == kNoSupportLines) continue;
        EXPECT_EQ(first.size(), c.first) << c.name;
        EXPECT_EQ(second.size(), c.second) << c.name;
    }
    std::vector<PickedText> texts;
    std::vector<sys::Line2d> first, second;
    // No pick is queued any more, which stands for the user cancelling. The result is the same as
    // for a single line, so the caller cannot tell the two apart by the mode.
    EXPECT_EQ(PickSupportLines(host.document, texts, first, second), kNoSupportLines) << "cancelled";
    EXPECT_EQ(host.editor.prompts.back(), L"选取板支座线和配筋");
}

TEST_F(SupportLines, APickedTextSetsTheNotationOfItsDirection) {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    items.push_back(Line(0, 0, 0, 4000));
    // Turned by a quarter turn, the text reads along Y and so belongs to that direction. It is
    // written with a dash, and the expectation below shows it stored in the @ form. It lies
    // between the two lines in the pick, so the sorting has to pass over it and still find one
    // direction.
    items.push_back(Text(L"C10-150", 1.5707963267948966));
    items.push_back(Line(6000, 0, 6000, 4000));
    host.editor.drawingPicks.push_back(std::move(items));
    std::vector<PickedText> texts;
    std::vector<sys::Line2d> first, second;
    EXPECT_EQ(PickSupportLines(host.document, texts, first, second), kOneWay);
    ASSERT_EQ(texts.size(), 1u);
    // As the panel's boxes write them: X falls back on the bottom-bar box.
    EXPECT_EQ(ModuleSlabRebarChoices().yNotation, NotationBoxText(L"C10@150"));
    EXPECT_EQ(ModuleSlabRebarChoices().xNotation, NotationBoxText(L"C8@200"));
    // Parsing the stored text again shows that it is still a valid notation and not just the right
    // characters for the box.
    EXPECT_EQ(sys::RebarAltSpacingSpec::FromText(ModuleSlabRebarChoices().yNotation.c_str()).Spacing(), 150);
}

TEST_F(SupportLines, TwoParallelLinesAndAPickedRangeGiveOneGroupPulledBackByTheCover) {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    items.push_back(Line(0, 0, 0, 4000));
    items.push_back(Line(6000, 0, 6000, 4000));
    host.editor.drawingPicks.push_back(std::move(items));
    // These two points are the range across the bars. Two lines in one direction bound only the
    // ends of the bars, so the spread has to be picked.
    host.editor.Pick(3000, 3000);
    host.editor.Pick(3000, 1000); // backwards: ordered
    ModuleSlabRebarChoices().xNotation = L"C10@150";
    SupportLinePlacement();
    const std::vector<ZSteel*> groups = Groups("ZDJSteel");
    ASSERT_EQ(groups.size(), 1u);
    const ZSteel& g = *groups[0];
    // In these tests kind 1 goes with ZDJSteel, the bottom bars, and kind 2 with ZMJSteel, the top
    // bars.
    EXPECT_EQ(g.kind, 1);
    EXPECT_EQ(g.spacing, 150) << "bars along X take the X notation";
    // No width at either end: both ends come back inside by the bottom cover (15).
    EXPECT_NEAR(std::min(g.firstStart.x, g.firstEnd.x), 15, 1e-6);
    // 6000 - 15 = 5985. The minimum and maximum are taken because the test does not fix which end
    // of the bar is the start.
    EXPECT_NEAR(std::max(g.firstStart.x, g.firstEnd.x), 5985, 1e-6);
    // firstStart to firstEnd is the first bar itself, while firstStart to lastStart is the spread
    // from the first bar to the last. The cover shortens only the bars; the spread keeps the
    // picked 1000 and 3000.
    EXPECT_NEAR(std::min(g.firstStart.y, g.lastStart.y), 1000, 1e-6);
    EXPECT_NEAR(std::max(g.firstStart.y, g.lastStart.y), 3000, 1e-6);
    EXPECT_EQ(host.database.commits, 1);
}

TEST_F(SupportLines, TwoLinesEachWayGiveTwoGroupsTheSecondAlongTheFirstGroupsFirstBar) {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    items.push_back(Line(0, -500, 0, 4500));
    items.push_back(Line(-500, 0, 6500, 0));
    items.push_back(Line(6000, -500, 6000, 4500));
    items.push_back(Line(-500, 4000, 6500, 4000));
    // No range is picked here. With two lines each way, the lines of one direction bound the bars
    // and those of the other give the spread.
    host.editor.drawingPicks.push_back(std::move(items));
    ModuleSlabRebarChoices().xNotation = L"C10@150";
    ModuleSlabRebarChoices().yNotation = L"C8@100";
    // Switches the result from ZDJSteel to ZMJSteel, so the class name asked for below has to
    // change with it.
    ModuleSlabRebarPageData().TopBars = true;
    SupportLinePlacement();
    const std::vector<ZSteel*> groups = Groups("ZMJSteel");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(host.database.commits, 1);
    // The order of the two groups is left open: they are told apart by the spacings 150 and 100,
    // which is why the two notations must differ.
    const ZSteel* alongX = groups[0]->spacing == 150 ? groups[0] : groups[1];
    const ZSteel* alongY = alongX == groups[0] ? groups[1] : groups[0];
    EXPECT_EQ(alongX->kind, 2);
    EXPECT_EQ(alongY->spacing, 100);
    // Top bars over no support width: the setting 端支座扣减 does not apply, the cover does.
    EXPECT_NEAR(alongX->firstStart.y, alongX->firstEnd.y, 1e-6) << "bars along X";
    EXPECT_NEAR(std::min(alongX->firstStart.x, alongX->firstEnd.x), 15, 1e-6);
    EXPECT_NEAR(std::max(alongX->firstStart.x, alongX->firstEnd.x), 5985, 1e-6);
    EXPECT_NEAR(std::max(alongX->firstStart.y, alongX->lastStart.y), 4000, 1e-6);
    EXPECT_NEAR(alongY->firstStart.x, alongY->firstEnd.x, 1e-6) << "bars along Y";
    EXPECT_NEAR(std::min(alongY->firstStart.y, alongY->firstEnd.y), 15, 1e-6);
    // 4000 - 15 = 3985 at the ends of the bars, while the spread below keeps the full 0 to 6000
    // between the other two lines.
    EXPECT_NEAR(std::max(alongY->firstStart.y, alongY->firstEnd.y), 3985, 1e-6);
    EXPECT_NEAR(std::min(alongY->firstStart.x, alongY->lastStart.x), 0, 1e-6);
    EXPECT_NEAR(std::max(alongY->firstStart.x, alongY->lastStart.x), 6000, 1e-6);
}

TEST_F(SupportLines, WithTheOpeningsOptionTheGroupsAreScannedAroundAnOpeningInTheRange) {
    const sys::Point2d points[4] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    auto slab = std::make_unique<Gravik>(points, 4, false);
    slab->SetNumber(L"B2");
    slab->SetThickness(120);
    slab->Openings().push_back({sys::PolyVertex(2500, 1500), sys::PolyVertex(3500, 1500),
                                sys::PolyVertex(3500, 2500), sys::PolyVertex(2500, 2500)});
    // An opening outside the range is not looked at.
    slab->Openings().push_back({sys::PolyVertex(2500, 3700), sys::PolyVertex(3500, 3700),
                                sys::PolyVertex(3500, 3900), sys::PolyVertex(2500, 3900)});
    // The slab has to be on the floor before the command runs, since its openings, number and
    // thickness are read from there. The pointer is given up here, so the slab must be complete by
    // now.
    host.database.Put(std::move(slab), SlabHost::kFloor);
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    items.push_back(Line(0, 0, 0, 4000));
    items.push_back(Line(6000, 0, 6000, 4000));
    host.editor.drawingPicks.push_back(std::move(items));
    host.editor.Pick(3000, 500);
    host.editor.Pick(3000, 3500);
    ModuleSlabRebarChoices().xNotation = L"C10@150";
    ModuleSlabRebarPageData().Openings = true;

    // The same range the lines and the two picks give, 0 to 6000 by 500 to 3500, with the corners
    // in the order BarRangeAcrossLines returns them. The first opening, y 1500 to 2500, lies
    // inside it; the second starts at y 3700, above the upper edge.
    BarRange range{{0, 500}, {6000, 500}, {0, 3500}, {6000, 3500}};
    std::vector<OpeningRing> openings;
    EXPECT_NE(CollectOpeningsInRange(range, openings), nullptr);
    EXPECT_EQ(openings.size(), 1u);

    SupportLinePlacement();
    const std::vector<ZSteel*> groups = Groups("ZDJSteel");
    // The count is only a lower bound, as the scan may divide the range further; the exact check
    // is the one on the groups beside the opening.
    ASSERT_GE(groups.size(), 3u) << "below, beside and above the opening";
    EXPECT_EQ(host.database.commits, 1);
    int beside = 0;
    for (const ZSteel* g : groups) {
        EXPECT_EQ(g->number, L"B2");
        EXPECT_EQ(g->leftThickness, 120);
        const double low = std::min(g->firstStart.y, g->lastStart.y);
        const double high = std::max(g->firstStart.y, g->lastStart.y);
        const double from = std::min(g->firstStart.x, g->firstEnd.x);
        const double to = std::max(g->firstStart.x, g->firstEnd.x);
        // Only groups whose whole spread lies within the opening's height, 1500 to 2500, are held
        // to the clearance. The bars below and above may run through at full length.
        if (low >= 1500 && high <= 2500) {
            ++beside;
            EXPECT_FALSE(from < 3000 && to > 3000) << "a bar through the opening at y " << low;
            // Stricter than the check before it, which only catches a bar over the middle of the
            // opening: a bar must end by x 2500 or start from x 3500.
            EXPECT_TRUE(to <= 2500 || from >= 3500) << from << ".." << to;
        }
    }
    EXPECT_EQ(beside, 2) << "one group each side of the opening";
}

} // namespace
} // namespace gravik
