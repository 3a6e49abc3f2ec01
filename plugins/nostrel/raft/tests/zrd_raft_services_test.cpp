// What the raft answers: the outline and basic values of the placement, its typed queries,
// its list and group texts, its groups for the rebar list and its transformation.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace nostrel {
namespace {

// Exercises ZrdRaft through its fields and calls, with each test building its own raft so that no
// state passes between them. Two helpers make a bar spec and the stored outline comparable: the
// first as formatted text, the second as plain points. Two small doubles take the place of the
// rebar list and the partition, so the tests can see which groups the raft hands over.
std::wstring ZrdRaftServicesText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::vector<sys::Point2d> Points(const ZrdRaft& raft) {
    std::vector<sys::Point2d> points;
    raft.GetOutline(&points);
    return points;
}

TEST(ZrdRaftServices, SetOutlineNeedsThreePointsAndTurnsThemCounterClockwise) {
    ZrdRaft raft;
    // These corners run clockwise, with a shoelace sum of -4,000,000, so the positive sum below
    // holds only if the raft has reversed them.
    raft.SetOutline({{0, 0}, {0, 1000}, {2000, 1000}, {2000, 0}});
    std::vector<sys::Point2d> points;
    ASSERT_EQ(raft.GetOutline(&points), 4);
    double twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const sys::Point2d& a = points[i];
        const sys::Point2d& b = points[(i + 1) % points.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    EXPECT_GT(twiceArea, 0);
    raft.SetOutline({{5, 5}, {6, 6}});
    EXPECT_EQ(Points(raft), points) << "two points change nothing";
    raft.SetOutline({{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    EXPECT_EQ(Points(raft).size(), 4u) << "the point on the bottom edge is dropped";
}

TEST(ZrdRaftServices, BasicParamsFromTheForm) {
    ZrdRaft raft;
    // The fourth text holds two specs, the first for X and the second for Y, while the single top
    // spec serves both. The offset is cut toward zero (-300.7 gives -300, not -301) and the
    // thickness loses its sign.
    raft.SetBasicParams(L"FB1", L"C12@200", L"C8@200*2", L"C14@150 C16@100", L"-300.7", L"-1500");
    EXPECT_EQ(raft.number, L"FB1");
    EXPECT_EQ(ZrdRaftServicesText(raft.topBarsX), L"C12@200");
    EXPECT_EQ(ZrdRaftServicesText(raft.topBarsY), L"C12@200") << "one spec gives both directions";
    EXPECT_EQ(ZrdRaftServicesText(raft.bottomBarsX), L"C14@150");
    EXPECT_EQ(ZrdRaftServicesText(raft.bottomBarsY), L"C16@100");
    EXPECT_EQ(raft.MiddleLayerCount(), 2);
    EXPECT_EQ(raft.topOffset, -300);
    EXPECT_EQ(raft.thickness, 1500);
    EXPECT_TRUE(raft.middleBarHook.empty());
    // Filling the same raft again shows what a second call replaces: the layer count falls from 2
    // to 1 although the middle text is empty.
    raft.SetBasicParams(L"FB2", L"", L"", L"", L"0", L"2000");
    EXPECT_EQ(raft.middleBarHook, L"12D");
    EXPECT_EQ(raft.MiddleLayerCount(), 1);
    EXPECT_EQ(raft.topBarsX.word, 0u) << "an empty text clears the spec";
}

TEST(ZrdRaftServices, TypedQueries) {
    ZrdRaft raft;
    raft.SetOutline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    raft.topOffset = -500;
    raft.thickness = 800;
    raft.gradeAndTiePattern = 35;
    // The key decides what the pointer must point at. Key 1 fills two 32-bit levels, top first,
    // then the bottom as top minus thickness: -500 - 800 = -1300.
    std::int32_t levels[2] = {};
    ASSERT_TRUE(raft.GetProperty(1, levels));
    EXPECT_EQ(levels[0], -500);
    EXPECT_EQ(levels[1], -1300);
    sys::Bound2d box;
    // This point lies left of the outline, so its x survives only if the query extends the box it
    // is given.
    box.Extend({-100, 500});
    ASSERT_TRUE(raft.GetProperty(2, &box));
    EXPECT_EQ(box.min.x, -100) << "the box is not reset";
    EXPECT_EQ(box.max.x, 2000);
    sys::Bound3d box3;
    ASSERT_TRUE(raft.GetProperty(3, &box3));
    EXPECT_EQ(box3.max.z, -500);
    EXPECT_EQ(box3.min.z, -1300);
    std::vector<std::vector<sys::PolyVertex>> polylines(1);
    ASSERT_TRUE(raft.GetProperty(4, &polylines));
    ASSERT_EQ(polylines.size(), 2u) << "one polyline appended";
    EXPECT_EQ(polylines[1].size(), 4u);
    std::int32_t grade = 0;
    ASSERT_TRUE(raft.GetProperty(1002, &grade));
    EXPECT_EQ(grade, 35);
    ASSERT_TRUE(raft.GetProperty(1001, &grade));
    // The raft can know this local struct only by its layout, so the order of the members matters.
    // The level is written in place, the points through the pointer, which the caller sets
    // beforehand.
    struct {
        std::int32_t top;
        std::vector<sys::Point2d>* outline;
    } answer{0, nullptr};
    // The point already here must go: the answer replaces the vector's content, giving 4 points
    // and not 5, unlike key 4, which appends.
    std::vector<sys::Point2d> points{{9, 9}};
    answer.outline = &points;
    ASSERT_TRUE(raft.GetProperty(1009, &answer));
    EXPECT_EQ(answer.top, -500);
    EXPECT_EQ(points.size(), 4u);
    for (int key : {0, 5, 8, 10, 1003}) EXPECT_FALSE(raft.GetProperty(key, &grade)) << key;
}

TEST(ZrdRaftServices, GroupLabels) {
    ZrdRaft raft;
    raft.number = L"FB1";
    raft.thickness = 800;
    wchar_t buffer[200] = {};
    const int one = 1, three = 3;
    // The count is passed by address and shown only in the label for three. The returned length
    // leaves out the terminator but includes the trailing space: 3 + 1 + 3 + 1 = 8.
    EXPECT_EQ(raft.FormatGroupLabel(buffer, &one), 8);
    EXPECT_STREQ(buffer, L"FB1 800 ");
    raft.SetLocked(true);
    raft.FormatGroupLabel(buffer, &three);
    EXPECT_STREQ(buffer, L"FB1(3个) 800 [锁]");
    raft.number.assign(300, L'F');
    EXPECT_EQ(raft.FormatGroupLabel(buffer, &one), 199) << "a long number is cut to the buffer";
    ZrdBase base;
    // A dirty first character proves that the base class writes an empty string and does not
    // merely return 0.
    buffer[0] = L'x';
    EXPECT_EQ(base.FormatGroupLabel(buffer, &one), 0);
    EXPECT_STREQ(buffer, L"");
}

TEST(ZrdRaftServices, SameGroupAsComparesTheDefiningFields) {
    ZrdRaft a, b;
    a.SetBasicParams(L"FB1", L"C12@200", L"", L"C12@200", L"0", L"800");
    b.SetBasicParams(L"FB1", L"C12@200", L"", L"C12@200", L"0", L"800");
    b.SetOutline({{0, 0}, {10, 0}, {10, 10}});
    b.tieSpacingX = 600;
    EXPECT_TRUE(a.SameGroupAs(&b)) << "outline and tie bars do not count";
    b.gradeAndTiePattern = ZrdRaft::kStaggeredTies;
    EXPECT_FALSE(a.SameGroupAs(&b)) << "the whole pattern byte counts";
    // Each difference is undone before the next is made, so every unequal answer has a single
    // cause.
    b.gradeAndTiePattern = 0;
    b.bottomBarsY = sys::RebarAltSpacingSpec::FromText(L"C12@201");
    EXPECT_FALSE(a.SameGroupAs(&b));
    // The middle bars count whole (the spec holds one diameter, its grade and spacing); their
    // layer count does not.
    b.bottomBarsY = a.bottomBarsY;
    a.ParseMiddleBars(L"C10@200*2");
    b.ParseMiddleBars(L"C10@200*3");
    EXPECT_TRUE(a.SameGroupAs(&b));
    b.ParseMiddleBars(L"C10@250*2");
    EXPECT_FALSE(a.SameGroupAs(&b));
    ZrdBase other;
    EXPECT_FALSE(a.SameGroupAs(&other));
}

TEST(ZrdRaftServices, ModelErrorsNameTheRaft) {
    ZrdRaft raft;
    raft.number = L"FB2";
    std::wstring text;
    // Messages are appended, each with its own line break, so one string can gather several. Code
    // 7 falls to the text for undefined errors.
    raft.AppendModelError(&text, 1);
    raft.AppendModelError(&text, 7);
    EXPECT_EQ(text, L"基础筏板【FB2】合并模型错误\n基础筏板【FB2】未定义错误类型\n");
    // Without a string to append to, the call just has to return.
    raft.AppendModelError(nullptr, 0);
    std::wstring label;
    raft.GetLabel(&label);
    EXPECT_EQ(label, L"FB2");
    EXPECT_STREQ(raft.DisplayName(), L"基础筏板");
    EXPECT_STREQ(raft.MemberName(), L"FB2");
    EXPECT_EQ(raft.SupportedEdits(), 0x180);
    EXPECT_EQ(raft.IsCalcExcluded(), 1);
}

// Keeps the pointers it receives, so a test can check identity as well as number. Bars given by id
// are ignored.
struct ListDouble final : sys::HandledTableOnlyAdd {
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

// Splits the plan at x = 1000: points left of it are in partition 1, the selected one, and points
// on or right of it in partition 2.
struct LeftHalf final : sys::PartitionObj {
    std::int32_t selected = 1;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 1000 ? 1 : 2; }
};

TEST(ZrdRaftServices, TheGroupsGoToTheRebarList) {
    ZrdRaft raft;
    // The middle group, at 1400, is the one outside the left half, so a filtered list must skip it
    // and still take the one after it.
    for (double x : {200.0, 1400.0, 600.0}) {
        LGRebar g;
        g.rows.push_back({0, 1, {x, 0}, {}});
        raft.tieBars.push_back(g);
    }
    ListDouble all;
    EXPECT_EQ(raft.CollectRebar(&all, 0, nullptr), 3);
    ASSERT_EQ(all.bars.size(), 3u);
    // The list receives the address of the raft's own group, so the entry is good only while
    // tieBars keeps its elements in place.
    EXPECT_EQ(all.bars[1], &raft.tieBars[1]);
    ListDouble left;
    LeftHalf partitions;
    // The return value does not tell how many groups were added: here it is 3 while the list
    // receives 2.
    EXPECT_EQ(raft.CollectRebarIn(&left, &partitions), 3) << "the count of all the raft's groups";
    EXPECT_EQ(left.bars.size(), 2u);
    // This destroys the groups that both lists point to, so their entries are not read afterwards.
    raft.ClearRebar(nullptr);
    EXPECT_TRUE(raft.tieBars.empty());
}

TEST(ZrdRaftServices, TransformMovesOnlyTheOutline) {
    ZrdRaft raft;
    raft.SetOutline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    raft.outline[1].bulge = 0.5f;
    raft.barAngle = 30;
    raft.tieBars.resize(1);
    raft.tieBars[0].rows.push_back({0, 1, {10, 10}, {}});
    // The first corner moves from (0, 0) to (100, 50), while the bar row keeps its start at (10,
    // 10).
    raft.TransformBy(sys::Matrix44::Translation(100, 50, 0));
    EXPECT_EQ(raft.outline[0].point, sys::Point2d(100, 50));
    EXPECT_EQ(raft.outline[1].bulge, 0.5f);
    EXPECT_EQ(raft.barAngle, 30);
    EXPECT_EQ(raft.tieBars[0].rows[0].first, sys::Point2d(10, 10));
}

} // namespace
} // namespace nostrel
