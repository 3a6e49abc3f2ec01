// A beam's rebar listed for one partition of the floor: each entity by where its bars, hoops
// and hanger bars lie; a citing beam by the rebar of the beam it cites.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

class Ids final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// Partition 1 left of x = 5000, partition 2 right of it; an edge by its midpoint.
class SplitAt5000 final : public sys::PartitionObj {
public:
    explicit SplitAt5000(int shown) : shown_(shown) {}
    std::int32_t Selected() const override { return shown_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override
    {
        return (v->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }

private:
    int shown_;
};

ZrdGroupRebar Bars(std::uint8_t kind, std::vector<sys::Point3d> path)
{
    ZrdGroupRebar group(1, kind, false);
    RebarShapeEdit record;
    RebarShapeLine line;
    line.path = std::move(path);
    line.drawn = line.path;
    record.AddLine(std::move(line));
    group.records.push_back(std::move(record));
    return group;
}

ZrdGroupRing Hoops(double x, std::vector<std::uint32_t> positions)
{
    StirrupSet set;
    set.kind = 1;
    set.direction = sys::Point3d(1, 0, 0);
    set.positions = std::move(positions);
    set.AddLocation(sys::Point3d(x, 0, 3000));
    return ZrdGroupRing(1, set);
}

TEST(BeamRebarInPartition, EachEntityIsListedWhereItsBarsLie)
{
    testing::HostFixture host;
    // A top bar whose second run crosses into partition 2 lies in both.
    ZrdGroupRebar top = Bars(ZrdGroupRebar::kTopBars, {{0, 0, 2975}, {4000, 0, 2975}, {9000, 0, 2975}});
    // A haunch bar that starts with a level piece (a drop of 2 < 5) is placed by the middle of
    // its slope (x 5400), not of the level piece (x 4200).
    ZrdGroupRebar haunch =
        Bars(ZrdGroupRebar::kHaunchBars, {{4000, 0, 2500}, {4400, 0, 2498}, {6400, 0, 2000}});
    // A spacer is placed by its first point (x 4900), although most of it lies right of 5000.
    ZrdGroupRebar spacer = Bars(ZrdGroupRebar::kSpacerBars, {{4900, 0, 2600}, {5300, 0, 2600}});
    // Hoops at 100 and 4900 lie in 1 only; hoops at 5100 and 5200 in 2 only.
    ZrdGroupRing leftHoops = Hoops(0, {100, 4900});
    ZrdGroupRing rightHoops = Hoops(5000, {100, 200});
    // The bottom part of a hanger from 4800 to 5100: its middle 4950 lies in 1.
    ZrdDiaoJin hangers(1, RebarSpec{3, 18}, 45, 520, 300, 400, 735,
                       HangerPlacement({4800, 0, 2400}, {0, 1, 0}, {1, 0, 0}, 2, 50, L"1跨"));
    for (sys::HandledObject* object :
         std::vector<sys::HandledObject*>{&top, &haunch, &spacer, &leftHoops, &rightHoops, &hangers})
        host.database.AddObject(object);

    ZrdFoucs beam;
    beam.rebarIds = {top.Handle(),       haunch.Handle(),     spacer.Handle(), 999,
                     leftHoops.Handle(), rightHoops.Handle(), hangers.Handle()};

    struct Case {
        int shown;
        std::vector<std::uint64_t> listed;
    };
    const Case cases[] = {
        {1, {top.Handle(), spacer.Handle(), leftHoops.Handle(), hangers.Handle()}},
        {2, {top.Handle(), haunch.Handle(), rightHoops.Handle()}},
        {3, {}},
        // Partition 0 is the whole floor's list: every id, as without a partition.
        {0, beam.rebarIds},
    };
    for (const Case& c : cases) {
        const SplitAt5000 partition(c.shown);
        Ids out;
        EXPECT_EQ(beam.CollectRebarIn(&out, &partition), static_cast<int>(c.listed.size())) << c.shown;
        EXPECT_EQ(out.ids, c.listed) << "partition " << c.shown;
    }
    Ids all;
    EXPECT_EQ(beam.CollectRebar(&all, 0, nullptr), 7);
    EXPECT_EQ(all.ids, beam.rebarIds);
}

TEST(BeamRebarInPartition, ABarDrawnInTheEditorsFrameLiesAlongTheBeam)
{
    // A bar drawn in the editor's frame from 1000 to 3000 along the beam: its plan place is
    // the beam's first span's start moved along the beam's direction. The beam from x 9000
    // back to x 1000 puts it at 8000..6000, in partition 2, though its own points, read as
    // plan points, lie in partition 1; the beam from x 5500 back to x -2500 puts it at
    // 4500..2500, in partition 1, where the direction +x would have put it in partition 2.
    // A bar placed by the calculation holds plan points: x 1000 to 3000, partition 1.
    const struct {
        double start;
        double end;
        int drawnIn;
    } cases[] = {{9000, 1000, 2}, {5500, -2500, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        testing::HostFixture host;
        ZrdGroupRebar drawn = Bars(ZrdGroupRebar::kTopBars, {{1000, 300, 0}, {3000, 300, 0}});
        drawn.records.front().positionCode = RebarShapeEdit::kEditorFramePosition;
        ZrdGroupRebar placed = Bars(ZrdGroupRebar::kTopBars, {{1000, 0, 2975}, {3000, 0, 2975}});
        host.database.AddObject(&drawn);
        host.database.AddObject(&placed);
        ZrdFoucs beam;
        beam.AppendSpan(BeamSpanModel(sys::Point2d(c.start, 0), sys::Point2d(c.end, 0)));
        beam.rebarIds = {drawn.Handle(), placed.Handle()};
        for (const int shown : {1, 2}) {
            std::vector<std::uint64_t> listed;
            if (c.drawnIn == shown) listed.push_back(drawn.Handle());
            if (shown == 1) listed.push_back(placed.Handle());
            const SplitAt5000 partition(shown);
            Ids out;
            beam.CollectRebarIn(&out, &partition);
            EXPECT_EQ(out.ids, listed) << "partition " << shown;
        }
    }
}

TEST(BeamRebarInPartition, ACitingBeamListsTheCitedBeamsRebarOfThePartition)
{
    testing::HostFixture host;
    ZrdGroupRebar left = Bars(ZrdGroupRebar::kBottomBars, {{0, 0, 2425}, {4000, 0, 2425}});
    ZrdGroupRebar right = Bars(ZrdGroupRebar::kBottomBars, {{6000, 0, 2425}, {9000, 0, 2425}});
    host.database.AddObject(&left);
    host.database.AddObject(&right);
    ZrdFoucs cited;
    cited.rebarIds = {left.Handle(), right.Handle()};
    host.database.AddObject(&cited);
    ZrdFoucs citing;
    citing.citedBeamId = cited.Handle();

    const SplitAt5000 partition(2);
    Ids out;
    EXPECT_EQ(citing.CollectRebarIn(&out, &partition), 1);
    EXPECT_EQ(out.ids, std::vector<std::uint64_t>{right.Handle()});

    // A citation that names no beam lists nothing.
    citing.citedBeamId = 12345;
    Ids none;
    EXPECT_EQ(citing.CollectRebarIn(&none, &partition), 0);
    EXPECT_TRUE(none.ids.empty());
}

// Citations read from a model are followed from beam to beam until one has rebar of its own;
// beams that cite round a circle, or a beam that cites itself, list nothing instead of asking
// each other for ever.
TEST(BeamRebarInPartition, CitationsAreFollowedToTheBeamWithRebarAndACircleListsNothing)
{
    testing::HostFixture host;
    ZrdGroupRebar bars = Bars(ZrdGroupRebar::kBottomBars, {{6000, 0, 2425}, {9000, 0, 2425}});
    host.database.AddObject(&bars);
    ZrdFoucs owner;
    owner.rebarIds = {bars.Handle()};
    ZrdFoucs a;
    ZrdFoucs b;
    ZrdFoucs c;
    for (ZrdFoucs* beam : {&owner, &a, &b, &c}) host.database.AddObject(beam);
    const SplitAt5000 right(2);

    struct Case {
        const char* what;
        std::uint64_t aCites;
        std::uint64_t bCites;
        std::uint64_t cCites;
        int listed;
    };
    const Case cases[] = {
        {"a chain of two citations", b.Handle(), owner.Handle(), 0, 1},
        {"a circle of two", b.Handle(), a.Handle(), 0, 0},
        {"a circle of three", b.Handle(), c.Handle(), a.Handle(), 0},
        {"a beam citing itself", a.Handle(), 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        a.citedBeamId = k.aCites;
        b.citedBeamId = k.bCites;
        c.citedBeamId = k.cCites;
        for (const sys::PartitionObj* partition : {static_cast<const sys::PartitionObj*>(nullptr),
                                                    static_cast<const sys::PartitionObj*>(&right)}) {
            Ids out;
            EXPECT_EQ(a.CollectRebarIn(&out, partition), k.listed);
            EXPECT_EQ(out.ids.size(), static_cast<std::size_t>(k.listed));
        }
    }
}

} // namespace
} // namespace korvath
