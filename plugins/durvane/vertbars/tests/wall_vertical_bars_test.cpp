// A wall's calculation makes its vertical bars: two floors with a 3000 x 200 wall of two rows
// C12@200 on each, the lower one on a raft. Each row gets its bars at the free-end cover and
// the spacing; the lower wall's bars are anchored in the raft with dowels; the upper wall's
// bars continue the lower wall's and need none; the rebar list gives the ordinary vertical bars
// before the dowels.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

constexpr std::uint64_t kLower = 90;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

std::unique_ptr<CQiangGouJian> VerticalWall() {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
    wall->SetRowCount(2);
    wall->rows[0] = QiangLayerSpec::Default();
    wall->rows[1] = QiangLayerSpec::Default();
    wall->RebuildSegments(false, false);
    return wall;
}

struct TwoStoreys {
    WallHost host;
    CQiangGouJian* lower = nullptr;
    CQiangGouJian* upper = nullptr;

    TwoStoreys() {
        host.database.buildings[0]->floors.clear();
        host.database.AddFloor(kLower, 3000);
        host.database.buildings[0]->floors.push_back(WallHost::kFloor);
        host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
        lower = static_cast<CQiangGouJian*>(host.database.GetObject(host.database.Put(VerticalWall(), kLower)));
        upper =
            static_cast<CQiangGouJian*>(host.database.GetObject(host.database.Put(VerticalWall(), WallHost::kFloor)));
        auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 4000, 1000);
        raft->levels = sys::Point3d(0, -600, -600);
        host.database.Put(std::move(raft), kLower);
    }
    void Compute(CQiangGouJian& wall, std::uint64_t floor, int tick) {
        host.database.currentFloor = floor;
        wall.ComputeRebar(&host.database, nullptr, nullptr, tick);
    }
    std::vector<const CQiang_LiJin*> Bars(const CQiangGouJian& wall, bool dowels) {
        std::vector<const CQiang_LiJin*> out;
        for (std::uint64_t id : wall.verticalBars) {
            const auto* bar = dynamic_cast<const CQiang_LiJin*>(host.database.GetObject(id));
            if (bar != nullptr && bar->IsDowel() == dowels) out.push_back(bar);
        }
        return out;
    }
};

std::vector<double> XsOfRow(const std::vector<const CQiang_LiJin*>& bars, double y) {
    std::vector<double> xs;
    for (const CQiang_LiJin* bar : bars)
        for (const QiangBarPoint& p : bar->points)
            if (std::abs(p.bottom.y - y) < 1) xs.push_back(p.bottom.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

std::vector<double> Expected() {
    std::vector<double> xs;
    for (double x = 60; x <= 2860; x += 200)
        xs.push_back(x);
    return xs;
}

TEST(WallVerticalBars, TwoStoreysOnARaftPairAcrossTheFloor) {
    TwoStoreys storeys;
    storeys.Compute(*storeys.lower, kLower, 11);
    const std::vector<const CQiang_LiJin*> lowerBars = storeys.Bars(*storeys.lower, false);
    const std::vector<const CQiang_LiJin*> lowerDowels = storeys.Bars(*storeys.lower, true);
    ASSERT_FALSE(lowerBars.empty());
    ASSERT_FALSE(lowerDowels.empty()) << "bars with nothing below are anchored in the raft";
    const double rowY = lowerBars.front()->points.front().bottom.y;
    EXPECT_EQ(XsOfRow(lowerBars, rowY), Expected());
    EXPECT_EQ(XsOfRow(lowerBars, -rowY), Expected()) << "the other row";
    EXPECT_EQ(XsOfRow(lowerDowels, rowY), Expected());
    for (const CQiang_LiJin* dowel : lowerDowels) {
        EXPECT_EQ(dowel->points.front().bottom.z, -450) << "600 deep less the 150 cover, short of Lae 480";
        EXPECT_NE(dowel->bottomLeg, 0) << "and bent at its foot";
    }
    EXPECT_NE(lowerBars.front()->name.find(L"层高3000,"), std::wstring::npos);
    EXPECT_EQ(storeys.lower->foundationThickness, 600);

    storeys.Compute(*storeys.upper, WallHost::kFloor, 12);
    const std::vector<const CQiang_LiJin*> upperBars = storeys.Bars(*storeys.upper, false);
    EXPECT_TRUE(storeys.Bars(*storeys.upper, true).empty()) << "every bar continues a bar below";
    EXPECT_EQ(XsOfRow(upperBars, rowY), Expected());
    EXPECT_EQ(XsOfRow(upperBars, -rowY), Expected());

    IdList list;
    storeys.lower->CollectRebar(&list, 0, nullptr);
    ASSERT_EQ(list.ids.size(), storeys.lower->verticalBars.size() + storeys.lower->horizontalBars.size() +
                                   storeys.lower->tieBars.size());
    bool seenDowel = false;
    for (std::uint64_t id : list.ids) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(storeys.host.database.GetObject(id));
        if (bar == nullptr) continue;
        if (bar->IsDowel())
            seenDowel = true;
        else
            EXPECT_FALSE(seenDowel) << "ordinary vertical bars come before the dowels";
    }
    EXPECT_TRUE(seenDowel);
}

// After the calculation the stored bars name their neighbours: each dowel the ordinary bar of
// its own wall it stands under, each upper bar the lower wall's bar it continues.
TEST(WallVerticalBars, StoredBarsLinkToTheirDowelsAndToTheBarsBelow) {
    TwoStoreys storeys;
    storeys.Compute(*storeys.lower, kLower, 21);
    const std::vector<const CQiang_LiJin*> lowerBars = storeys.Bars(*storeys.lower, false);
    std::set<std::uint64_t> lowerIds;
    for (const CQiang_LiJin* bar : lowerBars)
        lowerIds.insert(bar->Handle());
    for (const CQiang_LiJin* dowel : storeys.Bars(*storeys.lower, true))
        for (const QiangBarPoint& p : dowel->points)
            EXPECT_EQ(lowerIds.count(p.upperLink), 1u) << "a dowel at x " << p.bottom.x;
    for (const CQiang_LiJin* bar : lowerBars)
        for (const QiangBarPoint& p : bar->points) {
            EXPECT_EQ(p.upperLink, 0u) << "the upper wall has no bars yet";
            EXPECT_EQ(p.lowerLink, 0u) << "nothing below the lowest wall";
        }

    storeys.Compute(*storeys.upper, WallHost::kFloor, 22);
    int linked = 0;
    for (const CQiang_LiJin* bar : storeys.Bars(*storeys.upper, false))
        for (const QiangBarPoint& p : bar->points) {
            const auto* below =
                dynamic_cast<const CQiang_LiJin*>(storeys.host.database.GetObject(p.lowerLink));
            ASSERT_NE(below, nullptr) << "an upper bar at x " << p.bottom.x;
            EXPECT_EQ(lowerIds.count(p.lowerLink), 1u);
            EXPECT_GE(below->FindPoint(sys::Point2d(p.bottom.x, p.bottom.y).Add(p.offset)), 0);
            ++linked;
        }
    EXPECT_EQ(linked, 30) << "two rows of 15";
}

TEST(WallVerticalBars, EveryThirdBarOfEachRowIsFlaggedAndTheCountRestarts) {
    WallHost host;
    auto made = VerticalWall();
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecords records;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i) {
            auto r = std::make_unique<VerticalBarRecord>();
            r->row = row;
            r->index = i;
            r->position = sys::Point2d(100 + 200 * i, row == 0 ? -65 : 65);
            r->spec.Set(sys::GradeDiameter(3, 12), 200);
            records.push_back(std::move(r));
        }
    SegmentBarRange range;
    FinishSegmentVerticalBars(wall, 77, 0, 30, range, records);
    std::vector<int> flagged;
    for (const auto& r : records)
        if (r->thirdBarFlag) flagged.push_back(r->row * 10 + r->index);
    EXPECT_EQ(flagged, (std::vector<int>{0, 3, 6, 10, 13, 16}));
    EXPECT_EQ(range.TopLevel, 3000);
    EXPECT_EQ(range.DowelDepth, 500) << "nothing found under the feet leaves the dowel depth";
    EXPECT_EQ(records[0]->anchorageLength, 500 - 150);
    EXPECT_EQ(records[0]->dowelBottomBend, 150);
    EXPECT_EQ(records[0]->bendDirection.y, -1) << "row 0 lies right of the segment: its bends point away";
}

TEST(WallVerticalBars, SegmentsWithoutHeightKeepTheFoundationThickness) {
    WallHost host;
    auto made = VerticalWall();
    made->path[0].topOffset = -3000;
    made->path[1].topOffset = -3000;
    made->foundationThickness = 640;
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
    GenerateVerticalBars(wall, 78, 30, {}, {}, ordinary, strengthening, ranges);
    EXPECT_EQ(ranges.size(), 1u);
    EXPECT_TRUE(ordinary.empty());
    EXPECT_EQ(wall.foundationThickness, 640);
}

TEST(WallVerticalBars, TheShallowestSupportOfTheSegmentsSetsTheFoundationThickness) {
    WallHost host;
    auto made = VerticalWall();
    made->path.emplace_back(sys::PolyVertex(6000, 0), 0, 0);
    made->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    auto shallow = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 3000, 1000);
    shallow->levels = sys::Point3d(0, -600, -600);
    auto deep = std::make_unique<SupportStub>("ZrdRaft", 3000, -1000, 7000, 1000);
    deep->levels = sys::Point3d(0, -800, -800);
    host.database.Put(std::move(shallow), WallHost::kFloor);
    host.database.Put(std::move(deep), WallHost::kFloor);
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
    GenerateVerticalBars(wall, 5610, 30, {}, {}, ordinary, strengthening, ranges);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].FoundationDepth, 600);
    EXPECT_EQ(ranges[1].FoundationDepth, 800);
    EXPECT_EQ(wall.foundationThickness, 600);
    EXPECT_TRUE(strengthening.empty()) << "a wall that follows no section";
}

// The support depth is the deepest over every bar that was searched; a bar that found nothing
// keeps the 500 it started with. A raft 300 deep under the first half of a 3000 wall: the
// bars over the raft reach 300, the others 500, so the segment's depth is 500 and the bars
// without a support go 500 - 150 (foundation bottom cover) = 350 down.
TEST(WallVerticalBars, ABarThatFoundNoSupportCountsItsDefaultDepth) {
    WallHost host;
    const std::uint64_t id = host.database.Put(VerticalWall(), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 1500, 1000);
    raft->levels = sys::Point3d(0, -300, -300);
    host.database.Put(std::move(raft), WallHost::kFloor);
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
    GenerateVerticalBars(wall, 5611, 30, {}, {}, ordinary, strengthening, ranges);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].FoundationDepth, 500);
    EXPECT_EQ(wall.foundationThickness, 500);
}

// The segment's range by what its bars stand on, C12 bars with laE = 40d = 480 (22G101-1,
// HRB400 in C30, seismic grade two) and the foundation bottom cover (基础底保护层) 150. A raft
// under the whole wall leaves its depth less the cover for the dowels (22G101-3: straight at laE
// where that fits, else down to the bottom with a bend); the dowel zone is the cover plus the
// deepest dowel.
TEST(WallVerticalBars, TheDowelZoneIsTheCoverAndTheDeepestDowel) {
    struct Case {
        const char* what;
        double raftTo;       // the raft's east edge; 0 for no raft
        double raftBottom;   // below the wall's bottom
        std::uint8_t mode;   // 插筋方式
        std::int32_t foundationDepth, dowelDepth;
    };
    const Case cases[] = {
        // 300 - 150 = 150 < 480: down to the bottom; 150 + 150.
        {"shallow raft", 4000, -300, 0, 300, 150 + 150},
        // 1000 - 150 = 850 >= 480: straight at laE; 150 + 480.
        {"deep raft, straight", 4000, -1000, 0, 1000, 150 + 480},
        // 全部弯锚: to the bottom, 850; 150 + 850.
        {"deep raft, bent", 4000, -1000, 2, 1000, 150 + 850},
        // The bars beyond the raft found nothing: 500 - 150 = 350 each, the deepest.
        {"raft under half", 1500, -300, 0, 500, 150 + 350},
        // Nothing under the wall: the range keeps its 500 and the wall's foundation thickness.
        {"no support", 0, 0, 0, 500, 500},
    };
    int tick = 7100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WallHost host;
        auto made = VerticalWall();
        made->dowelMode = c.mode;
        const std::uint64_t id = host.database.Put(std::move(made), WallHost::kFloor);
        auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
        if (c.raftTo > 0) {
            auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, c.raftTo, 1000);
            raft->levels = sys::Point3d(0, c.raftBottom, c.raftBottom);
            host.database.Put(std::move(raft), WallHost::kFloor);
        }
        std::vector<WallBarList> ordinary, strengthening;
        std::vector<SegmentBarRange> ranges;
        GenerateVerticalBars(wall, ++tick, 30, {}, {}, ordinary, strengthening, ranges);
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(ranges[0].FoundationDepth, c.foundationDepth);
        EXPECT_EQ(ranges[0].DowelDepth, c.dowelDepth);
        EXPECT_EQ(ranges[0].BottomLevel, 0);
        EXPECT_EQ(ranges[0].TopLevel, 3000) << "the storey height above the first vertex's bottom";
    }
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

// A hidden column that keeps the wall's vertical bars out of x 0..500 (its key 31).
class KeepOut final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                testing::Rectangle(-200, -200, 500, 200));
            return true;
        }
        if (key == 31) {
            auto& query = *static_cast<VerticalBarAreaQuery*>(out);
            seenThickness = query.thickness;
            query.areas.push_back(testing::Rectangle(0, -200, 500, 200));
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}
    mutable std::int32_t seenThickness = 0;
};

TEST(WallVerticalBars, ANeighboursKeepOutAreaHasNoVerticalBar) {
    WallHost host;
    const std::uint64_t id = host.database.Put(VerticalWall(), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    auto keep = std::make_unique<KeepOut>();
    const KeepOut& column = *keep;
    host.database.Put(std::move(keep), WallHost::kFloor);
    std::vector<WallBarList> ordinary, strengthening;
    std::vector<SegmentBarRange> ranges;
    GenerateVerticalBars(wall, 79, 30, {}, {}, ordinary, strengthening, ranges);
    ASSERT_EQ(ordinary.size(), 1u);
    EXPECT_EQ(column.seenThickness, 200);
    for (const auto& bar : ordinary[0]) {
        const auto& lijin = static_cast<const CQiang_LiJin&>(*bar);
        EXPECT_GT(lijin.points.front().bottom.x, 500) << "no bar inside the column's area";
    }
    EXPECT_FALSE(ordinary[0].empty());
}

} // namespace
} // namespace durvane
