// The pile caps' bar entities: their records in every version, their rebar-list answers and
// edits, and the splitting of a bar entity by partition.
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"

#include <gtest/gtest.h>

#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

using testing::Bytes;
using testing::ReadInto;
using testing::Written;

// The tests here build bar entities from small synthetic groups, pass them through an in-memory
// record or an edit, and compare the result with figures worked out by hand. Written gives an
// entity's record as bytes, which the older-version cases alter or shorten before ReadInto loads
// them into another entity. The edit tests change one entity step by step, so later expectations
// rest on what earlier edits left behind. Tests that build an entity first set up a HostFixture,
// whose prompt list also shows whether an edit said anything.
RebarSpecN C(int diameter, int spacing) {
    RebarSpecN s;
    s.Set(3, diameter, spacing);
    return s;
}

// Bars run 1000 along X, so a group's centre lies at x + 500, and the row is laid out along Y. The
// length is the distance from first bar to last, one gap fewer than there are bars: 4 bars at 200
// give 600, and a single bar gives 0.
PileBarGroup StraightGroup(double x, double y, int count) {
    return PileBarGroup(sys::Point3d(x, y, 0.0), sys::Point3d(0.0, 1.0, 0.0), {sys::Point3d(1000.0, 0.0, 0.0)},
                        static_cast<std::uint16_t>(count), C(8, 200), 200 * (count - 1));
}

// Partitions by the x of the point: below 1000 partition 2, below 2000 none (0), below 3000
// partition 1, beyond that 2 again.
class StripPartition final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    // Only x counts. The comparisons are strict, so a point exactly on a limit belongs to the
    // strip above it: x = 1000 gives 0, not 2. Partition 2 covers two separate strips, which lets
    // a test place groups of one partition on both sides of the others.
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override
    {
        if (p->x < 1000) return 2;
        if (p->x < 2000) return 0;
        if (p->x < 3000) return 1;
        return 2;
    }
};

TEST(ZrdPileRebar, RecordRoundTripAndOlderVersions) {
    testing::HostFixture host;
    const std::uint64_t owner = 77;
    ZrdPileRebar bar(&owner, ZrdPileRebar::kTopSpaced, 150);
    bar.text = L"1排";
    PileBarGroup g = StraightGroup(0, 0, 4);
    // The varying end and the start leg give the first group more than a plain row has, so the
    // round trip covers these fields as well.
    g.SetVarying(sys::Point3d(), {sys::Point3d(1200.0, 0.0, 0.0)}, 100);
    g.SetStartLeg(sys::Point3d(0, 0, -100));
    bar.AddGroup(g);
    bar.AddGroup(StraightGroup(10, 0, 2));
    // A record keeps the colour's low 24 bits only.
    bar.SetColor(sys::Color(bar.GetColor().Rgb()));
    ZrdPileRebar read;
    ReadInto(Written(bar), &read);
    EXPECT_TRUE(read.IsEqual(&bar));
    EXPECT_EQ(read.groups[0].LabelPos(0), 30) << "top bars with a spacing label at 30 across";

    // A version-1 record: no label positions; kind 1 takes 70 across, 50 along.
    ZrdPileRebar bottom(&owner, ZrdPileRebar::kBottomSpaced, 200);
    bottom.groups.push_back(StraightGroup(0, 0, 3));
    Bytes v1 = Written(bottom);
    v1[0] = 1;
    // The only group ends the record, so taking two bytes off the tail removes exactly its two
    // label positions. With a second group, the first one's positions would still be inside the
    // record.
    v1.resize(v1.size() - 2);
    ZrdPileRebar old;
    ReadInto(v1, &old);
    ASSERT_EQ(old.groups.size(), 1u);
    EXPECT_EQ(old.groups[0].LabelPos(0), 70);
    EXPECT_EQ(old.groups[0].LabelPos(1), 50);

    // A version-0 record of bottom bars takes its spacing from the first group.
    sys::FileStream s;
    // The record is written field by field: version 0, then kind 1 for bottom bars. It has no
    // spacing of its own, so the 175 expected below can come only from the group.
    s.WriteByte(0);
    s.WriteByte(1);
    s.WriteUInt32(0);
    s.WriteUInt64(5);
    s.WriteWString(L"");
    s.WriteVarUInt(1);
    PileBarGroup spaced = StraightGroup(0, 0, 2);
    spaced.spec = C(10, 175);
    {
        // The group goes through a stream of its own so that its size is known and its last two
        // bytes, the label positions, can be left out.
        sys::FileStream g0;
        spaced.Write(g0);
        s.Write(g0.Data(), static_cast<int>(g0.Size()) - 2);
    }
    ZrdPileRebar v0;
    ReadInto(Bytes(s.Data(), s.Data() + s.Size()), &v0);
    EXPECT_EQ(v0.spacing, 175);

    // A record cut short leaves the entity as it was; a forged segment count is refused.
    Bytes cut = Written(bar);
    cut.resize(cut.size() - 5);
    // The kind differs from that of the cut record, which holds top bars, so a read that assigned
    // fields before failing would show up in the checks below.
    ZrdPileRebar kept(&owner, ZrdPileRebar::kSideBars, 0);
    EXPECT_ANY_THROW(ReadInto(cut, &kept));
    EXPECT_EQ(kept.kind, ZrdPileRebar::kSideBars);
    EXPECT_TRUE(kept.groups.empty());
}

TEST(ZrdPileRebar, ListAnswers) {
    testing::HostFixture host;
    const std::uint64_t owner = 1;
    // Kinds 0 and 1 append their spacing, while kinds 2 and 4 leave it out even when it is set.
    // Kind 5 puts the entity's text before its name, and kind 7 shows the text alone.
    const struct {
        std::uint8_t kind;
        std::uint16_t spacing;
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {{1, 200, L"", L"底筋@200"}, {2, 300, L"", L"腰筋"}, {5, 0, L"1排", L"1排面筋"},
                 {7, 0, L"x", L"x"},         {0, 150, L"", L"面筋@150"}, {4, 100, L"", L"拉钩"}};
    for (const auto& c : cases) {
        ZrdPileRebar bar(&owner, c.kind, c.spacing);
        bar.text = c.text;
        std::wstring out;
        bar.AppendDescription(&out);
        EXPECT_EQ(out, c.expected) << int(c.kind);
    }
    ZrdPileRebar bar(&owner, 1, 200);
    sys::GradeDiameter gd;
    // With no groups yet there is no bar to ask, so the grade comes back as 0 and the centre at x
    // = 0.
    bar.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 0);
    EXPECT_EQ(bar.CenterPoint().x, 0.0);
    for (int n : {3, 5, 7})
        bar.AddGroup(StraightGroup(0, 0, n));
    // Starting from 9 shows that GetCount writes the factor itself. The count is the sum over the
    // groups, 3 + 5 + 7 = 15.
    std::uint16_t factor = 9;
    EXPECT_EQ(bar.GetCount(&factor, 0), 15);
    EXPECT_EQ(factor, 1);
    bar.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3);
    EXPECT_EQ(gd.diameter, 8);
    // The mask leaves the top byte out of the comparison, so only red, green and blue have to
    // match.
    EXPECT_EQ(bar.GetColor().Rgb() & 0xFFFFFF, sys::Color::FromRgb(255, 166, 166).Rgb() & 0xFFFFFF);
}

TEST(ZrdPileRebar, LengthEditsOfAStraightBarWithLegs) {
    testing::HostFixture host;
    const std::uint64_t owner = 1;
    ZrdPileRebar bar(&owner, ZrdPileRebar::kBottomSpaced, 200);
    PileBarGroup g = StraightGroup(0, 0, 3);
    g.SetStartLeg(sys::Point3d(0, 0, 100));
    g.SetEndLeg(sys::Point3d(0, 0, 100));
    bar.AddGroup(g);
    // Record 0 is the start legs, 100 each: a length is the size of the number at the front of
    // the text, its fraction dropped; below 50 mm, or past an int, it changes nothing. Nothing
    // is said either way.
    const struct {
        const wchar_t* text;
        bool taken;
        double leg;
    } lengths[] = {
        {L"49.9", false, 100.0}, {L"-49", false, 100.0}, {L"abc", false, 100.0},
        {L"", false, 100.0},     {L"3e9", false, 100.0}, {L"-300", true, 300.0},
        {L"300.7", true, 300.0}, {L"250x", true, 250.0}, {L"50", true, 50.0},
    };
    for (const auto& c : lengths) {
        host.app.prompts.clear();
        // Each case starts again from a leg of 100, so a refused text must show 100 and not the
        // result of the case before it.
        bar.groups[0].startLeg = sys::Point3d(0, 0, 100);
        EXPECT_EQ(bar.ApplyListEdit(0x100, c.text), c.taken) << c.text;
        EXPECT_DOUBLE_EQ(bar.groups[0].startLeg.z, c.leg) << c.text;
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
    }
    EXPECT_TRUE(bar.ApplyListEdit(0x100, L"300"));
    EXPECT_DOUBLE_EQ(bar.groups[0].startLeg.z, 300.0) << "record 0 sets the start legs";
    EXPECT_TRUE(bar.ApplyListEdit(0x101, L"800"));
    EXPECT_DOUBLE_EQ(bar.groups[0].segments[0].x, 800.0);
    // Shortening the segment from 1000 to 800 takes 200 off, half at each end, so the start moves
    // from 0 to 100.
    EXPECT_DOUBLE_EQ(bar.groups[0].start.x, 100.0) << "record 1 keeps the segment centred";
    EXPECT_TRUE(bar.ApplyListEdit(0x102, L"150"));
    EXPECT_DOUBLE_EQ(bar.groups[0].endLeg.z, 150.0);
    // The text names no spacing, so only the grade and diameter are replaced. A text that cannot
    // be read as bars is refused, as the last check shows.
    EXPECT_TRUE(bar.ApplyListEdit(0x400, L"C12"));
    EXPECT_EQ(bar.groups[0].spec.spec.DiameterMm(), 12);
    EXPECT_EQ(bar.groups[0].spec.number, 200) << "spacing kept";
    EXPECT_FALSE(bar.ApplyListEdit(0x400, L"??"));
}

TEST(ZrdPileRebar, SplitByPartitionKeepsTheFirstPartitionAndReturnsTheOthersInOrder) {
    testing::HostFixture host;
    const std::uint64_t owner = 1;
    ZrdPileRebar bar(&owner, ZrdPileRebar::kTopSpaced, 200);
    // Centres at x 500 + 0, 1500, 500 + 3000, 2500: partitions 2, 0, 2, 1.
    for (double x : {0.0, 1000.0, 3000.0, 2000.0})
        bar.AddGroup(StraightGroup(x, 0, 2));
    StripPartition partitions;
    std::vector<ZrdPileRebar> out;
    ASSERT_TRUE(bar.SplitByPartition(&partitions, &out));
    ASSERT_EQ(bar.groups.size(), 2u);
    EXPECT_DOUBLE_EQ(bar.groups[0].start.x, 0.0);
    EXPECT_DOUBLE_EQ(bar.groups[1].start.x, 3000.0);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[0].groups.at(0).start.x, 1000.0) << "the partition-0 group first";
    EXPECT_DOUBLE_EQ(out[1].groups.at(0).start.x, 2000.0);
    // An entity split off still belongs to the same owner as the one it came from.
    EXPECT_EQ(out[0].OwnerId(), 1u);

    ZrdPileRebar one(&owner, ZrdPileRebar::kTopSpaced, 200);
    one.AddGroup(StraightGroup(0, 0, 2));
    one.AddGroup(StraightGroup(100, 0, 2));
    // Both centres, 500 and 600, lie in partition 2, so there is nothing to split. The out vector
    // still holds two entities from the call above and must come back empty.
    EXPECT_FALSE(one.SplitByPartition(&partitions, &out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(one.SplitByPartition(nullptr, &out));
}

TEST(ZrdPileRebar, AUniformGroupPutsItsLastBarAtTheDistributionLength) {
    // A single bar is also the last bar, so it sits at the full length of 350 and not at the start
    // of the row.
    PileBarGroup g = StraightGroup(0, 0, 1);
    g.length = 350;
    EXPECT_DOUBLE_EQ(g.BarVertices(0).front().y, 350.0);
    // Bars before the last keep the spacing, so bar 6 is at 6 * 200 = 1200. Bar 7 would fall at
    // 1400 but is placed at the length, 1350, which leaves a last gap of 150.
    PileBarGroup row = StraightGroup(0, 0, 8);
    row.length = 1350;
    EXPECT_DOUBLE_EQ(row.BarVertices(6).front().y, 1200.0);
    EXPECT_DOUBLE_EQ(row.BarVertices(7).front().y, 1350.0);
}

TEST(ZrdPileRectRebar, RecordDescriptionAndEdits) {
    testing::HostFixture host;
    const std::uint64_t owner = 3;
    ZrdPileRectRebar hoops(&owner, PileStirrupGroup::kX, false);
    std::wstring text;
    hoops.AppendDescription(&text);
    EXPECT_EQ(text, L"X向") << "no spacing without groups";
    hoops.AddGroup(PileStirrupGroup(sys::Point3d(0, 0, 100), 400, 300, sys::Point2d(1, 0), 5, C(10, 150), 600));
    text.clear();
    hoops.AppendDescription(&text);
    EXPECT_EQ(text, L"X向@150");
    // The same group under the beam stirrup kind gives the spacing without a direction in front.
    ZrdPileRectRebar beam(&owner, PileStirrupGroup::kBeamStirrups, false);
    beam.AddGroup(hoops.groups[0]);
    text.clear();
    beam.AppendDescription(&text);
    EXPECT_EQ(text, L"@150");

    hoops.SetColor(sys::Color(0x102030));
    ZrdPileRectRebar read;
    ReadInto(Written(hoops), &read);
    EXPECT_TRUE(read.IsEqual(&hoops));
    Bytes v0 = Written(hoops);
    // Only the version byte changes, so the hook flag checked below follows from the version and
    // not from the stored fields.
    v0[0] = 0;
    ReadInto(v0, &read);
    EXPECT_TRUE(read.HookFlag()) << "version 0 records have the hook flag";

    EXPECT_TRUE(hoops.ApplyListEdit(0x100, L"501"));
    EXPECT_EQ(hoops.groups[0].sideA, 501);
    // Side A grows by 101, from 400 to 501, and the base drops by the whole half, 101 / 2 = 50,
    // from 100 to 50. An exact half would give 49.5.
    EXPECT_DOUBLE_EQ(hoops.groups[0].base.z, 50.0) << "grows about its middle height";
    // A side is the number at the front of the text, its fraction dropped, nothing said: side A
    // (record 0) takes its size, side B (any other record) a negative number not at all; below
    // 50 mm either changes nothing, as does a side past its 16-bit record. The hoop starts at
    // 501 x 300.
    const struct {
        int code;
        const wchar_t* text;
        int sideA, sideB;
    } sides[] = {
        {0x100, L"-600", 600, 300}, {0x101, L"-600", 501, 300},  {0x101, L"40", 501, 300},
        {0x100, L"49.9", 501, 300}, {0x100, L"12", 501, 300},    {0x100, L"70000", 501, 300},
        {0x101, L"3OO", 501, 300},  {0x101, L"400.9", 501, 400}, {0x101, L"350mm", 501, 350},
        {0x100, L"abc", 501, 300},
    };
    // Both sides are put back before each case, but the base height is not, so only the sides can
    // be compared. "3OO" is typed with letters, so its number is 3 and it is refused as too small,
    // and 70000 is above 65535, the most 16 bits can hold.
    for (const auto& c : sides) {
        host.app.prompts.clear();
        hoops.groups[0].sideA = 501;
        hoops.groups[0].sideB = 300;
        hoops.ApplyListEdit(c.code, c.text);
        EXPECT_EQ(hoops.groups[0].sideA, c.sideA) << c.text;
        EXPECT_EQ(hoops.groups[0].sideB, c.sideB) << c.text;
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
    }
    hoops.groups[0].sideA = 501;
    hoops.groups[0].sideB = 300;
    EXPECT_FALSE(hoops.ApplyListEdit(0x100, L"-9")) << "below 10 either way nothing is taken";
    EXPECT_TRUE(hoops.ApplyListEdit(0x100, L"600"));
    EXPECT_EQ(hoops.groups[0].sideA, 600);
    std::uint16_t factor = 0;
    // The edits of the sides leave the number of hoops at the 5 the group was made with.
    EXPECT_EQ(hoops.GetCount(&factor, 0), 5);
}

} // namespace
} // namespace korvath
