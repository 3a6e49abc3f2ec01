// The connection bars of a wall that follows a wall section: upward bars stretched by the slab
// at the wall top, stopped and bent by a third formula, dowels kept straight, and both held
// clear of an opening; made along the first row by the wall's calculation. The section's level
// for the wall's floor is the wall's per-floor record: without one, or with empty notations, the
// wall gets no strengthening bars; with one its bars bend away from the axis, follow a sloped
// top, reach the foundation depth when nothing is below, keep out of a column's area and are
// stored folded.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/vertbars/anchorage.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"
#include "plugins/durvane/vertbars/section_connection_bars.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

// The section "WQ9" with one level whose first-row upward bars follow the formulas given.
struct Sectioned {
    WallHost host;
    // Copied before the constructor body replaces the global list and written back by the
    // destructor, so a test that stops at an ASSERT leaves no section behind for the next one.
    std::vector<WallSectionRecord> kept = CurrentSectionList();
    // The database owns the wall. This pointer is good for as long as the host lives.
    CQiangGouJian* wall = nullptr;

    // The three texts fill the first-row upward bars of the only level; the dowels have fixed
    // texts: 500 above the bottom, the available anchorage A below it, and a bend of -30. The wall
    // follows the section through its name and fromSection = 1. Tests that need other notations
    // change CurrentSectionList()[0] afterwards, because the list holds copies and not the locals
    // used here.
    Sectioned(const wchar_t* upper, const wchar_t* lower, const wchar_t* bend) {
        WallSectionRecord section;
        section.name = L"WQ9";
        WallSectionLevel level;
        level.topParts[0].upperText = upper;
        level.topParts[0].lowerText = lower;
        level.topParts[0].bendText = bend;
        section.bottomParts[0].upperText = L"500";
        section.bottomParts[0].lowerText = L"A";
        section.bottomParts[0].bendText = L"-30";
        section.levels = {level};
        CurrentSectionList() = {section};
        auto made = std::make_unique<CQiangGouJian>();
        made->thickness = 200;
        made->memberName = L"WQ9";
        made->fromSection = 1;
        made->topFollowsRoof = 0;
        made->path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
        made->path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
        made->SetRowCount(2);
        made->rows[0] = made->rows[1] = QiangLayerSpec::Default();
        made->RebuildSegments(false, false);
        // Put takes the wall over and returns an id, so the wall is completed first and then
        // fetched again through that id.
        wall = static_cast<CQiangGouJian*>(
            host.database.GetObject(host.database.Put(std::move(made), WallHost::kFloor)));
    }
    ~Sectioned() { CurrentSectionList() = kept; }

    // Only the upper spec is set, which makes this an upward bar; a dowel sets the lower spec
    // instead. The negative y puts it on the right-hand side of the axis, where row 0 lies.
    std::unique_ptr<ConnectionBarRecord> Upward(double x) const {
        auto r = std::make_unique<ConnectionBarRecord>();
        r->position = sys::Point2d(x, -65);
        r->upperSpec.Set(sys::GradeDiameter(3, 12), 200);
        r->topLevel = 3000;
        return r;
    }
};

TEST(SectionConnectionBars, TheSlabAtTheTopStretchesTheUpwardBar) {
    Sectioned s(L"A", L"500", L"");
    auto slab = std::make_unique<SupportStub>("Gravik", -1000, -1000, 4000, 1000);
    slab->top = 3000;
    slab->bottom = 2880;
    slab->thickness = 120;
    s.host.database.Put(std::move(slab), WallHost::kFloor);
    ConnectionBarRecords records;
    records.push_back(s.Upward(100));
    // This search has to run before the lengths are set, because it gives the records the slab
    // from which A is taken. The second group below skips it and shows the value without a slab: A
    // = 200 - 50 = 150, which also holds in the next two tests.
    FindSlabsAtWallTop(WallHost::kFloor, 0, 3000, records);
    WallBarList bars;
    SetConnectionBarLengths(*s.wall, 0, records, bars);
    EXPECT_EQ(records[0]->upperStub, 70) << "120 - 50";
    EXPECT_EQ(records[0]->upperOverlap, 500);

    ConnectionBarRecords alone;
    alone.push_back(s.Upward(100));
    SetConnectionBarLengths(*s.wall, 0, alone, bars);
    EXPECT_EQ(alone[0]->upperStub, 150) << "no slab: 200 - 50";
    ASSERT_FALSE(bars.empty());
    EXPECT_STREQ(bars.back()->ClassName(), "CQiang_ZQJin");
}

TEST(SectionConnectionBars, AThirdFormulaStopsTheBarBelowTheTopAndBendsIt) {
    // The first formula alone would carry the bar 150 above the top. A bend formula overrides
    // that: the bar stops 50 below the top, and A = 150 goes into the bend.
    Sectioned negative(L"A", L"500", L"-A");
    ConnectionBarRecords records;
    records.push_back(negative.Upward(100));
    WallBarList bars;
    SetConnectionBarLengths(*negative.wall, 0, records, bars);
    EXPECT_EQ(records[0]->upperStub, -50);
    EXPECT_EQ(records[0]->mainTopBend, -150) << "a formula starting with - keeps its sign";
}

TEST(SectionConnectionBars, ANegativeBendBecomes15dUnlessItsFormulaStartsWithMinus) {
    // 0 - 150 is negative just like -A, but the text starts with 0. The sign is kept by the first
    // character of the text and not by the value, so this bend turns into the positive 15 x 12 =
    // 180.
    Sectioned s(L"A", L"500", L"0-A");
    ConnectionBarRecords records;
    records.push_back(s.Upward(100));
    WallBarList bars;
    SetConnectionBarLengths(*s.wall, 0, records, bars);
    EXPECT_EQ(records[0]->mainTopBend, 180) << "15 x 12";
}

TEST(SectionConnectionBars, AStraightDowelStaysStraightAndOpeningsHoldBothClear) {
    Sectioned s(L"A", L"500", L"");
    WallOpening door;
    // The door covers x from 0 to 1000 and z from 300 to 2600, and both bars stand at x = 500. By
    // formula the upward bar would come down to 3000 - 500 = 2500 and the dowel would rise to 500,
    // so both would end inside the door.
    door.from = 0;
    door.to = 1000;
    door.bottom = 300;
    door.height = 2300;
    s.wall->segments[0].openings.push_back(door);
    ConnectionBarRecords records;
    records.push_back(s.Upward(500));
    auto dowel = std::make_unique<ConnectionBarRecord>();
    dowel->position = sys::Point2d(500, -65);
    dowel->lowerSpec.Set(sys::GradeDiameter(3, 12), 200);
    dowel->needsAnchorage = 1;
    dowel->anchorageLength = 600;
    // The section asks for a bend of -30 at the foot, but a foot already marked straight by the
    // anchorage wins over it. The anchorage length of 600 is what A stands for in the lower text.
    dowel->dowelBottomBend = kStraightFoot;
    dowel->topLevel = 3000;
    records.push_back(std::move(dowel));
    WallBarList bars;
    SetConnectionBarLengths(*s.wall, 0, records, bars);
    EXPECT_EQ(records[1]->dowelBottomBend, kStraightFoot);
    EXPECT_EQ(records[1]->lowerAnchorage, 600);
    EXPECT_EQ(records[1]->lowerStub, 250) << "50 below the sill";
    EXPECT_EQ(records[0]->upperOverlap, 3000 - (300 + 2300 + 50)) << "50 above the opening";
}

TEST(SectionConnectionBars, TheWallsCalculationMakesThemAlongTheFirstRow) {
    Sectioned s(L"A", L"500", L"");
    auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 4000, 1000);
    raft->levels = sys::Point3d(0, -600, -600);
    s.host.database.Put(std::move(raft), WallHost::kFloor);
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
    GenerateVerticalBars(*s.wall, 91, 30, {}, {}, ordinary, strengthening, ranges);
    ASSERT_EQ(strengthening.size(), 1u);
    int upward = 0, dowels = 0;
    for (const auto& bar : strengthening[0]) {
        // Bars may already be joined, so the points are counted and not the entities. The cast is
        // unchecked and relies on the strengthening lists holding nothing but CQiang_ZQJin.
        const auto& z = static_cast<const CQiang_ZQJin&>(*bar);
        (z.isDowel ? dowels : upward) += static_cast<int>(z.points.size());
        EXPECT_LT(z.points.front().bottom.y, 0) << "row 0 only";
    }
    EXPECT_GT(upward, 0);
    EXPECT_GT(dowels, 0) << "the section's lowest floor has dowels, anchored in the raft";
    EXPECT_FALSE(ordinary.empty());
}

// A member that keeps the wall's vertical bars out of its area (key 31) and counts the asks.
class KeepOutMember final : public sys::Entity {
public:
    // The class name is given by the caller, so one type can stand for a column or for a beam. The
    // descriptor is a member of the object, and the pointer GetClassDesc returns is valid as long
    // as the object is.
    KeepOutMember(const char* className, double x0, double x1)
        : descriptor_{className, &sys::Entity::ClassDesc, nullptr}, x0_(x0), x1_(x1) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        // The outline and the keep-out area are the same rectangle, x0 to x1 and 200 to either
        // side of the axis. The outline lets the wall find the member; only the second key is
        // counted. The type behind out depends on the key and is not checked.
        if (key == 4) {
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                testing::Rectangle(x0_, -200, x1_, 200));
            return true;
        }
        if (key == kMemberVerticalBarAreas) {
            ++asked;
            static_cast<VerticalBarAreaQuery*>(out)->areas.push_back(testing::Rectangle(x0_, -200, x1_, 200));
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}
    // Mutable because GetProperty is const and still has to count.
    mutable int asked = 0;

private:
    sys::ClassDescriptor descriptor_;
    double x0_, x1_;
};

// Owns the bars of one calculation. The pointers that Strengthening returns lead into these lists,
// so the object must outlive them.
struct Generated {
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
};

Generated Generate(CQiangGouJian& wall, int stamp) {
    Generated g;
    GenerateVerticalBars(wall, stamp, 30, {}, {}, g.ordinary, g.strengthening, g.ranges);
    return g;
}

// Gathers the bars of one sort from the lists of all segments; entities of another class are
// passed over.
std::vector<const CQiang_ZQJin*> Strengthening(const Generated& g, bool dowels) {
    std::vector<const CQiang_ZQJin*> out;
    for (const WallBarList& list : g.strengthening)
        for (const auto& bar : list)
            if (const auto* z = dynamic_cast<const CQiang_ZQJin*>(bar.get());
                z != nullptr && z->isDowel == dowels)
                out.push_back(z);
    return out;
}

TEST(WallTableStrengtheningBars, NoneWithoutARecordAndNoneFromEmptyNotations) {
    Sectioned s(L"", L"", L"");
    // The dowels' other two texts stay filled, so an empty upper text is enough to drop them. The
    // checks below tell two results apart: a followed section with nothing to make gives one empty
    // list for the segment, while no section gives no lists at all.
    CurrentSectionList()[0].bottomParts[0].upperText.clear();
    const Generated empty = Generate(*s.wall, 5601);
    ASSERT_EQ(empty.ordinary.size(), 1u);
    ASSERT_EQ(empty.strengthening.size(), 1u) << "a wall with a record gets a list for its segment";
    EXPECT_TRUE(empty.strengthening[0].empty()) << "empty notations make no bars";

    s.wall->fromSection = 0;
    EXPECT_TRUE(Generate(*s.wall, 5602).strengthening.empty()) << "a wall that follows no section";
    s.wall->fromSection = 1;
    s.wall->memberName = L"WQ8";
    EXPECT_TRUE(Generate(*s.wall, 5603).strengthening.empty()) << "no section of the wall's name";
    // The missing section takes away only the strengthening bars; the wall still gets its ordinary
    // ones.
    EXPECT_EQ(Generate(*s.wall, 5604).ordinary.size(), 1u);
}

TEST(WallTableStrengtheningBars, BendsPointAwayFromTheAxisAndTopsFollowASlopedTop) {
    Sectioned s(L"A", L"500", L"");
    // The second part belongs to the last row. With both parts filled, bars appear on both sides
    // of the axis and each side can be checked for its own direction.
    SectionStrengtheningBar& lastRow = CurrentSectionList()[0].levels[0].topParts[1];
    lastRow.upperText = L"A";
    lastRow.lowerText = L"500";
    s.wall->path[1].topOffset = -600; // the top falls 600 along the segment
    const Generated g = Generate(*s.wall, 5605);
    int right = 0, left = 0;
    for (const CQiang_ZQJin* bar : Strengthening(g, false)) {
        for (const QiangZQJinPoint& p : bar->points) {
            const bool rowZero = p.bottom.y < 0;
            (rowZero ? right : left) += 1;
            EXPECT_EQ(p.direction.y, rowZero ? -1.0 : 1.0) << "the bend points away from the axis";
            EXPECT_EQ(p.direction.x, 0.0);
            // The top falls from 3000 at x = 0 to 2400 at x = 3000. Halfway, at 1500, it is 2700:
            // the bar's top is stored from the storey's top as 2700 - 3000 + 150 = -150, and its
            // bottom from the floor as 2700 - 500 = 2200.
            const double topLevel = 3000.0 - 600.0 * p.bottom.x / 3000.0;
            EXPECT_NEAR(p.top.z, topLevel - 3000 + 150, 1.0)
                << "150 above the sloped top at x " << p.bottom.x;
            EXPECT_NEAR(p.bottom.z, topLevel - 500, 1.0);
        }
    }
    EXPECT_GT(right, 0);
    EXPECT_GT(left, 0) << "the last row has its own notation";
}

TEST(WallTableStrengtheningBars, ADowelWithNothingBelowReachesTheFoundationDepthLessTheCover) {
    Sectioned s(L"", L"", L"");
    // With no member below, A comes from this depth: 640 - 150 = 490. The dowel therefore runs
    // from -490 to 500 and keeps the section's bend of -30. The upward texts are empty, so there
    // are no other strengthening bars.
    s.wall->foundationThickness = 640;
    const Generated g = Generate(*s.wall, 5606);
    const std::vector<const CQiang_ZQJin*> dowels = Strengthening(g, true);
    ASSERT_FALSE(dowels.empty());
    for (const CQiang_ZQJin* bar : dowels) {
        EXPECT_EQ(bar->bottomLeg, -30);
        for (const QiangZQJinPoint& p : bar->points) {
            EXPECT_EQ(p.bottom.z, -(640 - 150)) << "its A is the foundation depth less the bottom cover";
            EXPECT_EQ(p.top.z, 500);
        }
    }
    EXPECT_TRUE(Strengthening(g, false).empty());
}

// A dowel stands on the segment's bottom, also where the wall starts below its floor's bottom:
// a wall 300 below the floor, with nothing under it, has its dowel from -300 - (640 - 150) =
// -790 up to -300 + 500 = 200 (its lower text A is the foundation depth less the bottom cover,
// its upper text 500 above the bottom).
TEST(WallTableStrengtheningBars, ADowelStandsOnTheBottomOfAWallBelowItsFloor) {
    Sectioned s(L"", L"", L"");
    s.wall->foundationThickness = 640;
    s.wall->bottomOffset = -300;
    // The offset is set at both ends of the path as well as on the wall, so the bottom is level
    // and one pair of numbers holds for every dowel along it.
    for (WallPathVertex& v : s.wall->path) v.bottomOffset = -300;
    const Generated g = Generate(*s.wall, 5612);
    const std::vector<const CQiang_ZQJin*> dowels = Strengthening(g, true);
    ASSERT_FALSE(dowels.empty());
    for (const CQiang_ZQJin* bar : dowels)
        for (const QiangZQJinPoint& p : bar->points) {
            EXPECT_EQ(p.bottom.z, -790);
            EXPECT_EQ(p.top.z, 200);
        }
}

TEST(WallTableStrengtheningBars, AColumnsAreaKeepsThemOutAndOtherMembersAreNotAsked) {
    Sectioned s(L"A", L"500", L"");
    auto column = std::make_unique<KeepOutMember>("CZhuGouJian", -200, 500);
    auto beam = std::make_unique<KeepOutMember>("ZrdFoucs", 2500, 3200);
    // Taken before the pointers are moved into the database. The objects themselves stay where
    // they are, so the counters can still be read after the calculation.
    const KeepOutMember& c = *column;
    const KeepOutMember& b = *beam;
    s.host.database.Put(std::move(column), testing::WallHost::kFloor);
    s.host.database.Put(std::move(beam), testing::WallHost::kFloor);
    const Generated g = Generate(*s.wall, 5607);
    EXPECT_EQ(c.asked, 1) << "the column overlapping the segment, asked once";
    EXPECT_EQ(b.asked, 0) << "only the columns overlapping the segment are asked";
    // The beam would also answer with an area, from 2500 on. A bar standing beyond 2500 proves
    // that this area was not used, while the column's area holds for strengthening and ordinary
    // bars alike.
    bool beyond = false;
    const std::vector<const CQiang_ZQJin*> upward = Strengthening(g, false);
    ASSERT_FALSE(upward.empty());
    for (const CQiang_ZQJin* bar : upward) {
        EXPECT_GT(bar->points.front().bottom.x, 500) << "no strengthening bar in the column's area";
        beyond = beyond || bar->points.front().bottom.x > 2500;
    }
    EXPECT_TRUE(beyond);
    ASSERT_EQ(g.ordinary.size(), 1u);
    for (const auto& bar : g.ordinary[0])
        EXPECT_GT(static_cast<const CQiang_LiJin&>(*bar).points.front().bottom.x, 500);
}

TEST(WallTableStrengtheningBars, EqualBarsAreStoredFoldedIntoOne) {
    Sectioned s(L"A", L"500", L"");
    s.host.database.currentFloor = testing::WallHost::kFloor;
    // Runs the whole calculation, which stores the bars in the database and leaves their ids in
    // the wall, where the generator alone returns unsaved lists.
    s.wall->ComputeRebar(&s.host.database, nullptr, nullptr, 5608);
    int upward = 0, dowels = 0, points = 0;
    for (std::uint64_t id : s.wall->strengtheningBars) {
        const auto* bar = dynamic_cast<const CQiang_ZQJin*>(s.host.database.GetObject(id));
        ASSERT_NE(bar, nullptr);
        (bar->isDowel ? dowels : upward) += 1;
        points += static_cast<int>(bar->points.size());
    }
    EXPECT_EQ(upward, 1) << "the upward bars of row 0 are equal";
    EXPECT_EQ(dowels, 1);
    // Folding keeps each position as a point of the joined bar. Two entities with more than two
    // points show that bars were joined and not dropped.
    EXPECT_GT(points, 2);
}

TEST(WallTableStrengtheningBars, MergingFoldsOnlyBarsThatCanTakeEachOther) {
    // The bottom stays at its default level, so the top level alone sets the length that is
    // compared.
    auto bar = [](double length) {
        auto z = std::make_unique<CQiang_ZQJin>(7, 200);
        z->spec.Set(sys::GradeDiameter(3, 12), 200);
        QiangZQJinPoint p;
        p.top.z = length;
        z->points.push_back(p);
        return z;
    };
    WallBarList group;
    // 1005 is within 10 of 1000 and joins the first bar, although a bar of another class and one
    // of 1200 stand between them. Those two match nothing and keep their order, so three remain.
    group.push_back(bar(1000));
    group.push_back(std::make_unique<CQiang_LiJin>(7, 200u, 0u, 0));
    group.push_back(bar(1200));
    group.push_back(bar(1005));
    EXPECT_EQ(MergeStrengtheningBars(group), 3);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(static_cast<const CQiang_ZQJin&>(*group[0]).points.size(), 2u) << "within 10 mm";
    EXPECT_STREQ(group[1]->ClassName(), "CQiang_LiJin");
    EXPECT_EQ(static_cast<const CQiang_ZQJin&>(*group[2]).points.size(), 1u);
}

} // namespace
} // namespace durvane
