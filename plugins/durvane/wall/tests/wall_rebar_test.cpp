// The wall's calculation driver and its rebar collection: the guards that keep a wall's bars,
// the order in which new bars of each kind are stored, merged and recorded, the colour of a
// computed wall, and the listing of ordinary bars before dowels.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/wall_bar.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// Coping bars, stirrups and opening bars whose record is one byte: their count. Two are the
// same when their counts are below 10.
class CountedBar final : public WallBar {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CountedBar", &sys::ZrRebar::ClassDesc, nullptr};
    explicit CountedBar(int n, bool dowel = false) : count(static_cast<std::uint8_t>(n)), dowel_(dowel) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject*) const override { return new CountedBar(*this); }
    bool IsEqual(const sys::HandledObject* other) const override {
        return other == this || (other != nullptr && other->IsKindOf(&ClassDesc) &&
                                 static_cast<const CountedBar*>(other)->count == count);
    }
    void Write(sys::WriteStream* stream) const override { stream->WriteByte(count); }
    void Read(sys::ReadStream* stream) override { count = static_cast<std::uint8_t>(stream->ReadByte()); }
    bool IsDowel() const override { return dowel_; }
    bool ApplyEdit(int, const wchar_t*) override { return false; }
    int Count() const { return count; }

    std::uint8_t count;

private:
    bool dowel_;
};

// An engine that makes the bars a test asks for and records the order of its calls.
class RecordingEngine final : public WallBarGeneration {
public:
    std::vector<std::string> calls;
    int horizontalGroups = 0;
    bool dowelTies = false;
    std::vector<int> copingCounts;

    void ComputeSegmentRebar(WallSegmentLayout&, WallSegmentLayout&, std::int32_t, int& index, CQiangGouJian&) override {
        calls.push_back("segment " + std::to_string(index));
    }
    void BuildVerticalBars(CQiangGouJian& wall, int, std::int32_t reconnect, std::vector<WallSegmentLayout>& first,
                           std::vector<WallSegmentLayout>&, WallBarGroups& vertical, WallBarGroups&,
                           std::vector<VerticalSummary>& summary) override {
        calls.push_back("vertical " + std::to_string(reconnect));
        summary.assign(first.size(), VerticalSummary());
        vertical.emplace_back();
        vertical.back().push_back(std::make_unique<CountedBar>(1));
        wall.foundationThickness = 640;
    }
    void ConnectSegmentVerticalBars(CQiangGouJian&, int, int, std::int32_t, SegmentBarRange&,
                                    VerticalBarRecords&) override {}
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>&, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>&) override {
        calls.push_back("layout");
    }
    void BuildHorizontalBars(CQiangGouJian& wall, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                             std::vector<WallSegmentLayout>&, const std::vector<HorizontalLayout>&, const PartitionEdges*,
                             const WallProfileList&, const WallProfileList&, HorizontalBarGroups& out) override {
        calls.push_back("horizontal");
        for (int g = 0; g < horizontalGroups; ++g) {
            out.emplace_back();
            auto ordinary = std::make_unique<CQiang_SPGangJin>(wall.Handle(), 200);
            auto dowel = std::make_unique<CQiang_SPGangJin>(wall.Handle(), 200);
            dowel->isDowel = true;
            out.back().push_back(std::move(dowel));
            out.back().push_back(std::move(ordinary));
        }
    }
    void BuildCopingBars(CQiangGouJian&, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                         std::vector<WallSegmentLayout>&, const PartitionEdges*, WallBarList& coping,
                         WallBarList&) override {
        calls.push_back("coping");
        for (int count : copingCounts) coping.push_back(std::make_unique<CountedBar>(count));
    }
    std::unique_ptr<CQiang_LaGou> LayoutTieBars(CQiangGouJian&, CQiang_LaGou& ties, std::vector<WallSegmentLayout>&,
                                                std::vector<WallSegmentLayout>&, const WallProfileList&,
                                                const WallProfileList&) override {
        calls.push_back("ties");
        auto copy = std::make_unique<CQiang_LaGou>(ties);
        copy->isDowel = true;
        if (dowelTies) copy->rows.push_back(QiangTieRow{{1, 0}, {0, 0}, {{100, 50}}});
        return copy;
    }
    void BuildOpeningBars(CQiangGouJian&, WallBarList& out) override {
        calls.push_back("openings");
        out.push_back(std::make_unique<CountedBar>(2));
    }
    void CommitVerticalBars(CQiangGouJian& wall, WallBarList& bars, sys::Transaction& transaction) override {
        calls.push_back("commit " + std::to_string(bars.size()));
        for (auto& bar : bars) wall.verticalBars.push_back(transaction.AddObject(bar.get()));
    }
    void MergeStrengtheningBars(WallBarList&) override {}
    void JoinHorizontalBars(HorizontalBarGroup&, std::uint64_t) override { calls.push_back("join"); }
    bool IsSameBar(const WallBar& a, const WallBar& b) override {
        return static_cast<const CountedBar&>(a).Count() < 10 && static_cast<const CountedBar&>(b).Count() < 10;
    }
    void MergeBar(WallBar& into, const WallBar& from) override {
        auto& bar = static_cast<CountedBar&>(into);
        bar.count = static_cast<std::uint8_t>(bar.Count() + static_cast<const CountedBar&>(from).Count());
    }
    void PlaceHorizontalBarLabels(CQiangGouJian&, bool dowels, bool ordinary) override {
        calls.push_back(std::string("labels ") + (dowels ? "d" : "-") + (ordinary ? "o" : "-"));
    }
    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>&,
                                  const std::vector<QiangBarSegment>&, bool, std::int32_t,
                                  std::vector<std::int32_t>&) override {}
};

class WallCalculation : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        SetWallBarGeneration(&engine);
    }
    void TearDown() override {
        SetWallBarGeneration(nullptr);
        ModuleWallSettings() = MakeDefaultWallSettings();
    }
    // A 3000 wall of two rows with covers 25 + 25 on the host's floor.
    CQiangGouJian& Wall() {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 200;
        wall->rowCount = 2;
        wall->outerCover = 25;
        wall->innerCover = 25;
        wall->tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
        wall->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
        wall->RebuildSegments(false, false);
        wall->SetColor(sys::Color(0xC2010101));
        const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
        return *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    }
    void Compute(CQiangGouJian& wall) { wall.ComputeRebar(&host.database, nullptr, nullptr, 1234); }
    template <typename Bar> const Bar* Stored(std::uint64_t id) {
        return dynamic_cast<const Bar*>(host.database.GetObject(id));
    }

    WallHost host;
    RecordingEngine engine;
};

TEST_F(WallCalculation, GuardsKeepTheOldBarsAndColour) {
    struct Case {
        const char* what;
        void (*change)(CQiangGouJian&);
        bool computed;
    };
    const Case cases[] = {
        {"locked", [](CQiangGouJian& w) { w.locked = 1; }, false},
        {"no rows", [](CQiangGouJian& w) { w.rowCount = 0; }, false},
        {"covers 75 + 75 on 200", [](CQiangGouJian& w) { w.outerCover = w.innerCover = 75; }, false},
        {"covers 70 + 75 on 200",
         [](CQiangGouJian& w) {
             w.outerCover = 70;
             w.innerCover = 75;
         },
         true},
        {"first segment 9.9 long", [](CQiangGouJian& w) { w.path[1].point = {9.9, 0}; }, false},
        {"first segment 10 long",
         [](CQiangGouJian& w) {
             w.path[1].point = {10, 0};
             w.RebuildSegments(false, false);
         },
         true},
        {"a segment without loops", [](CQiangGouJian& w) { w.segments[0].loops.clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CQiangGouJian& wall = Wall();
        wall.tieBars = {4242};
        c.change(wall);
        engine.calls.clear();
        Compute(wall);
        if (c.computed) {
            EXPECT_NE(wall.tieBars, (std::vector<std::uint64_t>{4242}));
            EXPECT_EQ(wall.GetColor().Value(), 0xC2A64F30u);
        } else {
            EXPECT_EQ(wall.tieBars, (std::vector<std::uint64_t>{4242}));
            EXPECT_EQ(wall.GetColor().Value(), 0xC2010101u);
            EXPECT_TRUE(engine.calls.empty());
        }
    }
}

TEST_F(WallCalculation, CoversFallBackToTheSettingsAndTheProject) {
    CQiangGouJian& wall = Wall();
    wall.outerCover = 0;
    wall.innerCover = 0;
    ModuleWallSettings().OuterCoverSetting = 80;
    host.document.covers[4] = 70; // the project's wall cover for the inner face
    Compute(wall);
    EXPECT_TRUE(engine.calls.empty()) << "80 + 70 is not below 150";
    ModuleWallSettings().OuterCoverSetting = 79;
    Compute(wall);
    EXPECT_FALSE(engine.calls.empty());
}

TEST_F(WallCalculation, StepsRunInOrderAndEveryKindIsStoredAndRecorded) {
    engine.horizontalGroups = 2;
    engine.copingCounts = {3, 4, 15};
    engine.dowelTies = true;
    CQiangGouJian& wall = Wall();
    const std::uint64_t oldTie = host.database.Put(std::make_unique<CQiang_LaGou>(wall.Handle(), wall.tieSpec), 0);
    wall.tieBars = {oldTie};
    Compute(wall);

    EXPECT_EQ(engine.calls, (std::vector<std::string>{"segment 0", "vertical 30", "layout", "horizontal", "coping", "ties",
                                                      "openings", "commit 1", "join", "join", "labels -o", "labels d-"}));
    EXPECT_TRUE(host.database.objects.at(oldTie)->IsErased()) << "the old bars are erased";
    EXPECT_EQ(wall.foundationThickness, 640);
    EXPECT_EQ(wall.verticalBars.size(), 1u);
    ASSERT_EQ(wall.horizontalBars.size(), 4u);
    for (const HorizontalBarEntry& entry : wall.horizontalBars) {
        EXPECT_NE(Stored<CQiang_SPGangJin>(entry.barId), nullptr);
        EXPECT_TRUE(entry.displayOffsets.empty());
    }
    ASSERT_EQ(wall.copingBars.size(), 2u) << "the equal ones merged";
    EXPECT_EQ(Stored<CountedBar>(wall.copingBars[0])->Count(), 7) << "the first keeps its place and both counts";
    EXPECT_EQ(Stored<CountedBar>(wall.copingBars[1])->Count(), 15);
    ASSERT_EQ(wall.tieBars.size(), 2u) << "the body's ties and the dowels' ties";
    const CQiang_LaGou* ties = Stored<CQiang_LaGou>(wall.tieBars[0]);
    ASSERT_NE(ties, nullptr);
    EXPECT_FALSE(ties->isDowel);
    EXPECT_EQ(ties->name, L"600x600矩");
    EXPECT_EQ(ties->OwnerId(), wall.Handle());
    EXPECT_TRUE(Stored<CQiang_LaGou>(wall.tieBars[1])->isDowel);
    EXPECT_EQ(wall.openingBars.size(), 1u);
    EXPECT_EQ(wall.GetColor().Value(), 0xC2A64F30u);

    // On the floor after the wall, in the order they were stored.
    const std::vector<std::uint64_t>& floor = host.database.Floor(WallHost::kFloor).entities;
    ASSERT_EQ(floor.size(), 1u + 4 + 2 + 2 + 1);
    EXPECT_EQ(floor[1], wall.horizontalBars[0].barId);
    EXPECT_EQ(floor.back(), wall.openingBars[0]);
}

TEST_F(WallCalculation, AnEmptyDowelTieObjectIsNotStored) {
    CQiangGouJian& wall = Wall();
    Compute(wall);
    EXPECT_EQ(wall.tieBars.size(), 1u) << "the body's tie object is stored even without ties";
}

TEST_F(WallCalculation, TheRebarListGivesOrdinaryBarsBeforeDowels) {
    engine.horizontalGroups = 1;
    engine.dowelTies = true;
    CQiangGouJian& wall = Wall();
    Compute(wall);
    IdList listed;
    EXPECT_EQ(wall.CollectRebar(&listed, 0, nullptr), 6);
    ASSERT_EQ(listed.ids.size(), 6u);
    // Horizontal ordinary, vertical, body ties, opening, then horizontal dowel and dowel ties.
    const CQiang_SPGangJin* first = Stored<CQiang_SPGangJin>(listed.ids[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isDowel);
    EXPECT_EQ(listed.ids[1], wall.verticalBars[0]);
    EXPECT_EQ(listed.ids[2], wall.tieBars[0]);
    EXPECT_EQ(listed.ids[3], wall.openingBars[0]);
    EXPECT_TRUE(Stored<CQiang_SPGangJin>(listed.ids[4])->isDowel);
    EXPECT_EQ(listed.ids[5], wall.tieBars[1]);

    host.database.objects.at(wall.verticalBars[0])->SetErased();
    IdList fewer;
    EXPECT_EQ(wall.CollectRebar(&fewer, 0, nullptr), 5) << "ids that no longer resolve are passed over";
}

// The printed schedule lists horizontal bars of one kind as one, the first carrying the
// others' count; the rebar pane lists each. Two groups give two alike ordinary bars (and two
// alike dowels), whatever the third argument says.
TEST_F(WallCalculation, ThePrintedListJoinsHorizontalBarsOfOneKindThePaneListsEach) {
    class PrintList final : public sys::HandledTableOnlyAdd {
    public:
        std::vector<std::uint64_t> ids;
        int Purpose() override { return 1; }
        void AddRebar(sys::ZrRebarBase*) override {}
        void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    };
    engine.horizontalGroups = 2;
    CQiangGouJian& wall = Wall();
    Compute(wall);
    // Both ordinary bars run the wall's 3000 at one level; the dowels have no run to compare.
    for (const HorizontalBarEntry& entry : wall.horizontalBars) {
        auto* bar = dynamic_cast<CQiang_SPGangJin*>(host.database.objects.at(entry.barId).get());
        ASSERT_NE(bar, nullptr);
        if (!bar->isDowel)
            bar->runs = {QiangBarRun::FromPathWithoutMarks({{{0, 0}, 0.0f}, {{3000, 0}, 0.0f}}, {100}, kRunSame)};
    }
    auto horizontalIn = [&](const std::vector<std::uint64_t>& ids) {
        int n = 0;
        for (std::uint64_t id : ids) n += Stored<CQiang_SPGangJin>(id) != nullptr ? 1 : 0;
        return n;
    };
    IdList pane;
    wall.CollectRebar(&pane, 1, nullptr);
    EXPECT_EQ(horizontalIn(pane.ids), 4);
    PrintList printed;
    wall.CollectRebar(&printed, 0, nullptr);
    EXPECT_EQ(horizontalIn(printed.ids), 3) << "one ordinary bar for both, each dowel";
}

// A floor split at x = 1500: partition 1 to the left, 2 to the right.
struct SplitAt1500 final : sys::PartitionObj {
    std::int32_t selected = 1;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* a, const sys::Point2d*) const override {
        return a->point.x < 1500 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 1500 ? 1 : 2; }
};

TEST_F(WallCalculation, APartitionListsAndCountsOnlyTheVerticalStrengtheningAndStirrupBarsInIt) {
    CQiangGouJian& wall = Wall();
    // Vertical bars at x 300, 900 and 2100: two stand left of the split, one right of it.
    auto vertical = std::make_unique<CQiang_LiJin>(wall.Handle(), 200, 0, 150);
    for (double x : {300.0, 900.0, 2100.0}) {
        QiangBarPoint p;
        p.bottom = sys::Point3d(x, 0, 0);
        p.top = sys::Point3d(x, 0, 0);
        vertical->points.push_back(p);
    }
    // Strengthening bars at the wall's right end only.
    auto strengthening = std::make_unique<CQiang_ZQJin>(wall.Handle(), 200);
    for (double x : {2800.0, 2900.0}) {
        QiangZQJinPoint p;
        p.bottom = sys::Point3d(x, 0, 0);
        p.top = sys::Point3d(x, 0, 0);
        strengthening->points.push_back(p);
    }
    // Coping stirrups of one width line across the wall at x 0 (along +y): they step to its
    // right-hand side, along +x, to 0, 1000 and 2000.
    auto stirrups = std::make_unique<CQiang_YDLGuJin>(wall.Handle(), 1000);
    stirrups->widthLines = {{0, 0, 3000}, {0, 300, 3000}};
    stirrups->positions = {{0, 1000, 2000}};
    const CQiang_LiJin* v = vertical.get();
    const CQiang_ZQJin* z = strengthening.get();
    const CQiang_YDLGuJin* g = stirrups.get();
    wall.verticalBars.push_back(host.database.Put(std::move(vertical), WallHost::kFloor));
    wall.strengtheningBars.push_back(host.database.Put(std::move(strengthening), WallHost::kFloor));
    wall.copingStirrups.push_back(host.database.Put(std::move(stirrups), WallHost::kFloor));

    SplitAt1500 split;
    IdList left;
    wall.CollectRebarIn(&left, &split);
    EXPECT_EQ(left.ids, (std::vector<std::uint64_t>{wall.verticalBars[0], wall.copingStirrups[0]}))
        << "the strengthening bars stand right of the split";
    split.selected = 2;
    IdList right;
    wall.CollectRebarIn(&right, &split);
    EXPECT_EQ(right.ids, (std::vector<std::uint64_t>{wall.verticalBars[0], wall.strengtheningBars[0],
                                                      wall.copingStirrups[0]}));

    // Counted by hand: vertical bars 2 left (300, 900) and 1 right (2100); strengthening bars
    // 0 left and 2 right; stirrup places 0 and 1000 left, 2000 right.
    struct Case {
        std::int32_t partition;
        int vertical, strengthening, stirrups;
    } cases[] = {{1, 2, 0, 2}, {2, 1, 2, 1}, {0, 3, 2, 3}};
    for (const Case& c : cases) {
        split.selected = c.partition;
        std::uint16_t groups = 0;
        EXPECT_EQ(v->GetCountIn(&groups, &split), c.vertical) << c.partition;
        EXPECT_EQ(groups, 1);
        EXPECT_EQ(z->GetCountIn(&groups, &split), c.strengthening) << c.partition;
        EXPECT_EQ(g->GetCountIn(&groups, &split), c.stirrups) << c.partition;
    }
}

TEST_F(WallCalculation, ClearingForgetsEveryBarAndTakesTheDefaultColour) {
    CQiangGouJian& wall = Wall();
    wall.tieBars = {1, 2};
    wall.verticalBars = {3};
    wall.openingBars = {4};
    wall.horizontalBars.push_back(HorizontalBarEntry{5, {}, {}});
    std::vector<std::uint64_t> handed;
    wall.ClearRebar(&handed);
    EXPECT_EQ(handed, (std::vector<std::uint64_t>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(wall.HasBars());
    EXPECT_TRUE(wall.tieBars.empty());
    EXPECT_EQ(wall.GetColor().Value(), 0xC2FFFFFFu);
}

TEST_F(WallCalculation, ConcreteGradeOfTheWallItsFloorOrTheProject) {
    CQiangGouJian& wall = Wall();
    host.database.Floor(WallHost::kFloor).concreteGrades[3] = 40;
    EXPECT_EQ(wall.ConcreteGrade(), 40);
    wall.concreteGrade = 30;
    EXPECT_EQ(wall.ConcreteGrade(), 30);
    wall.concreteGrade = 0;
    wall.SetBlockHandle(0);
    EXPECT_EQ(wall.ConcreteGrade(), 35);
}

} // namespace
} // namespace durvane
