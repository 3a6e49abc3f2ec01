// How the vertical bars pair with the bars of the walls below and above (the nearest within
// the reconnect distance, strictly), the alternating low and high stubs, and how roofs and
// openings end the bars; the water-stop level of a segment.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/bar_ends.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

constexpr std::uint64_t kBelow = 90;

// A straight wall along the x axis, so its right-hand face is at y = -thickness / 2. At the
// default 200 the tests place row 0 at y = -65 and row 1 at y = 65.
std::unique_ptr<CQiangGouJian> Wall(double length, int thickness = 200) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = thickness;
    wall->path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(length, 0), 0, 0);
    wall->RebuildSegments(false, false);
    wall->SetRowCount(2);
    return wall;
}

std::unique_ptr<VerticalBarRecord> Bar(int row, int index, double x, double y = 0) {
    auto r = std::make_unique<VerticalBarRecord>();
    r->row = row;
    r->index = index;
    r->position = sys::Point2d(x, y);
    // Grade 3 and diameter 12 recur in the expectations: the stub lengths are looked up for them,
    // and bends of 120 are ten diameters.
    r->spec.Set(sys::GradeDiameter(3, 12), 200);
    return r;
}

TEST(BarPairing, NearestWithinTheDistanceStrictly) {
    const std::vector<sys::Point2d> own{{0, 0}};
    EXPECT_EQ(MatchBarAcrossFloors(30, own, 0, {{29, 0}}), 0);
    // The limit itself is out: 29 pairs at a distance of 30, 30 does not.
    EXPECT_EQ(MatchBarAcrossFloors(30, own, 0, {{30, 0}}), -1);
}

TEST(BarPairing, ABarBelowPairsWithTheNearerOfTwoOwnBars) {
    const std::vector<sys::Point2d> own{{0, 0}, {15, 0}};
    const std::vector<sys::Point2d> other{{20, 0}, {-12, 0}};
    // The own bar at 15 is 5 from the bar at 20 and 27 from the one at -12. The own bar at 0 is 12
    // from the bar at -12, and that bar has no nearer own bar, so they pair.
    EXPECT_EQ(MatchBarAcrossFloors(30, own, 1, other), 0) << "bar 2 is A's nearest";
    EXPECT_EQ(MatchBarAcrossFloors(30, own, 0, other), 1)
        << "bar 1 takes its next candidate, whose nearest it is";
    // The bar at 20 is within 30 of the own bar at 0, but it is only 5 from the one at 15.
    // Distance alone does not make a pair; the choice must be mutual.
    EXPECT_EQ(MatchBarAcrossFloors(30, own, 0, {{20, 0}}), -1);
}

TEST(BarPairing, HighStubsAlternateByRowAndIndex) {
    WallHost host;
    const auto wall = Wall(3000);
    VerticalBarRecords bars;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i)
            bars.push_back(Bar(row, i, 100.0 + 200 * i, row == 0 ? -65 : 65));
    // With no wall above there is nothing to link, so the result is false, yet the stubs are still
    // set.
    EXPECT_FALSE(LinkBarsToWallsAbove(*wall, {}, {}, 30, bars));
    const WallFloorRecord& F = FindWallFloorRecord(WallHost::kFloor);
    const std::int32_t high = F.HighStubLength(WallHost::kFloor, 3, 12, 0);
    const std::int32_t low = F.LowStubLength(WallHost::kFloor, 3, 12, 0);
    // If both lengths were equal, sorting the bars by topStub below would prove nothing.
    ASSERT_NE(high, low);
    std::vector<int> highRow0, highRow1;
    for (const auto& b : bars) {
        if (b->topStub != high) continue;
        (b->row == 0 ? highRow0 : highRow1).push_back(b->index);
    }
    // A stub is high where row plus index is even, so neighbours along a row and opposite bars of
    // the two rows differ in height.
    EXPECT_EQ(highRow0, (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(highRow1, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(bars[1]->topStub, low);
    EXPECT_EQ(bars[0]->partnerAboveKind, 255);
}

// A lower wall on floor 90 with one committed vertical bar at (100, -65).
struct FloorBelow {
    WallHost host;
    std::uint64_t lowerId = 0;

    FloorBelow(std::int32_t lowerTopOffset, std::uint8_t topLeg = 0) {
        // The list is refilled with floor 90 ahead of the host's floor, which makes 90 the floor
        // below. The offset is set on the wall and on both path vertices so that its top is level
        // along its whole length.
        host.database.buildings[0]->floors.clear();
        host.database.AddFloor(kBelow, 3000);
        host.database.buildings[0]->floors.push_back(WallHost::kFloor);
        auto lower = Wall(3000);
        lower->topOffset = lowerTopOffset;
        lower->path[0].topOffset = lowerTopOffset;
        lower->path[1].topOffset = lowerTopOffset;
        // The wall goes into the database first because the bar needs its id. Put takes ownership,
        // so the wall is fetched again below to record the bar.
        lowerId = host.database.Put(std::move(lower), kBelow);
        auto bar = std::make_unique<CQiang_LiJin>(lowerId, 200, 0, 0);
        bar->spec = sys::GradeDiameter(3, 14);
        bar->topLeg = topLeg;
        QiangBarPoint p;
        // The bar stands at x = 110, which is 10 from an own bar at 100. Its diameter of 14
        // differs from the 12 of the own bars, so a partnerDiameter of 14 can only come from here.
        p.bottom = sys::Point3d(110, -65, 500);
        p.top = sys::Point3d(110, -65, lowerTopOffset + 1200);
        bar->points.push_back(p);
        const std::uint64_t barId = host.database.Put(std::move(bar), kBelow);
        static_cast<CQiangGouJian*>(host.database.GetObject(lowerId))->verticalBars.push_back(barId);
    }
};

TEST(BarPairing, ABarContinuesTheBarOfTheWallBelow) {
    FloorBelow below(0);
    const auto own = Wall(3000);
    std::vector<const CQiangGouJian*> walls;
    std::vector<int> segments;
    FindWallsMeetingSegment(SegmentOutline(*own, 0), kBelow, true, 0, nullptr, walls, segments);
    ASSERT_EQ(walls.size(), 1u);
    VerticalBarRecords bars;
    bars.push_back(Bar(0, 0, 100, -65));
    bars.push_back(Bar(0, 1, 300, -65));
    LinkBarsToWallsBelow(*own, walls, segments, 30, bars);
    EXPECT_EQ(bars[0]->needsAnchorage, 0);
    EXPECT_EQ(bars[0]->partnerDiameter, 14);
    // The offset runs from the own bar to its partner: 110 - 100. The stub is the lower bar's top,
    // 1200 with a wall offset of 0.
    EXPECT_EQ(bars[0]->partnerOffset.x, 10);
    EXPECT_EQ(bars[0]->bottomStub, 1200);
    // The own bar at 300 is 190 from the lower bar, far over the limit of 30. A partnerDiameter of
    // 255 marks a bar without a partner.
    EXPECT_EQ(bars[1]->needsAnchorage, 1) << "no partner: anchored in what carries it";
    EXPECT_EQ(bars[1]->partnerDiameter, 255);
}

TEST(BarPairing, AWallBelowOneMillimetreOffIsIgnoredAndABentTopIsNoPartner) {
    {
        // An offset of 1 is enough to drop the wall from the search. The braces end this host's
        // life before the next fixture sets up its own.
        FloorBelow below(1);
        const auto own = Wall(3000);
        std::vector<const CQiangGouJian*> walls;
        std::vector<int> segments;
        FindWallsMeetingSegment(SegmentOutline(*own, 0), kBelow, true, 0, nullptr, walls, segments);
        EXPECT_TRUE(walls.empty());
    }
    FloorBelow bent(0, 150);
    const auto own = Wall(3000);
    std::vector<const CQiangGouJian*> walls;
    std::vector<int> segments;
    FindWallsMeetingSegment(SegmentOutline(*own, 0), kBelow, true, 0, nullptr, walls, segments);
    VerticalBarRecords bars;
    bars.push_back(Bar(0, 0, 100, -65));
    LinkBarsToWallsBelow(*own, walls, segments, 30, bars);
    EXPECT_EQ(bars[0]->needsAnchorage, 1);
    // The bent bar is refused as a partner although it is only 10 away, but the level where it
    // ends is still recorded.
    EXPECT_EQ(bars[0]->bentPartnerEndLevel, 1200);
}

// A wall 200 thick from x = 3150 to 6000 on floor 90, with a bar near its start at
// (3165, -65) and one at (3080, -65), outside its cells but inside its key-21 band.
struct WallInLineBelow {
    WallHost host;
    std::uint64_t lowerId = 0;

    WallInLineBelow() {
        host.database.buildings[0]->floors.clear();
        host.database.AddFloor(kBelow, 3000);
        host.database.buildings[0]->floors.push_back(WallHost::kFloor);
        auto lower = std::make_unique<CQiangGouJian>();
        lower->thickness = 200;
        lower->path.emplace_back(sys::PolyVertex(3150, 0), 0, 0);
        lower->path.emplace_back(sys::PolyVertex(6000, 0), 0, 0);
        lower->RebuildSegments(false, false);
        lower->SetRowCount(2);
        lowerId = host.database.Put(std::move(lower), kBelow);
        // Both bars are registered with the wall, so a missing pair in the test comes from their
        // position and not from the wall's bar list.
        for (const double x : {3165.0, 3080.0}) {
            auto bar = std::make_unique<CQiang_LiJin>(lowerId, 200, 0, 0);
            bar->spec = sys::GradeDiameter(3, 14);
            bar->topLeg = 0;
            QiangBarPoint p;
            p.bottom = sys::Point3d(x, -65, 500);
            p.top = sys::Point3d(x, -65, 1200);
            bar->points.push_back(p);
            const std::uint64_t barId = host.database.Put(std::move(bar), kBelow);
            static_cast<CQiangGouJian*>(host.database.GetObject(lowerId))->verticalBars.push_back(barId);
        }
    }
};

TEST(BarPairing, AWallMeetsTheSegmentByItsCellsNotByItsBand) {
    // The wall below begins 150 past the end of ours (0 to 3000, 200 thick). Its key-21 band
    // reaches 100 back from its start, to x = 3050, and so overlaps our band (to 3100); its
    // cells begin at 3150 and do not: it does not meet the segment.
    WallInLineBelow below;
    const CQiangGouJian* lower = static_cast<const CQiangGouJian*>(below.host.database.GetObject(below.lowerId));
    const std::vector<sys::PolyVertex> cells = SegmentCellsOutline(*lower, 0);
    // Stops the test here if the outline is not four corners; with an empty one the loop below
    // would pass without checking anything.
    ASSERT_EQ(cells.size(), 4u);
    for (const sys::PolyVertex& v : cells) {
        EXPECT_GE(v.point.x, 3150 - 1e-6);
        EXPECT_LE(std::abs(v.point.y), 100 + 1e-6);
    }
    const auto own = Wall(3000);
    std::vector<const CQiangGouJian*> walls;
    std::vector<int> segments;
    FindWallsMeetingSegment(SegmentOutline(*own, 0), kBelow, true, 0, nullptr, walls, segments);
    EXPECT_TRUE(walls.empty());
    // Given it all the same, its bars are looked for in its cells: the bar at 3165 is found and
    // pairs with ours 15 away; the one at 3080, in the band only, is none to pair with.
    VerticalBarRecords bars;
    bars.push_back(Bar(0, 0, 3150, -65));
    // This bar is only 10 from the one at 3080, well within 30, so nothing but the cell test can
    // keep the two from pairing.
    bars.push_back(Bar(0, 1, 3070, -65));
    // The wall and segment are handed over directly, past the search that has just rejected them,
    // to test the bar lookup by itself.
    LinkBarsToWallsBelow(*own, {lower}, {0}, 30, bars);
    EXPECT_EQ(bars[0]->partnerDiameter, 14);
    EXPECT_EQ(bars[0]->partnerOffset.x, 15);
    EXPECT_EQ(bars[1]->partnerDiameter, 255);
    EXPECT_EQ(bars[1]->needsAnchorage, 1);
}

// A record standing on 0 with its joint 500 up, reaching the wall top at 3000.
std::unique_ptr<VerticalBarRecord> Standing(double x) {
    auto r = Bar(0, 0, x, -65);
    r->supportTop = 0;
    r->bottomStub = 500;
    r->topLevel = 3000;
    r->needsAnchorage = 1;
    r->anchorageLength = 600;
    r->dowelBottomBend = 0xFFFF;
    return r;
}

TEST(BarEnds, ARoofJustAboveTheJointLeavesOnlyTheDowelReachingIt) {
    WallHost host;
    const std::uint64_t id = host.database.Put(Wall(3000), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    auto roof = std::make_unique<SupportStub>("ZrdRoof", -500, -500, 3500, 500);
    // The roof is 15 above the joint at 500. That leaves no room for a main bar, so hasMain falls
    // to 0 and the dowel is drawn out from 500 to 515.
    roof->levels = sys::Point3d(0, 0, 515);
    host.database.Put(std::move(roof), WallHost::kFloor);
    VerticalBarRecords records;
    records.push_back(Standing(100));
    WallBarList bars;
    CompleteVerticalBars(wall, 0, records, {}, bars);
    EXPECT_EQ(records[0]->hasMain, 0);
    EXPECT_EQ(records[0]->jointKind, 0);
    EXPECT_EQ(records[0]->bottomStub, 515);
    ASSERT_EQ(bars.size(), 1u);
    const auto& dowel = static_cast<const CQiang_LiJin&>(*bars[0]);
    EXPECT_TRUE(dowel.IsDowel());
    EXPECT_EQ(dowel.points[0].top.z, 515);
}

TEST(BarEnds, AnOpeningSplitsTheBarAboveItsJoint) {
    WallHost host;
    auto made = Wall(3000);
    WallOpening door;
    // The opening runs from 0 to 1000 along the segment and holds the bar at 500. In height it
    // takes 900 to 3000.
    door.from = 0;
    door.to = 1000;
    door.bottom = 900;
    door.height = 2100;
    made->segments[0].openings.push_back(door);
    // Without this the wall top would follow roofs, and the test is about openings alone.
    made->topFollowsRoof = 0;
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecords records;
    records.push_back(Standing(500));
    records[0]->needsAnchorage = 0;
    // The door reaches the wall top at 3000, so it is this stub that leaves a length of bar above
    // the opening for the second piece.
    records[0]->topStub = 600;
    WallBarList bars;
    CompleteVerticalBars(wall, 0, records, {}, bars);
    ASSERT_EQ(records.size(), 2u);
    ASSERT_EQ(bars.size(), 2u);
    const auto& lower = static_cast<const CQiang_LiJin&>(*bars[0]);
    const auto& upper = static_cast<const CQiang_LiJin&>(*bars[1]);
    // A clearance of 50 is kept at both edges. The lower piece ends at 900 - 50 = 850, and its
    // top.z counts from the wall top at 3000, so it holds -2150. The upper piece starts at 900 +
    // 2100 + 50 = 3050.
    EXPECT_EQ(lower.points[0].top.z + 3000, 850);
    EXPECT_EQ(lower.topLeg, 120) << "-10d";
    EXPECT_FALSE(lower.points[0].topLegSide);
    EXPECT_EQ(upper.points[0].bottom.z, 3050);
    EXPECT_EQ(upper.bottomLeg, 120);
    EXPECT_EQ(upper.jointKind, 7);
}

TEST(BarEnds, AnOpeningBelowTheJointHoldsDowelAndMainBarClear) {
    WallHost host;
    auto made = Wall(3000);
    WallOpening low;
    low.from = 0;
    low.to = 1000;
    // The opening takes 300 to 1300, so the joint at 500 falls inside it.
    low.bottom = 300;
    low.height = 1000;
    made->segments[0].openings.push_back(low);
    made->topFollowsRoof = 0;
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecords records;
    records.push_back(Standing(500));
    WallBarList bars;
    CompleteVerticalBars(wall, 0, records, {}, bars);
    EXPECT_EQ(records.size(), 1u);
    // The dowel stops 50 below the opening, at 250, and the main bar starts 50 above it, at 1350.
    // With supportTop 0 the gap between them is 1100, so there is no lap and jointLength is 0. The
    // record is not split, since the gap lies between dowel and main bar.
    EXPECT_EQ(records[0]->bottomStub, 250);
    EXPECT_EQ(records[0]->supportTop + records[0]->bottomStub + records[0]->mainStartGap, 300 + 1000 + 50);
    EXPECT_EQ(records[0]->jointKind, 7);
    EXPECT_EQ(records[0]->jointLength, 0);
}

TEST(BarEnds, ADoorAboveCutsTheStubsRunningIntoIt) {
    WallHost host;
    const std::uint64_t id = host.database.Put(Wall(3000), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecords records;
    records.push_back(Standing(500));
    records[0]->topStub = 600;
    records.push_back(Standing(2500));
    records[1]->topStub = 600;
    // The door's plan outline is the first four vertices, x from 0 to 1000. The fifth, (0, 2100),
    // is not a corner of it.
    const std::vector<sys::PolyVertex> upper{sys::PolyVertex(0, -200), sys::PolyVertex(1000, -200),
                                             sys::PolyVertex(1000, 200), sys::PolyVertex(0, 200),
                                             sys::PolyVertex(0, 2100)};
    WallBarList bars;
    CompleteVerticalBars(wall, 0, records, upper, bars);
    // The bar at 500 lies under the door and ends 50 below the wall top with a bend of ten
    // diameters, negative as the sign gives its side. The bar at 2500 is clear of the door and
    // keeps its stub.
    EXPECT_EQ(records[0]->topStub, -50);
    EXPECT_EQ(records[0]->mainTopBend, -120);
    EXPECT_EQ(records[1]->topStub, 600);
}

// A water-stop plate whose line is one arc edge, from (500, 500) to (2500, 500) with the
// given bulge: bulge 1 is the half circle about (1500, 500) of radius 1000, down through
// (1500, -500), across the wall's band at y = 0 while its chord stays 400 clear of it.
class ArcPlate final : public sys::Entity {
public:
    explicit ArcPlate(float bulge) : bulge_(bulge) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    // Answers two keys: 4 appends the plate's line as an outline of two vertices, and 1 writes the
    // level 800 into the first of the integers. Any other key is refused.
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(sys::Point2d(500, 500), bulge_), sys::PolyVertex(2500, 500)});
            return true;
        }
        if (key != 1) return false;
        static_cast<std::int32_t*>(out)[0] = 800;
        return true;
    }
    void Write(sys::WriteStream*) const override {}

private:
    float bulge_;
    // The search finds plates by class name, so the descriptor carries the name of the real class.
    sys::ClassDescriptor descriptor_{"CWaStop_GouJian", &sys::Entity::ClassDesc, nullptr};
};

TEST(WaterStop, AnArcPlateEdgeTouchesTheSegmentAlongItsArcNotItsChord) {
    struct Case {
        // The search leaves the level alone when no plate touches the segment, so the -1 it starts
        // with doubles as the expected result. At bulge 0 the edge is the chord at y = 500, 400
        // away from the band's edge at y = 100.
        float bulge;
        std::int32_t level;
    } cases[] = {{1.0f, 800}, {-1.0f, -1}, {0.0f, -1}}; // -1: the half circle bulges away, up
    for (const Case& c : cases) {
        // A new host per case keeps the plate of the previous one out of the search.
        WallHost host;
        const std::uint64_t id = host.database.Put(Wall(3000), WallHost::kFloor);
        const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
        host.database.Put(std::make_unique<ArcPlate>(c.bulge), WallHost::kFloor);
        std::int32_t level = -1;
        FindWaterStopLevel(wall, 0, level);
        EXPECT_EQ(level, c.level) << c.bulge;
    }
}

TEST(WaterStop, APlateAlongTheSegmentGivesItsLevelOneAcrossDoesNot) {
    WallHost host;
    const std::uint64_t id = host.database.Put(Wall(3000), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    // The plate has no width in x and runs square to the wall at x = 1000. It crosses the band,
    // which shows that touching the segment is not enough.
    auto across = std::make_unique<SupportStub>("CWaStop_GouJian", 1000, -500, 1000, 500);
    across->top = 700;
    host.database.Put(std::move(across), WallHost::kFloor);
    std::int32_t level = -1;
    FindWaterStopLevel(wall, 0, level);
    EXPECT_EQ(level, -1) << "no edge of the plate runs along the segment";
    auto along = std::make_unique<SupportStub>("CWaStop_GouJian", 500, 0, 2500, 0);
    along->top = 600;
    host.database.Put(std::move(along), WallHost::kFloor);
    // The crossing plate with top 700 is still in the database, so a result of 600 shows that it
    // goes on being ignored.
    FindWaterStopLevel(wall, 0, level);
    EXPECT_EQ(level, 600);
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

TEST(BarEnds, ASectionedWallTakesItsStubsJointsAndBendsFromTheSection) {
    WallHost host;
    WallSectionRecord section;
    section.name = L"WQ7";
    WallSectionLevel level;
    level.joints.leftHeight = 400;
    // The two faces differ in both height and kind, so the expectations can tell which value came
    // from which face.
    level.joints.rightHeight = 900;
    level.joints.rightKind = 2;
    level.joints.leftKind = 3;
    level.joints.leftText = L"1.2Lae";
    section.rightTopText = L"A";
    section.levels = {level};
    // The section list is shared beyond this test, so it is saved here and put back at the end.
    // The checks in between must stay EXPECTs: a failing ASSERT would return before the list is
    // restored.
    const std::vector<WallSectionRecord> kept = CurrentSectionList();
    CurrentSectionList() = {section};
    auto made = Wall(3000);
    // The wall carries the section's name and has fromSection set, which ties it to the record
    // above.
    made->memberName = L"WQ7";
    made->fromSection = 1;
    made->topFollowsRoof = 0;
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecords records;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 2; ++i) {
            auto r = Standing(100.0 + 200 * i);
            r->row = row;
            r->index = i;
            // The first record alone gets a bent top; the other three carry 65535, the value of a
            // straight one. The records are in the order row * 2 + index.
            r->mainTopBend = row == 0 && i == 0 ? 120 : 65535;
            records.push_back(std::move(r));
        }
    WallBarList bars;
    CompleteVerticalBars(wall, 0, records, {}, bars);
    // The stub height goes by row plus index, even being the higher of the two: 900, 400, 400,
    // 900. The joint kind goes by row alone, so record 2 has the left-hand kind 3.
    EXPECT_EQ(records[0]->bottomStub, 900) << "row 0, index 0: the high stub";
    EXPECT_EQ(records[1]->bottomStub, 400);
    EXPECT_EQ(records[2]->bottomStub, 400) << "row 1, index 0: the low stub";
    EXPECT_EQ(records[3]->bottomStub, 900);
    EXPECT_EQ(records[0]->jointKind, 2) << "row 0 takes the right-hand face's joint";
    EXPECT_EQ(records[2]->jointKind, 3);
    EXPECT_LE(records[2]->jointLength, 400) << "never longer than the bottom stub";
    EXPECT_EQ(records[0]->mainTopBend, 150) << "A = the default slab 200 - 50";
    EXPECT_EQ(records[1]->mainTopBend, 65535) << "a straight top stays";
    CurrentSectionList() = kept;
}

} // namespace
} // namespace durvane
