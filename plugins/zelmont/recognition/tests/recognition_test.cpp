// Recognition of beams from an imported drawing: names and span counts of texts, direction
// groups, edge pairing into strips, members from collective annotations and the path
// through a column.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/recognition/beam_recognizer.h"
#include "plugins/zelmont/recognition/beam_strip.h"
#include "plugins/zelmont/recognition/drawing_text.h"
#include "plugins/zelmont/recognition/known_beam_sections.h"
#include "plugins/zelmont/recognition/path_recognition.h"
#include "plugins/zelmont/recognition/tests/recognition_fixture.h"
#include "plugins/zelmont/recognition/window_recognition.h"

namespace zelmont {
namespace {

using testing::Drawing;

// The span count comes from the bracket after the name, with A adding one span and B adding two:
// (3A) gives 3 + 1 = 4 and (2B) gives 2 + 2 = 4. Without a bracket the count is 0, not 1.
TEST(DrawingTexts, SpanCountsAndNameMarks) {
    struct Case {
        const wchar_t* text;
        int spans;
        bool named;
    };
    // A name mark needs a digit after its letters, so "KL" and "(L)" are refused and "L2" passes.
    // The last two rows hold full-width brackets, letters and digits to the same rules as the
    // plain ones.
    const Case cases[] = {
        {L"KL2(3A)", 4, true}, {L"L5(2B)", 4, true},    {L"KL1 300x600", 0, true},
        {L"L2", 0, true},      {L"300x600", 0, false},  {L"(L)", 0, false},
        {L"KL", 0, false},     {L"WKL3（2）", 2, true}, {L"ＫＬ２(1)", 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpanCountOf(c.text), c.spans) << c.text;
        EXPECT_EQ(HasBeamNameMark(c.text), c.named) << c.text;
    }
}

TEST(DrawingTexts, AlignmentMovesTheCorner) {
    struct Case {
        int code;
        double along, up;
    };
    // Each row gives the share of width and height by which the insertion point is moved back to
    // reach the corner. With height 300, code 4 puts the corner at y = 2000 - 0.48 × 300 = 1856,
    // while 5 and 6 use 0.5 and put it at 1850. Code 3 leaves the point where it is.
    const Case cases[] = {{0, 0, 0},      {1, 0.48, 0}, {2, 0.96, 0}, {4, 0, 0.48},  {5, 0.48, 0.5},
                          {6, 0.96, 0.5}, {8, 0, 1},    {9, 0.48, 1}, {10, 0.96, 1}, {3, 0, 0}};
    Drawing drawing;
    drawing.floor.host.editor.measured = 0;
    for (const Case& c : cases) {
        const sys::CadText text(L"KL1", -1, {1000, 2000}, 300, 0.0, 1.0, c.code);
        // The fake editor measures every text as 0 wide: only the height moves it here.
        const DrawingText d(text, &drawing.floor.host.editor, nullptr);
        EXPECT_NEAR(d.corner.x, 1000 - c.along * d.width, 1e-9) << c.code;
        EXPECT_NEAR(d.corner.y, 2000 - c.up * 300, 1e-9) << c.code;
    }
}

TEST(Recognizer, DirectionGroupsAndCircles) {
    Drawing drawing;
    const double a = 0.02 * 3.14159265358979 / 180;
    const double b = 2 * 3.14159265358979 / 180;
    drawing.Line({0, 0}, {6000, 0});
    drawing.Line({0, 300}, {6000 * std::cos(a), 300 + 6000 * std::sin(a)});
    // Two vertices of bulge 1 in a closed polyline are two half circles. Although it lies on the
    // beam-line layer, this shape must add neither a group nor a segment.
    const sys::PolyVertex circle[2] = {sys::PolyVertex({0, 0}, 1.0f), sys::PolyVertex({400, 0}, 1.0f)};
    auto round = std::make_unique<sys::CadPolyline>(circle, 2, true, 0.0f);
    round->SetLayerName(L"梁");
    drawing.Add(std::move(round));
    drawing.Line({0, 900}, {6000 * std::cos(b), 900 + 6000 * std::sin(b)});
    drawing.Line({0, 0}, {0, 5000}, L"其它"); // on no picked layer
    const BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), nullptr);
    // The line on the other layer is vertical, so it would show up here as a third group if the
    // layer filter let it in.
    ASSERT_EQ(r.groups.size(), 2u);
    EXPECT_EQ(r.segments[0].size(), 2u);
    EXPECT_EQ(r.segments[1].size(), 1u);
}

// Two edge lines apart by the given distance, the only section text 300x600.
std::size_t StripsAtDistance(double distance, int* width = nullptr) {
    Drawing drawing;
    drawing.Line({0, 0}, {6000, 0});
    drawing.Line({0, distance}, {6000, distance});
    // The text lies well off both edges and has no leader; it is there to supply 300 as a known
    // width, against which PairEdges compares the distance between edges.
    drawing.Text(L"300x600", {3000, 2000});
    BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), &drawing.floor.host.editor);
    std::vector<BeamStrip> strips;
    r.PairEdges(&strips);
    // The output is written only when a strip was found; otherwise the caller's variable keeps its
    // earlier value.
    if (width != nullptr && !strips.empty()) *width = strips.front().Width();
    if (!strips.empty()) {
        EXPECT_NEAR(strips.front().centre->start.y, distance / 2, 1e-9);
        EXPECT_NEAR(strips.front().centre->length, 6000, 1e-9);
    }
    return strips.size();
}

// 340 is 40 away from the known 300 and pairs, 360 is 60 away and does not. The strip reports the
// distance as drawn, 340, and not the known width it was matched to.
TEST(EdgePairing, EdgesPairWithinFiftyOfAKnownWidth) {
    int width = 0;
    EXPECT_EQ(StripsAtDistance(300, &width), 1u);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(StripsAtDistance(340, &width), 1u);
    EXPECT_EQ(width, 340);
    EXPECT_EQ(StripsAtDistance(360), 0u);
}

// One edge is drawn in two pieces with a gap between them, the opposite edge in one. A gap of 330
// is still bridged, 331 no longer is.
TEST(EdgePairing, GapsOfCrossingBeamsAreBridged) {
    for (const double gap : {330.0, 331.0}) {
        Drawing drawing;
        drawing.Line({0, 0}, {3000, 0});
        drawing.Line({3000 + gap, 0}, {6000, 0});
        drawing.Line({0, 300}, {6000, 300});
        drawing.Text(L"300x600", {3000, 2000});
        BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), &drawing.floor.host.editor);
        std::vector<BeamStrip> strips;
        r.PairEdges(&strips);
        ASSERT_EQ(strips.size(), 1u) << gap;
        // Both sides are added up, so the check does not depend on which edge becomes the first.
        // Bridged, the strip holds two pieces plus the whole edge, 3 in all; unbridged, one piece
        // and the whole edge, 2.
        EXPECT_EQ(strips[0].first.size() + strips[0].second.size(), gap <= 330 ? 3u : 2u) << gap;
    }
}

TEST(EdgePairing, TheLongerOfTwoFullyCrossingStripsIsSplitAtTheOthersEdges) {
    Drawing drawing;
    drawing.BeamLines(0, 6000, 0, 300);
    // These two edges make a strip 300 wide and 4000 long, centred on x = 3000. It reaches past
    // both edges of the 6000 strip, so the crossing is a full one.
    drawing.Line({2850, -2000}, {2850, 2000});
    drawing.Line({3150, -2000}, {3150, 2000});
    drawing.Text(L"300x600", {3000, 5000});
    BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), &drawing.floor.host.editor);
    std::vector<BeamStrip> strips;
    r.PairEdges(&strips);
    ASSERT_EQ(strips.size(), 2u);
    SplitCrossingStrips(&strips);
    // The order matters to the checks below: the first piece takes the place of the split strip,
    // the crossing strip keeps index 1 and the second piece comes last.
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_NEAR(strips[0].centre->start.x, 0, 1e-9);
    EXPECT_NEAR(strips[0].centre->end.x, 2850, 1e-9);
    EXPECT_NEAR(strips[1].centre->length, 4000, 1e-9); // the shorter one stays whole
    EXPECT_NEAR(strips[2].centre->start.x, 3150, 1e-9);
    EXPECT_NEAR(strips[2].centre->end.x, 6000, 1e-9);
    // Both pieces must still have edge lines on either side after the split, not just a shortened
    // centre line.
    for (const BeamStrip& s : strips) {
        EXPECT_FALSE(s.first.empty());
        EXPECT_FALSE(s.second.empty());
    }
}

TEST(EdgePairing, AStripSplitByAnObliqueCrossingEndsAtTheCrossingStripsEdges) {
    // A 6000 strip along y = 0 crossed at 60 degrees by a 300 wide strip through (3000, 0).
    // The crossing strip's edges lie 150 either side of its centre line, measured across it;
    // along the split strip's centre line they lie 150 / sin 60° = 173.2 either side of the
    // crossing point, so the pieces end at 2826.8 and start at 3173.2, clear of the crossing
    // strip (150 along the split strip would leave 23.2 of it inside the other on each side).
    Drawing drawing;
    drawing.BeamLines(0, 6000, 0, 300);
    const double c = std::cos(3.14159265358979 / 3), s = std::sin(3.14159265358979 / 3);
    // A unit vector along the crossing strip and the same vector turned by 90 degrees. Edges set
    // 150 to each side along the second one keep the strip 300 wide whatever its angle.
    const sys::Point2d along(c, s), across(-s, c);
    const sys::Point2d middle(3000, 0);
    // Each edge runs 2300 both ways from the middle, 4600 in all. That is shorter than 6000, so
    // the strip along x is the one to be split.
    for (const double side : {-150.0, 150.0})
        drawing.Line(middle + across * side - along * 2300, middle + across * side + along * 2300);
    drawing.Text(L"300x600", {3000, 5000});
    BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), &drawing.floor.host.editor);
    std::vector<BeamStrip> strips;
    r.PairEdges(&strips);
    ASSERT_EQ(strips.size(), 2u);
    SplitCrossingStrips(&strips);
    ASSERT_EQ(strips.size(), 3u);
    const double reach = 150 / s;
    EXPECT_NEAR(strips[0].centre->start.x, 0, 1e-6);
    EXPECT_NEAR(strips[0].centre->end.x, 3000 - reach, 1e-6);
    EXPECT_NEAR(strips[1].centre->length, 4600, 1e-6); // the crossing strip stays whole
    EXPECT_NEAR(strips[2].centre->start.x, 3000 + reach, 1e-6);
    EXPECT_NEAR(strips[2].centre->end.x, 6000, 1e-6);
}

// Three collinear strips between two columns, y = 0, width 300, and an annotation above.
void ThreeStrips(Drawing& drawing) {
    // The columns are 400 wide and reach 200 to each side of their centres, while the edge lines
    // are drawn straight through them. The strips therefore run from 0 to 2800, 3200 to 5800 and
    // 6200 to 9000.
    drawing.floor.Column({3000, 0}, 30, 400);
    drawing.floor.Column({6000, 0}, 30, 400);
    drawing.BeamLines(0, 9000, 0, 300);
}

TEST(WindowRecognition, LeaderToTheFirstOfThreeStripsMakesAMemberOfThreeSpans) {
    Drawing drawing;
    ThreeStrips(drawing);
    // (2A) counts as 3 spans, so the member goes on from the strip the leader touches over the two
    // collinear ones behind it. The same text supplies the known width needed to pair the edges.
    drawing.Text(L"KL1(2A) 300x600", {1000, 1000});
    drawing.Line({1000, 1000}, {1000, 0}, L"引线");
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    ASSERT_EQ(members.size(), 1u);
    const ZrdMBFouces& m = members[0];
    EXPECT_EQ(m.name, L"KL1");
    EXPECT_EQ(m.section.width, 300);
    EXPECT_EQ(m.section.height, 600);
    ASSERT_EQ(m.SpanCount(), 3);
    EXPECT_NEAR(m.spans[0].start.x, 0, 1e-6);
    EXPECT_NEAR(m.spans[0].end.x, 2800, 1e-6);
    EXPECT_NEAR(m.spans[1].start.x, 3200, 1e-6);
    EXPECT_NEAR(m.spans[2].end.x, 9000, 1e-6);
    EXPECT_EQ(m.labelSpan, 0);
    EXPECT_EQ(m.labelPlace, 72); // ceil(1000 / 2800 × 100) % × 2
    // Name and section were both read from the annotation, so the member is not marked for
    // checking.
    EXPECT_NE(m.GetColor().Value(), kCheckColour);
    EXPECT_TRUE(BeamFormNeighbours().empty()); // caches emptied at the end
}

TEST(WindowRecognition, ALeaderBentBackFromBeyondTheStripPutsTheLabelAtItsEnd) {
    // The leader rises from the text at (3700, -3000) to (3700, -2000) and bends back to end
    // on the first strip (0 to 2800) at (2700, 0). Its last segment starts 3700 along the
    // strip, 3700 / 2800 = 132 % of its length: the label is held at the strip's end, 100 %
    // (kept as 200), where 133 × 2 = 266 would not fit the byte it is kept in and come back
    // as 10, 5 %.
    Drawing drawing;
    ThreeStrips(drawing);
    drawing.Text(L"KL1(2A) 300x600", {3700, -3000});
    // The leader is two separate lines joined only by their common point (3700, -2000); both must
    // be followed to get from the text to the strip.
    drawing.Line({3700, -3000}, {3700, -2000}, L"引线");
    drawing.Line({3700, -2000}, {2700, 0}, L"引线");
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].SpanCount(), 3);
    // The tip at x = 2700 decides the span. The start of the last segment, x = 3700, falls in the
    // range of the second strip and must not count.
    EXPECT_EQ(members[0].labelSpan, 0);
    EXPECT_EQ(members[0].labelPlace, 200);
}

// KL1(2) takes the first two strips and KL2(1) the third, which starts at the column face, 6000 +
// 200 = 6200.
TEST(WindowRecognition, ASecondAnnotationOnTheLineSplitsTheChain) {
    Drawing drawing;
    ThreeStrips(drawing);
    drawing.Text(L"KL1(2) 300x600", {1000, 1000});
    drawing.Line({1000, 1000}, {1000, 0}, L"引线");
    drawing.Text(L"KL2(1) 250x500", {7000, 1000});
    drawing.Line({7000, 1000}, {7000, 0}, L"引线");
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, L"KL1");
    EXPECT_EQ(members[0].SpanCount(), 2);
    EXPECT_EQ(members[1].name, L"KL2");
    EXPECT_EQ(members[1].SpanCount(), 1);
    // The section written in the annotation wins over the drawn width: the edges are 300 apart,
    // yet the member is 250 wide.
    EXPECT_EQ(members[1].section.width, 250);
    EXPECT_NEAR(members[1].spans[0].start.x, 6200, 1e-6);
}

// The edge at y = 0 could pair with 300 or with 600, since both widths are known. The wider pair
// is taken, and the middle edge makes no strip of its own.
TEST(EdgePairing, TheFarthestMatchingPartnerIsTaken) {
    Drawing drawing;
    drawing.Line({0, 0}, {6000, 0});
    drawing.Line({0, 300}, {6000, 300});
    drawing.Line({0, 600}, {6000, 600});
    drawing.Text(L"300x600", {3000, 3000});
    drawing.Text(L"600x900", {3000, 4000});
    BeamRecognizer r = BeamRecognizer::FromWindow(drawing.Selection(), &drawing.floor.host.editor);
    std::vector<BeamStrip> strips;
    r.PairEdges(&strips);
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].Width(), 600);
}

// Strips that no annotation claims are not chained: each becomes a member of one span. The width
// is the measured 300, while the height is a fixed 100 and not the 600 of the distant text.
TEST(WindowRecognition, StripsWithoutAnnotationAreMarkedForChecking) {
    Drawing drawing;
    ThreeStrips(drawing);
    drawing.Text(L"300x600", {30000, 30000}); // a section far from every strip
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    ASSERT_EQ(members.size(), 3u);
    for (const ZrdMBFouces& m : members) {
        EXPECT_EQ(m.GetColor().Value(), kCheckColour);
        EXPECT_EQ(m.SpanCount(), 1);
        EXPECT_EQ(m.section.width, 300);
        EXPECT_EQ(m.section.height, 100);
    }
}

// A name and a leader are not enough. Without any width x height text there is no known width, so
// no edges pair and there is no strip to annotate.
TEST(WindowRecognition, NoSectionTextNoMembers) {
    Drawing drawing;
    ThreeStrips(drawing);
    drawing.Text(L"KL1(3)", {1000, 1000});
    drawing.Line({1000, 1000}, {1000, 0}, L"引线");
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    EXPECT_TRUE(members.empty());
}

TEST(WindowRecognition, AnnotationWithoutSectionTakesTheStripWidthAndIsMarked) {
    Drawing drawing;
    ThreeStrips(drawing);
    drawing.Text(L"KL7(3)", {1000, 1000});
    drawing.Line({1000, 1000}, {1000, 0}, L"引线");
    // This distant text only makes 300 a known width, so that the strips exist at all; its height
    // of 600 is not passed on to KL7, which gets 50.
    drawing.Text(L"300x600", {30000, 30000});
    std::vector<ZrdMBFouces> members;
    RecognizeBeamsInWindow(drawing.Selection(), &members, &drawing.floor.host.editor);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].section.width, 300);
    EXPECT_EQ(members[0].section.height, 50);
    EXPECT_EQ(members[0].GetColor().Value(), kCheckColour);
}

// With no size given, the column cuts the path at 2700 and 3300, 300 to each side of its centre.
TEST(PathRecognition, PathThroughAColumnMakesTwoSpans) {
    testing::FloorFixture floor;
    floor.Column({3000, 0}, 30);
    ZrdMBFouces member;
    member.ParseNotation(L"KL1 300x600");
    EXPECT_TRUE(BuildSpansAlongPath(&member, {{{0, 0}, {6000, 0}}}, &floor.host.editor));
    ASSERT_EQ(member.SpanCount(), 2);
    EXPECT_NEAR(member.spans[0].start.x, 0, 1e-6);
    EXPECT_NEAR(member.spans[0].end.x, 2700, 1e-6);
    EXPECT_NEAR(member.spans[1].start.x, 3300, 1e-6);
    EXPECT_NEAR(member.spans[1].end.x, 6000, 1e-6);
    // The caches are not tied to a floor, so they are emptied before the same path is tried on a
    // second one.
    ClearRecognitionCaches();

    // A column wholly below the beam does not cut the path.
    testing::FloorFixture low;
    ZrdMBFouces other;
    other.ParseNotation(L"KL1 300x600(-5)"); // top 5 m below the floor top: under the column's range
    low.Column({3000, 0}, 30);
    EXPECT_TRUE(BuildSpansAlongPath(&other, {{{0, 0}, {6000, 0}}}, &low.host.editor));
    EXPECT_EQ(other.SpanCount(), 1);
    ClearRecognitionCaches();
}

TEST(KnownSections, LookupByLabel) {
    // Remembered sections are shared by the whole process, so the test starts by dropping what
    // earlier ones may have left.
    ClearRecognitionCaches();
    ZrdMBFouces stored;
    stored.name = L"KL3";
    stored.section = {250, 500, 0, kTopUnset};
    RememberBeamSection(stored);
    ZrdMBFouces unnamed;
    // A member without a name has no label to look up, so nothing is found even though a section
    // is stored.
    EXPECT_FALSE(LookupKnownSection(&unnamed));
    ZrdMBFouces same;
    same.name = L"KL3";
    EXPECT_TRUE(LookupKnownSection(&same));
    EXPECT_EQ(same.section.width, 250);
    ZrdMBFouces empty;
    empty.name = L"KL4";
    RememberBeamSection(empty);
    // The 99 shows that the lookup overwrites the section even when it returns false. A caller
    // must not take false to mean that its member was left untouched.
    empty.section.width = 99;
    EXPECT_FALSE(LookupKnownSection(&empty)); // copied, but empty
    EXPECT_EQ(empty.section.width, 0);
    ClearRecognitionCaches();
    EXPECT_TRUE(KnownBeamSections().empty());
    EXPECT_TRUE(AddBeamLineLayer(L"A"));
    // Adding a layer reports whether it was new: the same name a second time is refused.
    EXPECT_FALSE(AddBeamLineLayer(L"A"));
    EXPECT_EQ(ClassifyLayer(L"A"), 1);
    // No Drawing is used here whose destructor would clear the layers, so the shared list is
    // emptied by hand.
    Module().beamLineLayers.clear();
}

} // namespace
} // namespace zelmont
