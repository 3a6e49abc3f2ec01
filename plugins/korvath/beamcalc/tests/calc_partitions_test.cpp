// Construction partitions in a beam's calculation: hanger bars are merged only within one
// partition, and ties, single legs and the longer grouped bars are regrouped by partition.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "tolvek/sys/partition/partition_task.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A band across the beam (along y = 0) from x0 to x1.
std::vector<sys::Point2d> Band(double x0, double x1) {
    return {{x0, -2000}, {x1, -2000}, {x1, 2000}, {x0, 2000}};
}

// Partitions given as bands; an empty list stands for a floor without partitions.
struct Floor {
    std::vector<std::pair<double, double>> bands;

    std::unique_ptr<sys::PartitionTask> Task() const {
        if (bands.empty()) return nullptr;
        auto task = std::make_unique<sys::PartitionTask>();
        for (const auto& [x0, x1] : bands)
            task->AddPath(Band(x0, x1), nullptr);
        return task;
    }
};

// Apart from the beam: every point of the beam lies in none of them.
const Floor kNoPartitions{};
const Floor kOneHoldsAll{{{-1000, 7000}, {20000, 30000}}};
const Floor kSplitAt3000{{{-1000, 3000}, {3000, 7000}}};
const Floor kSplitNumberedBackwards{{{3000, 7000}, {-1000, 3000}}};
const Floor kElsewhere{{{20000, 30000}, {40000, 50000}}};

// One 6000 span between two 600 columns, zoned, its context given the partitions.
struct PartitionedSpan {
    CalcBeamFixture f;
    std::unique_ptr<sys::PartitionTask> task;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* c = nullptr;

    explicit PartitionedSpan(const Floor& floor, int legs = 2) : task(floor.Task()) {
        f.beam->notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, legs);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
    }
    void Start() {
        context = std::make_unique<BeamCalcContext>(f.beam.get(), &f.scene.supports, 0, nullptr, task.get());
        c = context->calculators.front().get();
        c->SetUp();
        c->BuildStirrupZones();
    }
};

SpanMark Crossing(int position) {
    SpanMark m;
    m.position = position;
    m.width = 250;
    m.hangerBar.Set(3, 20, 2);
    return m;
}

// Two crossings with equal hangers at 2000 and 4000 along the span: one entity when they
// stand in one partition (or the floor has none), one per partition otherwise; each entity
// carries the partition of its first placement, -1 for none.
TEST(CalcPartitions, EqualHangersMergeOnlyWithinOnePartition) {
    struct Entity {
        std::int32_t partition;
        std::size_t placements;
    };
    struct Case {
        const char* what;
        const Floor* floor;
        std::vector<Entity> expected;
    };
    const Case cases[] = {
        {"floor without partitions", &kNoPartitions, {{-1, 2}}},
        {"one partition holds both", &kOneHoldsAll, {{1, 2}}},
        {"a boundary between them", &kSplitAt3000, {{1, 1}, {2, 1}}},
        {"partitions numbered the other way", &kSplitNumberedBackwards, {{2, 1}, {1, 1}}},
        {"both outside every partition", &kElsewhere, {{-1, 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PartitionedSpan s(*k.floor);
        s.f.beam->spans[0].marks.push_back(Crossing(2000));
        s.f.beam->spans[0].marks.push_back(Crossing(4000));
        s.Start();
        BeamCalcContext::CreatedHangers created;
        s.c->CreateTransverseBars(&created, 77);
        ASSERT_EQ(created.size(), k.expected.size());
        for (std::size_t i = 0; i < created.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(created[i].first, k.expected[i].partition);
            ASSERT_NE(created[i].second, nullptr);
            EXPECT_EQ(created[i].second->placements.size(), k.expected[i].placements);
        }
    }
}

// The ties of two side-bar rows and the single legs of 3-leg stirrups: without partitions
// each kind ends as one run (code 1 for ties, 4 for single legs) holding every bar; split at
// 3000, each kind has one run per partition, each run naming its partition and holding just
// the bars whose first point lies there.
TEST(CalcPartitions, TiesAndSingleLegsRunByPartition) {
    struct Case {
        const char* what;
        const Floor* floor;
        std::vector<int> partitions; // of the runs, in order
    };
    const Case cases[] = {
        {"floor without partitions", &kNoPartitions, {-1}},
        {"split at 3000", &kSplitAt3000, {1, 2}},
        {"numbered the other way", &kSplitNumberedBackwards, {2, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PartitionedSpan s(*k.floor, 3);
        s.Start();
        s.c->sideBars.runs.push_back(BarRun{});
        s.c->sideBarOffsets = {150, 300};
        s.c->sideBarTies.runs.clear();
        s.c->singleLegBars.runs.clear();
        s.c->CreateTransverseBars(nullptr, 0);

        const sys::PartitionTask* task = s.task.get();
        auto partitionOf = [task](const sys::Point3d& p) {
            if (task == nullptr) return -1;
            const sys::Point2d plan(p.x, p.y);
            const int n = task->IndexOfPoint(&plan);
            return n > 0 ? n : -1;
        };
        struct Kind {
            const char* what;
            const BarGroup* group;
            int code;
        };
        for (const Kind& kind : {Kind{"ties", &s.c->sideBarTies, 1}, Kind{"single legs", &s.c->singleLegBars, 4}}) {
            SCOPED_TRACE(kind.what);
            std::vector<int> runPartitions;
            std::set<double> heights;
            for (const BarRun& run : kind.group->runs) {
                EXPECT_EQ(run.code, kind.code);
                EXPECT_EQ(run.index, 0);
                ASSERT_EQ(run.points.size(), 1u);
                runPartitions.push_back(run.points.front());
                EXPECT_FALSE(run.bars.empty());
                for (const BeamBar* bar : run.bars) {
                    ASSERT_FALSE(bar->vertices.empty());
                    EXPECT_EQ(partitionOf(bar->vertices.front()), run.points.front());
                    heights.insert(bar->vertices.front().z);
                }
            }
            EXPECT_EQ(runPartitions, k.partitions);
            if (kind.code == 1) {
                EXPECT_EQ(heights.size(), 2u) << "both rows' ties are in the runs";
            }
        }
    }
}

// Haunch, diagonal and cross bars go by the line from their first to their last point: a
// bar starting 10 short of the boundary at 3000 belongs to the partition beyond it, which
// its first point alone would not say. Runs of one code in one partition become one run
// that keeps the first such run's index and direction.
TEST(CalcPartitions, LongerBarsRunByThePartitionOfTheirLine) {
    PartitionedSpan s(kSplitAt3000);
    s.Start();
    std::vector<std::unique_ptr<BeamBar>> bars;
    auto bar = [&bars](double x0, double x1) {
        bars.push_back(std::make_unique<BeamBar>());
        bars.back()->vertices = {{x0, 0, 500}, {(x0 + x1) / 2, 0, 400}, {x1, 0, 500}};
        return bars.back().get();
    };
    BeamBar* inFirst = bar(500, 2500);
    BeamBar* acrossFromShort = bar(2990, 5990);
    BeamBar* inSecond = bar(3500, 5500);
    BeamBar* elsewhere = bar(20000, 21000);

    for (BarGroup* group : {&s.c->haunchBars, &s.c->couplingDiagonalBars, &s.c->couplingCrossBars}) {
        group->runs.clear();
        BarRun a(7, sys::Point3d(1, 0, 0));
        a.index = 3;
        a.bars = {inFirst, acrossFromShort};
        BarRun b(7, sys::Point3d(0, 1, 0));
        b.index = 4;
        b.bars = {inSecond, elsewhere};
        group->runs = {a, b};
    }
    s.c->GroupRingRuns();

    for (const BarGroup* group : {&s.c->haunchBars, &s.c->couplingDiagonalBars, &s.c->couplingCrossBars}) {
        ASSERT_EQ(group->runs.size(), 3u);
        const BarRun& first = group->runs[0];
        const BarRun& second = group->runs[1];
        const BarRun& none = group->runs[2];
        EXPECT_EQ(first.points, (std::vector<int>{1}));
        EXPECT_EQ(first.bars, (std::vector<BeamBar*>{inFirst}));
        EXPECT_EQ(second.points, (std::vector<int>{2}));
        EXPECT_EQ(second.bars, (std::vector<BeamBar*>{acrossFromShort, inSecond}));
        EXPECT_EQ(second.index, 3) << "made by the first run that had a bar there";
        EXPECT_NEAR(second.direction.x, 1.0, 1e-12);
        EXPECT_EQ(none.points, (std::vector<int>{-1}));
        EXPECT_EQ(none.bars, (std::vector<BeamBar*>{elsewhere}));
        EXPECT_EQ(none.index, 4);
        for (const BarRun& run : group->runs)
            EXPECT_EQ(run.code, 7);
    }
}

// Hand working for the single legs of 3-leg stirrups C8@100/200 in KL1 300x600 between 600
// columns 6000 apart: Ln = 5400; dense zones max(1.5h, 500) = 900 at both ends hold
// (900 - 50) / 100 + 1 = 9.5, so 10 stirrups each, the middle 3600 / 200 - 1 = 17: 37
// stirrups, and an odd leg count takes one single leg at each, 37 in all. A boundary at
// 3000 puts them into two runs; both reach the bar list.
TEST(CalcPartitions, EverySingleLegReachesTheBarList) {
    for (const Floor* floor : {&kNoPartitions, &kSplitAt3000}) {
        SCOPED_TRACE(floor->bands.size());
        PartitionedSpan s(*floor, 3);
        s.context = std::make_unique<BeamCalcContext>(s.f.beam.get(), &s.f.scene.supports, 0, nullptr, s.task.get());
        std::vector<std::unique_ptr<sys::Entity>> bars, rings, groups, fixed;
        ASSERT_EQ(s.context->Calculate(&bars, &rings, &groups, &fixed, nullptr, 1, -1), 0);
        int stirrups = 0;
        for (const auto& e : rings) {
            std::uint16_t multiplier = 0;
            if (const auto* r = dynamic_cast<const ZrdGroupRing*>(e.get())) stirrups += r->GetCount(&multiplier, 0);
        }
        EXPECT_EQ(stirrups, 37);
        int legs = 0;
        for (const auto& e : groups) {
            const auto* g = dynamic_cast<const ZrdGroupRebar*>(e.get());
            if (g == nullptr || g->kind != ZrdGroupRebar::kStirrupLegs) continue;
            for (const RebarShapeEdit& r : g->records) legs += static_cast<int>(r.lines.size());
        }
        EXPECT_EQ(legs, 37);
    }
}

} // namespace
} // namespace korvath
