/*
 * Covers the bar group as a stored, listed and drawn object: its binary record, cloning, equality,
 * description text, counts and drawing calls. Helpers build records of parallel bars and turn
 * groups into bytes and back, so that tests can check offsets, alter single bytes and shorten the
 * data. Drawing goes to a recording sink, whose calls are then counted and their colours compared
 * in order. Bars reach a group as records or as calculated sets, and storage and drawing are
 * tested for both.
 */
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/tests/bar_test_streams.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

using bartest::Bytes;
using bartest::BytesOf;
using bartest::Load;

RebarShapeEdit Record(const wchar_t* name, int lines, std::uint8_t diameter = 16, double length = 6000)
{
    // The name is only a label here and the diameter is not taken from it, so a caller that passes
    // C18 has to pass 18 as well; otherwise the bar gets 16.
    RebarShapeEdit record(name, 1, -1);
    record.Init(RebarSpec{3, diameter}, {0, 0, 1}, 1);
    for (int i = 0; i < lines; ++i) {
        RebarShapeLine line;
        // Bars run along x, 100 mm apart, with drawn and path equal. Tests that later move or bend
        // just one of the two show which of them the group reads.
        line.drawn = {{0, 100.0 * i, 0}, {length, 100.0 * i, 0}};
        line.path = line.drawn;
        record.lines.push_back(line);
    }
    return record;
}

Bytes Written(const ZrdGroupRebar& group)
{
    sys::FileStream s;
    group.Write(&s);
    return BytesOf(s);
}

// The stream's error, a const char* thrown when the data runs out, passes through to the caller;
// the tests on shortened data rely on that.
void ReadInto(const Bytes& bytes, ZrdGroupRebar& group)
{
    sys::FileStream s;
    Load(s, bytes);
    group.Read(&s);
}

std::wstring Description(const ZrdGroupRebar& group)
{
    std::wstring text;
    group.AppendDescription(&text);
    return text;
}

std::int32_t Int32At(const Bytes& bytes, std::size_t at)
{
    std::int32_t v = 0;
    // Copied instead of read through a cast, because fields start at odd offsets such as 1. The
    // caller sees to it that four bytes are left from there.
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

TEST(ZrdGroupRebarRecord, SideBarGroupWritesItsLayoutAndReadsBackEqual)
{
    ZrdGroupRebar group(0x1234, ZrdGroupRebar::kSideBars, false);
    group.startSkip = 1;
    group.endSkip = 2;
    group.records = {Record(L"C16", 3), Record(L"C18", 1, 18)};
    group.records[0].joints = {RebarJoint(2000, RebarJoint::kLap, 600)};
    const Bytes bytes = Written(group);
    ASSERT_GT(bytes.size(), 20u);
    // The fixed part has the version at 0, the colour at 1, one byte at 5, the two skips at 6 and
    // 7, the owner id in eight bytes from 8 and the number of records at 16. A change to this
    // layout breaks the reading of stored groups.
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, 1)), 0xE16941u); // 65,105,225
    EXPECT_EQ(bytes[5], 3);
    EXPECT_EQ(bytes[6], 1);
    EXPECT_EQ(bytes[7], 2);
    EXPECT_EQ(Int32At(bytes, 8), 0x1234);
    EXPECT_EQ(Int32At(bytes, 12), 0);
    EXPECT_EQ(Int32At(bytes, 16), 2);
    EXPECT_EQ(Int32At(bytes, bytes.size() - 4), 0); // no calculated sets

    ZrdGroupRebar read;
    ReadInto(bytes, read);
    EXPECT_TRUE(read.IsEqual(&group));
    EXPECT_TRUE(group.IsEqual(&read));
    // IsEqual takes no account of the skips, as the clone test shows, so they are checked by
    // themselves.
    EXPECT_EQ(read.startSkip, 1);
    EXPECT_EQ(read.endSkip, 2);
    EXPECT_EQ(read.OwnerId(), 0x1234u);
    EXPECT_EQ(Written(read), bytes);
}

TEST(ZrdGroupRebarRecord, CalculatedSetsTravelWithTheGroup)
{
    ZrdGroupRebar group(77, ZrdGroupRebar::kTopBars, true);
    GroupBarSet set(L"上1排", 1);
    set.SetSpec(RebarSpec{3, 25}, 1);
    // A bulge is the tangent of a quarter of the arc's angle. Here tan(22.5°) = 0.41421356, so the
    // second segment is a quarter circle; the first, with 0, is straight.
    set.paths.emplace_back(std::vector<sys::Point3d>{{0, 0, 0}, {3000, 0, 0}, {3000, 3000, 0}},
                           std::vector<double>{0.0, 0.41421356});
    set.paths.back().endExtension = 300;
    group.calcRecords.push_back(set);
    ZrdGroupRebar read;
    ReadInto(Written(group), read);
    EXPECT_TRUE(read.IsEqual(&group));
    ASSERT_EQ(read.calcRecords.size(), 1u);
    EXPECT_EQ(read.calcRecords[0].paths[0].endExtension, 300);

    // Changing one bulge in one path has to break the equality, so calculated sets are compared
    // down to their values and not just by number.
    read.calcRecords[0].paths[0].bulges[1] = 0.5;
    EXPECT_FALSE(read.IsEqual(&group));
}

TEST(ZrdGroupRebarRecord, OldAndForgedRecords)
{
    // Version 0 has no list of calculated sets; stirrup legs of version 2 have no tags.
    ZrdGroupRebar legs(5, ZrdGroupRebar::kStirrupLegs, false);
    legs.records = {Record(L"C10", 2, 10)};
    Bytes bytes = Written(legs);
    // Byte 0 is the version. The group has one record, so its four-byte tag comes right before the
    // four-byte set count, and dropping eight bytes removes both. With a second record the first
    // one's tag would remain in the middle of the data. A tag that was not stored reads as -1.
    bytes[0] = 0;
    bytes.resize(bytes.size() - 4 - 4); // neither the tag nor the set count
    ZrdGroupRebar read;
    ReadInto(bytes, read);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].tag, -1);
    EXPECT_EQ(read.records[0].lines.size(), 2u);

    // A record count of two thousand million ends at the data's end with the stream error.
    ZrdGroupRebar empty(5, ZrdGroupRebar::kSpacerBars, false);
    Bytes forged = Written(empty);
    // Spacer bars write no skips, so the number of records starts at 14 and not at 16 as for side
    // bars. The bytes FF FF FF 7F make 2147483647, the largest positive 32-bit value, and only the
    // end of the data stops the reading.
    forged[14] = 0xFF;
    forged[15] = 0xFF;
    forged[16] = 0xFF;
    forged[17] = 0x7F;
    ZrdGroupRebar target;
    EXPECT_THROW(ReadInto(forged, target), const char*);

    const Bytes whole = Written(legs);
    // Takes every seventh prefix, starting with no data at all. Each has to end in the stream's
    // error, so a shortened record is not mistaken for a complete one. The full size is left out,
    // as it reads normally.
    for (std::size_t cut = 0; cut < whole.size(); cut += 7) {
        ZrdGroupRebar part;
        EXPECT_THROW(ReadInto(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)), part),
                     const char*)
            << cut;
    }
}

TEST(ZrdGroupRebarClone, CopiesBarsButNotRadiiOrSkips)
{
    ZrdGroupRebar group(9, ZrdGroupRebar::kTopBars, false);
    group.startSkip = 1;
    group.endSkip = 2;
    group.index = 4;
    group.records = {Record(L"C20", 2, 20)};
    // The sizes are worked out before cloning, so a radius of 0 in the copy means that it was left
    // behind, not that the source had none yet.
    group.UpdateDisplaySizes();
    // Without a target Clone makes a new object that the caller owns, hence the unique_ptr. The
    // copy equals its source although its skips and radius are 0, so IsEqual compares neither.
    std::unique_ptr<sys::HandledObject> made(group.Clone(nullptr));
    auto* copy = static_cast<ZrdGroupRebar*>(made.get());
    EXPECT_TRUE(copy->IsEqual(&group));
    EXPECT_EQ(copy->startSkip, 0);
    EXPECT_EQ(copy->endSkip, 0);
    EXPECT_EQ(copy->tubeRadius, 0.0);
    EXPECT_EQ(copy->index, 4);
    EXPECT_EQ(copy->OwnerId(), 9u);
    // Cloning a group onto itself returns the same object and has to leave its bars alone: the
    // next clone still expects one record from it.
    EXPECT_EQ(group.Clone(&group), &group);

    // An existing target keeps its own radii and skips and loses its own bars.
    ZrdGroupRebar existing(3, ZrdGroupRebar::kSideBars, false);
    existing.records = {Record(L"C12", 5, 12)};
    existing.tubeRadius = 2;
    existing.startSkip = 3;
    EXPECT_EQ(group.Clone(&existing), &existing);
    EXPECT_TRUE(existing.IsEqual(&group));
    EXPECT_EQ(existing.tubeRadius, 2.0);
    EXPECT_EQ(existing.startSkip, 3);
    EXPECT_EQ(existing.records.size(), 1u);

    // A plain ZrRebar is not a bar group, so it is refused as a target. The error is a string and
    // not an exception object, which is why the handler takes const char*.
    sys::ZrRebar other;
    try {
        group.Clone(&other);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdGroupRebar Error !");
    }
}

TEST(ZrdGroupRebarDescription, NamesMergeAndCountOnlyWhenThereAreSeveral)
{
    ZrdGroupRebar side(1, ZrdGroupRebar::kSideBars, false);
    side.records = {Record(L"C16", 3), Record(L"C16", 2), Record(L"C18", 1, 18)};
    // Reads as 腰, the name C16, its count 3 + 2 = 5, then C18, which stands for one bar and gets
    // no count.
    EXPECT_EQ(Description(side), L"腰C165C18");

    ZrdGroupRebar single(1, ZrdGroupRebar::kSideBars, false);
    single.records = {Record(L"C16", 4)};
    // Four lines and still no count: with a single record the name stands alone.
    EXPECT_EQ(Description(single), L"腰C16");

    ZrdGroupRebar empty(1, ZrdGroupRebar::kSpacerBars, false);
    EXPECT_EQ(Description(empty), L"垫铁");
    EXPECT_EQ(empty.GetCount(nullptr, 0), 0);
}

TEST(ZrdGroupRebarDescription, TopAndBottomBarsTellOddBendsAndPlanBends)
{
    struct Case {
        std::uint8_t kind;
        int startTurn, endTurn;
        bool bentInPlan;
        const wchar_t* expected;
    };
    // Each end is judged by itself and its angle shown without the sign: -60 at the start gives
    // 60°, while -90 at the end adds nothing. The tolerance differs, so 92 passes at the start and
    // 93 does not, whereas at the end 93 passes and 94 does not. Bars bent in plan get a suffix
    // saying that the end points down for top bars and up for bottom bars.
    const Case cases[] = {
        {ZrdGroupRebar::kTopBars, -90, -92, false, L"C25"},
        {ZrdGroupRebar::kTopBars, -60, -90, false, L"60°C25"},
        // 92 is near enough to a right angle at the start, 93 at the end.
        {ZrdGroupRebar::kTopBars, -92, -93, false, L"C25"},
        {ZrdGroupRebar::kTopBars, -93, -94, false, L"93°94°C25"},
        {ZrdGroupRebar::kTopBars, -90, -90, true, L"C25,终端向下"},
        {ZrdGroupRebar::kBottomBars, -90, -90, true, L"C25,终端向上"},
    };
    for (const Case& c : cases) {
        ZrdGroupRebar group(1, c.kind, false);
        RebarShapeEdit record = Record(L"C25", 2, 25);
        if (c.bentInPlan) {
            // Only path gets the extra leg. The drawn line stays straight, so the plan bend has to
            // be found in path.
            for (RebarShapeLine& line : record.lines) line.path.push_back(line.path.back() + sys::Point3d(0, 800, 0));
        }
        record.startShape.SetSingleSegment(300, c.startTurn);
        record.endShape.SetSingleSegment(300, c.endTurn);
        group.records = {record};
        EXPECT_EQ(Description(group), c.expected) << int(c.kind) << " " << c.startTurn << " " << c.endTurn;
    }
}

class PartitionByX final : public sys::PartitionObj {
public:
    std::int32_t shown = 2;
    std::int32_t Selected() const override { return shown; }
    // Edges have no partition here, and 0 matches neither 1 nor 2, so the counts below have to
    // come from IndexOfPoint.
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    // Partition 1 left of x = 1000, 2 to its right.
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < 1000 ? 1 : 2; }
};

TEST(ZrdGroupRebarCount, SpacersCountByPartitionOtherKindsCountAll)
{
    ZrdGroupRebar spacers(1, ZrdGroupRebar::kSpacerBars, false);
    // At 600 mm these three bars lie wholly left of x = 1000, and the two moved by 2000 run from
    // 2000 to 2600. No bar crosses the boundary, so the result does not depend on which of its
    // points is tested.
    spacers.records = {Record(L"C25", 3, 25, 600)};
    RebarShapeEdit far = Record(L"C25", 2, 25, 600);
    for (RebarShapeLine& line : far.lines) {
        // The path is left where it was, so the count of 2 for partition 2 shows that the position
        // is taken from drawn.
        for (sys::Point3d& p : line.drawn) p.x += 2000;
    }
    spacers.records.push_back(far);
    PartitionByX partitions;
    EXPECT_EQ(spacers.CountLines(&partitions), 2);
    partitions.shown = 1;
    EXPECT_EQ(spacers.CountLines(&partitions), 3);
    EXPECT_EQ(spacers.CountLines(nullptr), 5);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(spacers.GetCount(&multiplier, 0), 5);
    EXPECT_EQ(multiplier, 1);
    // The rebar list of one partition counts through the library's partition slot; one that
    // selects every partition (0) counts them all.
    const sys::ZrRebarBase& listed = spacers;
    multiplier = 0;
    EXPECT_EQ(listed.GetCountIn(&multiplier, &partitions), 3);
    EXPECT_EQ(multiplier, 1);
    partitions.shown = 0;
    EXPECT_EQ(listed.GetCountIn(&multiplier, &partitions), 5);
    EXPECT_EQ(listed.GetCountIn(&multiplier, nullptr), 5);
    // Partition 1 is selected again so that a filter on side bars would give 3; the 5 below shows
    // that the partition makes no difference to them.
    partitions.shown = 1;

    ZrdGroupRebar side(1, ZrdGroupRebar::kSideBars, false);
    side.records = spacers.records;
    EXPECT_EQ(side.CountLines(&partitions), 5);
}

TEST(ZrdGroupRebarList, SpecKindAndCategory)
{
    ZrdGroupRebar group(1, ZrdGroupRebar::kStirrupGroupBars, false);
    group.records = {Record(L"C12", 1, 12)};
    // The half millimetre is a flag beside the number 12. The list marks it with a flag of its
    // own, so the expected value is built from that one.
    group.records[0].spec.diameter = 12 | RebarSpec::kHalfMillimetre;
    sys::GradeDiameter gd;
    group.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3);
    EXPECT_EQ(gd.diameter, 12 | sys::GradeDiameter::kHalfBit) << "the half millimetre counts in the list's weight";
    EXPECT_EQ(group.Kind(), 2);
    EXPECT_EQ(ZrdGroupRebar(1, ZrdGroupRebar::kSideBars, false).Kind(), 0);
    // The text starts with something in it, so a group that cleared it or added to it would be
    // noticed.
    std::wstring category = L"x";
    group.CategoryText(&category);
    EXPECT_EQ(category, L"x");
}

std::vector<std::vector<double>> Colours(const drawtest::RecordingSink& sink)
{
    std::vector<std::vector<double>> out;
    // Keeps the order of the calls, which lets a test tell the joints' colours from the body's.
    for (const drawtest::Call& call : sink.CallsOf("SetColor")) out.push_back(call.args);
    return out;
}

TEST(ZrdGroupRebarDraw, SelectedBodiesAreRedJointZonesKeepTheirColours)
{
    ZrdGroupRebar group(1, ZrdGroupRebar::kTopBars, false);
    RebarShapeEdit record = Record(L"C25", 1, 25);
    // The lap has an extra 0x80 bit in its type and still gets its tube. The weld has length 0, so
    // there is no zone to draw along the bar.
    record.joints = {RebarJoint(2000, RebarJoint::kLap | 0x80, 600), RebarJoint(2000, RebarJoint::kButtWeld, 0)};
    group.records = {record};

    drawtest::RecordingSink sink;
    group.WorldDraw(&sink, 2);
    EXPECT_EQ(group.tubeRadius, 6.0);
    // The joints' colours come first and the body's last, which is why the checks below look at
    // back().
    const std::vector<std::vector<double>> expected{{255, 128, 64}, {0, 255, 255}, {255, 0, 0}};
    EXPECT_EQ(Colours(sink), expected);
    ASSERT_EQ(sink.CallsOf("DrawSphere").size(), 1u);
    EXPECT_EQ(sink.CallsOf("DrawSphere")[0].args[0], 10.0);
    // One tube is the body and one the lap zone; the weld shows as the sphere.
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 2u);

    drawtest::RecordingSink plain;
    group.WorldDraw(&plain, 0);
    EXPECT_EQ(Colours(plain).back(), (std::vector<double>{255, 0, 255})) << "a top bar in magenta";

    ZrdGroupRebar highlighted(1, ZrdGroupRebar::kTopBars, true);
    highlighted.records = {record};
    drawtest::RecordingSink pink;
    highlighted.WorldDraw(&pink, 0);
    EXPECT_EQ(Colours(pink).back(), (std::vector<double>{255, 166, 166})) << "a highlighted one in pink";
}

TEST(ZrdGroupRebarDraw, EmptyOrUnplacedGroupsDrawNothingAndSymbolEndsDrawTheirMarks)
{
    ZrdGroupRebar empty(1, ZrdGroupRebar::kTopBars, false);
    drawtest::RecordingSink none;
    empty.WorldDraw(&none, 0);
    EXPECT_TRUE(none.calls.empty());

    ZrdGroupRebar unplaced(1, ZrdGroupRebar::kTopBars, false);
    unplaced.records = {Record(L"C25", 1, 25)};
    // The group has a bar, but with position code 5 and no beam set up for owner 1 nothing is
    // drawn. The sink is the one used above, so its empty list covers both groups.
    unplaced.records[0].positionCode = 5;
    unplaced.WorldDraw(&none, 0);
    EXPECT_TRUE(none.calls.empty());

    // Sleeve end symbols (kinds 4 and 9) at both ends.
    ZrdGroupRebar group(1, ZrdGroupRebar::kTopBars, false);
    group.records = {Record(L"C25", 1, 25)};
    // The kind sits above the three low bits: (4 << 3) | 1 = 33 here, and (9 << 3) | 1 = 73 at the
    // other end.
    group.records[0].startShape.header = (4 << 3) | 1;
    group.records[0].endShape.header = (9 << 3) | 1;
    drawtest::RecordingSink sink;
    group.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 2u);
    EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 2u);
    // One tube for the body and three for the two marks. Each mark is drawn under a matrix of its
    // own, and a push without its pop would displace whatever is drawn next.
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 1u + 1u + 2u);
}

TEST(ZrdGroupRebarDraw, CalculatedSetsDrawLongPolylinesSegmentBySegment)
{
    ZrdGroupRebar group(1, ZrdGroupRebar::kBottomBars, false);
    GroupBarSet set(L"下1排", 1);
    // A straight run, then a quarter circle: 2 + 90 points.
    set.paths.emplace_back(std::vector<sys::Point3d>{{0, 0, 0}, {3000, 0, 0}, {6000, 3000, 0}},
                           std::vector<double>{0.0, 0.41421356237});
    group.calcRecords.push_back(set);
    drawtest::RecordingSink sink;
    group.WorldDraw(&sink, 0);
    // The run's 2 points give one tube and the arc's 90 points give 89. No tube is drawn between
    // the two sets, as the arc starts where the run ends.
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 1u + 89u);
}

} // namespace
} // namespace korvath
