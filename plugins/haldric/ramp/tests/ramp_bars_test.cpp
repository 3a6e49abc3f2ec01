// The ramp's bar sets, tie bars and chairs: their stored records and the versions they refuse,
// the counts, repeats and graded runs they tell the rebar list, and the list's edits.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/cpdb_gang_jin.h"
#include "plugins/haldric/ramp/cpdb_la_gou.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// The object's state as the bytes its Write puts out. The tests also compare two objects by these
// bytes, which covers every stored field at once.
template <class T> std::vector<std::uint8_t> Saved(const T& object) {
    sys::FileStream s;
    object.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads an object back from bytes and answers false when Read throws a const char*, the form in
// which a refused record is reported here. Another type of exception is not caught and fails the
// test. With no bytes nothing is written, so Read meets an empty stream.
template <class T> bool Load(const std::vector<std::uint8_t>& bytes, T& object) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the stream at its end; Read has to start at the version byte.
    s.Seek(0);
    try {
        object.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

// Keeps what DescribeShape reports so that a test can look at it afterwards. One instance may
// serve several calls: a new polyline replaces the old one, while the fields of the callbacks not
// called keep their earlier values. FreeShape and Stirrup are dropped, so a shape reported through
// them would leave everything here as it was.
class Shapes final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> polyline;
    // The start values of -1 mark that no polyline has been reported yet.
    int ends[2] = {-1, -1};
    std::uint64_t straight = 0;
    int special[4] = {};
    int kind = 0;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        polyline.assign(v, v + count);
        ends[0] = a;
        ends[1] = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int, int, int) override { straight = length; }
    void Special(const int values[4], int k) override {
        for (int i = 0; i < 4; ++i) special[i] = values[i];
        kind = k;
    }
};

// A set of straight bars along x of the given plan lengths, rising 300 each.
CPDB_GangJin Set(const std::vector<double>& lengths) {
    // The bars lie 200 apart in y, matching the @200 of the spec. Both ends of a bar are at level
    // 1000, so its true length equals the plan length given; a test that wants a slope sets z
    // itself.
    CPDB_GangJin set(77);
    set.spec.Parse(L"C12@200");
    set.barName = L"主筋1";
    double y = 0;
    for (double l : lengths) {
        set.bars.push_back({RampVertex{sys::PolyVertex(0, y), 1000}, RampVertex{sys::PolyVertex(l, y), 1000}});
        y += 200;
    }
    return set;
}

// The second bar gets a bulge and a raised end, and the legs get opposite signs, so a field lost
// or a sign dropped on the way shows up in IsEqual or in the bytes.
TEST(RampBarSet, VersionTwoRoundTripsAndVersionThreeIsRefused) {
    CPDB_GangJin set = Set({3000, 3100});
    set.bars[1][0].vertex.bulge = 0.2f;
    set.bars[1][1].z = 1300;
    set.startLeg = 180;
    set.endLeg = -150;
    std::vector<std::uint8_t> bytes = Saved(set);
    EXPECT_EQ(bytes[0], 2);
    CPDB_GangJin back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&set));
    EXPECT_EQ(back.OwnerId(), 77u);
    EXPECT_EQ(Saved(back), bytes);
    // Every proper prefix of the record, from no bytes to all but the last, has to be refused. The
    // target must then still save like a new object, so Read may not leave a half-read set behind.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CPDB_GangJin target;
        EXPECT_FALSE(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)), target));
        EXPECT_EQ(Saved(target), Saved(CPDB_GangJin())) << cut;
    }
    // The first byte is the version. The refused read goes into an object that already holds data,
    // and that data must survive it.
    bytes[0] = 3;
    EXPECT_FALSE(Load(bytes, back));
    EXPECT_TRUE(back.IsEqual(&set));
    // Clone into an object of another class throws instead of copying the part that fits.
    CPDB_LaGou other;
    EXPECT_THROW(set.Clone(&other), const char*);
}

TEST(RampBarSet, RepeatsCountsAndGradedRuns) {
    const CPDB_GangJin alike = Set({3000, 3000, 3000, 3000, 3000});
    Shapes shapes;
    alike.DescribeShape(&shapes, 0, 0);
    ASSERT_EQ(shapes.polyline.size(), 2u) << "the run and the closing record";
    EXPECT_EQ(static_cast<std::int64_t>(shapes.polyline[0].length), 3000);
    EXPECT_EQ(static_cast<int>(shapes.polyline[0].flags), 0);
    std::uint16_t repeat = 0;
    // GetCount answers the bars in one repeat and puts the number of repeats in its out parameter;
    // the two multiplied give the bars of the set. Five equal bars are one repeat of five, not
    // five repeats of one.
    EXPECT_EQ(alike.GetCount(&repeat, 0), 5);
    EXPECT_EQ(repeat, 1);
    const CPDB_GangJin graded = Set({3000, 3100, 3200, 3300, 3400});
    graded.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(static_cast<int>(shapes.polyline[0].flags), 4);
    // A graded run packs two lengths into one field: the first bar's 3000 in the low 32 bits and
    // the last bar's 3400 in the high 32. Flag 4 tells the reader to expect this; with flag 0 the
    // field is a single length.
    EXPECT_EQ(static_cast<std::int64_t>(shapes.polyline[0].length), 3000 | (std::int64_t{3400} << 32));
    // 40 over 5 bars is 8 a bar: one length.
    Set({3000, 3010, 3020, 3030, 3040}).DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(static_cast<int>(shapes.polyline[0].flags), 0);
    EXPECT_EQ(static_cast<std::int64_t>(shapes.polyline[0].length), 3000);
    // Six bars in the pattern 3000, 2600 repeat after two, so 6 / 2 = 3 repeats of two bars.
    // Although the lengths differ, this is a repeat and not a graded run.
    const CPDB_GangJin alternating = Set({3000, 2600, 3000, 2600, 3000, 2600});
    EXPECT_EQ(alternating.RepeatCount(), 3);
    EXPECT_EQ(alternating.GetCount(&repeat, 0), 2);
    EXPECT_EQ(repeat, 3);
    // Legs: both exist and close with an empty record.
    CPDB_GangJin legs = Set({3000});
    // The sign of a leg gives its direction, so both are listed as 180. The four records are the
    // start leg, the run, the end leg and the closing one.
    legs.startLeg = 180;
    legs.endLeg = -180;
    legs.DescribeShape(&shapes, 0, 0);
    ASSERT_EQ(shapes.polyline.size(), 4u);
    EXPECT_EQ(static_cast<std::int64_t>(shapes.polyline[0].length), 180);
    EXPECT_EQ(static_cast<std::int64_t>(shapes.polyline[2].length), 180);
    // A sloped bar is longer than its plan: 4000 across rising 3000 is 5000.
    CPDB_GangJin sloped(1);
    sloped.bars.push_back({RampVertex{sys::PolyVertex(0, 0), 0}, RampVertex{sys::PolyVertex(4000, 0), 3000}});
    EXPECT_DOUBLE_EQ(sloped.BarLength(0), 5000);
}

TEST(RampBarSet, EqualEndLengthsWithin50AndTheSameNameAndLegs) {
    // The limit is exclusive: 3049 against 3000 differs by 49 and passes, 3050 differs by 50 and
    // fails. In the far set the last lengths are equal, so the first bar alone decides.
    const CPDB_GangJin a = Set({3000, 3000}), near = Set({3049, 3040}), far = Set({3050, 3000});
    EXPECT_TRUE(a.HasSameEndLengths(near));
    EXPECT_FALSE(a.HasSameEndLengths(far));
    // A single bar: only the first lengths count.
    EXPECT_TRUE(a.HasSameEndLengths(Set({3010})));
    CPDB_GangJin renamed = Set({3000, 3000});
    renamed.barName = L"主筋2";
    EXPECT_FALSE(a.HasSameEndLengths(renamed));
    CPDB_GangJin legged = Set({3000, 3000});
    legged.endLeg = 100;
    EXPECT_FALSE(a.HasSameEndLengths(legged));
    CPDB_GangJin merged = a;
    merged.AppendBars(near);
    EXPECT_EQ(merged.bars.size(), 4u);
}

TEST(RampBarSet, ListEditsTakeAValidGradeKeepingTheSpacingAndATrimmedName) {
    // The edit's key carries the list column above its low byte: column 5 is the name, column 4
    // the grade and diameter.
    CPDB_GangJin set = Set({3000});
    EXPECT_TRUE(set.ApplyListEdit(5 << 8, L"  面筋 "));
    EXPECT_EQ(set.barName, L"面筋");
    // The typed text has no spacing, so the 200 from C12@200 must stay. A text that does not parse
    // answers false and leaves the spec as the last good edit made it.
    EXPECT_TRUE(set.ApplyListEdit(4 << 8, L"C16"));
    EXPECT_EQ(set.spec.Spec().diameter, 16);
    EXPECT_EQ(set.spec.Spacing(), 200);
    EXPECT_FALSE(set.ApplyListEdit(4 << 8, L"??"));
    EXPECT_EQ(set.spec.Spec().diameter, 16);
}

TEST(RampTies, TheGridTextTheRecordOfBothClassesAndTheirEdits) {
    // The text after the @ is kept whole as the size, including the character at its end that
    // names the grid pattern.
    const CPDB_LaGou ties(5, sys::RebarTieSpec::FromText(L"C6@400x400矩"));
    EXPECT_EQ(ties.sizeText, L"400x400矩");
    CPDB_MaDeng chairs(5, sys::RebarTieSpec::FromText(L"C6@400x600梅"));
    EXPECT_EQ(chairs.sizeText, L"400x600梅");
    EXPECT_STREQ(chairs.ClassName(), "CPDB_MaDeng");
    EXPECT_EQ(chairs.GetClassDesc()->parent, &sys::ZrRebar::ClassDesc);
    // 70000 does not fit in 16 bits. The stored record keeps it whole, while GetCount hands the
    // list just the low 16 bits, 70000 - 65536 = 4464.
    chairs.tieCount = 70000;
    chairs.tieLength = 152;
    std::vector<std::uint8_t> bytes = Saved(chairs);
    EXPECT_EQ(bytes[0], 2);
    CPDB_MaDeng back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_EQ(back.tieCount, 70000);
    EXPECT_EQ(back.tieLength, 152);
    EXPECT_EQ(back.sizeText, L"400x600梅");
    EXPECT_EQ(back.gradeDiameter.diameter, 6);
    std::uint16_t repeat = 0;
    EXPECT_EQ(back.GetCount(&repeat, 0), 70000 & 0xFFFF);
    EXPECT_EQ(back.Kind(), 2);
    // The ties' record accepts one version more than the bar set's, which refuses 3. The refused
    // version 4 leaves the object filled, and the shape described below still relies on its length
    // of 152.
    bytes[0] = 3;
    EXPECT_TRUE(Load(bytes, back)) << "version 3 reads as 2";
    bytes[0] = 4;
    EXPECT_FALSE(Load(bytes, back));
    Shapes shapes;
    back.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(shapes.kind, 2);
    EXPECT_EQ(shapes.special[1], 152);
    // The two classes describe themselves through different callbacks: chairs as a special shape
    // of kind 2 with the length in its second value, ties as a straight bar.
    CPDB_LaGou edited = ties;
    edited.tieLength = 172;
    edited.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(shapes.straight, 172u);
    EXPECT_FALSE(edited.ApplyListEdit(6 << 8, L"0"));
    EXPECT_TRUE(edited.ApplyListEdit(6 << 8, L"41"));
    EXPECT_EQ(edited.tieCount, 41);
    EXPECT_TRUE(edited.ApplyListEdit(1 << 8, L"180"));
    EXPECT_EQ(edited.tieLength, 180);
}

// A tie's cell is the whole number at the front of its text, 0 for none, without a word: a
// length of 0 is taken, a count of 0 changes nothing (and answers no change). Only a length
// below 0 (listed unsigned), a count below 0 or past the list's 16 bits, and numbers past an
// int32 are refused on the prompt line. The ties start 180 long, 41 of them.
TEST(RampTies, ACellIsItsLeadingWholeNumber) {
    // Column 1 is the length and column 6 the count. The rows sit on both sides of each limit:
    // 2147483648 is one past the largest int32, and 65535 is the largest count that 16 bits hold.
    const struct {
        int column;
        const wchar_t* typed;
        bool applied;
        int length, count;
        const wchar_t* said; // null: nothing
    } cases[] = {
        {1, L"200x", true, 200, 41, nullptr},
        {1, L"250.5", true, 250, 41, nullptr},
        {1, L"abc", true, 0, 41, nullptr},
        {1, L"0", true, 0, 41, nullptr},
        {1, L"-180", false, 180, 41, L"长度 -180 不在 0～2147483647 之间，请重新输入"},
        {1, L"2147483648", false, 180, 41, L"长度 2147483648 不在 0～2147483647 之间，请重新输入"},
        {6, L"4根", true, 180, 4, nullptr},
        {6, L" 65535", true, 180, 65535, nullptr},
        {6, L"0", false, 180, 41, nullptr},
        {6, L"abc", false, 180, 41, nullptr},
        {6, L"-3", false, 180, 41, L"根数 -3 不在 1～65535 之间，请重新输入"},
        {6, L"70000", false, 180, 41, L"根数 70000 不在 1～65535 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        // A new host for each row, so the prompts compared at the end come from this edit alone.
        korvath::testing::HostFixture host;
        CPDB_LaGou ties(5, sys::RebarTieSpec::FromText(L"C6@400x400矩"));
        ties.tieLength = 180;
        ties.tieCount = 41;
        EXPECT_EQ(ties.ApplyListEdit(c.column << 8, c.typed), c.applied);
        EXPECT_EQ(ties.tieLength, c.length);
        EXPECT_EQ(ties.tieCount, c.count);
        // A row without a message expects an empty prompt line, which also holds for the count of
        // 0 that is turned down silently.
        EXPECT_EQ(host.app.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{});
    }
}

// A set of straight bars along x, each from (x0, y) to (x1, y).
CPDB_GangJin Along(std::initializer_list<std::array<double, 3>> bars) {
    // Every set made here has the same spec and name, so two of them differ in geometry alone
    // unless a test renames one. Mind the order in each triple: x0, x1, then y.
    CPDB_GangJin set(7);
    set.spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    set.barName = L"主筋(面筋)@200";
    for (const auto& b : bars) {
        RampVertex from, to;
        from.vertex = sys::PolyVertex(b[0], b[2]);
        to.vertex = sys::PolyVertex(b[1], b[2]);
        set.bars.push_back({from, to});
    }
    return set;
}

TEST(RampBarSet, ASeriesContinuesByTheStepOfItsLastBarsOrBySpacingAcrossASingleBar) {
    // A single bar has no step of its own, so the spacing of 200 sets the limit: up to 210 across,
    // to either side. The bar lengths may differ, as 3000 and 3500 do.
    const CPDB_GangJin single = Along({{0, 3000, 0}});
    struct Case {
        std::array<double, 3> next;
        bool continues;
    } cases[] = {
        {{0, 3500, 200}, true},   // 200 across at both ends, within the spacing + 10
        {{0, 3500, 209}, true},
        {{0, 3500, 211}, false},  // past the spacing + 10
        {{0, 3000, -200}, true},  // either side
    };
    for (const Case& c : cases) EXPECT_EQ(single.ContinuesSeries(Along({c.next})), c.continues) << c.next[2];
    CPDB_GangJin slanted = Along({{0, 3000, 0}});
    // The next bar is now 200 away at the near end but 200 - 30 = 170 at the far end, and the two
    // steps have to agree.
    slanted.bars[0].back().vertex.point.y = 30; // the far end 30 off: not across the same step
    EXPECT_FALSE(slanted.ContinuesSeries(Along({{0, 3000, 200}})));
    // Two bars fix the step for both ends: the start moves 150 in y, the far end 150 in y and 100
    // in x. The next bar must therefore run from (0, 300) to (3200, 300); at y 305 it is 5 off,
    // and with a length of 3100 its far end has not moved in x. The spacing of 200 plays no part
    // here.
    const CPDB_GangJin two = Along({{0, 3000, 0}, {0, 3100, 150}});
    EXPECT_TRUE(two.ContinuesSeries(Along({{0, 3200, 300}}))) << "the step of 150 and 100 in length";
    EXPECT_FALSE(two.ContinuesSeries(Along({{0, 3200, 305}})));
    EXPECT_FALSE(two.ContinuesSeries(Along({{0, 3100, 300}}))) << "the far ends do not step alike";
    CPDB_GangJin renamed = Along({{0, 3200, 300}});
    renamed.barName = L"主筋(底筋)@200";
    EXPECT_FALSE(two.ContinuesSeries(renamed));
}

TEST(RampBarSet, AGradedSetTakesTheSameRunEitherWayRoundAndAShortRunIsNotGraded) {
    const CPDB_GangJin run = Along({{0, 3000, 0}, {0, 3100, 200}, {0, 3200, 400}});
    // The second set lies further along in y, so the comparison rests on the lengths and not on
    // where the bars are.
    CPDB_GangJin same = Along({{0, 3000, 600}, {0, 3100, 800}, {0, 3200, 1000}});
    EXPECT_TRUE(run.IsSameGradedSet(same));
    // IsSameGradedSet may change its argument: a set that runs the other way is accepted and its
    // bars are put in the order of the first set, so bar 0 goes from 3200 to 3000. A caller must
    // expect the new order afterwards.
    CPDB_GangJin reversed = Along({{0, 3200, 600}, {0, 3100, 800}, {0, 3000, 1000}});
    EXPECT_TRUE(run.IsSameGradedSet(reversed));
    EXPECT_EQ(reversed.RoundedBarLength(0), 3000) << "turned round to run the same way";
    CPDB_GangJin fewer = Along({{0, 3000, 600}, {0, 3200, 1000}});
    EXPECT_FALSE(run.IsSameGradedSet(fewer)) << "three bars per repeat against two";
    const CPDB_GangJin flat = Along({{0, 3000, 0}, {0, 3020, 200}, {0, 3040, 400}});
    CPDB_GangJin flatToo = Along({{0, 3000, 600}, {0, 3020, 800}, {0, 3040, 1000}});
    EXPECT_FALSE(flat.IsSameGradedSet(flatToo)) << "40 from first to last is no graded run";
}

// Keeps the path of every tube as points, in drawing order. The call is passed on to the base as
// well, since the tests also look up DrawTube among the recorded calls.
class TubeSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> tubes;
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments, bool textured) override {
        tubes.emplace_back(points, points + count);
        drawtest::RecordingSink::DrawTube(radius, bend, points, count, segments, textured);
    }
};

TEST(RampBarSet, EachBarIsATubeWithItsLegsAndItsArcsCutIntoPieces) {
    CPDB_GangJin set = Along({{0, 3000, 0}, {0, 3000, 200}});
    // A positive leg lowers its end and a negative one raises it: 980 - 180 = 800 at the start and
    // 980 + 120 = 1100 at the end. With its two legs a straight bar is a path of four points.
    set.startLeg = 180;
    set.endLeg = -120;
    for (auto& bar : set.bars)
        for (auto& v : bar) v.z = 980;
    // The second bar a half circle of radius 1500 rising 100.
    set.bars[1][0].vertex.bulge = 1.0f;
    set.bars[1][1].z = 1080;
    TubeSink sink;
    set.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 2u);
    const auto& straight = sink.tubes[0];
    ASSERT_EQ(straight.size(), 4u);
    EXPECT_EQ(straight[0].z, 800) << "the top layer's leg bends down";
    EXPECT_EQ(straight[1].z, 980);
    EXPECT_EQ(straight[2].z, 980);
    EXPECT_EQ(straight[3].z, 1100) << "a negative leg bends up";
    const auto& arc = sink.tubes[1];
    ASSERT_GT(arc.size(), 10u) << "the half circle in pieces";
    // A bulge of 1 is the tangent of a quarter of 180 degrees, a half circle, so the chord from
    // (0, 200) to (3000, 200) is its diameter and the centre lies at the chord's middle. The first
    // and last points of the tube belong to the legs and are left out of the check.
    const sys::Point2d centre(1500, 200);
    for (std::size_t i = 1; i + 1 < arc.size(); ++i)
        EXPECT_NEAR((sys::Point2d(arc[i].x, arc[i].y) - centre).Length(), 1500, 1e-6) << i;
    EXPECT_LT(arc[arc.size() / 2].z, 1080);
    EXPECT_GT(arc[arc.size() / 2].z, 980) << "the level carried along the arc";
    EXPECT_EQ(sink.CallsOf("SetColor")[0].args, (std::vector<double>{0, 255, 255}));
    // The second argument of WorldDraw selects the colour: the same set is cyan with 0 and red
    // with 2.
    TubeSink red;
    set.WorldDraw(&red, 2);
    EXPECT_EQ(red.CallsOf("SetColor")[0].args, (std::vector<double>{255, 0, 0}));
    // Ties set their colour but draw no tube.
    CPDB_LaGou ties(7, sys::RebarTieSpec{});
    TubeSink tieSink;
    ties.WorldDraw(&tieSink, 0);
    EXPECT_EQ(tieSink.CallsOf("SetColor")[0].args, (std::vector<double>{128, 201, 129}));
    EXPECT_TRUE(tieSink.CallsOf("DrawTube").empty());
}

TEST(RampBarSet, ABarRisingAlongAnArcClimbsEvenlyToItsEnd) {
    CPDB_GangJin set = Along({{0, 3000, 0}, {0, 3000, 200}});
    // Drops the second bar, leaving a single tube to look at.
    set.bars.resize(1);
    // A half circle rising 100: every piece rises 100 / pieces, the last one too, so the
    // bar meets its end point without a step.
    set.bars[0][0].z = 0;
    set.bars[0][1].z = 100;
    set.bars[0][0].vertex.bulge = 1.0f;
    TubeSink sink;
    set.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 1u);
    const auto& tube = sink.tubes[0];
    ASSERT_GT(tube.size(), 10u);
    // The leg ends first and last; the arc from tube[1] (z 0) to tube[size - 2] (z 100).
    const std::size_t first = 1, last = tube.size() - 2;
    // Both ends of the arc must hit their levels exactly, without a tolerance, because they are
    // the bar's own end points.
    EXPECT_EQ(tube[first].z, 0);
    EXPECT_EQ(tube[last].z, 100);
    // The number of pieces is taken from the tube itself, so the test holds however finely the arc
    // is cut: 20 pieces, for example, would rise 5 each.
    const double rise = 100.0 / static_cast<double>(last - first);
    // Starts one past the first arc point, as each point is compared with the one before it, and
    // includes the last, where a leftover rise would show as a jump.
    for (std::size_t i = first + 1; i <= last; ++i)
        EXPECT_NEAR(tube[i].z - tube[i - 1].z, rise, 1e-9) << i;
}

} // namespace
} // namespace haldric
