// A raft bar group's geometry, plan annotation and shape sketch: varying legs and extensions
// over the group's bars, end lengths, the grip, the joint marks and piece texts in plan, the
// lock star, equal runs of joint pieces and the sketch's lengths and angle marks.
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {
namespace {

using ChildRebar = ZrdAddRebar::ChildRebar;

// Bars along x from x = 0, spread along y over w at 200 (w 400: three bars); the last bar
// lastLength long.
void ZrdAddRebarGroupSpread(ZrdAddRebar& o, double w, std::uint32_t firstLength, std::uint32_t lastLength) {
    // The kind is overwritten here, so a test that wants radial bars has to set its flag after
    // this call.
    o.kindFlags = 2;
    o.spec = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    o.barDir = {1, 0, 0};
    o.spreadDir = {0, 1, 0};
    o.firstStart = {0, 0, 0};
    o.lastStart = {0, w, 0};
    o.firstLength = firstLength;
    o.lastLength = lastLength;
}

// The angle is given in degrees and stored in radians. A non-zero last is the leg's length at the
// group's last bar, with length holding at the first, so {200, 400} grows along the spread.
RaftBarEndSegment Leg(double degrees, int length, int last = 0) {
    return RaftBarEndSegment{static_cast<float>(degrees * std::numbers::pi / 180),
                             static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(last)};
}

// The position is the clear distance from the bar's start or from the end of the joint before, not
// an absolute place. Two joints of 9000 and 1200 therefore begin at 9000 and at 10200 + 9000 =
// 19200. The length is narrowed to 16 signed bits, so values above 32767 do not fit.
RaftJoint ZrdAddRebarGroupJoint(int type, int position, int length) {
    RaftJoint j;
    j.SetType(type);
    j.position = position;
    j.length = static_cast<std::int16_t>(length);
    return j;
}

// Records what a group reports about its shape. A sketch arrives through FreeShape or Polyline;
// the other callbacks are ignored and would leave the vertices empty, which the size checks in the
// tests would catch.
class Shapes final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> vertices;
    // The start value -100 is none of the codes the tests expect, so a Polyline call that never
    // came cannot pass for code 0.
    int startCode = -100, endCode = -100;
    bool free = false;
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int) override {
        // The vertices are copied because the array belongs to the caller, and the tests read them
        // after the call has returned.
        vertices.assign(v, v + count);
        free = true;
    }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        vertices.assign(v, v + count);
        startCode = a;
        endCode = b;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

// The 64-bit length field carries two 32-bit numbers. The lower half is the main length; the upper
// half holds the other end of a range or a repeat count, depending on the form. A range of 5060
// and 5000 has 5060 here and 5000 in High.
std::uint32_t Low(const sys::RebarShapeVertex& v) {
    std::int64_t l = 0;
    // Copying the bytes from the field's offset works whatever alignment the field has inside the
    // vertex.
    std::memcpy(&l, reinterpret_cast<const unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, length),
                sizeof l);
    return static_cast<std::uint32_t>(l);
}
std::uint32_t High(const sys::RebarShapeVertex& v) {
    std::int64_t l = 0;
    std::memcpy(&l, reinterpret_cast<const unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, length),
                sizeof l);
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(l) >> 32);
}
// Bits 1 and 2 of the flags say how to read the two halves: 0 is one length, 1 a piece repeated as
// often as the upper half says, 2 a range. Around them bit 0 marks a joint, bits 3 to 6 hold the
// kind of end, and bit 7 shows the angle.
int Form(const sys::RebarShapeVertex& v) {
    return (v.flags >> 1) & 3;
}

class RaftBarGroup : public ::testing::Test {
protected:
    // The variables are shared state: they are read before each test of this fixture and dropped
    // after it, so that no test depends on what an earlier one left.
    void SetUp() override { ReadKorvathVariables(nullptr); }
    void TearDown() override { ForgetKorvathVariables(); }
};

TEST_F(RaftBarGroup, AVaryingLegStepsByItsTruncatedShareOverTheGroupsBars) {
    struct Case {
        double w; // 4 bars at 600, 5 at 800
        int bar;
        double leg;
    };
    // The growth of 200 is divided by the gaps, not by the bars. Four bars have three gaps, so bar
    // 1 gets 200 / 3 = 66.67, cut to 66, and its leg is 266. Five bars have four gaps of 50 each,
    // which puts bar 2 at 300 and bar 4 at the full 400.
    for (const Case& c : {Case{600, 1, 266}, Case{800, 2, 300}, Case{800, 0, 200}, Case{800, 4, 400}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, c.w, 3000, 3000);
        o.defaultGroup.startLegs.segments = {Leg(90, 200, 400)};
        std::vector<ZrdAddRebar::BarLine> lines;
        o.BarLines(&lines, false);
        std::vector<sys::Point3d> v;
        // The polyline starts at the leg's tip, so v[0] to v[1] is the leg and v[1] to v[2] the
        // straight bar. The final true asks for the 3D form, in which the leg rises in z.
        o.defaultGroup.BarPolyline(&v, c.bar, lines[static_cast<std::size_t>(c.bar)], true);
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR((v[0] - v[1]).Length(), c.leg, 1e-6) << c.w << " bar " << c.bar;
        EXPECT_NEAR(v[0].z, v[1].z + c.leg, 1e-6); // in 3D a square leg bends up
    }
}

TEST_F(RaftBarGroup, TwoStartLegsComeOutermostFirstAndAPerEndExtensionVariesAlongTheBars) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 1200, 3000, 3000); // 7 bars
    ChildRebar& g = o.defaultGroup;
    // The first segment joins the straight bar and the second lies outside it, while the polyline
    // runs from the outside in. So v[0] to v[1] is 150, v[1] to v[2] is 100, and v[3] is the bar's
    // far end.
    g.startLegs.segments = {Leg(90, 100), Leg(90, 150)};
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    std::vector<sys::Point3d> v;
    g.BarPolyline(&v, 0, lines[0], false);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR((v[1] - v[2]).Length(), 100, 1e-6);
    EXPECT_NEAR((v[0] - v[1]).Length(), 150, 1e-6);

    // The legs are removed so that the first point is the bar's own start, moved by the extension
    // alone.
    g.startLegs.segments.clear();
    g.flags = ChildRebar::kExplicitRange | ChildRebar::kStartPerEnd;
    g.rangeFirst = 2;
    g.rangeLast = 6;
    // With kStartPerEnd the value packs two extensions, the first bar's 100 in the low 16 bits and
    // the last bar's 300 in the high ones. Bar 4 is two of four steps into the range 2 to 6, so it
    // gets 100 + 200 * 2 / 4 = 200 and starts at x = -200.
    g.startExt = static_cast<std::int32_t>(100u | (300u << 16));
    g.BarPolyline(&v, 4, lines[4], true);
    EXPECT_NEAR(v[0].x, -200, 1e-9);
    // A range of one bar has no step: its bar takes the first value and nothing divides by 0.
    g.rangeFirst = g.rangeLast = 3;
    g.BarPolyline(&v, 3, lines[3], true);
    EXPECT_NEAR(v[0].x, -100, 1e-9);
    int p = 0, q = 0;
    // The end lengths use both packed values even for this one-bar range: 3000 + 100 and 3000 +
    // 300.
    g.EndLengths(&p, &q, &lines);
    EXPECT_EQ(p, 3100);
    EXPECT_EQ(q, 3300);
}

TEST_F(RaftBarGroup, EndLengthsWithinSixMillimetresBothTakeTheLarger) {
    struct Case {
        std::uint32_t first, last;
        int p, q;
    };
    // A difference of 5 is levelled to the larger length, so 2995 and 3000 both give 3000. A
    // difference of exactly 6 is already kept, as 3000 and 2994 show.
    for (const Case& c :
         {Case{2995, 3000, 3000, 3000}, Case{3000, 2994, 3000, 2994}, Case{5000, 5060, 5000, 5060}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, c.first, c.last);
        int p = 0, q = 0;
        // The bar lines may be left out, in which case the lengths are worked out from the object
        // itself.
        o.defaultGroup.EndLengths(&p, &q, nullptr);
        EXPECT_EQ(p, c.p) << c.first << "/" << c.last;
        EXPECT_EQ(q, c.q) << c.first << "/" << c.last;
    }
}

TEST_F(RaftBarGroup, TheGripMovesAlongTheBarUpToItsEndAndAcrossOnlyWithMoreThanTwoBars) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 1000, 3000, 3000);
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    ChildRebar& g = o.defaultGroup;
    // Both positions are percentages. Along the bar 4000 of 3000 is held at 100; across, 250 of
    // the 1000 wide spread is 25.
    g.MoveGrip({4000, 250}, lines);
    EXPECT_EQ(g.alongPos, 100);
    EXPECT_EQ(g.acrossPos, 25);
    g.MoveGrip({1500, 5000}, lines); // beyond the last bar: held at it
    EXPECT_EQ(g.alongPos, 50);
    EXPECT_EQ(g.acrossPos, 100);
    ZrdAddRebar two;
    ZrdAddRebarGroupSpread(two, 200, 3000, 3000);
    lines.clear();
    two.BarLines(&lines, false);
    // A spread of 200 has two bars. The 40 set here has to survive the move, since 150 of 200
    // would otherwise make it 75.
    two.defaultGroup.acrossPos = 40;
    two.defaultGroup.MoveGrip({3000, 150}, lines);
    EXPECT_EQ(two.defaultGroup.alongPos, 100);
    EXPECT_EQ(two.defaultGroup.acrossPos, 40);
}

TEST_F(RaftBarGroup, TheMiddleBarIsCutAtItsJointsHalfALapEachSide) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 20000, 20000);
    // Each cut falls in the middle of its lap. The first lap runs from 9000 to 10200 and is cut at
    // 9600; the second begins 9000 further on, at 19200, and is cut at 19800. The last piece is
    // the 200 left up to 20000.
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(1, 9000, 1200), ZrdAddRebarGroupJoint(1, 9000, 1200)};
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    std::vector<std::vector<sys::Point3d>> pieces;
    o.defaultGroup.BarPieces(&pieces, lines);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_NEAR(pieces[0][1].x, 9600, 1e-9);
    EXPECT_NEAR(pieces[1][1].x, 9600 + 10200, 1e-9);
    EXPECT_NEAR(pieces[2][1].x, 20000, 1e-9);
}

TEST(RaftPlacementRectangle, TheBaseTurnsToPointRightAndTheSidesSpanPickAndCursor) {
    // The first two picks give the base from right to left, and the result turns it round so that
    // out[0] to out[1] runs to the right. The third pick gives one side at y = 300 and the cursor
    // the other at -200; the cursor's x of 500 has no effect.
    const sys::Point2d picks[3] = {{1000, 0}, {0, 0}, {0, 300}};
    sys::Point2d out[4];
    PlacementRectangle(picks, {500, -200}, out);
    EXPECT_EQ(out[0], sys::Point2d(0, -200));
    EXPECT_EQ(out[1], sys::Point2d(1000, -200));
    EXPECT_EQ(out[2], sys::Point2d(1000, 300));
    EXPECT_EQ(out[3], sys::Point2d(0, 300));
}

// Pairs keys and texts by position, which holds as long as the drawing sets one key for each text
// in the same order. The result points into the sink, so it is valid while the sink lives and
// unchanged; it is null when the key was not set.
const drawtest::Text* TextOf(const drawtest::RecordingSink& sink, const std::vector<std::uint64_t>& keys,
                             std::uint64_t key) {
    for (std::size_t k = 0; k < keys.size() && k < sink.texts.size(); ++k)
        if (keys[k] == key) return &sink.texts[k];
    return nullptr;
}

class ZrdAddRebarGroupKeySink final : public drawtest::RecordingSink {
public:
    std::vector<std::uint64_t> keys;
    // Each key is kept in the order of the calls, which is what TextOf relies on.
    void SetTextKey(std::uint64_t key) override { keys.push_back(key); }
};

TEST_F(RaftBarGroup, ALapAt9000IsMarkedOver1200CentredAt9600AndTheFirstPieceIs10200) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 20000, 20000);
    o.label = L"B1";
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(1, 9000, 1200)};
    ZrdAddRebarGroupKeySink sink;
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    o.defaultGroup.DrawPlan(&sink, 0, lines, 0xFC82, 0, false);
    const auto marks = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].args[1], 70.0);
    // These two arguments are the x of the mark's ends. The mark covers the whole lap, from its
    // start at 9000 to 9000 + 1200 = 10200.
    EXPECT_NEAR(marks[0].args[3], 9000, 1e-9);
    EXPECT_NEAR(marks[0].args[5], 10200, 1e-9);
    // The keys tell the texts apart: 0x20000 is the spec, 0x30000 plus a number from 1 a joint,
    // and 0x40000 plus a number from 1 a piece. The first piece reaches to the end of the lap,
    // 9000 + 1200.
    const drawtest::Text* first = TextOf(sink, sink.keys, 0x40001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, L"10200");
    const drawtest::Text* joint = TextOf(sink, sink.keys, 0x30001);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->text, L"搭1200");
    EXPECT_NEAR(joint->position.x, 9600, 1e-9);
    const drawtest::Text* rest = TextOf(sink, sink.keys, 0x40002);
    ASSERT_NE(rest, nullptr);
    // This is 20000 - 9000. The two piece texts add up to 21200, which exceeds the bar by the one
    // lap of 1200 they share.
    EXPECT_EQ(rest->text, L"11000"); // from the lap's start: both pieces hold the lap
    const drawtest::Text* spec = TextOf(sink, sink.keys, 0x20000);
    ASSERT_NE(spec, nullptr);
    // The spec text opens with the number of bars, three for a spread of 400 at 200.
    EXPECT_EQ(spec->text.substr(0, 1), L"3");
    // Highlighted, the neighbours' joints are shown measured from the other end.
    ZrdAddRebarGroupKeySink highlighted;
    o.defaultGroup.DrawPlan(&highlighted, 0, lines, 0xFC82, 1, false);
    const auto guide = highlighted.CallsOf("DrawPolyline");
    // The highlight adds a second mark to the lap's own. It is the same lap mirrored along the
    // bar, from 11000 to 9800.
    ASSERT_EQ(guide.size(), 2u);
    EXPECT_NEAR(guide[1].args[3], 20000 - 9000, 1e-9);
    EXPECT_NEAR(guide[1].args[5], 20000 - 10200, 1e-9);
}

TEST_F(RaftBarGroup, ASleeveOfNoLengthIsMarked150LongWithItsGlyphAlone) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 12000, 12000);
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(2, 6000, 0)};
    ZrdAddRebarGroupKeySink sink;
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    o.defaultGroup.DrawPlan(&sink, 2, lines, 0xFC82, 0, false);
    const auto marks = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(marks.size(), 1u);
    // A joint without a length would be invisible in plan, so its mark gets a length of 150. The
    // text below keeps to the glyph and shows neither this 150 nor a 0.
    EXPECT_NEAR(marks[0].args[5] - marks[0].args[3], 150, 1e-9);
    // The group's index, passed as 2 to DrawPlan, sits above the low 8 bits of the key, so texts
    // of different groups do not share one.
    const drawtest::Text* joint = TextOf(sink, sink.keys, (2u << 8) | 0x30001);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->text, L"套");
}

// A sleeve of no length at the bar's start: the piece before it, its position 0 plus half of
// no length, is 0, which the piece text writes as nothing; the piece after it runs from the
// joint to the end, 12000.
TEST_F(RaftBarGroup, APieceOfNoLengthShowsNoText) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 12000, 12000);
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(2, 0, 0)};
    ZrdAddRebarGroupKeySink sink;
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    o.defaultGroup.DrawPlan(&sink, 0, lines, 0xFC82, 0, false);
    const drawtest::Text* first = TextOf(sink, sink.keys, 0x40001);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, L"");
    const drawtest::Text* rest = TextOf(sink, sink.keys, 0x40002);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->text, L"12000");
}

TEST_F(RaftBarGroup, ALockedOwnersNumberBeginsWithAStarButNotInACadExport) {
    for (const bool cad : {false, true}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 5000, 5000);
        o.label = L"DJ1";
        o.SetLocked(true);
        ZrdAddRebarGroupKeySink sink;
        // The kind has to be set before DrawPlan, which chooses the star, the width factor and the
        // use of keys by it.
        if (cad) sink.kind = sys::kDrawKindCad;
        std::vector<ZrdAddRebar::BarLine> lines;
        o.BarLines(&lines, false);
        o.defaultGroup.DrawPlan(&sink, 0, lines, 0xFC82, 0, false);
        ASSERT_FALSE(sink.texts.empty());
        // The number is the first text drawn. In an export the lock star is left out, the width
        // factor is 0.8 instead of 1, and no keys are set, so TextOf would find nothing there.
        EXPECT_EQ(sink.texts[0].text, cad ? L"DJ1" : L"\u2606DJ1") << cad;
        EXPECT_EQ(sink.texts[0].widthFactor, cad ? 0.8f : 1.0f);
        EXPECT_EQ(sink.keys.empty(), cad);
    }
}

TEST_F(RaftBarGroup, WithoutJointsOneLengthUnlessTheBarsDifferBySixOrMore) {
    struct Case {
        std::uint32_t last;
        std::wstring text;
    };
    // The first bar is 5000 long. Against 5005 the difference is below 6 and the larger length
    // stands for all bars; against 5006 both ends of the range are written. Without joints the
    // text uses the key of the first piece.
    for (const Case& c : {Case{5005, L"5005"}, Case{5006, L"5000~5006"}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 5000, c.last);
        ZrdAddRebarGroupKeySink sink;
        std::vector<ZrdAddRebar::BarLine> lines;
        o.BarLines(&lines, false);
        o.defaultGroup.DrawPlan(&sink, 0, lines, 0, 0, false);
        const drawtest::Text* t = TextOf(sink, sink.keys, 0x40001);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->text, c.text);
    }
}

TEST_F(RaftBarGroup, ARadialFanOnOneLineIsDrawnAsOneSegment) {
    ZrdAddRebar o;
    // Both lengths are 0, so each bar of the fan runs from the first start to the last start and
    // all three coincide. The drawing has to notice this, or it would stroke the same line three
    // times.
    ZrdAddRebarGroupSpread(o, 0, 0, 0);
    o.kindFlags = ZrdAddRebar::kRadialBars;
    // This is the number of radial bars, not the start of a range.
    o.defaultGroup.rangeFirst = 3;
    o.firstStart = {0, 0, 0};
    o.lastStart = {1000, 0, 0};
    o.barDir = {0, 1, 0};
    o.defaultGroup.startLegs.segments = {Leg(90, 300)};
    o.spreadDir = {-1, 0, 0}; // the leg continues the bar backwards
    drawtest::RecordingSink sink;
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    o.defaultGroup.DrawPlan(&sink, 0, lines, 0, 0, true);
    const auto bars = sink.CallsOf("DrawStrokedPolyline");
    ASSERT_EQ(bars.size(), 1u);
    // The first argument is the number of points. The leg lies in line with the bar, so the bend
    // between them is dropped and two points remain.
    EXPECT_EQ(bars[0].args[0], 2.0);
}

TEST_F(RaftBarGroup, StraightBarsShowTheirRangeOnlyWhenTheyDifferByMoreThan50) {
    struct Case {
        std::uint32_t last;
        int form;
        std::uint32_t low, high;
    };
    // A difference of 60 is sketched as a range, with 5060 in the lower half and 5000 in the
    // upper. A difference of 40 gives one length, the first bar's 5000, and an empty upper half.
    for (const Case& c : {Case{5060, 2, 5060, 5000}, Case{5040, 0, 5000, 0}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 5000, c.last);
        Shapes shapes;
        o.defaultGroup.DescribeShape(&shapes, 300, 100);
        ASSERT_EQ(shapes.vertices.size(), 2u) << c.last;
        EXPECT_EQ(Form(shapes.vertices[0]), c.form);
        EXPECT_EQ(Low(shapes.vertices[0]), c.low);
        EXPECT_EQ(High(shapes.vertices[0]), c.high);
        EXPECT_EQ(shapes.startCode, 0);
    }
}

TEST_F(RaftBarGroup, AngleMarksOfTheStandardShape) {
    struct Case {
        double start, end; // 0: no leg at that end
        int startCode, endCode;
        bool startShown, endShown;
    };
    // The codes are 0 for no leg, 2 for a square leg and 4 for another angle. Angles of 90 and 45
    // are not written out. Of two equal angles of 60 the end's alone is written, while 60 and 30
    // are both written because they differ.
    for (const Case& c : {Case{90, 90, 2, 2, false, false}, Case{45, 0, 4, 0, false, false},
                          Case{60, 60, 4, 4, false, true}, Case{60, 30, 4, 4, true, true}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 5000, 5000);
        if (c.start != 0) o.defaultGroup.startLegs.segments = {Leg(c.start, 300)};
        if (c.end != 0) o.defaultGroup.endLegs.segments = {Leg(c.end, 300)};
        Shapes shapes;
        o.defaultGroup.DescribeShape(&shapes, 300, 100);
        ASSERT_FALSE(shapes.free);
        EXPECT_EQ(shapes.startCode, c.startCode) << c.start;
        EXPECT_EQ(shapes.endCode, c.endCode) << c.end;
        const bool s = (shapes.vertices.front().flags & 0x80) != 0;
        // A segment's marks sit on the vertex where it begins, so the end leg's flag is on the
        // last vertex but one. Without an end leg that vertex belongs to another segment, hence
        // the check first.
        const bool e = c.end != 0 && (shapes.vertices[shapes.vertices.size() - 2].flags & 0x80) != 0;
        EXPECT_EQ(s, c.startShown) << c.start << "/" << c.end;
        EXPECT_EQ(e, c.endShown) << c.start << "/" << c.end;
    }
}

TEST_F(RaftBarGroup, ThreeEqualLapsGiveOnePieceThenARepeatedPieceOfTwo) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 40000, 40000);
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(1, 9000, 1200), ZrdAddRebarGroupJoint(1, 9000, 1200), ZrdAddRebarGroupJoint(1, 9000, 1200)};
    std::vector<ChildRebar::JointPieceGroup> groups;
    // Equal neighbouring pieces are joined into runs. The first piece stays alone because no joint
    // lies before it, which is why its before is -1; the next two both lie between laps and form
    // one run of 2, whose before and after are the joint indices of its first piece.
    const int covered = o.defaultGroup.JointPieces(&groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].length, 9000);
    EXPECT_EQ(groups[0].count, 1);
    EXPECT_EQ(groups[0].before, -1);
    EXPECT_EQ(groups[1].count, 2);
    EXPECT_EQ(groups[1].after, 1);
    EXPECT_EQ(groups[1].before, 0);
    // The sum ends where the last lap begins: 27000 + 3600 - 1200 = 29400. The final piece starts
    // there because it holds that lap as well.
    EXPECT_EQ(covered, 3 * 9000 + 3 * 1200 - 1200);
    Shapes shapes;
    o.defaultGroup.DescribeShape(&shapes, 300, 100);
    ASSERT_EQ(shapes.vertices.size(), 4u);
    // The sketch adds the lap to the clear length, 9000 + 1200 = 10200. The second vertex stands
    // for the run, with its count of 2 in the upper half, and the third for the rest, 40000 -
    // 29400 = 10600.
    EXPECT_EQ(Low(shapes.vertices[0]), 10200u);
    EXPECT_EQ(Form(shapes.vertices[1]), 1);
    EXPECT_EQ(High(shapes.vertices[1]), 2u);
    EXPECT_EQ(shapes.vertices[1].flags & 1, 1);
    EXPECT_EQ(Low(shapes.vertices[2]), 40000u - covered);
}

// Edges left of x = 6000 in partition 1, the others in 2; the list shows `selected`.
struct TwoPartitions final : sys::PartitionObj {
    std::int32_t selected = 2;
    std::int32_t Selected() const override { return selected; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        // With a sleeve at 6000 on a bar of 12000 the pieces have their middles at 3000 and 9000,
        // so each partition holds exactly one of them.
        return (v->point.x + next->x) / 2 < 6000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 0; }
};

TEST_F(RaftBarGroup, ASplicedGroupSketchesOnlyItsPieceInThePartitionShown) {
    struct Case {
        std::int32_t partition;
        int startKind, endKind;
        std::uint32_t length;
    };
    // The cut ends are marked differently by side: the piece before the joint ends with kind 6,
    // the piece after it starts with kind 4. Selecting 0 gives the whole group, whose own ends are
    // plain.
    for (const Case& c : {Case{2, 4, 0, 6000}, Case{1, 0, 6, 6000}, Case{0, 0, 0, 12000}}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 12000, 12000);
        o.defaultGroup.joints = {ZrdAddRebarGroupJoint(2, 6000, 0)};
        TwoPartitions partitions;
        partitions.selected = c.partition;
        Shapes shapes;
        o.defaultGroup.DescribeShapeIn(&shapes, 300, 100, &partitions);
        ASSERT_GE(shapes.vertices.size(), 2u) << c.partition;
        EXPECT_EQ((shapes.vertices.front().flags >> 3) & 0xF, c.startKind) << c.partition;
        EXPECT_EQ((shapes.vertices.back().flags >> 3) & 0xF, c.endKind) << c.partition;
        // The front vertex carries the length of its own segment. Unfiltered that is the first
        // piece, 6000, although the whole bar measures 12000.
        EXPECT_EQ(Low(shapes.vertices.front()), c.partition == 0 ? 6000u : c.length) << c.partition;
    }
}

// Partition 0 is the list of all partitions, not the ground outside them: a group whose first
// piece lies in no partition is listed whole there and so is sketched whole, as with no filter.
TEST_F(RaftBarGroup, TheListOfAllPartitionsSketchesASplicedGroupWhole) {
    struct OutsideThenOne final : sys::PartitionObj {
        std::int32_t selected = 0;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
            // The first piece gets index 0, the same number as the selection. Comparing the two as
            // ordinary indices would sketch that piece alone and lose the joint.
            return (v->point.x + next->x) / 2 < 6000 ? 0 : 1;
        }
        std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 0; }
    };
    auto sketch = [](const sys::PartitionObj* partitions) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 12000, 12000);
        o.defaultGroup.joints = {ZrdAddRebarGroupJoint(2, 6000, 0)};
        Shapes shapes;
        o.defaultGroup.DescribeShapeIn(&shapes, 300, 100, partitions);
        // The recorder is returned by value and holds its own copy of the vertices, so it outlives
        // the object it was taken from.
        return shapes;
    };
    OutsideThenOne all;
    const Shapes whole = sketch(nullptr);
    const Shapes listed = sketch(&all);
    ASSERT_EQ(listed.vertices.size(), whole.vertices.size());
    // 12000 long, sleeve at 6000: the piece 6000, then the rest 12000 - 6000 = 6000 behind a joint.
    ASSERT_EQ(listed.vertices.size(), 3u);
    EXPECT_EQ(listed.vertices[1].flags & 1, 1) << "the joint stays in the sketch";
    for (std::size_t k = 0; k < whole.vertices.size(); ++k) {
        EXPECT_EQ(Low(listed.vertices[k]), Low(whole.vertices[k])) << k;
        EXPECT_EQ(int{listed.vertices[k].flags}, int{whole.vertices[k].flags}) << k;
    }
}

TEST_F(RaftBarGroup, AFreeShapeWithMoreLegsThanTheSketchHoldsStaysWithinIt) {
    ZrdAddRebar o;
    ZrdAddRebarGroupSpread(o, 400, 5000, 5000);
    // The loop gives 60 legs at each end, 120 in all, and a joint is added below. A vertex for
    // each would pass the limit of 49 by far, so the excess has to be dropped before it is
    // written.
    for (int k = 0; k < 60; ++k) {
        o.defaultGroup.startLegs.segments.push_back(Leg(k % 2 == 0 ? 60 : -60, 100));
        o.defaultGroup.endLegs.segments.push_back(Leg(30, 100));
    }
    o.defaultGroup.joints = {ZrdAddRebarGroupJoint(1, 2000, 600)};
    Shapes shapes;
    o.defaultGroup.DescribeShape(&shapes, 300, 100);
    EXPECT_TRUE(shapes.free);
    EXPECT_LE(shapes.vertices.size(), 49u);
}

std::u16string VertexText(const sys::RebarShapeVertex& v) {
    // The field holds seven UTF-16 units. A text that fills all of them has no terminator, so the
    // loop stops at a zero or after the seventh unit.
    char16_t units[7] = {};
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, text),
                sizeof units);
    std::u16string text;
    for (const char16_t unit : units) {
        if (unit == 0) break;
        text += unit;
    }
    return text;
}

TEST_F(RaftBarGroup, AFreeShapesCouplerEndMarksTheEndVertexAndWritesItsTextOnTheLastSegment) {
    // Three start legs make the shape free; the sleeve at the end draws no leg. The vertices:
    // three leg vertices and the straight start, then the straight end, which the host marks
    // as a sleeve end; the text "套" labels the last segment, the one that starts a vertex
    // before the end.
    for (const int kind : {4, 6}) {
        ZrdAddRebar o;
        ZrdAddRebarGroupSpread(o, 400, 5000, 5000);
        o.defaultGroup.startLegs.segments = {Leg(90, 300), Leg(-90, 200), Leg(90, 150)};
        // The end is given a mechanical kind instead of leg segments: kind 4 is labelled "套" and
        // kind 6 "丝".
        o.defaultGroup.endLegs.SetMechanical(kind);
        Shapes shapes;
        o.defaultGroup.DescribeShape(&shapes, 300, 100);
        ASSERT_TRUE(shapes.free) << kind;
        ASSERT_EQ(shapes.vertices.size(), 5u) << kind;
        const sys::RebarShapeVertex& end = shapes.vertices[4];
        const sys::RebarShapeVertex& last = shapes.vertices[3];
        EXPECT_EQ((end.flags >> 3) & 0xF, kind) << kind;
        EXPECT_EQ(VertexText(end), u"") << kind;
        EXPECT_EQ((last.flags >> 3) & 0xF, 0) << kind;
        EXPECT_EQ(VertexText(last), kind == 4 ? u"套" : u"丝") << kind;
        EXPECT_EQ(Low(last), 5000u) << kind; // the straight part's length stays on it
    }
}

TEST(RaftSketchPoints, AWideShapeShrinksIntoTheBoxAndIsCentred) {
    std::vector<sys::Point2d> points = {{0, 0}, {0, 300}, {6000, 300}, {6000, 0}};
    // The points are changed in place and each axis is scaled by itself: x by 200 / 6000, y from
    // 300 to the full 70. One common scale would leave the shape just 300 / 30 = 10 high.
    SpreadSketchPoints(points, 200, 70);
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_NEAR(points[2].x, 200, 1e-9);
    EXPECT_NEAR(points[1].y, 0, 1e-9); // y downwards: the upper points on top
    EXPECT_NEAR(points[0].y, 70, 1e-9);
}

TEST(RaftRangeText, OneNumberWithinOneElseBoth) {
    // A difference of 1 still counts as one length, and the first number is the one written. This
    // tolerance is narrower than that of EndLengths, which levels differences up to 5 to the
    // larger value.
    EXPECT_EQ(RangeText(5000, 5001), L"5000");
    // A second value of 0 means that there is no other end, not a range down to 0.
    EXPECT_EQ(RangeText(5000, 0), L"5000");
    EXPECT_EQ(RangeText(5000, 5060), L"5000~5060");
}

} // namespace
} // namespace nostrel
