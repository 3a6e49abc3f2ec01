// The wall vertical bar entity: its mark, its record across versions, its links and elevations,
// and how the rebar list sees it (count, sketch with the joint's mark, edits); the
// strengthening bar's mark and record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/tests/bar_record_bytes.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/tests/shape_record_text.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

// Checks the bars as saved bytes and as entries of the rebar list. For records, a bar goes through
// Saved and Load, often with the first byte, the version, changed between the two. For the list,
// DescribeShape hands its records to VerticalBarSketch, which the test then reads. Point fills in
// an offset and an upperLink of 77, so tests that measure lengths or edit legs set the link
// themselves. Storey heights, linked bars and undo steps come from the WallHost's database.
QiangBarPoint Point(double x, double bottom, double top) {
    QiangBarPoint p;
    p.bottom = sys::Point3d(x, 0, bottom);
    p.top = sys::Point3d(x, 0, top);
    p.direction = sys::Point2d(0, 1);
    p.topLegSide = true;
    p.offset = sys::Point2d(3, 0);
    p.upperLink = 77;
    return p;
}

// Records every Polyline call.
struct VerticalBarSketch final : sys::ZrRebarBase::Perform {
    // The records are copied, so they can be read after the caller's array is gone. A later call
    // replaces them, while calls keeps counting.
    std::vector<sys::RebarShapeVertex> records;
    int calls = 0;
    // The value -1 means that no call has come in yet, as 0 is a real value for a bar without a
    // bend.
    int start = -1, end = -1;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int s, int t) override {
        ++calls;
        records.assign(v, v + count);
        start = s;
        end = t;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

std::u16string Text(const sys::RebarShapeVertex& r) {
    return testing::ShapeRecordText(r);
}

TEST(VerticalBarMark, FollowsSpacingDowelDepthAndBottomLeg) {
    struct Case {
        unsigned depth;
        int leg;
        const wchar_t* mark;
    };
    // A depth is named in the mark when there is no bottom leg, and 65535 counts as none: 600 with
    // 65535 gives the suffix, 600 with 150 does not.
    for (const Case& c : {Case{0, 0, L"立筋@200"}, Case{600, 0, L"立筋@200,下插600"},
                          Case{600, 65535, L"立筋@200,下插600"}, Case{600, 150, L"立筋@200"}}) {
        const CQiang_LiJin bar(5, 200, c.depth, c.leg);
        EXPECT_EQ(bar.name, c.mark) << c.depth << " " << c.leg;
        EXPECT_EQ(bar.jointKind, 1);
        EXPECT_EQ(bar.topLeg, 150);
        // Since the constructor leaves dowelDepth at 0, a test that wants a dowel has to set the
        // member itself after construction.
        EXPECT_EQ(bar.dowelDepth, 0) << "the depth serves the mark only";
    }
}

TEST(VerticalBarRecord, Version9RoundTripsAndOlderVersionsReadTheirLayout) {
    CQiang_LiJin bar(42, 200, 0, 0);
    bar.spec = sys::GradeDiameter(3, 20);
    bar.jointKind = 3;
    bar.jointLength = 840;
    bar.bottomLeg = 150;
    bar.points = {Point(100, 0, 0), Point(300, 0, 0)};
    const std::vector<std::uint8_t> bytes = Saved(bar);
    ASSERT_EQ(bytes[0], 9);
    CQiang_LiJin back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&bar));
    // This needs its own check, because IsEqual passes over the joint length and would accept a
    // bar that lost it.
    EXPECT_EQ(back.jointLength, 840);
    EXPECT_EQ(back.bottomLeg, 150) << "version 9 keeps an ordinary bar's bottom leg";

    // Nothing but the version byte changes. The 150 is still in the bytes, and the reader sets the
    // leg to 0 because the bar is no dowel.
    std::vector<std::uint8_t> eight = bytes;
    eight[0] = 8;
    CQiang_LiJin older;
    Load(eight, older);
    EXPECT_EQ(older.bottomLeg, 0) << "up to version 8 an ordinary bar has no bottom bend";

    CQiang_LiJin dowel(42, 200, 600, 150);
    dowel.bottomLeg = 150;
    // Without this depth the reader would take the bar for an ordinary one and drop its leg, as it
    // did above.
    dowel.dowelDepth = 600;
    dowel.dowelStub = 500;
    std::vector<std::uint8_t> dowelBytes = Saved(dowel);
    dowelBytes[0] = 8;
    CQiang_LiJin dowelBack;
    Load(dowelBytes, dowelBack);
    EXPECT_EQ(dowelBack.bottomLeg, 150) << "a dowel keeps its bottom leg";

    std::vector<std::uint8_t> ten = bytes;
    ten[0] = 10;
    CQiang_LiJin untouched;
    // An unknown version has to be refused before anything is stored: the name is still the
    // default one, without a spacing.
    EXPECT_THROW(Load(ten, untouched), const char*);
    EXPECT_EQ(untouched.name, L"立筋");

    CQiang_LiJin one;
    // The single byte is the whole record, so the reader must not ask for more after seeing
    // version 1.
    Load({1}, one);
    EXPECT_TRUE(one.points.empty());
    EXPECT_EQ(one.name, L"立筋") << "a version-1 record reads as a default bar";

    // The cut lies behind the owner id 42, yet the bar keeps owner 9. A reader that filled the
    // members as it went would leave a half-read bar.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 5);
    CQiang_LiJin partly(9, 100, 0, 0);
    EXPECT_THROW(Load(cut, partly), const char*);
    EXPECT_EQ(partly.OwnerId(), 9u) << "a cut record leaves the bar as it was";
    EXPECT_TRUE(partly.points.empty());
}

TEST(VerticalBarRecord, ForgedCountsFailOnTheirDataAndLinksTravelWithTheirPoints) {
    CQiang_LiJin bar(42, 200, 0, 0);
    std::vector<std::uint8_t> bytes = Saved(bar);
    // The point count is the last var-int of a bar without points: claim 2^27 points.
    bytes.back() = 0x30 | 0x00;
    // The bytes after the first carry the higher part, low byte first: 0x800000 shifted past the
    // first byte's four low bits is 2^23 x 2^4 = 2^27.
    bytes.push_back(0x00);
    bytes.push_back(0x00);
    bytes.push_back(0x80);
    CQiang_LiJin forged(7, 100, 0, 0);
    // The error must be the stream's own const char*, raised when the point data runs out.
    // Reserving room for the claimed count first could end in std::bad_alloc, which this check
    // does not accept.
    EXPECT_THROW(Load(bytes, forged), const char*);
    EXPECT_EQ(forged.OwnerId(), 7u);
    EXPECT_TRUE(forged.points.empty());

    // The links travel with their points.
    CQiang_LiJin linked(42, 200, 0, 0);
    linked.points = {Point(0, 0, 0)};
    // The value 99 differs from the upperLink of 77, so a reader that swapped the two links would
    // be noticed.
    linked.points[0].lowerLink = 99;
    std::vector<std::uint8_t> nine = Saved(linked);
    CQiang_LiJin back;
    Load(nine, back);
    EXPECT_EQ(back.points[0].lowerLink, 99u);
}

TEST(VerticalBarRecord, TheJointLengthIsNotCompared) {
    CQiang_LiJin a(1, 200, 0, 0), b(1, 200, 0, 0);
    a.jointLength = 100;
    EXPECT_TRUE(a.IsEqual(&b));
    // The top leg does count: 0 against the constructor's 150 makes the bars unequal.
    b.topLeg = 0;
    EXPECT_FALSE(a.IsEqual(&b));
}

TEST(VerticalBarLinks, TopElevationFindPointAndContinuation) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).storeyHeight = 3300;
    const std::uint64_t wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    CQiang_LiJin bar(wall, 200, 0, 0);
    bar.points = {Point(0, 0, 100)};
    // The point's top is added to the storey height: 3300 + 100 = 3400.
    EXPECT_EQ(bar.TopElevation(0), 3400);
    EXPECT_EQ(bar.FindPoint(sys::Point2d(2, 0)), 0);
    // The offset of (3, 0) is not added when searching: 2.3 is nearer to x = 3 than 2 is, yet it
    // finds nothing and gives -1.
    EXPECT_EQ(bar.FindPoint(sys::Point2d(2.3, 0)), -1);
    host.database.objects.at(wall)->SetErased();
    // With the wall erased, its floor's height can't be reached and the result is 3000 instead of
    // 3400.
    EXPECT_EQ(bar.TopElevation(0), 3000);
}

TEST(VerticalBarList, TheJointMarkNamesTheLapAndTheCouplerOverAThickerBar) {
    WallHost host;
    const std::uint64_t wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    CQiang_LiJin bar(wall, 200, 0, 0);
    bar.spec = sys::GradeDiameter(3, 20);
    // With both legs at 0 the sketch has no bend, which leaves two records, and start and end are
    // both 0.
    bar.topLeg = 0;
    bar.bottomLeg = 0;
    bar.jointKind = 3;
    bar.jointLength = 1200;
    bar.points = {Point(0, 0, 0)};
    // The link 77 from Point is cleared, so that the length comes from the storey height and the
    // lap alone.
    bar.points[0].upperLink = 0;
    VerticalBarSketch sketch;
    bar.DescribeShape(&sketch, 0, 0);
    ASSERT_EQ(sketch.records.size(), 2u);
    EXPECT_EQ(Text(sketch.records[0]), u"搭1200");
    EXPECT_EQ(int{sketch.records[0].flags} >> 12, 0);
    EXPECT_EQ(std::int64_t{sketch.records[0].length}, 3000 + 1200) << "the storey height and the lap";
    EXPECT_EQ(sketch.start, 0);
    EXPECT_EQ(sketch.end, 0);

    bar.jointLength = 10000;
    bar.DescribeShape(&sketch, 0, 0);
    EXPECT_EQ(Text(sketch.records[0]), u"搭") << "10000 and more: the mark alone";
    // The largest length that is still written out, one below the limit.
    bar.jointLength = 9999;
    bar.DescribeShape(&sketch, 0, 0);
    EXPECT_EQ(Text(sketch.records[0]), u"搭9999");

    CQiang_LiJin below(wall, 200, 0, 0);
    below.spec = sys::GradeDiameter(3, 25);
    below.topLeg = 0;
    const std::uint64_t belowId = host.database.Put(std::make_unique<CQiang_LiJin>(below), WallHost::kFloor);
    bar.jointKind = 2;
    // The coupler mark compares this bar with the one its lowerLink names: 25 below against 20
    // here puts the 25 in front of the mark.
    bar.points[0].lowerLink = belowId;
    sys::RebarShapeVertex record;
    bar.MarkJointSegment(record);
    EXPECT_EQ(Text(record), u"25套");
    EXPECT_EQ((int{record.flags} >> 3) & 0x0F, 4);
    // The database holds a copy of below, so the change has to go to the stored object; changing
    // the local bar would have no effect on the mark.
    static_cast<CQiang_LiJin*>(host.database.GetObject(belowId))->spec = sys::GradeDiameter(3, 20);
    // A new record is used, so no text from the marking before can remain in it. Equal diameters
    // leave the mark without a number.
    sys::RebarShapeVertex same;
    bar.MarkJointSegment(same);
    EXPECT_EQ(Text(same), u"套");
}

TEST(VerticalBarList, StaggeredLengthsShowARangeAndCountInGroups) {
    // By hand (22G101: the joints of alternate wall vertical bars are staggered, here 600
    // apart): the storey is 3000 and the tops are kept from the storey top, so bars of
    // stored length 0 and 600 run 3000 and 3600 to the floor above, each with its lap of 100
    // at the bottom: 3100 and 3700, shown as the range. The first and last bar differ by 600,
    // so the leading group is point 0 and the one further point of its length: 2 groups, and
    // 4 bars / 2 = 2 of each length. With the last bar 5 longer instead (within 10) the bars
    // form one group of 4.
    WallHost host;
    const std::uint64_t wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    CQiang_LiJin bar(wall, 200, 0, 0);
    bar.topLeg = 0;
    bar.bottomLeg = 0;
    bar.jointKind = 3;
    bar.jointLength = 100;
    bar.points = {Point(0, 0, 0), Point(200, 0, 600), Point(400, 0, 0), Point(600, 0, 600)};
    for (QiangBarPoint& p : bar.points)
        p.upperLink = 0;
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.GetCount(&groups, 0), 2);
    EXPECT_EQ(groups, 2);
    VerticalBarSketch sketch;
    bar.DescribeShape(&sketch, 0, 0);
    ASSERT_EQ(sketch.records.size(), 2u);
    EXPECT_EQ((int{sketch.records[0].flags} >> 1) & 3, 2);
    // A range travels in one 64-bit length, the shorter value in the low 32 bits and the longer
    // one in the high 32 bits.
    EXPECT_EQ(std::int64_t{sketch.records[0].length} & 0xFFFFFFFF, 3100);
    EXPECT_EQ(std::int64_t{sketch.records[0].length} >> 32, 3700);

    // The two middle bars are still 600 longer, but the grouping looks at the first and last bar.
    // These differ by 5, so all 4 bars count as one group.
    bar.points = {Point(0, 0, 0), Point(200, 0, 600), Point(400, 0, 600), Point(600, 0, 5)};
    EXPECT_EQ(bar.GetCount(&groups, 0), 4);
    EXPECT_EQ(groups, 1);
}

TEST(VerticalBarList, ABarWithoutPointsDescribesNothing) {
    WallHost host;
    CQiang_LiJin bar;
    VerticalBarSketch sketch;
    bar.DescribeShape(&sketch, 0, 0);
    EXPECT_EQ(sketch.calls, 0);
    std::uint16_t groups = 0;
    EXPECT_EQ(bar.GetCount(&groups, 0), 0);
    // Even with no points this is 1 and not 0, so a count can be divided by it.
    EXPECT_EQ(bar.LeadLengthCount(), 1);
}

TEST(VerticalBarList, AVersion1RecordReadsAsABarWithoutPointsThatDescribesAndMatchesNothing) {
    WallHost host;
    CQiang_LiJin old;
    // The bytes after the version are left unread; none of them ends up as a point.
    Load({1, 0x2A, 0, 0, 0}, old);
    ASSERT_TRUE(old.points.empty());
    VerticalBarSketch sketch;
    old.DescribeShape(&sketch, 0, 0);
    EXPECT_EQ(sketch.calls, 0);
    std::uint16_t groups = 0;
    EXPECT_EQ(old.GetCount(&groups, 0), 0);
    std::wstring text;
    // No expectation follows: the call just has to return for a bar that has no first point to
    // describe.
    old.AppendDescription(&text);
    CQiang_LiJin placed(1, 200, 0, 0);
    placed.points = {Point(100, 0, 3000)};
    // Each comparison is made in both directions, because either side may be the one without
    // points.
    EXPECT_FALSE(old.IsSameBarAs(&placed));
    EXPECT_FALSE(placed.IsSameBarAs(&old));
    EXPECT_EQ(old.CanMergeWith(&placed), 0);
    EXPECT_EQ(placed.CanMergeWith(&old), 0);
}

TEST(VerticalBarList, EditsOfLegsGradeAndName) {
    WallHost host;
    CQiang_LiJin dowel(1, 200, 600, 0);
    dowel.dowelDepth = 600;
    dowel.bottomLeg = 0;
    dowel.topLeg = 0;
    dowel.points = {Point(0, -600, 500)};
    // With no bar linked above, the top bend typed below stays on this dowel.
    dowel.points[0].upperLink = 0;
    EXPECT_TRUE(dowel.ApplyListEdit(0x101, L"-200"));
    // The magnitude is stored and the sign goes into topLegSide, which Point had set to true.
    EXPECT_EQ(dowel.topLeg, 200);
    EXPECT_FALSE(dowel.points[0].topLegSide) << "a negative value turns the top bends";
    EXPECT_TRUE(dowel.ApplyListEdit(0x500, L"  立筋@200  "));
    EXPECT_EQ(dowel.name, L"立筋@200");
    // Text that is no grade and diameter is refused; the next edit shows that the bar still takes
    // a valid one.
    EXPECT_FALSE(dowel.ApplyListEdit(0x400, L"xyz"));
    EXPECT_TRUE(dowel.ApplyListEdit(0x400, L"C25"));
    EXPECT_EQ(dowel.spec.DiameterInt(), 25);
}

// A stored dowel's top bend typed into the list lands on the bar that continues it above
// (joint kind 0), and both bars change in one undo step.
TEST(VerticalBarList, ATopBendOfAStoredDowelGoesToTheBarAboveInOneStep) {
    WallHost host;
    auto above = std::make_unique<CQiang_LiJin>(1, 200, 0, 0);
    above->jointKind = 0;
    above->topLeg = 0;
    above->points = {Point(0, 3000, 6000)};
    above->points[0].offset = sys::Point2d(0, 0);
    above->points[0].upperLink = 0;
    // The upper bar is stored first, because the dowel's link needs its handle.
    const std::uint64_t upper = host.database.Put(std::move(above), WallHost::kFloor);
    auto dowel = std::make_unique<CQiang_LiJin>(1, 200, 600, 0);
    dowel->dowelDepth = 600;
    dowel->bottomLeg = 0;
    dowel->topLeg = 0;
    dowel->points = {Point(0, -600, 500)};
    dowel->points[0].upperLink = upper;
    const std::uint64_t lower = host.database.Put(std::move(dowel), WallHost::kFloor);
    // These references are taken before the edit and read after it, so they show the result only
    // if the edit ends up in the same stored objects.
    auto& stored = *static_cast<CQiang_LiJin*>(host.database.GetObject(lower));
    auto& continued = *static_cast<CQiang_LiJin*>(host.database.GetObject(upper));

    const int records = host.database.undoRecords;
    EXPECT_TRUE(stored.ApplyListEdit(0x101, L"-200"));
    EXPECT_EQ(continued.topLeg, 200);
    EXPECT_FALSE(continued.points[0].topLegSide) << "a negative value turns the bend of the bar above";
    EXPECT_EQ(stored.topLeg, 0) << "the dowel itself keeps no bend";
    // Two bars change but one record is added, so a single undo takes back both; a step for each
    // would allow half of the edit to be undone.
    EXPECT_EQ(host.database.undoRecords, records + 1);
    EXPECT_EQ(host.database.openLevels, 0);
    const std::vector<std::uint64_t>& written = host.database.openedForWrite;
    EXPECT_NE(std::find(written.begin(), written.end(), lower), written.end());
    EXPECT_NE(std::find(written.begin(), written.end(), upper), written.end()) << "changed through its copy";
}

TEST(StrengtheningBar, MarkRecordAndSketch) {
    WallHost host;
    const std::uint64_t wall = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    CQiang_ZQJin bar(wall, 200);
    EXPECT_EQ(bar.name, L"增强筋@200");
    QiangZQJinPoint p;
    p.bottom = sys::Point3d(1, 2, 0);
    p.top = sys::Point3d(1, 2, 0);
    p.direction = sys::Point2d(1, 0);
    p.side = sys::Point2d(-1, 0);
    bar.points = {p};
    CQiang_ZQJin back;
    Load(Saved(bar), back);
    EXPECT_TRUE(back.IsEqual(&bar));
    std::vector<std::uint8_t> five = Saved(bar);
    // Version 5 is beyond what this bar's reader knows; its versions are numbered apart from the
    // vertical bar's, which go up to 9.
    five[0] = 5;
    EXPECT_THROW(Load(five, back), const char*);
    VerticalBarSketch sketch;
    bar.DescribeShape(&sketch, 0, 0);
    ASSERT_EQ(sketch.records.size(), 3u) << "an ordinary bar with a top bend";
    EXPECT_EQ(sketch.end, 1);
    // Bottom and top are both 0, so the first segment is the default storey height of 3000 with
    // nothing added for a lap.
    EXPECT_EQ(std::int64_t{sketch.records[0].length}, 3000);
}

} // namespace
} // namespace durvane
