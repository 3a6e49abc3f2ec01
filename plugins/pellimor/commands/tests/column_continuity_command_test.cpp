// The commands "柱拉通" and "重算箍筋" over a column on the upper of two floors standing on a
// column below: the bars that continue from a bar of their own diameter run through, the
// stirrups follow the bars' joints, the cap's bars are made anew and the column is locked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/zhu_mao_data.h"
#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/commands/column_continuity_command.h"
#include "plugins/pellimor/commands/column_stirrup_recalc_command.h"
#include "plugins/pellimor/commands/column_stirrup_zones.h"
#include "plugins/pellimor/commands/diameter_change_pairs.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// The first two points stand over the lower column's d20 and d25 bars; the third has no bar below
// and holds the dowel.
constexpr sys::Point2d kOverSame{50, 50}, kOverThick{550, 50}, kDowelAt{300, 50};

// Diameter 8 hoops at 100 where densified and 200 elsewhere. The stirrup counts expected below
// follow from these two spacings.
sys::RebarAltDenseSpacingSpec Hoops() {
    sys::RebarAltDenseSpacingSpec spec;
    spec.SetSpecs(3, 8, 0);
    spec.SetSpacings(100, 200);
    return spec;
}

// The bottom is a height above the floor, and below is the handle of the bar it continues from,
// with 0 for none. That handle is what a run-through follows to compare diameters.
ZhuJinRun ColumnContinuityCommandMakeRun(const sys::Point2d& p, double bottom, double top, std::uint64_t below) {
    ZhuJinRun run;
    run.position = p;
    run.bottom = bottom;
    run.top = top;
    run.lowerBarId = below;
    return run;
}

// A 600x600 KZ with one hoop on the upper of two 3000 mm floors, over a KZ of the floor below
// that has a d20 and a d25 bar. The upper column's lapped d20 bar (700 lap) has a run over
// each of them; a lapped d20 dowel stands between.
class ColumnContinuity : public ::testing::Test {
protected:
    // Builds a column whose single body bar has one run that can be run through and one that
    // cannot. This forces the commands to split the bar, while the dowel and the old stirrup set
    // show what is kept and what is replaced.
    ColumnContinuity() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLowerFloor, &lower);
        database.Store(kUpperFloor, &upper);
        database.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        database.currentFloor = kUpperFloor;
        database.transaction = &transaction;
        project.document.editor = &editor;
        // With d20 bars this makes Lae 40 x 20 = 800, which the lap texts further down are
        // evaluated with.
        project.document.laeFactor = 40;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        // Five points because the hoop is closed by repeating its first corner; its sides lie 40
        // inside the column's faces.
        const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}};
        for (CZhuGouJian* c : {&below, &column}) {
            c->columnType = 3;
            c->section.name = L"KZ1";
            c->sectionOutlines = {BianKuang_Base(v, 4)};
        }
        column.sectionStirrups.emplace_back(hoop, 5, Hoops(), 3, 3, nullptr);
        below.SetBlockHandle(kLowerFloor);
        database.Store(kBelow, &below);
        lower.entities.push_back(kBelow);
        column.SetBlockHandle(kUpperFloor);
        database.Store(kColumn, &column);
        upper.entities.push_back(kColumn);

        // The tuples carry the addresses of the fixture's pointers, so the loop creates the bars
        // directly in the members that own them.
        for (auto& [bar, id, diameter, at] :
             {std::tuple{&lower20, kLower20, 20, kOverSame}, std::tuple{&lower25, kLower25, 25, kOverThick}}) {
            *bar = std::make_unique<CZhuJin_GangJin>(below);
            (*bar)->barSet.isDowel = false;
            (*bar)->barSet.gradeDiameter = sys::GradeDiameter(3, diameter);
            (*bar)->runs.push_back(ColumnContinuityCommandMakeRun(at, 500, 0, 0));
            database.Store(id, bar->get());
        }
        below.barRebarIds = {kLower20, kLower25};

        body = std::make_unique<CZhuJin_GangJin>(column);
        body->barSet.isDowel = false;
        body->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        body->barSet.jointType = 3;
        body->barSet.jointLength = 700;
        // Equal to the bottom of the runs. With the 700 lap, the lap zone reaches from 800 to
        // 1500, the range whose stirrups are counted later.
        body->barSet.jointHeight = 1500;
        body->runs.push_back(ColumnContinuityCommandMakeRun(kOverSame, 1500, 0, kLower20));
        body->runs.push_back(ColumnContinuityCommandMakeRun(kOverThick, 1500, 0, kLower25));
        database.Store(kBody, body.get());
        dowel = std::make_unique<CZhuJin_GangJin>(column);
        dowel->barSet.isDowel = true;
        dowel->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        dowel->barSet.jointType = 3;
        dowel->barSet.jointLength = 700;
        dowel->runs.push_back(ColumnContinuityCommandMakeRun(kDowelAt, -500, 500, 0));
        database.Store(kDowel, dowel.get());
        column.barRebarIds = {kBody, kDowel};
        // Stands for stirrups from an earlier calculation. A rebuild has to erase it and drop its
        // id from the column.
        oldSet.SetHandle(kOldSet);
        database.Store(kOldSet, &oldSet);
        column.stirrupRebarIds = {kOldSet};
    }
    void SetUp() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        // Stirrups follow a lap only with this option on; the counts between 800 and 1500 depend
        // on it.
        CurrentColumnSettings().lapDensify = true;
        // Floor entries left by another test could otherwise influence the stirrups calculated
        // here.
        CurrentFloorSettingsTable().clear();
    }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    // Finds a bar by its plan position because the commands replace bars, and their handles change
    // with them. Returns null if no run stands there; the run pointer is optional and is written
    // only on a match.
    const CZhuJin_GangJin* BarAt(const sys::Point2d& p, const ZhuJinRun** run = nullptr) {
        for (const std::uint64_t id : column.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            if (b == nullptr) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) {
                    if (run != nullptr) *run = &r;
                    return b;
                }
        }
        return nullptr;
    }
    // The column's stirrup sets along it (not the base zone), as stored.
    std::vector<const CGuJin_GangJin*> MainSets() {
        // The pointers lead to the sets stored at this moment, so the list has to be fetched again
        // after a command has rebuilt them.
        std::vector<const CGuJin_GangJin*> out;
        for (const std::uint64_t id : column.stirrupRebarIds) {
            const auto* set = dynamic_cast<const CGuJin_GangJin*>(project.document.database.GetObject(id));
            if (set != nullptr && set->baseZone == 0) out.push_back(set);
        }
        return out;
    }
    // The stirrup heights of the main sets, in order.
    std::vector<std::int32_t> MainHeights() {
        std::vector<std::int32_t> all;
        for (const CGuJin_GangJin* set : MainSets())
            for (const auto& group : set->heights) all.insert(all.end(), group.begin(), group.end());
        // A set keeps its heights in groups, and several sets can overlap along the column.
        // Sorting the flattened list lets a test take the lowest stirrup from the front.
        std::sort(all.begin(), all.end());
        return all;
    }
    // Both limits are excluded, so a stirrup standing exactly on a zone boundary is not counted.
    static int CountBetween(const std::vector<std::int32_t>& heights, std::int32_t from, std::int32_t to) {
        return static_cast<int>(std::count_if(heights.begin(), heights.end(),
                                              [&](std::int32_t h) { return h > from && h < to; }));
    }

    static constexpr std::uint64_t kLowerFloor = 0x201, kUpperFloor = 0x202, kBelow = 0x401, kColumn = 0x402,
                                   kLower20 = 0x501, kLower25 = 0x502, kBody = 0x503, kDowel = 0x504,
                                   kOldSet = 0x601;
    testing::OpenProject project;
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column;
    std::unique_ptr<CZhuJin_GangJin> lower20, lower25, body, dowel;
    CGuJin_GangJin oldSet;
};

TEST_F(ColumnContinuity, ABarOverOneOfItsOwnDiameterRunsThroughAndOneOverAThickerBarKeepsItsLap) {
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    EXPECT_EQ(transaction.commits, 1);
    const CZhuJin_GangJin* same = BarAt(kOverSame);
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->barSet.jointType, 0);
    EXPECT_EQ(same->barSet.jointLength, 0);
    const CZhuJin_GangJin* thick = BarAt(kOverThick);
    ASSERT_NE(thick, nullptr);
    // A joint belongs to the whole bar. Clearing it on the shared bar would also have removed the
    // lap of the run over the d25 bar.
    EXPECT_NE(thick, same) << "the two runs no longer share their joint";
    EXPECT_EQ(thick->barSet.jointType, 3) << "d20 over d25 keeps its lap";
    EXPECT_EQ(thick->barSet.jointLength, 700);
    const CZhuJin_GangJin* d = BarAt(kDowelAt);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->barSet.isDowel);
    EXPECT_EQ(d->barSet.jointType, 3) << "a dowel is never run through";
    EXPECT_EQ(d->barSet.jointLength, 700);
    // The result is written as new bars and the old ones are erased, so pointers to the former
    // bars must not be used as the column's current state.
    EXPECT_TRUE(body->IsErased());
    EXPECT_TRUE(dowel->IsErased());
    EXPECT_TRUE(column.IsLocked()) << "a later calculation keeps the edit";
}

TEST_F(ColumnContinuity, TheStirrupsAreMadeAnewForTheNewJoints) {
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    EXPECT_TRUE(oldSet.IsErased());
    EXPECT_EQ(std::count(column.stirrupRebarIds.begin(), column.stirrupRebarIds.end(), kOldSet), 0);
    ASSERT_FALSE(MainSets().empty());
    // Each handle now listed must lead to a stored object; one left over from an erased set would
    // be dangling.
    for (const std::uint64_t id : column.stirrupRebarIds)
        EXPECT_NE(project.document.database.GetObject(id), nullptr);
    // Over a 700 long range, a spacing of 100 gives at least 6 stirrups between the limits, while
    // 200 gives at most 4. The two bounds used in these tests therefore tell densified from normal
    // spacing.
    EXPECT_GE(CountBetween(MainHeights(), 800, 1500), 6) << "the kept 700 lap below 1500 is densified";
}

TEST_F(ColumnContinuity, WithEveryJointRunThroughNoLapIsDensified) {
    // Both runs now stand on bars of their own diameter, so neither keeps a joint.
    lower25->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
    // A run-through leaves dowels as they are, so the dowel's own lap has to be removed here or it
    // could still call for dense stirrups.
    dowel->barSet.jointLength = 0;
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    ASSERT_FALSE(MainSets().empty());
    EXPECT_LE(CountBetween(MainHeights(), 800, 1500), 4) << "no lap left: the normal spacing";
}

TEST_F(ColumnContinuity, ALockedColumnIsSkippedSoASecondRunChangesNothing) {
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    // Copies of the lists, taken once the first run has locked the column; equal handles
    // afterwards mean that nothing was made anew.
    const std::vector<std::uint64_t> bars = column.barRebarIds, sets = column.stirrupRebarIds;
    const std::size_t added = transaction.added.size();
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    EXPECT_EQ(column.barRebarIds, bars);
    EXPECT_EQ(column.stirrupRebarIds, sets);
    EXPECT_EQ(transaction.added.size(), added);
    // The second run still opens and commits a transaction, although the only column picked is
    // skipped.
    EXPECT_EQ(transaction.commits, 2);
}

TEST_F(ColumnContinuity, ACancelledOrEmptyPickChangesNothing) {
    editor.Cancel();
    RunColumnBarsThrough();
    editor.Pick({});
    RunColumnBarsThrough();
    // Neither a cancelled nor an empty selection opens a transaction here, unlike the stirrup
    // recalculation further down.
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBody, kDowel}));
    EXPECT_FALSE(column.IsLocked());
    EXPECT_FALSE(body->IsErased());
}

TEST_F(ColumnContinuity, TheCapOfTheColumnGetsItsBarsMadeAnew) {
    ZhuMao_Data data;
    data.kind = SingleSlope;
    column.cap = CZhuMao_ZuJian(data, &column);
    // The cap is built on the column itself and given one old bar, so the test can see that bar
    // replaced rather than merely added to.
    column.cap.rebarIds = {kOldSet + 1};
    CGuJin_GangJin oldCapBar;
    project.document.database.Store(kOldSet + 1, &oldCapBar);
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    ASSERT_FALSE(column.cap.rebarIds.empty());
    EXPECT_EQ(std::count(column.cap.rebarIds.begin(), column.cap.rebarIds.end(), kOldSet + 1), 0);
    EXPECT_TRUE(oldCapBar.IsErased()) << "the cap's old bars go";
}

TEST_F(ColumnContinuity, RecalculatingTheStirrupsFollowsWhereTheBarsNowStart) {
    // The lapped body bars were moved up to start at 1500 (say by a measurement table) while
    // their stored stub still says 500: the stirrups densify the lap below the new start.
    body->barSet.jointHeight = 500;
    // Without this the dowel's lap could densify stirrups by itself and hide what the body bars
    // do.
    dowel->barSet.jointLength = 0;
    editor.Pick({kColumn});
    RecalculateColumnStirrups();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    EXPECT_EQ(transaction.commits, 1);
    EXPECT_TRUE(oldSet.IsErased());
    EXPECT_GE(CountBetween(MainHeights(), 800, 1500), 6) << "the lap from 800 to 1500";
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBody, kDowel})) << "the bars stay";
    EXPECT_FALSE(body->IsErased());
    // The calculation works on copies that take the new start height; the stored bar keeps its
    // 500, as the command changes stirrups only.
    EXPECT_EQ(body->barSet.jointHeight, 500) << "only the pieces take the new stub";
    EXPECT_FALSE(column.IsLocked());

    // Moved back to 500, the lap lies in the lower densified zone and 800 to 1500 is normal.
    body->runs[0].bottom = 500;
    body->runs[1].bottom = 500;
    editor.Pick({kColumn});
    RecalculateColumnStirrups();
    EXPECT_LE(CountBetween(MainHeights(), 800, 1500), 4);
}

TEST_F(ColumnContinuity, RecalculatingSkipsALockedColumnAndACancelStillCommits) {
    column.SetLocked(true);
    editor.Pick({kColumn});
    RecalculateColumnStirrups();
    EXPECT_EQ(column.stirrupRebarIds, (std::vector<std::uint64_t>{kOldSet}));
    EXPECT_FALSE(oldSet.IsErased());
    editor.Cancel();
    RecalculateColumnStirrups();
    // The locked pick and the cancelled one each add a commit, although neither changes a stirrup.
    EXPECT_EQ(transaction.commits, 2) << "one empty transaction each";
    EXPECT_EQ(column.stirrupRebarIds, (std::vector<std::uint64_t>{kOldSet}));
}

TEST_F(ColumnContinuity, AColumnWhoseStirrupsTheColumnBelowCarriesUpStillGetsItsOwnAfterARunThrough) {
    // The run through has erased the column's stirrups: making none would leave it bare.
    below.upperFloorFlag = 1;
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    EXPECT_TRUE(oldSet.IsErased());
    EXPECT_FALSE(MainSets().empty());
}

// The upper floor 6000 high with a 600 deep beam at the column top and one framing into it
// half-way, a roof line over the column and a footing thickness an earlier calculation wrote.
class StirrupZones : public ColumnContinuity {
protected:
    // Extends the base fixture with members that determine the stirrup zones. Beam levels are
    // absolute heights, while the zones come out relative to the column's bottom.
    StirrupZones() {
        upper.storeyHeight = 6000;
        Beam(8400, 9000); // the column top is 3000 + 6000
        Beam(4400, 4800);
        testing::StubMember& roof = Add("ZrdRoof");
        roof.outlines = {testing::Square(-1000, -1000, 3000)};
        roof.elevations = sys::Point3d(0, 0, 5000);
        // This flag and the footing thickness are results of an earlier calculation. The tests
        // check that working out the zones neither follows the roof line nor overwrites the
        // thickness.
        column.topByRoofLine = 1;
        column.section.footingThickness = 800;
    }
    // The member is pushed before its handle is formed, so handles start at 0x901. The returned
    // reference stays valid when the vector grows, because the vector holds pointers and the
    // members themselves do not move.
    testing::StubMember& Add(const char* name) {
        members.push_back(std::make_unique<testing::StubMember>(name));
        const std::uint64_t handle = 0x900 + members.size();
        project.document.database.Store(handle, members.back().get());
        upper.entities.push_back(handle);
        return *members.back();
    }
    // Lays a 200 wide strip across the column in plan, from y 100 to 300 and well past both faces.
    // The depth is derived from the two levels so that the three values agree.
    void Beam(std::int32_t bottom, std::int32_t top) {
        testing::StubMember& beam = Add("ZrdFoucs");
        beam.spans = {{sys::Bound2d({-2000, 100}, {2000, 300}), top - bottom, top,
                       {sys::PolyVertex(-2000, 100), sys::PolyVertex(2000, 100), sys::PolyVertex(2000, 300),
                        sys::PolyVertex(-2000, 300)},
                       bottom}};
    }
    // The first entry is the beam at the column top; a later test changes its levels through this
    // index.
    std::vector<std::unique_ptr<testing::StubMember>> members;
};

TEST_F(StirrupZones, ARunThroughTakesTheZonesOfTheColumnsFloorAndLeavesItsTopAndFooting) {
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    // H = 6000; the beam 8400..9000 reaches the column top 9000: top beam depth 9000 - 8400 = 600.
    EXPECT_EQ(column.section.topDeduction, 600);
    // 22G101 end zones of a frame column: max(Hn/6, hc, 500) with Hn = 6000 - 600 = 5400 and
    // hc = 600: max(900, 600, 500) = 900 at both ends.
    EXPECT_EQ(column.section.bottomDenseLength, 900);
    EXPECT_EQ(column.section.topDenseLength, 900);
    EXPECT_EQ(column.section.topMode, 0) << "the roof line is the calculation's to follow";
    EXPECT_EQ(column.section.topOffset, 0);
    EXPECT_EQ(column.section.footingThickness, 800);
    EXPECT_FALSE(MainSets().empty());
}

TEST_F(StirrupZones, TheZonesAreMeasuredFromTheColumnBottomWithTheMembersWhereTheyStand) {
    const struct {
        std::int32_t bottomOffset;
        std::vector<ColumnZone> zones;
    } cases[] = {
        // H 6000, depth 600, Hn 5400, ends max(900, 600, 500) = 900; the beam 4400..4800 over
        // the column bottom at 3000; the joint Hn..H.
        {0, {{0, 900}, {4500, 5400}, {1400, 1800}, {5400, 6000}}},
        // H 6000 - 300 = 5700, depth 600, Hn 5100, ends max(850, 600, 500) = 850; the beam over
        // the column bottom at 3300: 1100..1500, which lies 1400..1800 over the floor again.
        {300, {{0, 850}, {4250, 5100}, {1100, 1500}, {5100, 5700}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottomOffset);
        column.section.bottomOffset = c.bottomOffset;
        // The zones come back in the order lower end, upper end, member framing in, joint at the
        // top. Since whole vectors are compared, a change of order fails the test as well.
        std::vector<ColumnZone> zones;
        ComputeStirrupZones(column, zones);
        EXPECT_EQ(zones, c.zones);
        // The calculation also writes to the column's section, so its effects are checked beside
        // the returned zones.
        EXPECT_EQ(column.section.topDeduction, 600);
        EXPECT_EQ(column.section.topMode, 0);
        EXPECT_EQ(column.section.footingThickness, 800);
    }
}

TEST_F(StirrupZones, AMemberCloseBelowTheColumnTopIsItsTopMemberAndOneLowerIsNot) {
    const struct {
        std::int32_t bottom, top;
        std::int32_t depth;
        std::vector<ColumnZone> zones;
    } cases[] = {
        // Its top 500 below the column top 9000: the top member, 9000 - 8000 = 1000 deep; Hn
        // 6000 - 1000 = 5000, ends max(5000/6 = 833, 600, 500) = 833.
        {8000, 8500, 1000, {{0, 833}, {4167, 5000}, {1400, 1800}, {5000, 6000}}},
        // 501 below: a member framing in; no joint, Hn 6000, ends max(1000, 600, 500) = 1000.
        {7999, 8499, 0, {{0, 1000}, {5000, 6000}, {1400, 1800}, {4999, 5499}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        // The bottom, top and depth of a span are stored separately and must be changed together,
        // or the member would contradict itself.
        members[0]->spans[0].bottomAt = c.bottom;
        members[0]->spans[0].top = c.top;
        members[0]->spans[0].depth = c.top - c.bottom;
        std::vector<ColumnZone> zones;
        ComputeStirrupZones(column, zones);
        EXPECT_EQ(column.section.topDeduction, c.depth);
        EXPECT_EQ(zones, c.zones);
    }
}

TEST_F(StirrupZones, TheStirrupsOfARaisedColumnStartAtItsBottom) {
    column.section.bottomOffset = 300;
    editor.Pick({kColumn});
    RunColumnBarsThrough();
    const std::vector<std::int32_t> heights = MainHeights();
    ASSERT_FALSE(heights.empty());
    // The first stirrup 50 over the column bottom at 300; the lower end zone 300..1150 (850
    // long, see above) at 100: 350, 450, ..., 1150, nine stirrups.
    EXPECT_EQ(heights.front(), 350);
    // The zones were measured from the column's bottom, but stirrup heights count from the floor,
    // so the 300 offset is contained in them. The upper limit of 1160 takes in the ninth stirrup
    // at 1150.
    EXPECT_EQ(CountBetween(heights, 300, 1160), 9);
}

// The diameter-change window's queries and joint change over the same two columns.
using DiameterChange = ColumnContinuity;

TEST_F(DiameterChange, WhereEveryBarContinuesAt20OnlyTheJointQueryListsAPairOnce) {
    // Both runs now continue from a 20 bar. No diameter changes, and the two equal pairs are
    // reported as one.
    lower25->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
    EXPECT_TRUE(QueryDiameterChanges({&column}).empty());
    const std::vector<DiameterPair> joints = QueryJointPairs({&column});
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(DiameterPairText(joints[0]), L"下层20→本层20");
}

TEST_F(DiameterChange, ABarOnAThickerBarIsADiameterChangeAndEachPairComesOnceInTheOrderMet) {
    // The same column is passed twice to show that repeats are dropped across columns too. In a
    // pair the lower diameter comes first.
    const std::vector<DiameterPair> changes = QueryDiameterChanges({&column, &column});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(DiameterPairText(changes[0]), L"下层25→本层20");
    const std::vector<DiameterPair> joints = QueryJointPairs({&column});
    EXPECT_EQ(joints, (std::vector<DiameterPair>{{20, 20}, {25, 20}})) << "dowels are not listed";
}

TEST_F(DiameterChange, TheChosenPairsBarsTakeTheJointKindAndItsLength) {
    const struct {
        int index;
        int type;
        // The joint type is the chosen index plus one. Only the lap takes a length, 1.4 x 40 x 20
        // = 1120; the other three kinds store 0.
        int length;
    } cases[] = {{2, 3, 1120}, {0, 1, 0}, {1, 2, 0}, {5, 6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The previous pass split and replaced the bars, so the original ones are put back before
        // the next joint kind is applied.
        column.barRebarIds = {kBody, kDowel};
        JointChangeOptions options;
        options.jointTypeIndex = c.index;
        options.lapText = L"1.4*Lae"; // 1.4 x 40 x 20
        ModifyJointType({&column}, {{20, 20}}, options);
        const CZhuJin_GangJin* same = BarAt(kOverSame);
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(same->barSet.jointType, c.type);
        EXPECT_EQ(same->barSet.jointLength, c.length);
        const CZhuJin_GangJin* thick = BarAt(kOverThick);
        ASSERT_NE(thick, nullptr);
        EXPECT_EQ(thick->barSet.jointType, 3) << "a pair not chosen keeps its joint";
        EXPECT_EQ(thick->barSet.jointLength, 700);
    }
    EXPECT_FALSE(column.IsLocked());
}

TEST_F(DiameterChange, ALapBecomesAMultipleOfFiveAndAtLeast300) {
    const struct {
        const wchar_t* text;
        // The rounding goes to the nearest multiple: 1122 becomes 1120 and 1123 becomes 1125. The
        // minimum is applied to the result, so 100 is raised to 300.
        int length;
    } cases[] = {{L"1.4*Lae+2", 1120}, {L"1.4*Lae+3", 1125}, {L"100", 300}};
    for (const auto& c : cases) {
        column.barRebarIds = {kBody, kDowel};
        JointChangeOptions options;
        options.lapText = c.text;
        options.lock = true;
        options.markRed = true;
        // The previous pass left the column locked. Unlocking it makes the check at the end of the
        // loop prove that this pass locked it.
        column.SetLocked(false);
        ModifyJointType({&column}, {{20, 20}}, options);
        ASSERT_NE(BarAt(kOverSame), nullptr);
        EXPECT_EQ(BarAt(kOverSame)->barSet.jointLength, c.length) << std::wstring(c.text).size();
        EXPECT_TRUE(column.IsLocked()) << "锁定";
    }
}

TEST_F(DiameterChange, NoChosenPairOrNoMatchingBarRewritesNothing) {
    // Without chosen pairs the function returns before it opens a transaction; with a pair that
    // matches no bar it opens one and commits it empty.
    ModifyJointType({&column}, {}, JointChangeOptions());
    EXPECT_EQ(transaction.commits, 0);
    ModifyJointType({&column}, {{32, 32}}, JointChangeOptions());
    EXPECT_EQ(transaction.commits, 1) << "one transaction, empty";
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBody, kDowel}));
    EXPECT_FALSE(body->IsErased());
}

} // namespace
} // namespace pellimor
