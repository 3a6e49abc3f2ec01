// The support index: a batch of haunches over a floor of columns, slabs and rafts, with a
// floor above, members added and taken away between the haunches, finds through the index
// exactly the records, in the same order, that walks of the floors and of the cache find.
#include "plugins/korvath/haunch/haunch_support_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_plan_grid.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/haunch_support_scan.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportMemberDouble;

struct Plan {
    testing::HostFixture host;
    testing::FakeFloor above;
    std::vector<std::unique_ptr<SupportMemberDouble>> members;

    Plan() { host.database.AddFloor(20, &above); }

    SupportMemberDouble& Add(const char* name, double x0, double y0, double x1, double y1,
                             testing::FakeFloor& floor) {
        auto member = std::make_unique<SupportMemberDouble>(name);
        member->outlines = MemberOutlineList{testing::Rectangle(x0, y0, x1, y1)};
        member->solid = sys::Bound3d(sys::Point3d{x0, y0, -200}, sys::Point3d{x1, y1, 3000});
        floor.entities.push_back(host.database.AddObject(member.get()));
        members.push_back(std::move(member));
        return *members.back();
    }
};

// A record as the haunch sees it, its member named by its place in the plan.
struct Seen {
    int member;
    int kind;
    double x0, y0, x1, y1;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Records(const Plan& plan, const std::vector<HaunchSupport*>& list) {
    std::vector<Seen> out;
    for (const HaunchSupport* s : list) {
        int member = -1;
        for (std::size_t i = 0; i < plan.members.size(); ++i)
            if (plan.members[i].get() == s->entity) member = static_cast<int>(i);
        out.push_back({member, s->kind, s->bounds.min.x, s->bounds.min.y, s->bounds.max.x, s->bounds.max.y});
    }
    return out;
}

struct Trace {
    std::vector<std::vector<Seen>> found;
    std::vector<Seen> cache;
    std::vector<int> atPoint;
};

// Fills a plan with columns on a 6 m grid, slabs between them, a raft under all of it, a
// member of another module, a member without an outline, and columns above of which every
// third is a foundation support.
void Fill(Plan& p) {
    p.Add("ZrdRaft", -1000, -1000, 61000, 61000, p.host.floor);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            const double x = i * 6000.0, y = j * 6000.0;
            p.Add("CZhuGouJian", x - 300, y - 300, x + 300, y + 300, p.host.floor);
            if ((i + j) % 4 == 0) p.Add("Gravik", x + 300, y + 300, x + 5700, y + 5700, p.host.floor);
            if ((i * j) % 5 == 0) p.Add("ZrdSPJY", x, y, x + 1000, y + 1000, p.host.floor);
            SupportMemberDouble& up = p.Add("CZhuGouJian", x - 250, y + 2700, x + 250, y + 3300, p.above);
            up.flags[kColumnIsFoundationSupport] = (i + 2 * j) % 3 == 0;
        }
    SupportMemberDouble& blank = p.Add("CZhuGouJian", 0, 0, 1, 1, p.host.floor);
    blank.outlines.reset();
    p.Add("CZhuGouJian", 80000, 80000, 80600, 80600, p.host.floor);
}

// One batch: haunch boxes over the plan (some far out, some over it all), a member added
// half way and one taken away near the end; then the point lookups at sides and corners.
Trace RunBatch(bool indexed) {
    Plan p;
    Fill(p);
    ResetSupportCache();
    std::mt19937 random(49);
    std::uniform_real_distribution<double> at(-2000, 62000), size(100, 3000);
    std::vector<sys::Bound2d> boxes;
    for (int k = 0; k < 300; ++k) {
        const double x = at(random), y = at(random);
        boxes.emplace_back(sys::Point2d(x, y), sys::Point2d(x + size(random), y + size(random)));
    }
    boxes.emplace_back(sys::Point2d(-1e9, -1e9), sys::Point2d(1e9, 1e9));
    boxes.emplace_back(sys::Point2d(5700, 5700), sys::Point2d(5700, 5700));
    boxes.emplace_back(sys::Point2d(1e7, 1e7), sys::Point2d(1e7 + 10, 1e7 + 10));
    // Just after the floor grew, over the new column; just after the far column went away, over
    // where it stood.
    boxes[151] = sys::Bound2d(sys::Point2d(30000, 30000), sys::Point2d(30200, 30200));
    boxes[251] = sys::Bound2d(sys::Point2d(79000, 79000), sys::Point2d(81000, 81000));
    const std::uint64_t far = p.host.floor.entities.back();
    // Just after a column that no haunch reached was erased where it stands (the floor's list
    // unchanged), over it.
    SupportMemberDouble& erased = p.Add("CZhuGouJian", 70000, 0, 70600, 600, p.host.floor);
    boxes[201] = sys::Bound2d(sys::Point2d(70100, 100), sys::Point2d(70200, 200));
    Trace trace;
    ZrdSPJY haunch;
    std::vector<HaunchSupport*> found;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        if (k == 150) p.Add("CZhuGouJian", 30100, 30100, 30500, 30500, p.host.floor);
        if (k == 250) std::erase(p.host.floor.entities, far);
        if (k == 200) erased.SetErased();
        if (indexed)
            CollectHaunchSupports(haunch, boxes[k], &found);
        else
            CollectHaunchSupportsDirect(boxes[k], &found);
        trace.found.push_back(Records(p, found));
    }
    std::vector<HaunchSupport*> all;
    for (HaunchSupport& s : HaunchSupportCache())
        all.push_back(&s);
    trace.cache = Records(p, all);
    std::vector<sys::Point2d> points;
    for (const HaunchSupport& s : HaunchSupportCache())
        for (const sys::Point2d& q : s.outline) {
            points.push_back(q);
            points.push_back(q + sys::Point2d(0.5, 1.5));
            points.push_back(q + sys::Point2d(40, 0));
        }
    for (int k = 0; k < 300; ++k)
        points.emplace_back(at(random), at(random));
    for (const sys::Point2d& q : points) {
        const HaunchSupport* s = indexed ? FindSupportAtPoint(q) : FindSupportAtPointDirect(q);
        trace.atPoint.push_back(s == nullptr ? -1 : static_cast<int>(s - HaunchSupportCache().data()));
    }
    ResetSupportCache();
    return trace;
}

TEST(HaunchSupportIndex, ABatchFindsWhatWalksOfTheFloorsAndTheCacheFind) {
    const Trace direct = RunBatch(false);
    const Trace indexed = RunBatch(true);
    ASSERT_EQ(direct.found.size(), indexed.found.size());
    std::size_t records = 0;
    for (std::size_t k = 0; k < direct.found.size(); ++k) {
        EXPECT_EQ(direct.found[k], indexed.found[k]) << "haunch " << k;
        records += direct.found[k].size();
    }
    EXPECT_EQ(direct.cache, indexed.cache);
    EXPECT_FALSE(direct.found[151].empty()) << "the column added half way";
    EXPECT_TRUE(direct.found[251].empty()) << "the column taken away";
    EXPECT_TRUE(direct.found[201].empty()) << "the column erased";
    EXPECT_EQ(direct.atPoint, indexed.atPoint);
    // The fixture means something: most haunches find records, the cache holds most of the
    // plan, and points find supports and miss them.
    EXPECT_GT(records, 400U);
    EXPECT_GT(direct.cache.size(), 150U);
    EXPECT_GT(std::count(direct.atPoint.begin(), direct.atPoint.end(), -1), 10);
    EXPECT_GT(std::count_if(direct.atPoint.begin(), direct.atPoint.end(), [](int i) { return i >= 0; }), 300);
}

// The index files each member with the kind its class makes it, and the search records it by
// that kind: each support class gives its own kind through the index and by walks alike, a
// column above only as a foundation support, and any other class, or a name that differs
// from a support class by one letter, nothing.
TEST(HaunchSupportIndex, EachSupportClassIsRecordedAsItsOwnKind) {
    struct Row {
        const char* name;
        bool above;
        bool foundationSupport;
        int kind; // 0: no record
    };
    const Row rows[] = {
        {"CZhuGouJian", false, false, kHaunchOnColumn},
        {"ZrdRaft", false, false, kHaunchOnRaft},
        {"Gravik", false, false, kHaunchOnSlab},
        {"CZhuGouJian", true, true, kHaunchOnColumn},
        {"CZhuGouJian", true, false, 0},
        {"ZrdRaft", true, false, 0},
        {"Gravik", true, false, 0},
        {"ZrdSPJY", false, false, 0},
        {"ZrdRaftX", false, false, 0},
        {"Gravi", false, false, 0},
        {"CZhuGouJiaN", false, false, 0},
        {"ZrdFoucsX", false, false, 0},
    };
    for (const Row& row : rows) {
        for (const bool indexed : {true, false}) {
            Plan p;
            SupportMemberDouble& member = p.Add(row.name, 0, 0, 600, 600, row.above ? p.above : p.host.floor);
            member.flags[kColumnIsFoundationSupport] = row.foundationSupport;
            ResetSupportCache();
            std::vector<HaunchSupport*> found;
            const sys::Bound2d box(sys::Point2d(-50, -50), sys::Point2d(700, 700));
            ZrdSPJY haunch;
            if (indexed)
                CollectHaunchSupports(haunch, box, &found);
            else
                CollectHaunchSupportsDirect(box, &found);
            const std::vector<Seen> seen = Records(p, found);
            ResetSupportCache();
            if (row.kind == 0) {
                EXPECT_TRUE(seen.empty())
                    << row.name << (row.above ? " above" : "") << (indexed ? ", index" : ", walk");
                continue;
            }
            // Its outline's box grown by the record's 10 mm.
            EXPECT_EQ(seen, (std::vector<Seen>{{0, row.kind, -10, -10, 610, 610}}))
                << row.name << (row.above ? " above" : "") << (indexed ? ", index" : ", walk");
        }
    }
}

// Floors without members, searched anywhere and everywhere, give no record and no support
// at a point, and a member filed afterwards is found.
TEST(HaunchSupportIndex, AnEmptyFloorFindsNothingUntilAMemberComes) {
    Plan p;
    ResetSupportCache();
    ZrdSPJY haunch;
    std::vector<HaunchSupport*> found;
    for (const sys::Bound2d& box : {sys::Bound2d(sys::Point2d(0, 0), sys::Point2d(1000, 1000)),
                                    sys::Bound2d(sys::Point2d(-1e9, -1e9), sys::Point2d(1e9, 1e9)),
                                    sys::Bound2d(sys::Point2d(5, 5), sys::Point2d(5, 5))}) {
        CollectHaunchSupports(haunch, box, &found);
        EXPECT_TRUE(found.empty());
    }
    EXPECT_EQ(FindSupportAtPoint(sys::Point2d(0, 0)), nullptr);
    p.Add("CZhuGouJian", 0, 0, 600, 600, p.host.floor);
    CollectHaunchSupports(haunch, sys::Bound2d(sys::Point2d(-50, -50), sys::Point2d(700, 700)), &found);
    EXPECT_EQ(Records(p, found), (std::vector<Seen>{{0, kHaunchOnColumn, -10, -10, 610, 610}}));
    ResetSupportCache();
}

TEST(HaunchPlanGrid, OffersEveryBoxThatMeetsTheSearchAscending) {
    HaunchPlanGrid grid;
    std::vector<sys::Bound2d> boxes = {
        {sys::Point2d(0, 0), sys::Point2d(2000, 2000)},       // ends on a cell border
        {},                                                   // empty
        {sys::Point2d(-1e15, 0), sys::Point2d(1e15, 1)},      // beyond the grid
        {sys::Point2d(-5e6, -5e6), sys::Point2d(5e6, 5e6)},   // over too many cells
        {sys::Point2d(2000, 2000), sys::Point2d(2000, 2000)}, // a point on the border
        {sys::Point2d(-4100, 3900), sys::Point2d(-3900, 4100)},
    };
    for (const sys::Bound2d& b : boxes)
        grid.Add(b);
    EXPECT_EQ(grid.Size(), boxes.size());
    const sys::Bound2d searches[] = {
        {sys::Point2d(2000, 2000), sys::Point2d(2000, 2000)},
        {sys::Point2d(-3900, 4100), sys::Point2d(-3000, 9000)},
        {sys::Point2d(2000.5, -10), sys::Point2d(3000, 1999.5)},
        {sys::Point2d(-1e13, -1e13), sys::Point2d(1e13, 1e13)},
        {sys::Point2d(1e7, 1e7), sys::Point2d(1e7, 1e7)},
    };
    std::vector<std::uint32_t> out;
    for (const sys::Bound2d& s : searches) {
        grid.Candidates(s, out);
        EXPECT_TRUE(std::is_sorted(out.begin(), out.end()));
        EXPECT_EQ(std::adjacent_find(out.begin(), out.end()), out.end());
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].Intersects(s)) {
                EXPECT_NE(std::find(out.begin(), out.end(), i), out.end()) << i << " at " << s.min.x;
            }
    }
    grid.Candidates({sys::Point2d(4100, 4100), sys::Point2d(4200, 4200)}, out);
    EXPECT_EQ(out, (std::vector<std::uint32_t>{2, 3})) << "only the boxes kept aside";
}

} // namespace
} // namespace korvath
