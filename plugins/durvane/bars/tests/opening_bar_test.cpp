// The wall opening bar entity: its record, comparison, merge and rebar-list view.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// A placement holds its wall segment, its bar count, and a start and end given as distance along
// the wall and height. These two are 1000 and 3000 long and hold 2 + 3 = 5 bars.
CDongK_GangJin TwoGroups() {
    CDongK_GangJin bar(77);
    bar.spec = sys::GradeDiameter::FromText(L"C16");
    bar.name = L"2C16";
    bar.placements = {{0, 2, {1000, 800}, {2000, 800}}, {1, 3, {10, 0}, {10, 3000}}};
    return bar;
}

// Only polylines are recorded. A length of -1 marks a vertex that was not passed, which keeps it
// apart from a real length of 0.
class OpeningBarRecordingPerform final : public sys::ZrRebarBase::Perform {
public:
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int e1, int e2) override {
        calls.push_back({count, e1, e2, count > 0 ? v[0].length : -1, count > 1 ? v[1].length : -1});
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
    struct Call {
        int count, e1, e2;
        std::int64_t first, second;
    };
    std::vector<Call> calls;
};

TEST(OpeningBar, RecordsOfEveryVersionAndOneAboveIsRefused) {
    const CDongK_GangJin bar = TwoGroups();
    const std::vector<std::uint8_t> bytes = Saved(bar);
    ASSERT_EQ(bytes[0], 2);
    // Versions 0, 1 and 2 share one layout, so changing the version byte alone yields a valid
    // older record.
    for (std::uint8_t version : {0, 1, 2}) {
        std::vector<std::uint8_t> v = bytes;
        v[0] = version;
        CDongK_GangJin back;
        Load(v, back);
        EXPECT_TRUE(back.IsEqual(&bar)) << int(version);
        EXPECT_EQ(back.OwnerId(), 77u);
    }
    std::vector<std::uint8_t> three = bytes;
    three[0] = 3;
    CDongK_GangJin refused;
    EXPECT_THROW(Load(three, refused), const char*);
    EXPECT_TRUE(refused.placements.empty());
    EXPECT_EQ(refused.OwnerId(), 0u) << "nothing is read after the version byte";
}

TEST(OpeningBar, AForgedPlacementCountReadsNoFurtherThanTheData) {
    std::vector<std::uint8_t> bytes = Saved(TwoGroups());
    CDongK_GangJin probe;
    // Each placement takes 2 bytes for its segment and count and 32 for four doubles. Two of them
    // and the two-byte count before them put the count 2 * 34 + 2 = 70 bytes from the end.
    const std::size_t countAt = bytes.size() - 2 * (2 + 32) - 2;
    bytes[countAt] = 0xFF;
    bytes[countAt + 1] = 0x7F; // 32767 placements claimed, two present
    EXPECT_THROW(Load(bytes, probe), const char*);
    // With the low byte still 0xFF this makes 0xFFFF, which is -1 as a signed 16-bit count. It
    // must be refused rather than taken as an empty list or a huge one.
    bytes[countAt + 1] = 0xFF; // negative
    EXPECT_THROW(Load(bytes, probe), const char*);
}

TEST(OpeningBar, PlacementsCompareWithinASquaredDistanceOfTen) {
    const CDongK_GangJin bar = TwoGroups();
    struct Case {
        sys::Point2d start;
        int count;
        bool equal;
    } cases[] = {{{1003, 800}, 2, true}, {{1002, 801.9}, 2, true}, {{1003, 801}, 2, false}, {{1000, 800}, 3, false}};
    for (const Case& c : cases) {
        CDongK_GangJin other = TwoGroups();
        other.placements[0].start = c.start;
        other.placements[0].count = c.count;
        EXPECT_EQ(other.IsEqual(&bar), c.equal) << c.start.x << "," << c.start.y << " n" << c.count;
    }
    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&bar));
}

TEST(OpeningBar, BarsOfOneSpecAndLengthMergeTheirPlacements) {
    CDongK_GangJin a = TwoGroups();
    CDongK_GangJin b = TwoGroups();
    b.placements = {{2, 1, {0, 0}, {1003, 0}}};
    // The length is that of the first placement, 1000; the second, 3000 long, does not enter into
    // it.
    EXPECT_NEAR(a.BarLengthSquared(), 1000000.0, 1e-9);
    EXPECT_FALSE(a.CanMergeWith(b)) << "1003² differs from 1000² by far more than 10";
    // 1000.004 squared is about 1000008, which is 8 away from 1000000 and so within the limit of
    // 10.
    b.placements[0].end = {1000.004, 0};
    EXPECT_TRUE(a.CanMergeWith(b));
    b.spec = sys::GradeDiameter::FromText(L"C14");
    EXPECT_FALSE(a.CanMergeWith(b));
    b.spec = a.spec;
    // Merging appends the other bar's placements after its own, so the count becomes 2 + 3 + 1 =
    // 6. Passing null for the groups is allowed.
    a.MergeFrom(b);
    ASSERT_EQ(a.placements.size(), 3u);
    EXPECT_EQ(a.placements[2].segment, 2);
    EXPECT_EQ(a.GetCount(nullptr, 0), 6);
}

TEST(OpeningBar, TheListShowsOneStraightBarOfTheFirstLength) {
    CDongK_GangJin bar = TwoGroups();
    // The first bar is now 999.9 long, so the sketch must show 999.
    bar.placements[0].end = {1999.9, 800};
    OpeningBarRecordingPerform sketch;
    bar.DescribeShape(&sketch, 0, 0);
    ASSERT_EQ(sketch.calls.size(), 1u);
    EXPECT_EQ(sketch.calls[0].count, 2);
    EXPECT_EQ(sketch.calls[0].first, 999) << "truncated, not rounded";
    EXPECT_EQ(sketch.calls[0].second, 0);
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.GetCount(&groups, 0), 5);
    EXPECT_EQ(groups, 1);
    std::wstring category;
    bar.CategoryText(&category);
    EXPECT_EQ(category, L"上接");
}

TEST(OpeningBar, ListEditsOfSpecNameAndCount) {
    CDongK_GangJin bar = TwoGroups();
    // The cell code carries the column in its second byte: 4 is the spec, 5 the name and 6 the
    // count. A refused text leaves the earlier value standing.
    EXPECT_TRUE(bar.ApplyListEdit(4 << 8, L"C20"));
    EXPECT_EQ(bar.spec.DiameterInt(), 20);
    EXPECT_FALSE(bar.ApplyListEdit(4 << 8, L"none"));
    EXPECT_EQ(bar.spec.DiameterInt(), 20);
    EXPECT_TRUE(bar.ApplyListEdit(5 << 8, L"  2C20 "));
    EXPECT_EQ(bar.name, L"2C20");

    struct Case {
        const wchar_t* text;
        int first, second;
    } cases[] = {{L"4", 2, 2}, {L"1", 1, 0}, {L"2", 2, 0}, {L"9", 2, 7}, {L"0", 2, 3}, {L"-1", 2, 3}};
    // The new count fills the groups in order, each up to its old size, and the last takes
    // whatever is left: 4 gives 2 and 2, 1 gives 1 and 0, 9 gives 2 and 7. Counts below 1 change
    // nothing.
    for (const Case& c : cases) {
        CDongK_GangJin edited = TwoGroups();
        edited.ApplyListEdit(6 << 8, c.text);
        EXPECT_EQ(edited.placements[0].count, c.first) << static_cast<const void*>(c.text);
        EXPECT_EQ(edited.placements[1].count, c.second);
    }
    EXPECT_FALSE(bar.ApplyListEdit(1 << 8, L"5"));
}

// Keeps the points of every tube.
class OpeningBarTubeSink final : public drawtest::RecordingSink {
public:
    void DrawTube(double r, double b, const sys::Point3d* points, int count, int facets, bool textured) override {
        drawtest::RecordingSink::DrawTube(r, b, points, count, facets, textured);
        // The points are copied because the pointer need only be valid during the call.
        tubes.emplace_back(points, points + count);
    }
    std::vector<std::vector<sys::Point3d>> tubes;
};

TEST(OpeningBarDrawing, BarsSpreadAcrossTheWallBetweenItsCovers) {
    testing::WallHost host;
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 300;
    wall->innerCover = 15;
    wall->outerCover = 25;
    wall->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(0, 3000), 0, 0)};
    const std::uint64_t id = host.database.Put(std::move(wall), testing::WallHost::kFloor);
    CDongK_GangJin bar(id);
    bar.placements = {{0, 3, {1000, 800}, {2000, 800}}, {0, 1, {500, 0}, {500, 100}}, {7, 2, {0, 0}, {1, 1}}};
    OpeningBarTubeSink draw;
    bar.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.CallsOf("SetColor")[0].args, (std::vector<double>{116, 27, 124}));
    ASSERT_EQ(draw.tubes.size(), 4u) << "three bars, one bar, and nothing on a segment the wall lacks";
    // Up the y axis the left-hand normal points to -x; the bars run from 15 + 20 to 300 - 25 - 20
    // = 255 across, 110 apart, measured from the right-hand face at x = 150.
    const double across[] = {150 - 35, 150 - 145, 150 - 255};
    // The placement point (1000, 800) becomes y = 1000 along the wall and z = 800 in height, while
    // x depends only on the bar's place across the thickness.
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(draw.tubes[j][0].x, across[j], 1e-9) << j;
        EXPECT_NEAR(draw.tubes[j][0].y, 1000, 1e-9);
        EXPECT_NEAR(draw.tubes[j][1].y, 2000, 1e-9);
        EXPECT_NEAR(draw.tubes[j][1].z, 800, 1e-9);
    }
    EXPECT_NEAR(draw.tubes[3][0].x, 150 - 35, 1e-9) << "a single bar at the inner cover + 20";
    EXPECT_NEAR(draw.tubes[3][1].z, 100, 1e-9);

    sys::Point2d mid(-1, -1);
    bar.PlacementMidPoint(0, mid);
    EXPECT_NEAR(mid.y, 1500, 1e-9);
    sys::Point2d kept(-1, -1);
    // Placement 2 names segment 7, which the wall lacks, so the output point must be left
    // untouched.
    bar.PlacementMidPoint(2, kept);
    EXPECT_EQ(kept.x, -1);
    // Partition 1 holds y < 1000, partition 2 the rest: the first placement's middle (1500)
    // lies in 2, the second's (at 500) in 1, and the third, on no segment, at (0, 0) in 1.
    struct Halves final : sys::PartitionObj {
        std::int32_t selected = 0;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
        std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->y < 1000 ? 1 : 2; }
    } halves;
    std::uint16_t groups = 0;
    // Selected 0 stands for no restriction, so the placements add up to 3 + 1 + 2 = 6. Partition 1
    // then takes 1 + 2 and partition 2 takes 3.
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 6) << "all partitions";
    halves.selected = 1;
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 3);
    halves.selected = 2;
    EXPECT_EQ(bar.GetCountIn(&groups, &halves), 3);
    EXPECT_EQ(groups, 1);
    EXPECT_TRUE(bar.LiesInPartition(halves, 2));
    EXPECT_FALSE(bar.LiesInPartition(halves, 3));

    // No wall is stored under this id; drawing must then yield no tubes instead of failing.
    CDongK_GangJin orphan(id + 1000);
    orphan.placements = bar.placements;
    OpeningBarTubeSink none;
    orphan.WorldDraw(&none, 2);
    EXPECT_TRUE(none.tubes.empty());
}

// A record cut anywhere is refused and leaves the bar it was read into as it was.
TEST(OpeningBar, ACutRecordLeavesTheBarAsItWas) {
    const std::vector<std::uint8_t> bytes = Saved(TwoGroups());
    CDongK_GangJin kept(5);
    kept.name = L"kept";
    const std::vector<std::uint8_t> before = Saved(kept);
    // The cuts start at 0, so an empty record is refused too. The same bar is reused throughout,
    // and ASSERT stops at the first cut that damages it.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(Load(cut, kept), const char*) << n;
        ASSERT_EQ(Saved(kept), before) << n;
    }
}

} // namespace
} // namespace durvane
