// The vertical bar drawn in the model views (colours, bends, joint marks, the guide line where
// no dowel stands under it) and the comparisons that treat two bar entities as one bar.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace durvane {
namespace {

using testing::WallHost;

// Draws bars into a recording sink and reads back the calls, then compares pairs of bars that
// differ in one or two values. The points come from At and ZPoint. An ordinary bar's top z is
// counted from the storey top, so a point with bottom 0 and top 0 is a bar of full storey height,
// not one of no length. Drawing needs the owning wall in the host's database; the comparisons work
// on bars that are not stored.
QiangBarPoint At(double x, double bottom, double top) {
    QiangBarPoint p;
    p.bottom = sys::Point3d(x, 0, bottom);
    p.top = sys::Point3d(x, 0, top);
    p.direction = sys::Point2d(0, 1);
    p.topLegSide = true;
    return p;
}

// The order of the members matters: they are initialised as declared, the wall is put into host's
// database and bar takes the wall's id. With bar or wall ahead of host, the constructor would use
// members that do not exist yet.
struct OwnedBar {
    WallHost host;
    std::uint64_t wall = 0;
    CQiang_LiJin bar;
    OwnedBar()
        : wall(host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor)), bar(wall, 200, 0, 0) {
        bar.bottomLeg = 0;
        bar.jointKind = 1;
        bar.points = {At(0, 0, 0)};
    }
};

TEST(VerticalBarDrawing, ColoursBendsAndJointMarks) {
    OwnedBar owned;
    drawtest::RecordingSink selected;
    owned.bar.WorldDraw(&selected, 2);
    ASSERT_FALSE(selected.CallsOf("SetColor").empty());
    EXPECT_EQ(selected.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    drawtest::RecordingSink plain;
    owned.bar.WorldDraw(&plain, 255);
    EXPECT_EQ(plain.CallsOf("SetColor")[0].args, (std::vector<double>{255, 116, 2}));
    // The first recorded argument of DrawTube is the number of points of the tube, not its radius.
    const std::vector<drawtest::Call> tubes = plain.CallsOf("DrawTube");
    ASSERT_FALSE(tubes.empty());
    EXPECT_EQ(tubes[0].args[0], 3) << "bottom, top and the 150 top bend";
    EXPECT_EQ(plain.CallsOf("DrawSphere").size(), 1u) << "a butt weld at the joint";
    // The pop has to come last, or the bar's matrix would still apply to whatever is drawn next.
    EXPECT_EQ(plain.calls.front().op, "SetColor");
    EXPECT_EQ(plain.calls[1].op, "PushMatrix");
    EXPECT_EQ(plain.calls.back().op, "PopMatrix");
}

TEST(VerticalBarDrawing, AGuideLineShowsNoDowelUnderABarAboveTheWallBottom) {
    OwnedBar owned;
    // Kind 3 is a lap, and its mark is a tube too, so it adds one to the DrawTube count.
    owned.bar.jointKind = 3;
    owned.bar.points = {At(0, 500, 0)};
    drawtest::RecordingSink draw;
    owned.bar.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.CallsOf("DrawTube").size(), 3u) << "the bar, the 240 lap mark, the guide line";

    CQiang_LiJin dowel(owned.wall, 200, 500, 0);
    dowel.dowelDepth = 500;
    dowel.dowelStub = 500;
    dowel.points = {At(0, -500, 500)};
    const std::uint64_t id = owned.host.database.Put(std::make_unique<CQiang_LiJin>(dowel), WallHost::kFloor);
    // The dowel is both stored and entered in the wall's list before the second drawing. Its top
    // at 500 meets the bar's bottom at 500, so the guide line goes and 3 tubes become 2.
    static_cast<CQiangGouJian*>(owned.host.database.GetObject(owned.wall))->verticalBars.push_back(id);
    drawtest::RecordingSink covered;
    owned.bar.WorldDraw(&covered, 0);
    EXPECT_EQ(covered.CallsOf("DrawTube").size(), 2u) << "a dowel stands under the bar";
}

TEST(VerticalBarDrawing, ABarWhoseWallIsGoneDrawsNothingAndADowelsShortTopNoBend) {
    OwnedBar owned;
    CQiang_LiJin dowel(owned.wall, 200, 500, 0);
    dowel.dowelDepth = 500;
    // The bottom bend is drawn although the constructor was given a leg of 0, as that argument
    // does not clear bottomLeg. A top leg of 40 adds no fourth point.
    dowel.topLeg = 40;
    dowel.points = {At(0, -500, 500)};
    drawtest::RecordingSink draw;
    dowel.WorldDraw(&draw, 0);
    ASSERT_EQ(draw.CallsOf("DrawTube").size(), 1u);
    EXPECT_EQ(draw.CallsOf("DrawTube")[0].args[0], 3) << "its bottom bend, bottom and top: 40 is no top bend";
    // The bar still holds the wall's id after this; drawing has to cope with an owner that is
    // marked erased.
    owned.host.database.objects.at(owned.wall)->SetErased();
    drawtest::RecordingSink none;
    owned.bar.WorldDraw(&none, 0);
    EXPECT_TRUE(none.CallsOf("DrawTube").empty());
}

// A leg read from a damaged record may be any 32-bit value: the lowest one is a long way
// down, no bend, and is not negated into undefined behaviour.
TEST(VerticalBarDrawing, ADowelsTopLegOfTheLowestValueIsNoBend) {
    OwnedBar owned;
    CQiang_LiJin dowel(owned.wall, 200, 500, 0);
    dowel.dowelDepth = 500;
    // The magnitude 2147483648 does not fit a signed 32-bit integer, so a length test that flips
    // the sign would overflow here.
    dowel.topLeg = INT32_MIN;
    dowel.points = {At(0, -500, 500)};
    drawtest::RecordingSink draw;
    dowel.WorldDraw(&draw, 0);
    ASSERT_EQ(draw.CallsOf("DrawTube").size(), 1u);
    EXPECT_EQ(draw.CallsOf("DrawTube")[0].args[0], 3) << "its bottom bend, bottom and top, no top bend";
}

TEST(VerticalBarMatching, LengthsWithinNineMatchTenDoNot) {
    WallHost host;
    CQiang_LiJin a(1, 200, 0, 0), b(1, 200, 0, 0);
    a.points = {At(0, 0, 0)};
    // Raising the bottom by 9 makes b 9 shorter than a. The different x, 200 against 0, plays no
    // part in the match.
    b.points = {At(200, 9, 0)};
    EXPECT_TRUE(a.IsSameBarAs(&b));
    b.points = {At(200, 10, 0)};
    EXPECT_FALSE(a.IsSameBarAs(&b));
    // Merging is looser than being the same bar: a length difference of 10 still allows it, while
    // a top leg of 0 against the default 150 does not.
    EXPECT_EQ(a.CanMergeWith(&b), 1);
    b.topLeg = 0;
    EXPECT_EQ(a.CanMergeWith(&b), 0);
}

TEST(VerticalBarMatching, ABarWithoutPointsMatchesNothing) {
    WallHost host;
    CQiang_LiJin empty, other(1, 200, 0, 0);
    other.points = {At(0, 0, 0)};
    EXPECT_FALSE(empty.IsSameBarAs(&other));
    EXPECT_FALSE(other.IsSameBarAs(&empty));
    EXPECT_EQ(empty.CanMergeWith(&other), 0);
    // Compared with itself even a bar without points matches, unlike the two mixed pairs above.
    EXPECT_TRUE(empty.IsSameBarAs(&empty));
    // The source is the vector that grows. Reallocation would invalidate iterators into it, so the
    // append must not rely on them; one point becomes two.
    other.AppendPointsOf(other);
    EXPECT_EQ(other.points.size(), 2u);
}

QiangZQJinPoint ZPoint(double bottom, double top) {
    QiangZQJinPoint p;
    p.bottom = sys::Point3d(0, 0, bottom);
    p.top = sys::Point3d(0, 0, top);
    p.direction = sys::Point2d(1, 0);
    p.side = sys::Point2d(1, 0);
    return p;
}

TEST(StrengtheningBarMatching, SpacingsMatterForDowelsOnly) {
    WallHost host;
    CQiang_ZQJin a(1, 200), b(1, 150);
    a.spec.Set(sys::GradeDiameter(3, 12), 200);
    b.spec.Set(sys::GradeDiameter(3, 12), 150);
    a.points = {ZPoint(0, 0)};
    // The tops differ by 5, which is within the tolerance of 10, so only the spacings 200 and 150
    // are left to tell the bars apart.
    b.points = {ZPoint(0, 5)};
    EXPECT_TRUE(a.CanMergeWith(&b)) << "ordinary bars: grade, diameter, top leg and length within 10";
    a.isDowel = b.isDowel = true;
    EXPECT_FALSE(a.CanMergeWith(&b));
    CQiang_ZQJin empty;
    EXPECT_FALSE(empty.CanMergeWith(&a));
}

TEST(StrengtheningBarEdits, LengthGradeAndName) {
    WallHost host;
    CQiang_ZQJin bar(1, 200);
    bar.topLeg = 0;
    EXPECT_FALSE(bar.ApplyListEdit(0x101, L"300")) << "an ordinary bar without a top bend";
    EXPECT_EQ(bar.topLeg, 0);
    bar.topLeg = 150;
    // The sign is handled differently from a vertical bar, where -200 is stored as 200 and turns
    // topLegSide instead.
    EXPECT_TRUE(bar.ApplyListEdit(0x101, L"-300"));
    EXPECT_EQ(bar.topLeg, -300) << "stored with its sign";
    EXPECT_TRUE(bar.ApplyListEdit(0x500, L" 增强筋 "));
    EXPECT_EQ(bar.name, L"增强筋");
}

TEST(StrengtheningBarDrawing, AnOrdinaryBarReachesTheStoreyTopWithItsBend) {
    WallHost host;
    // A height other than the default 3000 shows that the top is taken from the floor: 3300 plus
    // the point's top of 0 gives 3300.
    host.database.Floor(WallHost::kFloor).storeyHeight = 3300;
    const std::uint64_t wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    CQiang_ZQJin bar(wall, 200);
    bar.points = {ZPoint(0, 0)};
    drawtest::RecordingSink draw;
    bar.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.CallsOf("SetColor")[0].args, (std::vector<double>{124, 122, 65}));
    ASSERT_EQ(draw.CallsOf("DrawTube").size(), 1u);
    EXPECT_EQ(draw.CallsOf("DrawTube")[0].args[0], 3);
    EXPECT_EQ(bar.TopElevation(0), 3300);
}

} // namespace
} // namespace durvane
