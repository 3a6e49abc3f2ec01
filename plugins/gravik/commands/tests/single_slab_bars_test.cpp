// 单选布置 on one slab: a rectangle's one group per direction, its notations by direction, a second
// placement replacing the first, groups of another layer or class kept, one transaction per pick,
// and the removal's 921 mm boundary for top bars.
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/bar_group_creation.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace gravik {
namespace {

using testing::SlabHost;

// Placement reads its notations and options from two module-wide settings objects that outlive any
// one test, so both are reset before and after each test; a value left behind would change the
// groups another test counts. The host, with its database and queued picks, is new for each test.
// A test sets the choices, puts a slab on the floor, queues picks, runs SinglePickPlacement and
// then reads the groups back from the floor.
class SingleSlabBars : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }
    void TearDown() override {
        ModuleSlabRebarChoices() = SlabRebarChoices{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }

    // A w × h rectangle with its lower left corner at the origin, listed anticlockwise. The
    // database takes ownership, so callers keep only the id. The optional opening is a 600 square
    // from (1000, 1000) to (1600, 1600), so the slab has to be larger than 1600 both ways to
    // contain it.
    std::uint64_t Slab(double w, double h, bool opening = false) {
        const sys::Point2d points[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        auto slab = std::make_unique<Gravik>(points, 4, false);
        slab->SetNumber(L"B1#");
        slab->SetThickness(120);
        if (opening)
            slab->Openings().push_back({sys::PolyVertex(1000, 1000), sys::PolyVertex(1600, 1000),
                                        sys::PolyVertex(1600, 1600), sys::PolyVertex(1000, 1600)});
        return host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    // Walks the ids on the floor and keeps the objects that answer to the class name. An id can
    // outlast its object, hence the null test. The cast is unchecked, so className must name a
    // ZSteel class. The pointers still belong to the database: collect them after the last
    // placement, since a further one may erase what they point at.
    std::vector<ZSteel*> Groups(const char* className) {
        std::vector<ZSteel*> groups;
        for (std::uint64_t id : host.Floor().entities) {
            sys::HandledObject* o = host.database.GetObject(id);
            if (o != nullptr && o->IsKindOfName(className)) groups.push_back(static_cast<ZSteel*>(o));
        }
        return groups;
    }
    // Queues one answer to the slab prompt: the slab's id and the point where it was hit. Nothing
    // runs until SinglePickPlacement, which works through the queued picks in order.
    void Pick(std::uint64_t slab, double x, double y) { host.editor.entityPicks.push_back({sys::Point3d(x, y, 0), slab}); }

    SlabHost host;
};

// The two directions get different spacings, 200 and 150, so that swapped notations would show.
// Both groups must come from a single begun and committed transaction.
TEST_F(SingleSlabBars, ARectangleGetsOneGroupPerDirectionInOneTransaction) {
    ModuleSlabRebarChoices().xNotation = L"C8@200";
    ModuleSlabRebarChoices().yNotation = L"C10@150";
    const std::uint64_t slab = Slab(3000, 4000);
    Pick(slab, 1500, 200);
    SinglePickPlacement();
    const std::vector<ZSteel*> groups = Groups("ZDJSteel");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(host.database.begun, 1);
    EXPECT_EQ(host.database.commits, 1);
    EXPECT_EQ(host.editor.prompts.back(), L"指定板内一点, 确定布筋方向");
    for (ZSteel* g : groups) {
        EXPECT_EQ(g->kind, 1);
        EXPECT_EQ(g->number, L"B1#");
        EXPECT_EQ(g->leftThickness, 120);
        // Bars along X take the X notation, bars along Y the Y one.
        const sys::Point2d d = g->barEnd - g->barStart;
        EXPECT_EQ(g->spacing, std::fabs(d.x) > std::fabs(d.y) ? 200 : 150) << d.x << "," << d.y;
    }
    EXPECT_TRUE(Groups("ZMJSteel").empty());
}

TEST_F(SingleSlabBars, GroupsTakeTheSlabsTopOffsetAndLoweredFlagAndLayTheirJoints) {
    ModuleSlabRebarChoices().xNotation = L"C8@200";
    ModuleSlabRebarChoices().yNotation = L"C8@200";
    const sys::Point2d points[4] = {{0, 0}, {30000, 0}, {30000, 4000}, {0, 4000}};
    // Built here and not by Slab(), which passes false as the last argument and sets no top
    // offset. With true and −50 the values differ from the 0 and false that groups have without a
    // slab, so the checks below prove that they were taken over.
    auto lowered = std::make_unique<Gravik>(points, 4, true);
    lowered->SetThickness(120);
    lowered->SetTopOffset(-50);
    const std::uint64_t slab = host.database.Put(std::move(lowered), SlabHost::kFloor);
    Pick(slab, 15000, 200);
    SinglePickPlacement();
    const std::vector<ZSteel*> groups = Groups("ZDJSteel");
    ASSERT_EQ(groups.size(), 2u);
    for (ZSteel* g : groups) {
        EXPECT_EQ(g->topOffset, -50);
        EXPECT_TRUE(g->lowered);
        // Bars 30 m long cannot be one stock length: their joints are laid at creation; the
        // 4 m bars need none.
        const bool alongX = std::fabs((g->barEnd - g->barStart).x) > 10000;
        EXPECT_EQ(g->segments1.empty(), !alongX) << g->segments1.size();
    }
}

// Calls CreateBarGroups directly, with a null slab, which the pick command cannot do. The caller
// begins and commits the transaction around it. The number, the top offset and the lowered flag
// have no slab to come from and must keep their empty values.
TEST(BarGroupCreation, WithoutASlabTheGroupsHaveNoTopOffsetOrLoweredFlag) {
    SlabHost host;
    sys::BlockTable* floor = &host.Floor();
    sys::Transaction* t = host.database.BeginTransaction();
    CreateBarGroups(floor, t, 1, nullptr, L"C8@200", {BarRange{{0, 0}, {3000, 0}, {0, 0}, {0, 2000}}}, false);
    t->Commit();
    ASSERT_EQ(host.Floor().entities.size(), 1u);
    const auto* g = static_cast<const ZSteel*>(host.database.GetObject(host.Floor().entities[0]));
    EXPECT_EQ(g->topOffset, 0);
    EXPECT_FALSE(g->lowered);
    EXPECT_EQ(g->number, L"");
}

TEST_F(SingleSlabBars, TopBarsAndAnOpeningGiveScannedTopGroups) {
    ModuleSlabRebarPageData().TopBars = true;
    const std::uint64_t slab = Slab(3000, 4000, true);
    Pick(slab, 1500, 200);
    SinglePickPlacement();
    const std::vector<ZSteel*> groups = Groups("ZMJSteel");
    // The same rectangle without an opening gives exactly two groups, one per direction, so more
    // than two shows that the bars were laid out around the opening.
    ASSERT_GT(groups.size(), 2u) << "the opening splits the ranges";
    for (ZSteel* g : groups) EXPECT_EQ(g->kind, 2) << "kind 12 is stored as 2 with explicit corners";
    EXPECT_TRUE(Groups("ZDJSteel").empty());
}

// Both picks are queued before the one call and hit the same slab at different points. The second
// placement has to remove the two groups of the first, or four would be left.
TEST_F(SingleSlabBars, PlacingTwiceLeavesOneSet) {
    const std::uint64_t slab = Slab(3000, 4000);
    Pick(slab, 1500, 200);
    Pick(slab, 200, 2000);
    SinglePickPlacement();
    EXPECT_EQ(Groups("ZDJSteel").size(), 2u);
    EXPECT_EQ(host.database.commits, 2) << "one transaction per picked slab";
}

TEST_F(SingleSlabBars, GroupsOfAnotherLayerOrClassOrOutsideStay) {
    // This group and the ZMJSteel one below have their middle at (1500, 1000), well inside the
    // slab. Position alone would have them removed: only the layer saves the first and only the
    // class the second.
    auto other = std::make_unique<ZDJSteel>(1, L"C8@200", sys::Point2d(0, 1000), sys::Point2d(3000, 1000),
                                            sys::Point2d(0, 0), sys::Point2d(0, 4000), 0.3f);
    other->SetLayer(5);
    host.database.Put(std::move(other), SlabHost::kFloor);
    host.database.Put(std::make_unique<ZMJSteel>(1, L"C8@200", sys::Point2d(0, 1000), sys::Point2d(3000, 1000),
                                                 sys::Point2d(0, 0), sys::Point2d(0, 4000), 0.7f),
                      SlabHost::kFloor);
    // Right class, but its middle is at x 6500 while the slab ends at x 3000, so it stays because
    // of where it lies.
    host.database.Put(std::make_unique<ZDJSteel>(1, L"C8@200", sys::Point2d(5000, 1000), sys::Point2d(8000, 1000),
                                                 sys::Point2d(5000, 0), sys::Point2d(5000, 4000), 0.3f),
                      SlabHost::kFloor);
    const std::uint64_t slab = Slab(3000, 4000);
    Pick(slab, 1500, 200);
    SinglePickPlacement();
    EXPECT_EQ(Groups("ZDJSteel").size(), 4u) << "the two placed, the other layer's and the one outside";
    EXPECT_EQ(Groups("ZMJSteel").size(), 1u);
}

TEST_F(SingleSlabBars, LongTopBarsAreTestedByBothEndsPulledInOthersByTheirMiddle) {
    // A region 0..1000 square; each bar runs along X at y 300, its middle inside the region.
    const SupportOutline region = MakeSupportOutline(
        {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000), sys::PolyVertex(0, 1000)},
        SupportKind::kSlab);
    // The start and length are chosen to tell the two tests apart. Row 1: the middle is −460.3 +
    // 460.5 = 0.2, inside, but the start pulled in is −0.3, outside. Row 2: the middle is 100,
    // inside, but the start pulled in is −440, so the bar stays. Row 3: the ends pulled in are 160
    // and 640. Row 4 has the numbers of row 2 and is erased because of its class.
    struct Case {
        const char* className;
        double start, length;
        bool erased;
    } cases[] = {
        {"ZMJSteel", -460.3, 921, true}, // by its middle (x 0.2); its start pulled in would lie outside
        {"ZMJSteel", -900, 2000, false}, // its start pulled in 460 is still outside
        {"ZMJSteel", -300, 1400, true},  // both ends pulled in lie inside
        {"ZDJSteel", -900, 2000, true},  // bottom bars go by their middle at any length
    };
    for (const Case& c : cases) {
        // A host for each case, so that a bar kept by one row is not on the floor when the next
        // row is tested.
        SlabHost fresh;
        const sys::Point2d a(c.start, 300), b(c.start + c.length, 300);
        std::unique_ptr<ZSteel> bar;
        if (std::string(c.className) == "ZMJSteel")
            bar = std::make_unique<ZMJSteel>(11, L"C8@200", a, b, a + sys::Point2d(0, 400), b + sys::Point2d(0, 400), 0.7f);
        else
            bar = std::make_unique<ZDJSteel>(11, L"C8@200", a, b, a + sys::Point2d(0, 400), b + sys::Point2d(0, 400), 0.3f);
        // Read before the move below, which leaves bar null. Passing the bar's own layer makes
        // sure that the layer test never keeps it, and only the position decides.
        const int layer = bar->Layer();
        const std::uint64_t id = fresh.database.Put(std::move(bar), SlabHost::kFloor);
        RemoveBarGroupsInRegion(&fresh.Floor(), &fresh.database, &fresh.database, region, c.className, layer);
        EXPECT_EQ(fresh.database.GetObject(id) == nullptr, c.erased) << c.className << " " << c.length;
    }
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

// FitBarEndsToSupport changes two corners in place, those at one end of the bars, and its flag
// says which end: true for the start side (a, b), false for the end side (e, f). Outwards is −x at
// the start and +x at the end, so one startMove serves both. A move of 200 gives a.x = −200 and
// e.x = 6200; a move of −15 gives 15 and 5985.
TEST(FitBarEnds, EachSideMovesByWhatItsSupportTakes) {
    // The expected 15 and 200 hold for the default project settings, so these are restored first,
    // and again at the end for the tests that follow.
    ModuleSlabProjectSettings() = SlabProjectSettings{};
    const sys::Point2d along(1, 0);
    struct Case {
        double width;
        bool top;
        double startMove; // how far the start side moves outwards (−x)
    } cases[] = {
        {0, false, -15}, // no support: pulled back inside by the bottom cover
        {0, true, -15},
        {250, true, 200}, // top bars: the width less 端支座扣减
        {250, false, static_cast<double>(EvalSupportAnchorage(250, 8))},
    };
    for (const Case& c : cases) {
        sys::Point2d a(0, 0), b(0, 3000), e(6000, 0), f(6000, 3000);
        FitBarEndsToSupport(a, b, along, L"C8@200", c.width, true, c.top);
        FitBarEndsToSupport(e, f, along, L"C8@200", c.width, false, c.top);
        EXPECT_NEAR(a.x, -c.startMove, 1e-9) << c.width << " " << c.top;
        EXPECT_NEAR(b.x, -c.startMove, 1e-9);
        EXPECT_NEAR(e.x, 6000 + c.startMove, 1e-9) << c.width << " " << c.top;
        // The corners move only in the direction of the bars; their y stays as it was.
        EXPECT_NEAR(f.y, 3000, 1e-9);
    }
    ModuleSlabProjectSettings() = SlabProjectSettings{};
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

// With 拾取配筋 the drawn bar line and its text picked before the slab decide that direction's
// notation; the other one comes from the 底筋 box.
TEST_F(SingleSlabBars, APickedBarLineAndItsTextSetTheNotationOfTheirDirection) {
    ModuleSlabRebarPageData().PickNotation = true;
    // The notation for the direction that no picked line covers, here Y.
    ModuleSlabRebarPageData().Bottom = L"C8@200";
    const std::uint64_t slab = Slab(3000, 4000);
    std::vector<std::unique_ptr<sys::CadEntity>> drawn;
    const sys::PolyVertex line[2] = {sys::PolyVertex(200, 2000), sys::PolyVertex(2800, 2000)};
    // A line along X at y 2000 with its text 100 above it. The text is written with a small c and
    // must still be read, giving the X bars a spacing of 100.
    drawn.push_back(std::make_unique<sys::CadPolyline>(line, 2, false, 0.0f));
    drawn.push_back(std::make_unique<sys::CadText>(L"c10@100", -1, sys::Point2d(1500, 2100), 300, 0, 1, 0));
    // A plain line along Y with no text near it. It must not disturb the Y direction, which still
    // gets 200 from the box.
    drawn.push_back(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(0, 3000)));
    host.editor.drawingPicks.push_back(std::move(drawn));
    Pick(slab, 1500, 200);
    SinglePickPlacement();
    // Stops the test here if a prompt is missing, as the next two lines index the list. Their
    // order matters too: the drawn lines are asked for before the slab.
    ASSERT_GE(host.editor.prompts.size(), 2u);
    EXPECT_EQ(host.editor.prompts[0], L"选取钢筋线与配筋");
    EXPECT_EQ(host.editor.prompts[1], L"指定板内一点, 确定布筋方向");
    const std::vector<ZSteel*> groups = Groups("ZDJSteel");
    ASSERT_EQ(groups.size(), 2u);
    for (ZSteel* g : groups) {
        const sys::Point2d d = g->barEnd - g->barStart;
        EXPECT_EQ(g->spacing, std::fabs(d.x) > std::fabs(d.y) ? 100 : 200) << d.x << "," << d.y;
    }
}

} // namespace
} // namespace gravik
