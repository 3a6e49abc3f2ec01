// The foundation solid and the raft edge bars laid over it: pit-mouth bars without a solid,
// U-shaped edge bars and side bars along a step between slabs once a factory answers boxes.
#include "plugins/korvath/basemodel/raft_rebar_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/tests/box_factory.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {
namespace {

using testing::BoxFactory;


// First argument of the Set calls in these tests. The diameter follows, then a spacing for U-bars
// and pit bars or a count for side bars: 12, 200 is C12@200 and 14, 2 is two C14 bars.
constexpr int kGradeC = 3;

// Corners run counter-clockwise from (x0, 0), always over y 0 to 4000, so slabs given a common x
// share a full 4000 long border. The thickness is narrowed to 16 bits and must lie within 0 to
// 65535.
RaftParams Slab(double x0, double x1, int level, int thickness) {
    RaftParams slab;
    // The list takes its element type from the first corner alone, so that one has to stay a
    // spelled-out pair of doubles; the other braces are converted to it.
    for (const auto& [x, y] : {std::pair{x0, 0.0}, {x1, 0.0}, {x1, 4000.0}, {x0, 4000.0}}) {
        RaftVertex v;
        v.x = x;
        v.y = y;
        slab.outline.push_back(v);
    }
    slab.levelOffset = level;
    slab.thickness = static_cast<std::uint16_t>(thickness);
    return slab;
}

// Slab A (500 thick, top 0, U closure, C12@200 U-bars, two side bars) beside the lower slab B
// (800 thick, top -300, no bars), with a 1000 x 1000 pit in A; covers 40 all round.
ZrdBasicModelClass SteppedRaft() {
    ZrdBasicModelClass model;
    model.outline = {{0, 0}, {8000, 0}, {8000, 4000}, {0, 4000}};
    RaftParams a = Slab(0, 4000, 0, 500);
    a.slopeFlags = 0; // U-shaped edge closure
    a.uBars.Set(kGradeC, 12, 200);
    a.sideBars.Set(kGradeC, 14, 2);
    // A plain 200 fixes the leg length whatever the diameter, which is why the tests can expect
    // leg ends at 3960 - 200 = 3760.
    a.uEdgeHook = L"200";
    RaftParams b = Slab(4000, 8000, -300, 800);
    // Emptied so that slab B adds no bars along the step; the U-bar and side bar counts in the
    // tests then come from slab A alone.
    b.uBars = RebarSpecN{};
    b.sideBars = RebarSpecN{};
    model.slabs = {a, b};
    SumpPitParams pit;
    for (const auto& [x, y] : {std::pair{1000.0, 1000.0}, {2000.0, 1000.0}, {2000.0, 2000.0}, {1000.0, 2000.0}}) {
        SumpPitVertex v;
        v.x = x;
        v.y = y;
        pit.outline.push_back(v);
    }
    // Depth and mouth bars stay at the SumpPitParams defaults. The expected 1500 depth, the 200
    // between bar levels and the 160 that 10*d gives all rest on those defaults, so changing them
    // moves the numbers in several tests.
    model.pits = {pit};
    model.topCover = model.bottomCover = model.sideCover = 40;
    return model;
}

// The signed result of count_if is cast so that it compares with unsigned literals such as 36u
// without mixing signs.
std::size_t CountOf(const std::vector<RaftBarPath>& bars, int type) {
    return static_cast<std::size_t>(
        std::count_if(bars.begin(), bars.end(), [type](const RaftBarPath& b) { return b.type == type; }));
}

TEST(FoundationSolidBuilder, SlabsThenEachPitsOuterPitAndMouthAndThePitLevels) {
    // Declared before the model and the builder, so it is destroyed after them.
    testing::HostFixture host;
    const ZrdBasicModelClass model = SteppedRaft();
    const int covers[3] = {40, 40, 40};
    const FoundationSolidBuilder builder(model, covers);
    ASSERT_EQ(builder.items.size(), 4u);
    EXPECT_EQ(builder.slabCount, 2);
    // Items come in a fixed order, slabs first and then the outer pit and mouth of the pit, so the
    // indices 2 and 3 hold only while the model has exactly two slabs.
    EXPECT_EQ(builder.items[2]->kind, SolidItem::kOuterPit);
    EXPECT_EQ(builder.items[3]->kind, SolidItem::kPitMouth);
    const SolidItem& slab = *builder.items[0];
    const SolidItem& mouth = *builder.items[3];
    // The pit spans 1000 to 2000 in x and so lies in slab A, which spans 0 to 4000.
    EXPECT_EQ(mouth.parent, &slab);
    EXPECT_EQ(mouth.bottom, slab.TopLevel() - 1500);
    EXPECT_EQ(mouth.height, 1500);
    // The outer pit goes as far below the slab's underside as the mouth goes below its top. With
    // the slab 500 thick, the mouth ends at top - 1500 and the outer pit at top - 2000, which
    // leaves 500 of concrete under the pit floor.
    EXPECT_EQ(builder.items[2]->bottom, slab.bottom - 1500);
    // The step between the slabs is a joint that both hold.
    EXPECT_EQ(slab.joints.size(), 1u);
    EXPECT_EQ(builder.items[1]->joints.size(), 1u);
}

TEST(FoundationSolidBuilder, APitOutsideEverySlabIsDroppedAndPitsWithoutSlabsGiveNoSolid) {
    testing::HostFixture host;
    ZrdBasicModelClass model = SteppedRaft();
    // Moves the pit to x 21000 to 22000, clear of both slabs, which end at 8000.
    for (SumpPitVertex& v : model.pits[0].outline) v.x += 20000;
    // Only the two slabs remain, as a pit without a slab around it adds neither of its two items.
    // Null covers are accepted here.
    EXPECT_EQ(FoundationSolidBuilder(model, nullptr).items.size(), 2u);
    // The pit is still in the model, so this checks that a pit alone yields a null solid and
    // leaves no handle live in the factory.
    model.slabs.clear();
    BoxFactory factory;
    EXPECT_EQ(FoundationSolidBuilder(model, nullptr).Build(&factory, false), nullptr);
    EXPECT_TRUE(factory.live.empty());
}

TEST(FoundationSolidBuilder, CoversPullTheSlabAndTheClipInwards) {
    testing::HostFixture host;
    ZrdBasicModelClass model;
    model.outline = {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}};
    model.slabs = {Slab(0, 4000, 0, 500)};
    // The order is top, bottom, side. Three different values make a mix-up visible: the loft below
    // receives them negated as side -30, below -20, above -10.
    const int covers[3] = {10, 20, 30};
    const FoundationSolidBuilder builder(model, covers);
    BoxFactory factory;
    const int bottom = builder.items[0]->bottom;
    // The handle belongs to the caller. It is released before Build runs, so that the solid Build
    // returns is the only live entry when the box is read below.
    sys::SolidHandle slab = builder.items[0]->MakeSolid(factory, true);
    EXPECT_EQ(factory.lastLoft, (std::vector<double>{double(bottom), 500, -30, -20, -10}));
    factory.ReleaseSolid(slab);
    sys::SolidHandle solid = builder.Build(&factory, true);
    // The last loft is the clip, which starts 10 under the slab and is 510 high, so its top is
    // still bottom + 500. It has no side inset of its own; the 30 at the sides comes from the
    // slab's loft.
    EXPECT_EQ(factory.lastLoft, (std::vector<double>{double(bottom - 10), 510, 0, -20, -10}));
    // This has to stop the test on null, because the next step dereferences the first entry of the
    // live map.
    ASSERT_NE(solid, nullptr);
    const sys::Bound3d box = factory.live.begin()->second.front();
    EXPECT_DOUBLE_EQ(box.min.x, 30);
    EXPECT_DOUBLE_EQ(box.max.x, 3970);
    EXPECT_DOUBLE_EQ(box.min.z, bottom + 20);
    // Top cover 10 off a 500 thick slab: 500 - 10 = 490. The lower limit is the bottom cover 20,
    // and in x the side cover gives 0 + 30 and 4000 - 30.
    EXPECT_DOUBLE_EQ(box.max.z, bottom + 490);
    factory.ReleaseSolid(solid);
    EXPECT_TRUE(factory.live.empty()) << "every handle the builder made is released or returned";
}

TEST(SolidItem, ClipExtentsSortsOnlyWhenTwoStretchesWereFound) {
    testing::HostFixture host;
    ZrdBasicModelClass model = SteppedRaft();
    SolidItem item(&model.slabs[0], SolidItem::kSlab, 0);
    item.joints = {SlabJoint{{{{4000, 3000}, {4000, 4000}}}, {}}};
    std::vector<double> r;
    // The line starts at (4000, 0), runs along y and is 4000 long. Results are distances along it,
    // so the joint segment from y 3000 to 4000 gives 3000 and 4000.
    item.ClipExtents(&r, {4000, 0}, {0, 1}, 4000);
    EXPECT_EQ(r, (std::vector<double>{3000, 4000}));
    // This stretch is added second but lies nearer the line's start. In the order found the values
    // would be 3000, 4000, 500, 1000; the expected list is ascending.
    item.joints[0].segments.push_back({{4000, 500}, {4000, 1000}});
    r.clear();
    item.ClipExtents(&r, {4000, 0}, {0, 1}, 4000);
    EXPECT_EQ(r, (std::vector<double>{500, 1000, 3000, 4000}));
    r.clear();
    item.ClipExtents(&r, {4001, 0}, {0, 1}, 4000);
    EXPECT_TRUE(r.empty()) << "a segment must start on the line itself";
}

TEST(RaftRebarCalculation, WithoutASolidOnlyPitMouthBarsAreLaid) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = SteppedRaft();
    // A null factory means no solid and therefore no faces. U-bars and side bars need faces, while
    // pit-mouth bars are laid from the pit's outline and levels alone.
    RaftRebarCalculation calculation(model, nullptr);
    calculation.Layout(L"0");
    EXPECT_TRUE(calculation.Faces().empty());
    EXPECT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kUBar), 0u);
    EXPECT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kSideBar), 0u);
    // Four edges of 1080 (the pit grown by the top cover), each with levels 2, 202 ... 1402
    // and the partial step to 1502 above the pit bottom.
    ASSERT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kPitBar), 36u);
    const RaftBarPath& first = calculation.Bars().front();
    const int top = calculation.Builder().items[0]->TopLevel();
    EXPECT_DOUBLE_EQ(first.vertices[0].point.z, top - 1500 + 2);
    // Bars are laid edge by edge, each edge from the bottom up, so index 8 is the ninth and
    // highest bar of the first edge.
    EXPECT_DOUBLE_EQ(calculation.Bars()[8].vertices[0].point.z, top - 1500 + 1502);
    // The edge is 1000 long and grows by the 40 cover at both ends. The anchorage "0" given to
    // Layout adds nothing.
    EXPECT_DOUBLE_EQ((first.vertices[1].point - first.vertices[0].point).Length(), 1080);
    ASSERT_EQ(calculation.Sets().size(), 1u);
    EXPECT_EQ(calculation.Sets()[0].RaftKind(), ZrdRaftRebar::kPitMouthBars);
    EXPECT_EQ(calculation.Sets()[0].label, L"1#");
}

TEST(RaftRebarCalculation, ThePitAnchorageRunsOnAtBothEnds) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = SteppedRaft();
    RaftRebarCalculation calculation(model, nullptr);
    calculation.Layout(L"10*d");
    const RaftBarPath& first = calculation.Bars().front();
    // The default mouth bar has d = 16, so 10*d is 160 at each end and the bar is 1400 long.
    EXPECT_DOUBLE_EQ((first.vertices[1].point - first.vertices[0].point).Length(), 1080 + 2 * 160);
}

// Every pit's mouth bars are laid with the stock length of their own bar: beside a pit of
// C12 (9000 mm stock), a pit of C20 (12000 mm stock) keeps 12000 for its bars, also after the
// sets are made from the C12 bars' settings.
TEST(RaftRebarCalculation, EachPitsBarsTakeTheStockLengthOfTheirOwnBar) {
    testing::HostFixture host;
    host.document.stockByDiameter = {{12, 9000}, {20, 12000}};
    ZrdBasicModelClass model = SteppedRaft();
    model.pits[0].mouthBars.Set(kGradeC, 12, 200);
    SumpPitParams second = model.pits[0];
    // The second pit lands at x 2500 to 3500. It still lies inside slab A, so it is not dropped,
    // and keeps 500 clear of the first pit.
    for (SumpPitVertex& v : second.outline) v.x += 1500;
    second.mouthBars.Set(kGradeC, 20, 200);
    model.pits.push_back(second);
    RaftRebarCalculation calculation(model, nullptr);
    calculation.Layout(L"0");
    std::map<int, int> barsByDiameter;
    for (const RaftBarPath& bar : calculation.Bars()) {
        if (bar.type != RaftRebarCalculation::kPitBar) continue;
        const int d = bar.spec.DiameterMm();
        ++barsByDiameter[d];
        EXPECT_EQ(bar.stockLength, d == 20 ? 12000 : 9000) << d;
    }
    // Without this the loop above would also pass if one of the pits had laid no bars at all.
    EXPECT_EQ(barsByDiameter.size(), 2u);
}

TEST(RaftRebarCalculation, ABoxSolidGivesUBarsAndSideBarsAlongTheStep) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = SteppedRaft();
    BoxFactory factory;
    RaftRebarCalculation calculation(model, &factory);
    // Constructing the calculation leaves no solid live in the factory.
    EXPECT_TRUE(factory.live.empty());
    calculation.Layout(L"0");
    EXPECT_FALSE(calculation.Faces().empty());
    const int bottom = calculation.Builder().items[0]->bottom;
    // The stepped edge x = 3960 after the side cover, 40..3960 in y: stations 50, 250 ...
    // 3850 meet the face; 3970 lies beyond it.
    std::vector<const RaftBarPath*> u;
    for (const RaftBarPath& bar : calculation.Bars())
        if (bar.type == RaftRebarCalculation::kUBar) u.push_back(&bar);
    // Stations 50 to 3850 in steps of 200: (3850 - 50) / 200 + 1 = 20. They are measured from the
    // face's start at y = 40, so the first bar stands at y = 90 and the last at 3890.
    ASSERT_EQ(u.size(), 20u);
    const RaftBarPath& bar = *u.front();
    // The vertices run from the lower leg's tip to the lower corner, up to the upper corner and
    // out to the upper leg's tip. Corners 1 and 2 lie on the face, at the bottom cover 40 and at
    // 500 - 40 = 460.
    ASSERT_EQ(bar.vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(bar.vertices[1].point.x, 3960);
    EXPECT_DOUBLE_EQ(bar.vertices[1].point.y, 90);
    EXPECT_DOUBLE_EQ(bar.vertices[1].point.z, bottom + 40);
    EXPECT_DOUBLE_EQ(bar.vertices[2].point.z, bottom + 460);
    EXPECT_DOUBLE_EQ(bar.vertices[0].point.x, 3760) << "the legs turn into the slab by the U-leg length";
    EXPECT_DOUBLE_EQ(bar.vertices[3].point.x, 3760);
    EXPECT_DOUBLE_EQ(u.back()->vertices[1].point.y, 3890);
    // Two side bars: 2 above the bottom cover and the partial step 2 below the top cover.
    std::vector<const RaftBarPath*> side;
    for (const RaftBarPath& b : calculation.Bars())
        if (b.type == RaftRebarCalculation::kSideBar) side.push_back(&b);
    ASSERT_EQ(side.size(), 2u);
    EXPECT_DOUBLE_EQ(side[0]->vertices[0].point.z, bottom + 42);
    EXPECT_DOUBLE_EQ(side[1]->vertices[0].point.z, bottom + 458);
    // The same 36 as without a factory: the solid does not change the pit-mouth bars.
    EXPECT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kPitBar), 36u);
    // One set per family, each numbered from 1#.
    ASSERT_EQ(calculation.Sets().size(), 3u);
    EXPECT_EQ(calculation.Sets()[0].RaftKind(), ZrdRaftRebar::kUBars);
    EXPECT_EQ(calculation.Sets()[0].bars.size(), 20u);
    EXPECT_EQ(calculation.Sets()[0].startLegs.size(), 1u);
    EXPECT_EQ(calculation.Sets()[0].startLegs[0].length, 200);
    EXPECT_EQ(calculation.Sets()[1].RaftKind(), ZrdRaftRebar::kSideBars);
    EXPECT_EQ(calculation.Sets()[1].label, L"1#");
    EXPECT_EQ(calculation.Sets()[2].RaftKind(), ZrdRaftRebar::kPitMouthBars);
}

// The U-shaped closure's legs come from the slab's default leg expression max(15d,200)
// (22G101-3, U-shaped edge closure of a raft: each leg at least 15d and at least 200):
//   C12: 15 x 12 = 180 < 200 -> 200;  C16: 15 x 16 = 240;  C20: 15 x 20 = 300.
// The legs turn into the slab from the bar on the stepped face x = 4000 - 40 = 3960.
TEST(RaftRebarCalculation, UBarLegsFollowTheDefaultLegRule) {
    struct Case {
        int diameter;
        double leg;
    } const cases[] = {{12, 200}, {16, 240}, {20, 300}};
    for (const Case& c : cases) {
        // A fresh fixture, model and factory for each diameter, so nothing carries over from one
        // case to the next.
        testing::HostFixture host;
        ZrdBasicModelClass model = SteppedRaft();
        // Puts back the default leg expression in place of the fixed "200" from SteppedRaft, which
        // would give 200 for all three diameters.
        model.slabs[0].uEdgeHook = RaftParams().uEdgeHook;
        model.slabs[0].uBars.Set(kGradeC, c.diameter, 200);
        BoxFactory factory;
        RaftRebarCalculation calculation(model, &factory);
        calculation.Layout(L"0");
        const auto u = std::find_if(calculation.Bars().begin(), calculation.Bars().end(),
                                    [](const RaftBarPath& b) { return b.type == RaftRebarCalculation::kUBar; });
        ASSERT_NE(u, calculation.Bars().end()) << c.diameter;
        ASSERT_EQ(u->vertices.size(), 4u);
        EXPECT_DOUBLE_EQ(u->vertices[1].point.x - u->vertices[0].point.x, c.leg) << "C" << c.diameter;
        EXPECT_DOUBLE_EQ(u->vertices[2].point.x - u->vertices[3].point.x, c.leg) << "C" << c.diameter;
    }
}

// Two slabs side by side at the same level are one body: the border they share is inside
// the concrete, so no U-bar or side bar is laid along it. Edge bars run only along borders
// with a slab at another level, so these two get none at all; one of them lowered by 300
// gets its bars along the border again.
TEST(RaftRebarCalculation, SlabsAtTheSameLevelLayNoBarsAlongTheirSharedBorder) {
    testing::HostFixture host;
    ZrdBasicModelClass model = SteppedRaft();
    // Removes the pit-mouth bars, so the loop over the bars below doesn't meet them near the
    // border.
    model.pits.clear();
    // The copy brings slab A's U-bars and side bars along with its level, so here both slabs have
    // bars to lay, and a missing bar can't be put down to an empty spec.
    model.slabs[1] = model.slabs[0];
    for (RaftVertex& v : model.slabs[1].outline)
        v.x += 4000;
    BoxFactory factory;
    RaftRebarCalculation calculation(model, &factory);
    calculation.Layout(L"0");
    std::size_t u = 0;
    std::size_t side = 0;
    for (const RaftBarPath& bar : calculation.Bars()) {
        if (bar.type == RaftRebarCalculation::kUBar) ++u;
        if (bar.type == RaftRebarCalculation::kSideBar) ++side;
        for (const RaftBarVertex& v : bar.vertices) {
            // The 100 band takes in both cover faces beside the border, x = 3960 and 4040.
            // Straight two-point bars are let through, and the y window leaves out the last 100 at
            // either end, where bars of other edges may turn.
            const bool atBorder = std::abs(v.point.x - 4000) < 100;
            EXPECT_FALSE(atBorder && bar.vertices.size() > 2 && std::abs(v.point.y - 2000) < 1900)
                << "type " << bar.type << " at " << v.point.x << ", " << v.point.y << ", " << v.point.z;
        }
    }
    EXPECT_EQ(u, 0u);
    EXPECT_EQ(side, 0u);
    EXPECT_FALSE(calculation.Builder().items[0]->joints.empty()) << "the joint itself stays, for the strips";

    // Only the level changes. The lowered slab keeps its bars, so each slab now lays 20 U-bars
    // along the border instead of slab A alone as in SteppedRaft.
    model.slabs[1].levelOffset = -300;
    RaftRebarCalculation stepped(model, &factory);
    stepped.Layout(L"0");
    EXPECT_EQ(CountOf(stepped.Bars(), RaftRebarCalculation::kUBar), 40u)
        << "20 along the border from each slab";
}

TEST(RaftRebarCalculation, ACrossClosureGetsNoUBars) {
    testing::HostFixture host;
    ZrdBasicModelClass model = SteppedRaft();
    model.slabs[0].slopeFlags = RaftParams::kCrossClosure;
    BoxFactory factory;
    RaftRebarCalculation calculation(model, &factory);
    calculation.Layout(L"0");
    EXPECT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kUBar), 0u);
    // The closure flag governs the U-bars only; the side bars along the step stay.
    EXPECT_EQ(CountOf(calculation.Bars(), RaftRebarCalculation::kSideBar), 2u);
}

TEST(ModelFace, APlaneThroughAFaceGivesOneIntervalAndAPlaneBesideItNone) {
    const ModelFace face({{{0, 0, 0}, {0, 100, 0}, {0, 100, 50}, {0, 0, 50}}, {1, 0, 0}});
    std::vector<FaceInterval> cuts;
    // The plane y = 30 crosses the face, which spans y 0 to 100 and z 0 to 50, in a vertical line.
    // Its two ends are reported as positions 0 and 50.
    face.PlaneCut({0, 30, 0}, {0, 1, 0}, nullptr, &cuts);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_DOUBLE_EQ(cuts[0].a.position, 0);
    EXPECT_DOUBLE_EQ(cuts[0].b.position, 50);
    cuts.clear();
    face.PlaneCut({0, 130, 0}, {0, 1, 0}, nullptr, &cuts);
    EXPECT_TRUE(cuts.empty());
}

TEST(ZrdBasicModelClass, ComputeWithTheHostsFactoryLaysThePitMouthBars) {
    testing::HostFixture host;
    ZrdBasicModelClass model = SteppedRaft();
    model.pitAnchorage = L"0";
    model.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(model.rebarIds.size(), 1u) << "one pit-mouth set; no faces, so no U or side bars";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The fixture's application, answering the box factory.
class BoxApplication final : public testing::NullApplication {
public:
    // Both pointers are borrowed and null until the test sets them. What they point to must
    // outlive every use of this application.
    sys::Document* document = nullptr;
    testing::BoxFactory* factory = nullptr;
    sys::Document* GetDocument() override { return document; }
    sys::SolidFactory* GetCsgFactory() override { return factory; }
};

TEST(ZrdBasicModelClass, TheThreeDModelIsTheSolidsFacesAndADrawRebuildsItOnlyWhenAsked) {
    testing::HostFixture host;
    testing::BoxFactory factory;
    BoxApplication app;
    app.document = &host.document;
    app.factory = &factory;
    // The application instance is global and app is a local, so the earlier instance is kept and
    // put back at the end; otherwise the global would point at a destroyed object.
    sys::Application* previous = sys::AppInstance();
    sys::SetAppInstance(&app);
    {
        // The inner block ends the model's life while the factory is still installed and alive, so
        // the check after it sees the effect of the destructor.
        ZrdBasicModelClass model;
        model.outline = {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}};
        model.slabs = {SteppedRaft().slabs[0]};
        drawtest::RecordingSink wire;
        // Mode 2 draws the faces' edges as lines, while mode 1 further down hands the solid itself
        // to the factory to draw.
        wire.mode = 2;
        model.WorldDraw(&wire, 0);
        EXPECT_EQ(model.cache.faces.size(), 6u);
        // Six faces with four edges each. An edge shared by two faces is drawn once for each of
        // them, hence 24 and not 12.
        EXPECT_EQ(wire.lines.size(), 24u) << "every edge of every face as a 3D line";
        // The counter moves on when the factory makes handles, so an unchanged value proves that
        // nothing was built in between.
        const int built = factory.next;
        drawtest::RecordingSink solid;
        solid.mode = 1;
        model.WorldDraw(&solid, 0);
        EXPECT_EQ(factory.drawn, 1);
        EXPECT_EQ(factory.next, built) << "a second draw keeps the cached solid";
        // The transform marks the solid as outdated whatever the matrix holds; the next draw
        // rebuilds it, clears rebuildPending and releases the old handle, so one stays live.
        model.TransformBy(sys::Matrix44());
        model.WorldDraw(&solid, 0);
        EXPECT_GT(factory.next, built) << "a moved model rebuilds";
        EXPECT_FALSE(model.rebuildPending);
        EXPECT_EQ(factory.live.size(), 1u) << "the previous solid was released";
        // Key 9 reads the top and bottom faces under the point.
        sys::Point3d at(2000, 2000, 0);
        // The point is both input and output. Its x and y choose the place, then all three
        // coordinates are overwritten with levels: top in x, bottom in y and z.
        ASSERT_TRUE(model.GetProperty(9, &at));
        const int bottom = FoundationSolidBuilder(model, nullptr).items[0]->bottom;
        EXPECT_EQ(at.x, bottom + 500);
        EXPECT_EQ(at.y, bottom);
        EXPECT_EQ(at.z, bottom);
        ZrdBasicModelClass other;
        // Clone writes into its argument, so it is model and not other that changes. Its cached
        // faces go and its solid is released, which takes the live count from 1 to 0.
        other.Clone(&model);
        EXPECT_TRUE(model.cache.faces.empty()) << "a model given other content drops its old solid";
        EXPECT_EQ(factory.live.size(), 0u);
        model.WorldDraw(&wire, 0);
        // A copied handle would have two owners, each releasing it, so a copy starts with an empty
        // cache.
        const ZrdBasicModelClass copy = model;
        EXPECT_TRUE(copy.cache.faces.empty()) << "a copy builds its own solid";
        EXPECT_EQ(copy.cache.solid, nullptr);
    }
    EXPECT_TRUE(factory.live.empty()) << "the model releases its solid";
    sys::SetAppInstance(previous);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The box factory without the faces across y: a side bar's end then finds no corner face.
class NoEndFaces final : public sys::SolidFactory {
public:
    // Makes and owns all the solids. Every call is passed on to it unchanged except GetFaces, so
    // handles stay valid between calls.
    testing::BoxFactory boxes;
    sys::SolidHandle CreateSolid(const sys::Point2d* bottom, const sys::Point2d* top, int count, double base,
                                 double height, double side, double below, double above) override {
        return boxes.CreateSolid(bottom, top, count, base, height, side, below, above);
    }
    void ReleaseSolid(sys::SolidHandle solid) override { boxes.ReleaseSolid(solid); }
    sys::SolidHandle Combine(sys::SolidHandle a, sys::SolidHandle b, int operation) override {
        return boxes.Combine(a, b, operation);
    }
    void GetFaces(sys::SolidHandle solid, bool mode, sys::SolidFaceList& faces) override {
        sys::SolidFaceList all;
        boxes.GetFaces(solid, mode, all);
        // Box faces have axis-parallel normals, so comparing with exactly 0 is enough. The faces
        // across x and the top and bottom faces pass; the two end faces at y = 40 and 3960 are
        // left out.
        for (const sys::SolidFaceRecord& face : all)
            if (face.normal.y == 0) faces.push_back(face);
    }
    void DrawSolid(sys::SolidHandle solid, sys::WorldDraw* draw) override { boxes.DrawSolid(solid, draw); }
    double Measure(sys::SolidHandle solid) override { return boxes.Measure(solid); }
};

// The pointers refer to bars held by the calculation, so they are good only while it lives and its
// bars are not laid again.
std::vector<const RaftBarPath*> SideBars(const RaftRebarCalculation& calculation) {
    std::vector<const RaftBarPath*> side;
    for (const RaftBarPath& b : calculation.Bars())
        if (b.type == RaftRebarCalculation::kSideBar) side.push_back(&b);
    return side;
}

TEST(RaftRebarCalculation, ASideBarEndTurnsRoundTheCornerFaceByItsAnchorage) {
    testing::HostFixture host; // la 35 d: 490 for C14
    const ZrdBasicModelClass model = SteppedRaft();
    testing::BoxFactory factory;
    RaftRebarCalculation calculation(model, &factory);
    calculation.Layout(L"0");
    const auto side = SideBars(calculation);
    ASSERT_EQ(side.size(), 2u);
    const std::vector<RaftBarVertex>& v = side[0]->vertices;
    // Two vertices on the step face and one bent end at either side.
    ASSERT_EQ(v.size(), 4u);
    // Along the step face x = 3960 from y 40 to 3960, each end bent 490 along the end faces
    // back into the slab.
    EXPECT_TRUE(v[0].IsBent());
    EXPECT_TRUE(v[3].IsBent());
    EXPECT_FALSE(v[1].IsBent());
    // The bend leaves the step face at x = 3960 and runs 35 x 14 = 490 back into the slab, to x =
    // 3470, at unchanged y.
    EXPECT_DOUBLE_EQ(v[0].point.x, 3960 - 490);
    EXPECT_DOUBLE_EQ(v[0].point.y, 40);
    EXPECT_DOUBLE_EQ(v[1].point.x, 3960);
    EXPECT_DOUBLE_EQ(v[2].point.y, 3960);
    EXPECT_DOUBLE_EQ(v[3].point.x, 3960 - 490);
    EXPECT_DOUBLE_EQ(v[3].point.y, 3960);
    EXPECT_NE(v[0].face, v[1].face) << "the bent end lies on the corner face";
    // The set carries the bends as its legs.
    const ZrdRaftRebar* set = nullptr;
    for (ZrdRaftRebar& s : calculation.Sets())
        if (s.RaftKind() == ZrdRaftRebar::kSideBars) set = &s;
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->startLegs.size(), 1u);
    EXPECT_EQ(set->startLegs[0].length, 490);
    EXPECT_EQ(set->bars.size(), 2u);
}

TEST(RaftRebarCalculation, ASideBarWithoutACornerFaceRunsOnStraightAndWithoutAnchorageStays) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = SteppedRaft();
    NoEndFaces factory;
    RaftRebarCalculation calculation(model, &factory);
    calculation.Layout(L"0");
    auto side = SideBars(calculation);
    ASSERT_EQ(side.size(), 2u);
    ASSERT_EQ(side[0]->vertices.size(), 2u);
    // With no corner face to turn along, the same 490 is added in the bar's own direction: 40 -
    // 490 = -450 and 3960 + 490 = 4450, past the slab's outline at both ends.
    EXPECT_DOUBLE_EQ(side[0]->vertices[0].point.y, 40 - 490);
    EXPECT_DOUBLE_EQ(side[0]->vertices[1].point.y, 3960 + 490);

    // Set before the second calculation is made. The full box factory is used there, so corner
    // faces do exist, and it is the zero anchorage alone that keeps the bar at two vertices ending
    // at the covers.
    host.document.laFactor = 0;
    testing::BoxFactory boxes;
    RaftRebarCalculation plain(model, &boxes);
    plain.Layout(L"0");
    side = SideBars(plain);
    ASSERT_EQ(side.size(), 2u);
    ASSERT_EQ(side[0]->vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(side[0]->vertices[0].point.y, 40);
    EXPECT_DOUBLE_EQ(side[0]->vertices[1].point.y, 3960);
}

} // namespace
} // namespace korvath
