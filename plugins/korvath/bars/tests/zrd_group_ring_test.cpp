// The stirrup group: its stored record, counting (whole and per partition), grouping of
// sets, list edits and drawing.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Builds a rectangular set at the origin and adds further locations 200 mm apart in y, so a
// `locations` value below 1 still gives one. Hoop i sits at i * spacing: 10 positions with spacing
// 200 run from 0 to 1800. Tests rely on two calls with the same arguments being interchangeable.
StirrupSet MakeSet(std::uint32_t width, std::uint32_t height, int locations, int positions, std::uint32_t spacing = 100)
{
    StirrupSetValues values;
    values.spec.Set(3, 8);
    values.width = width;
    values.height = height;
    values.direction = {1.0, 0.0, 0.0};
    StirrupSet set(1, 0, 0, {0.0, 0.0, 0.0}, values);
    for (int i = 1; i < locations; ++i) set.AddLocation({0.0, 200.0 * i, 0.0});
    for (int i = 0; i < positions; ++i) set.positions.push_back(static_cast<std::uint32_t>(i) * spacing);
    set.label = L"1跨";
    return set;
}

// The vector copies the bytes out before the local stream goes away. The two pointers in the
// braces select the range constructor, not a two-element list.
std::vector<std::uint8_t> Saved(const ZrdGroupRing& group)
{
    sys::FileStream s;
    group.Write(&s);
    return {s.Data(), s.Data() + s.Size()};
}

// Writing leaves the stream at its end, so it has to be rewound before the group reads from it.
void Load(const std::vector<std::uint8_t>& bytes, ZrdGroupRing& group)
{
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    group.Read(&s);
}

// Gives the first set distinctive values so that a field lost or swapped between Write and Read
// shows up. The owner id needs more than 32 bits and the base is negative, which would expose a
// narrowed or unsigned field. The second set, with another kind, shows that reading goes on
// correctly after the first.
TEST(ZrdGroupRingRecord, RoundTripKeepsEverySetField)
{
    StirrupSet first = MakeSet(300, 600, 2, 5);
    first.base = -120;
    first.spanIndex = 2;
    first.reserved = 7;
    first.SetSecondHeight(450);
    first.flags |= StirrupSet::kRightCantilever;
    first.direction = {0.6, 0.8, 0.0};
    ZrdGroupRing group(0x1234567890ull, first);
    group.Sets().push_back(MakeSet(300, 600, 1, 3));
    group.Sets().back().kind = 0;

    ZrdGroupRing back;
    Load(Saved(group), back);
    EXPECT_TRUE(back.IsEqual(&group));
    // Colour, base and second height are also checked one by one, so the test does not depend on
    // IsEqual comparing them.
    EXPECT_EQ(back.GetColor().Value(), 0xC298FFFFu);
    EXPECT_EQ(back.Sets().front().base, -120);
    EXPECT_EQ(back.Sets().front().SecondHeight(), 450u);
}

// The limit counts characters, not encoded bytes, hence a label of non-ASCII characters: 40 go in
// and 29 come back. The test sees just the result of the round trip, not which side makes the cut.
TEST(ZrdGroupRingRecord, LongLabelReadsBackCutTo29)
{
    StirrupSet set = MakeSet(300, 600, 1, 2);
    set.label = std::wstring(40, L'跨');
    ZrdGroupRing group(5, set);
    ZrdGroupRing back;
    Load(Saved(group), back);
    EXPECT_EQ(back.Sets().front().label, std::wstring(29, L'跨'));
}

TEST(ZrdGroupRingRecord, VersionZeroSetEndsAfterSpanIndex)
{
    // Two sets written by hand in the old form: no base after the span index.
    sys::FileStream s;
    s.WriteByte(0);
    s.WriteVarUInt(0xC298FFFFu);
    s.WriteUInt64(9);
    s.WriteVarUInt(2);
    for (int i = 0; i < 2; ++i) {
        s.WriteByte(1);
        s.WriteDouble(1.0);
        s.WriteDouble(0.0);
        s.WriteDouble(0.0);
        s.WriteByte(3);
        s.WriteByte(10);
        s.WriteWString(L"2跨");
        s.WriteVarUInt(250);
        s.WriteVarUInt(0);
        s.WriteVarUInt(500);
        s.WriteVarUInt(0);
        s.WriteVarUInt(1);
        s.WriteDouble(10.0);
        s.WriteDouble(20.0);
        s.WriteDouble(30.0);
        s.WriteVarUInt(2);
        s.WriteVarUInt(50);
        s.WriteVarUInt(150);
        // The span index is the last value of a version 0 set, 4 for the first and 5 for the
        // second. A reader that looked for a base here would swallow the start of the next set,
        // which is why there are two sets and the checks below look at the second.
        s.WriteVarInt(i + 4);
    }
    s.Seek(0);
    ZrdGroupRing group;
    group.Read(&s);
    ASSERT_EQ(group.Sets().size(), 2u);
    EXPECT_EQ(group.Sets()[1].spanIndex, 5);
    EXPECT_EQ(group.Sets()[1].base, 0);
    EXPECT_EQ(group.Sets()[1].positions, (std::vector<std::uint32_t>{50, 150}));
    EXPECT_EQ(group.OwnerId(), 9u);
}

// The record announces 4294967295 sets and then stops. Read has to fail when the data runs out; an
// exception of whatever type passes.
TEST(ZrdGroupRingRecord, ForgedCountFailsAtTheEndOfTheStream)
{
    sys::FileStream s;
    s.WriteByte(1);
    s.WriteVarUInt(0);
    s.WriteUInt64(1);
    s.WriteVarUInt(0xFFFFFFFFu);
    s.Seek(0);
    ZrdGroupRing group;
    EXPECT_ANY_THROW(group.Read(&s));
}

// Clone has three outcomes: a null target gives a new object that the caller owns, the group
// itself comes back unchanged, and a target of another class throws a plain C string. An exception
// of another type would not match the handler and would fail the test.
TEST(ZrdGroupRingClone, CopiesIntoNewOrSameClassAndRefusesOthers)
{
    ZrdGroupRing group(77, MakeSet(300, 600, 3, 4));
    std::unique_ptr<sys::HandledObject> copy(group.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&group));
    EXPECT_EQ(group.Clone(&group), &group);
    sys::Entity other;
    try {
        group.Clone(&other);
        FAIL() << "cloned into another class";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdGroupRing Error !");
    }
}

// The result times the multiplier is the total number of hoops. One set can be reported as 12
// hoops in 3 places, but sets with different location counts share no multiplier, so the total of
// 12 * 3 + 5 * 2 = 46 is returned with a multiplier of 1. An empty group gives 0 and also sets the
// multiplier to 1.
TEST(ZrdGroupRingCount, OneSetCountsPositionsTimesLocations)
{
    ZrdGroupRing group(1, MakeSet(300, 600, 3, 12));
    std::uint16_t times = 0;
    EXPECT_EQ(group.GetCount(&times, 0), 12);
    EXPECT_EQ(times, 3);

    group.Sets().push_back(MakeSet(300, 600, 2, 5));
    EXPECT_EQ(group.GetCount(&times, 0), 12 * 3 + 5 * 2);
    EXPECT_EQ(times, 1);

    ZrdGroupRing empty;
    EXPECT_EQ(empty.GetCount(&times, 0), 0);
    EXPECT_EQ(times, 1);
    EXPECT_EQ(empty.Layer(), 0);
    EXPECT_EQ(empty.Kind(), 1);
}

// Partition 1 is x < 1000, partition 2 the rest; `current` is the one listed.
class HalfPlanePartition final : public sys::PartitionObj {
public:
    explicit HalfPlanePartition(std::int32_t current) : current_(current) {}
    std::int32_t Selected() const override { return current_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    // Only x matters, and a point at exactly 1000 belongs to partition 2. The hoop at x = 1000
    // below therefore counts as the first one of the second half.
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 1000.0 ? 1 : 2; }

private:
    std::int32_t current_;
};

// Of the hoops at 0 to 1800, those from 1000 on lie in partition 2, five at each location. The
// kept run is renumbered from 0, and the 1000 taken off its positions goes into the base (40
// becomes 1040) and into the x of each location (0 becomes 1000), so the hoops stay where they
// were.
TEST(ZrdGroupRingCount, PartitionKeepsItsHoopsAsShiftedRuns)
{
    // Hoops at x = 0, 200, ..., 1800 at two locations.
    ZrdGroupRing group(1, MakeSet(300, 600, 2, 10, 200));
    group.Sets().front().base = 40;
    HalfPlanePartition second(2);
    ZrdGroupRing scratch;
    ASSERT_TRUE(group.RestrictToPartition(&second, scratch));
    ASSERT_EQ(scratch.Sets().size(), 1u);
    const StirrupSet& run = scratch.Sets().front();
    EXPECT_EQ(run.base, 40 + 1000);
    EXPECT_EQ(run.positions, (std::vector<std::uint32_t>{0, 200, 400, 600, 800}));
    ASSERT_EQ(run.locations.size(), 2u);
    EXPECT_EQ(run.locations[1].x, 1000.0);
    EXPECT_EQ(run.locations[1].y, 200.0);

    std::uint16_t times = 0;
    EXPECT_EQ(group.CountIn(&times, &second), 5);
    EXPECT_EQ(times, 2);

    // The same through the rebar list's partition slot; a partition selecting 0 is the whole.
    const sys::ZrRebarBase& listed = group;
    EXPECT_EQ(listed.GetCountIn(&times, &second), 5);
    EXPECT_EQ(times, 2);
    HalfPlanePartition all(0);
    EXPECT_EQ(listed.GetCountIn(&times, &all), group.GetCount(&times, 0));

    // No point ever falls in partition 3, so nothing is kept: the count is 0, and the multiplier
    // goes back to 1 instead of keeping the 2 from the calls before.
    HalfPlanePartition none(3);
    EXPECT_EQ(group.CountIn(&times, &none), 0);
    EXPECT_EQ(times, 1);
    EXPECT_FALSE(group.RestrictToPartition(nullptr, scratch));
}

// Each row changes an otherwise identical set, so the row's own change decides the answer. Span
// index and base may differ within a group; width, height, spec, kind, the reserved word and the
// second height may not. The lambdas capture nothing, which lets them convert to the plain
// function pointer in the table.
TEST(ZrdGroupRingGrouping, TryAddSetTable)
{
    struct Case {
        const char* name;
        void (*change)(StirrupSet&);
        bool added;
    };
    const Case cases[] = {
        {"same section in another span", [](StirrupSet& s) { s.spanIndex = 3, s.base = 900; }, true},
        {"other width", [](StirrupSet& s) { s.width = 250; }, false},
        {"other height", [](StirrupSet& s) { s.height = 550; }, false},
        {"other spec", [](StirrupSet& s) { s.spec.Set(3, 10); }, false},
        {"inner hoop", [](StirrupSet& s) { s.kind = 0; }, false},
        {"other reserved word", [](StirrupSet& s) { s.reserved = 1; }, false},
        {"other second height without side bits", [](StirrupSet& s) { s.SetSecondHeight(400); }, false},
    };
    for (const Case& c : cases) {
        ZrdGroupRing group(1, MakeSet(300, 600, 1, 4));
        StirrupSet set = MakeSet(300, 600, 1, 4);
        c.change(set);
        EXPECT_EQ(group.TryAddSet(set), c.added) << c.name;
        EXPECT_EQ(group.Sets().size(), c.added ? 2u : 1u) << c.name;
    }
}

TEST(ZrdGroupRingGrouping, CantileverSecondHeightIsTestedOneSided)
{
    auto cantilever = [](std::uint32_t secondHeight) {
        StirrupSet set = MakeSet(300, 600, 1, 4);
        // The second height must be set before the side flags: AddSideFlags ignores a set of one
        // height, as the end of this test shows.
        set.SetSecondHeight(secondHeight);
        set.AddSideFlags(StirrupSet::kLeftCantilever);
        return set;
    };
    ZrdGroupRing group(1, cantilever(400));
    // Without this bit the checks below would exercise the comparison for sets without side bits
    // and prove nothing about cantilevers.
    ASSERT_EQ(group.Sets().front().flags & 3, StirrupSet::kLeftCantilever);
    // Both candidates differ from the group's 400 by 8, yet 392 is refused and 408 joins. A test
    // on the absolute difference would treat them alike.
    EXPECT_FALSE(group.TryAddSet(cantilever(392)));
    EXPECT_TRUE(group.TryAddSet(cantilever(408)));
    StirrupSet moved = cantilever(400);
    // The second height equals the first set's again, so the refusal can only come from the last
    // hoop, moved from 300 to 310.
    moved.positions.back() += 10;
    EXPECT_FALSE(group.TryAddSet(moved));

    // A set of one height never takes cantilever bits, so it cannot join.
    StirrupSet plain = MakeSet(300, 600, 1, 4);
    plain.AddSideFlags(StirrupSet::kLeftCantilever);
    EXPECT_EQ(plain.flags, 0u);
}

// A width or height typed into the list is the leading number of the text either way round,
// cut to whole millimetres, below 50 taken as 50, without a word; a width more than twice the
// first set's is refused, also without a word, and the sets keep 300 × 600.
TEST(ZrdGroupRingEdit, WidthAndHeightEditTable)
{
    testing::HostFixture host;
    struct Case {
        int code;
        const wchar_t* text;
        bool taken;
        unsigned width, height;
    };
    // The width limit is 2 * 300 = 600 and is tested after the cut to whole millimetres: 600.9
    // becomes 600 and is taken, while 601 is refused. The refusal of 1e30 shows that the exponent
    // is read, since a plain 1 would have been raised to 50 and taken. Height has no such limit,
    // so 99999999999 is held at the largest int, 2147483647.
    const Case cases[] = {
        {0x101, L"700", false, 300, 600}, {0x101, L"601", false, 300, 600}, {0x101, L"600", true, 600, 600},
        {0x101, L"600.9", true, 600, 600}, {0x101, L"20", true, 50, 600},   {0x101, L"-450", true, 450, 600},
        {0x101, L"abc", true, 50, 600},    {0x101, L"1e30", false, 300, 600}, {0x101, L"350x", true, 350, 600},
        {0x100, L"-450", true, 300, 450},  {0x100, L"20", true, 300, 50},    {0x100, L"abc", true, 300, 50},
        {0x100, L"450.7", true, 300, 450}, {0x100, L"99999999999", true, 300, 2147483647u},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        // A fresh group for each row keeps the limit at twice 300; otherwise an accepted width
        // would change it for the next row.
        ZrdGroupRing group(1, MakeSet(300, 600, 1, 4));
        group.Sets().push_back(MakeSet(300, 600, 1, 2));
        EXPECT_EQ(group.ApplyListEdit(c.code, c.text), c.taken) << c.text;
        // An edit reaches all sets of the group or none, so both sets must show the same result.
        for (const StirrupSet& set : group.Sets()) {
            EXPECT_EQ(set.width, c.width) << c.text;
            EXPECT_EQ(set.height, c.height) << c.text;
        }
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
    }
}

// A tapered set keeps its heights; the specification is read as a bar spec.
TEST(ZrdGroupRingEdit, TaperedHeightsAndSpecification)
{
    testing::HostFixture host;
    ZrdGroupRing group(1, MakeSet(300, 450, 1, 4));
    group.Sets().push_back(MakeSet(300, 450, 1, 2));
    // One tapered set is enough to refuse a height for the group, although the second set has a
    // single height.
    group.Sets().front().SetSecondHeight(300);
    EXPECT_FALSE(group.ApplyListEdit(0x100, L"500"));
    EXPECT_EQ(group.Sets()[0].height, 450u);

    EXPECT_TRUE(group.ApplyListEdit(0x400, L"C10"));
    EXPECT_EQ(group.Sets()[1].spec.DiameterMm(), 10);
    EXPECT_FALSE(group.ApplyListEdit(0x400, L"xx"));
    EXPECT_EQ(group.Sets()[1].spec.DiameterMm(), 10);

    sys::GradeDiameter gd;
    group.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3);
    EXPECT_EQ(gd.DiameterInt(), 10);
    // An empty group overwrites the output with grade 0 instead of leaving the 3 from the call
    // before, and it refuses a width edit.
    ZrdGroupRing empty;
    empty.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 0);
    EXPECT_FALSE(empty.ApplyListEdit(0x101, L"300"));
}

// Each hoop is one tube: 3 locations * 4 positions plus 1 * 5 makes 17. Equal push and pop counts
// mean that drawing leaves the sink's matrix stack as it found it.
TEST(ZrdGroupRingDraw, OneHoopPerPositionAndLocation)
{
    ZrdGroupRing group(1, MakeSet(300, 600, 3, 4));
    StirrupSet tapered = MakeSet(300, 600, 1, 5);
    tapered.SetSecondHeight(400);
    tapered.AddSideFlags(StirrupSet::kRising);
    group.Sets().push_back(tapered);
    drawtest::RecordingSink sink;
    group.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 3u * 4u + 5u);
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());
}

// The sizes lie beyond the range of int: 0x80000000 is one more than INT_MAX, and the tapered
// set's two positions are 4294967295 apart. Each hoop must still give one tube, 3 + 2 = 5; the
// shapes themselves are not checked.
TEST(ZrdGroupRingDraw, SectionsFromAForgedRecordStillDraw)
{
    // Values no calculator makes but a file can hold: they must draw, not overflow.
    ZrdGroupRing group(1, MakeSet(0xFFFFFFFFu, 0x80000000u, 1, 3));
    StirrupSet tapered = MakeSet(0xFFFFFFFFu, 0xFFFFFFFFu, 1, 2);
    tapered.positions = {0, 0xFFFFFFFFu};
    tapered.SetSecondHeight(0x1FFFFFFFu);
    group.Sets().push_back(tapered);
    drawtest::RecordingSink sink;
    group.WorldDraw(&sink, 0);
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 5u);
}

// The translation moves the second location from (0, 200) to (100, 250). The direction keeps x =
// 1; treated as a point it would become 101.
TEST(ZrdGroupRingTransform, LocationsAsPointsDirectionAsVector)
{
    ZrdGroupRing group(1, MakeSet(300, 600, 2, 4));
    group.TransformBy(sys::Matrix44::Translation(100.0, 50.0, 0.0));
    EXPECT_EQ(group.Sets()[0].locations[1].x, 100.0);
    EXPECT_EQ(group.Sets()[0].locations[1].y, 250.0);
    EXPECT_EQ(group.Sets()[0].direction.x, 1.0);
}

// Records the visitor's stirrup call.
class StirrupProbe final : public sys::ZrRebarBase::Perform {
public:
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    // Starts at a value the test does not expect, so a Stirrup call that never comes cannot pass
    // for the plain hook.
    int hook = -1;
    float ratio = 0;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t w, std::uint64_t h, int hook1, int, int r) override
    {
        width = w;
        height = h;
        hook = hook1;
        ratio = std::bit_cast<float>(r);
    }
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
};

TEST(ZrdGroupRingShape, TaperedHeightCarriesBothValues)
{
    StirrupSet set = MakeSet(300, 600, 1, 4);
    set.SetSecondHeight(450);
    ZrdGroupRing group(1, set);
    StirrupProbe probe;
    group.DescribeShape(&probe, 0, 0);
    EXPECT_EQ(probe.width, 300u);
    // One 64-bit argument carries both heights, 600 in the upper 32 bits and 450 in the lower. The
    // 600 has to be widened before the shift, because shifting a 32-bit value by 32 is undefined.
    EXPECT_EQ(probe.height, (std::uint64_t{600} << 32) | 450u);
    // No document open: no owner, so the plain hook.
    EXPECT_EQ(probe.hook, 2);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(probe.ratio, 2.0f);
}

} // namespace
} // namespace korvath
