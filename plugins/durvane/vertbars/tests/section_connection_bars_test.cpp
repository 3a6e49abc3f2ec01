// The connection bars of a wall that follows a wall section: upward bars stretched by the slab
// at the wall top, stopped and bent by a third formula, dowels kept straight, and both held
// clear of an opening; made along the first row by the wall's calculation.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/vertbars/anchorage.h"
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
    std::vector<WallSectionRecord> kept = CurrentSectionList();
    CQiangGouJian* wall = nullptr;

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
        wall = static_cast<CQiangGouJian*>(
            host.database.GetObject(host.database.Put(std::move(made), WallHost::kFloor)));
    }
    ~Sectioned() { CurrentSectionList() = kept; }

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
    Sectioned negative(L"A", L"500", L"-A");
    ConnectionBarRecords records;
    records.push_back(negative.Upward(100));
    WallBarList bars;
    SetConnectionBarLengths(*negative.wall, 0, records, bars);
    EXPECT_EQ(records[0]->upperStub, -50);
    EXPECT_EQ(records[0]->mainTopBend, -150) << "a formula starting with - keeps its sign";
}

TEST(SectionConnectionBars, ANegativeBendBecomes15dUnlessItsFormulaStartsWithMinus) {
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
        const auto& z = static_cast<const CQiang_ZQJin&>(*bar);
        (z.isDowel ? dowels : upward) += static_cast<int>(z.points.size());
        EXPECT_LT(z.points.front().bottom.y, 0) << "row 0 only";
    }
    EXPECT_GT(upward, 0);
    EXPECT_GT(dowels, 0) << "the section's lowest floor has dowels, anchored in the raft";
    EXPECT_FALSE(ordinary.empty());
}

} // namespace
} // namespace durvane
