// The sketch drawer's bar path (hooks, corners, arcs, joints) and its texts, recorded
// through a composite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/tests/recording_composite.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"

namespace {

using namespace sketchtest;
using ui::SketchVertex;

// Draws small sketches into a recording composite and checks the recorded path pieces, texts and
// marks. Draw runs the drawer once with a null font and no decimals and returns the record; YRange
// reduces the path pieces of one tag to their vertical extent. The vertices are passed by
// non-const reference because the drawer writes the even spacing of joints back into them, which
// one test reads. Path pieces are found by plain vertex index, texts by a tag that also holds the
// kind and the caller's byte.
RecordingComposite Draw(std::vector<SketchVertex>& v, int tagByte = 0) {
    RecordingComposite c;
    sys::DrawRebarSketch(&c, 0, 2, nullptr, v.data(), static_cast<int>(v.size()), 0, tagByte);
    return c;
}

// The y range of the path pieces under the tag (arcs by their ends and middle).
void YRange(const RecordingComposite& c, int tag, float* low, float* high) {
    *low = FLT_MAX;
    *high = -FLT_MAX;
    // When no piece has the tag, low stays at FLT_MAX and high at -FLT_MAX. The tests therefore
    // pair each tolerance check with one that such a result fails, such as low < 40.
    for (const PathPiece& p : c.path) {
        if (p.tag != tag) continue;
        std::vector<float> ys;
        if (p.arc)
            for (float f : {0.0f, 0.5f, 1.0f})
                ys.push_back(p.cy + p.r * std::sin(p.start + f * p.sweep));
        else
            ys = {p.y1, p.y2};
        for (float y : ys) {
            *low = std::min(*low, y);
            *high = std::max(*high, y);
        }
    }
}

// The bar runs along +x at y = 50, so u = (1, 0): the start hook goes toward smaller y and the end
// hook toward larger y. The tolerances of 0.01 allow for the hook's root and, under tag 1, for the
// bar's own line, both at y = 50.
TEST(DrawRebarSketch, HooksOfAStraightBarLieOnOppositeSidesUntilOneIsFlipped) {
    std::vector<SketchVertex> bar = {V(0, 50, 2000, EndFlags(ui::kEndHook90)),
                                     V(200, 50, 0, EndFlags(ui::kEndHook90))};
    float low = 0, high = 0;
    {
        const RecordingComposite c = Draw(bar);
        EXPECT_EQ(c.begun, 1);
        EXPECT_EQ(c.stroked, 1);
        YRange(c, 0, &low, &high);
        EXPECT_LT(low, 40) << "start hook on (u.y, -u.x)";
        EXPECT_LE(high, 50.01f);
        YRange(c, 1, &low, &high);
        EXPECT_GT(high, 60) << "end hook on (-u.y, u.x)";
        EXPECT_GE(low, 49.99f);
    }
    // Changes vertex 1 alone, so the end hook now lies on the side where the start hook was.
    bar[1].flags |= 0x80;
    const RecordingComposite c = Draw(bar);
    YRange(c, 1, &low, &high);
    EXPECT_LT(low, 40) << "bit 7 flips the end hook";
    EXPECT_LE(high, 50.01f);
}

// The limit lies between 10 and 11 units: at 10 the 135 and 180 degree hooks lose their arc, at 11
// they have it. The 90 degree types keep it even at 8 and 10. The bar has one segment, so its end
// piece is the whole bar.
TEST(DrawRebarSketch, ShortEndPiecesGetSharpHooksExceptNinetyDegrees) {
    struct Case {
        int type;
        float length;
        bool rounded;
    } cases[] = {{ui::kEndHook135, 10, false},  {ui::kEndHook180, 10, false},
                 {ui::kEndHook90, 10, true},    {ui::kEndHook135, 11, true},
                 {ui::kEndHook180, 11, true},   {ui::kEndHook135Short, 8, false},
                 {ui::kEndHook90Short, 8, true}};
    for (const Case& k : cases) {
        std::vector<SketchVertex> bar = {V(0, 50, 100), V(k.length, 50, 0, EndFlags(k.type))};
        const RecordingComposite c = Draw(bar);
        EXPECT_EQ(c.ArcsTagged(1), k.rounded ? 1 : 0) << k.type << " " << k.length;
        int pieces = 0;
        for (const PathPiece& p : c.path)
            pieces += p.tag == 1 ? 1 : 0;
        // Holds for both shapes: a sharp hook must still draw its legs as lines and not vanish
        // along with the arc.
        EXPECT_GE(pieces, 3) << "the end piece and the hook's legs";
    }
}

TEST(DrawRebarSketch, CornersAreFilletedOnlyBetweenTenAndOneHundredSeventyDegrees) {
    struct Case {
        float turnDegrees;
        float runs;
        bool fillet;
    } cases[] = {{5, 100, false},
                 {175, 100, false},
                 {90, 100, true},
                 {45, 100, true},
                 // a tangent of 5 reaches beyond half of a 9.9-unit run
                 {90, 9.9f, false},
                 {90, 11, true}};
    for (const Case& k : cases) {
        const float a = k.turnDegrees / 57.29578f;
        // The third vertex continues from the second at the angle a, so a is exactly the turn at
        // the corner. For 90 degrees and radius 5 the tangent is 5 x tan 45 = 5, against half runs
        // of 4.95 (no fillet) and 5.5 (fillet).
        std::vector<SketchVertex> bar = {V(0, 0, 100), V(k.runs, 0, 100),
                                         V(k.runs + k.runs * std::cos(a), k.runs * std::sin(a))};
        const RecordingComposite c = Draw(bar);
        EXPECT_EQ(c.ArcsTagged(ui::kTagFillet), k.fillet ? 1 : 0) << k.turnDegrees << " " << k.runs;
        if (k.fillet) {
            // The fillet meets both runs tangentially: its ends lie on them, 5 from the axis.
            for (const PathPiece& p : c.path)
                if (p.arc) {
                    EXPECT_FLOAT_EQ(p.r, 5);
                }
        }
    }
}

TEST(DrawRebarSketch, JointVerticesAreSpacedEvenlyAlongTheirRun) {
    // The joints are stored at 13 and 170 on purpose. Two joints cut the 300-unit run into three
    // pieces of 100, so they must move to 100 and 200. The flag value 1 alone is a joint of type
    // 0, the lap.
    std::vector<SketchVertex> bar = {V(0, 0, 1000), V(13, 0, 1000, 1 | (ui::kJointCoupler << 12)),
                                     V(170, 0, 1000, 1), V(300, 0)};
    const RecordingComposite c = Draw(bar);
    EXPECT_FLOAT_EQ(bar[1].x, 100);
    EXPECT_FLOAT_EQ(bar[2].x, 200);
    EXPECT_FLOAT_EQ(bar[1].y, 0);
    // One value per piece, tagged with its vertex.
    for (int i = 0; i < 3; ++i) {
        const Text* t = c.TextTagged(ui::kTagValue | i);
        ASSERT_NE(t, nullptr) << i;
        EXPECT_EQ(t->text, L"1000");
        // The middles of the moved pieces, 50, 150 and 250. Texts placed from the stored positions
        // would fail here.
        EXPECT_FLOAT_EQ(t->x, 50 + 100 * i);
    }
    // The coupler: a black bar of width 6 across the joint; the lap: width 4 with three ticks.
    int couplers = 0, laps = 0;
    // Each symbol is recognised by line width and by reaching 5 units to both sides of its moved
    // joint, so a symbol left at the old position is not counted.
    for (const Mark& m : c.marks) {
        if (m.kind == Mark::kLine && m.width == 6 && m.x1 == 95 && m.x2 == 105) ++couplers;
        if (m.kind == Mark::kLine && m.width == 4 && m.x1 == 195 && m.x2 == 205) ++laps;
    }
    EXPECT_EQ(couplers, 1);
    EXPECT_EQ(laps, 1);
}

TEST(DrawRebarSketch, OnlyTheFirst250VerticesAreDrawn) {
    std::vector<SketchVertex> zigzag;
    for (int i = 0; i < 300; ++i)
        zigzag.push_back(V(i * 20.0f, (i % 2) * 20.0f, 100));
    // The low tag byte holds the vertex index. A segment belongs to its first vertex, so the last
    // of 250 vertices, index 249, has no value text.
    const RecordingComposite c = Draw(zigzag);
    int highest = -1;
    for (const Text& t : c.texts)
        highest = std::max(highest, t.tag & 0xFF);
    EXPECT_EQ(highest, 248) << "249 segments of 250 vertices";
    // Vertex 249 lies at x = 4980; a path that went on to later vertices would pass that.
    for (const PathPiece& p : c.path)
        EXPECT_LE(std::max(p.x1, p.x2), 249 * 20.0f + 0.01f);
}

TEST(DrawRebarSketch, AnArcWhoseEndsCoincideIsAStraightBendPoint) {
    // Vertices 1 and 2 share a position, and the bulge set below belongs to the segment of no
    // length between them. ArcFromBulge refuses such a pair, so the only arcs allowed in the path
    // are corner fillets.
    std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 0), V(100, 0, 100), V(100, 100)};
    bar[1].bulge = 0.5f;
    const RecordingComposite c = Draw(bar);
    for (const PathPiece& p : c.path)
        EXPECT_TRUE(!p.arc || p.tag == ui::kTagFillet);
    std::vector<SketchVertex> arc = {V(0, 0, 100), V(100, 0)};
    // The counterpart with distinct ends: bulge 1 is a half circle, so a chord of 100 gives radius
    // 50 and a sweep of pi. The piece carries the index of the vertex at which it ends.
    arc[0].bulge = 1;
    const RecordingComposite d = Draw(arc);
    ASSERT_EQ(d.path.size(), 1u);
    EXPECT_TRUE(d.path[0].arc);
    EXPECT_EQ(d.path[0].tag, 1);
    EXPECT_NEAR(d.path[0].r, 50, 1e-3);
    EXPECT_NEAR(std::fabs(d.path[0].sweep), 3.14159f, 1e-4);
}

// With a bulge of 0.6 the tangent stands about 62 degrees off the chord, so the 10-unit symbol
// ends near (195.3, -8.8); with -0.6 it ends near (195.3, 8.8). A symbol laid along the chord
// would have y2 = 0 and fail the last check.
TEST(DrawRebarSketch, EndMarkOfAnArcPointsIntoTheBarForBothBulgeSigns) {
    for (float bulge : {0.6f, -0.6f}) {
        std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 200),
                                         V(200, 0, 0, EndFlags(ui::kEndCoupler))};
        bar[1].bulge = bulge;
        const RecordingComposite c = Draw(bar);
        const Mark* coupler = nullptr;
        for (const Mark& m : c.marks)
            if (m.kind == Mark::kLine && m.width == 6) coupler = &m;
        ASSERT_NE(coupler, nullptr) << bulge;
        EXPECT_FLOAT_EQ(coupler->x1, 200);
        EXPECT_FLOAT_EQ(coupler->y1, 0);
        // Ten units along the tangent toward the arc's start, 100 units to the left.
        EXPECT_LT(coupler->x2, 200) << bulge;
        EXPECT_NEAR(std::hypot(coupler->x2 - 200, coupler->y2), 10, 1e-3);
        // A positive bulge bows toward -y here, so the inward tangent leans that way too.
        EXPECT_LT(coupler->y2 * bulge, 0) << "toward the side the arc bows to";
    }
}

TEST(DrawRebarSketch, TextTagsCarryTagByteKindAndVertex) {
    std::vector<SketchVertex> bar = U();
    bar[1].flags |= 0x80; // show its bend angle
    SetLabel(&bar[2], L"B");
    SetLabel(&bar[0], L"A");
    const RecordingComposite c = Draw(bar, 7);
    // The caller's byte sits in bits 16 to 23, so the value text of vertex 1 has the tag 0x70101.
    const int t = 7 << 16;
    ASSERT_NE(c.TextTagged(t | ui::kTagValue | 0), nullptr);
    EXPECT_EQ(c.TextTagged(t | ui::kTagValue | 1)->text, L"1500");
    EXPECT_EQ(c.TextTagged(t | ui::kTagValue | 2)->text, L"300");
    ASSERT_NE(c.TextTagged(t | ui::kTagAngle | 1), nullptr);
    EXPECT_EQ(c.TextTagged(t | ui::kTagAngle | 1)->text, L"90");
    EXPECT_EQ(c.TextTagged(t | ui::kTagAngle | 1)->colour, 0xFF969696u);
    // The other corner of the same sketch: a bend figure appears only where the vertex asks for
    // it.
    EXPECT_EQ(c.TextTagged(t | ui::kTagAngle | 2), nullptr) << "bit 7 clear";
    ASSERT_NE(c.TextTagged(t | ui::kTagText | 2), nullptr) << "corner label";
    EXPECT_EQ(c.TextTagged(t | ui::kTagText | 2)->text, L"B");
    ASSERT_NE(c.TextTagged(t | ui::kTagText), nullptr) << "end label";
    EXPECT_EQ(c.TextTagged(t | ui::kTagText)->text, L"A");
}

TEST(DrawRebarSketch, ValueTextsReadLeftToRightAndUprightOnesSitBeside) {
    // Align packs horizontal in bits 0-1 and vertical in bits 2-3. 9 is centred with its bottom at
    // the anchor, so above the line; 1 is centred with its top there, so below. 4 starts at the
    // anchor and 6 ends at it, both centred vertically, which puts upright texts to the right or
    // left of the segment.
    struct Case {
        SketchVertex from, to;
        int flags;
        float angle;
        int align;
        float dx; // anchor offset from the segment's middle
    } cases[] = {
        {V(0, 0, 100), V(100, 0), 0, 0, 9, 0},
        {V(0, 0, 100), V(100, 0), 0x100, 0, 1, 0},
        // 200 degrees is turned by -180
        {V(100, 36.397f, 100), V(0, 0), 0, 20, 9, 0},
        // 90 degrees, upright: horizontal, left edge 2 right of the anchor
        {V(0, 0, 100), V(0, 100), 0x200, 0, 4, 2},
        {V(0, 0, 100), V(0, 100), 0x300, 0, 6, -2},
        {V(0, 100, 100), V(0, 0), 0x200, 0, 6, -2},
        // 90 degrees without the bit: turned to -90
        {V(0, 0, 100), V(0, 100), 0, -90, 9, 0},
    };
    for (const Case& k : cases) {
        std::vector<SketchVertex> bar = {k.from, k.to};
        bar[0].flags = static_cast<std::uint16_t>(bar[0].flags | k.flags);
        const RecordingComposite c = Draw(bar);
        ASSERT_EQ(c.texts.size(), 1u);
        EXPECT_NEAR(c.texts[0].angle, k.angle, 1e-3) << k.flags;
        EXPECT_EQ(c.texts[0].align, k.align) << k.flags;
        EXPECT_NEAR(c.texts[0].x, (k.from.x + k.to.x) / 2 + k.dx, 1e-3) << k.flags;
    }
}

TEST(DrawRebarSketch, JointAndEndSymbolsThatShareADrawing) {
    // The middle vertex is a joint when bit 0 of flags1 is set; with flags1 = 0 it is a plain
    // point on the line, and the marks come from the end type alone.
    auto marksOf = [](int flags1, int endType) {
        std::vector<SketchVertex> bar = {V(0, 0, 100), V(50, 0, 100, flags1),
                                         V(100, 0, 0, EndFlags(endType))};
        RecordingComposite c = Draw(bar);
        return c.marks;
    };
    // Compares the marks in order and with exact floats, which works because both drawings use the
    // same coordinates.
    auto same = [](const std::vector<Mark>& a, const std::vector<Mark>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i].kind != b[i].kind || a[i].colour != b[i].colour || a[i].width != b[i].width ||
                a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2)
                return false;
        return true;
    };
    EXPECT_TRUE(same(marksOf(1 | ui::kJointSingleWeld << 12, 0), marksOf(1 | ui::kJointDoubleWeld << 12, 0)));
    // Guards the comparison above: if different joint types gave the same marks, the equal pairs
    // would prove nothing.
    EXPECT_FALSE(same(marksOf(1 | ui::kJointSingleWeld << 12, 0), marksOf(1 | ui::kJointLap << 12, 0)));
    EXPECT_TRUE(same(marksOf(0, ui::kEndStraightThread), marksOf(0, ui::kEndLongThread)));
    EXPECT_EQ(marksOf(0, ui::kEndStraightThread).size(), 3u);
    // An unknown joint type draws the lap.
    EXPECT_TRUE(same(marksOf(1 | 9 << 12, 0), marksOf(1 | ui::kJointLap << 12, 0)));
}

TEST(DrawRebarSketch, LabelsOfFiveCharacters) {
    std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 0, EndFlags(ui::kEndButtWeld))};
    // Five characters fill the label array and leave no room for a terminating zero, so the text
    // must end by count and not by a zero.
    SetLabel(&bar[1], L"ABCDE");
    const RecordingComposite c = Draw(bar);
    ASSERT_NE(c.TextTagged(ui::kTagText | 1), nullptr);
    EXPECT_EQ(c.TextTagged(ui::kTagText | 1)->text, L"ABCDE");
}

TEST(DrawRebarSketch, RingsAndSpirals) {
    {
        std::vector<SketchVertex> ring = {Ring(200, 100, 200, 300, 0, 0)};
        const RecordingComposite c = Draw(ring);
        // r = 0.8 x 50 = 40 around (100, 50): the arc's point is the centre + (r, r).
        ASSERT_FALSE(c.marks.empty());
        // DrawArc takes centre + (r, r) as its point, so (140, 90) with r = 40 means a circle
        // around (100, 50). The mark keeps the radius in x2.
        EXPECT_EQ(c.marks[0].kind, Mark::kArc);
        EXPECT_FLOAT_EQ(c.marks[0].x1, 140);
        EXPECT_FLOAT_EQ(c.marks[0].y1, 90);
        EXPECT_FLOAT_EQ(c.marks[0].x2, 40);
        std::vector<std::wstring> texts;
        for (const Text& t : c.texts)
            texts.push_back(t.text);
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"200", L"焊接", L"300"}));
    }
    {
        // r = 0.8 x 12.5 = 10: trunc(40) / 8 = 5 strokes between the two verticals.
        std::vector<SketchVertex> spiral = {Ring(200, 25, 100, 4, 50, 1)};
        const RecordingComposite c = Draw(spiral);
        // Five strokes and two verticals. The texts below come in drawing order: diameter, turns,
        // pitch.
        EXPECT_EQ(c.path.size(), 7u);
        std::vector<std::wstring> texts;
        for (const Text& t : c.texts)
            texts.push_back(t.text);
        EXPECT_EQ(texts, (std::vector<std::wstring>{L"100", L"4圈", L"50"}));
        EXPECT_EQ(c.texts[2].colour, 0x80000000u) << "the pitch on a white box";
    }
    // A box 9 units wide is too small, so neither symbol nor text nor path may appear, although
    // the ring's values are valid.
    std::vector<SketchVertex> tiny = {Ring(9, 100, 200, 300, 0, 0)};
    const RecordingComposite c = Draw(tiny);
    EXPECT_TRUE(c.marks.empty() && c.texts.empty() && c.path.empty());
}

// The corner of U() lies at (20, 80). Going 12 back along the outgoing leg gives (8, 80) with the
// text ending there; going 12 on along the incoming leg gives (20, 92) with the text hanging
// below. The figure stays horizontal in both cases.
TEST(DrawRebarSketch, AngleFiguresLieAwayFromTheirCorner) {
    struct Case {
        int flags;
        float qx, qy;
        int align;
    } cases[] = {
        // Off the outgoing leg (to the right): 12 units back along it, right-aligned.
        {0x80, 8, 80, 6},
        // Off the incoming leg (coming down): 12 units on along it, below the corner.
        {0x80 | 0x400, 20, 92, 1},
    };
    for (const Case& k : cases) {
        std::vector<SketchVertex> bar = U();
        bar[1].flags = static_cast<std::uint16_t>(bar[1].flags | k.flags);
        const RecordingComposite c = Draw(bar);
        const Text* t = c.TextTagged(ui::kTagAngle | 1);
        ASSERT_NE(t, nullptr) << k.flags;
        EXPECT_FLOAT_EQ(t->x, k.qx) << k.flags;
        EXPECT_FLOAT_EQ(t->y, k.qy) << k.flags;
        EXPECT_EQ(t->align, k.align) << k.flags;
        EXPECT_EQ(t->angle, 0);
    }
}

TEST(DrawRebarSketch, AnArcBarWithHooksAtBothEnds) {
    // A half circle from (0, 50) to (100, 50) bowing toward -y, hooked at both ends.
    std::vector<SketchVertex> bar = {V(0, 50, 1570, EndFlags(ui::kEndHook90)),
                                     V(100, 50, 0, EndFlags(ui::kEndHook90))};
    bar[0].bulge = 1;
    const RecordingComposite c = Draw(bar);
    // Two hooks of a line and an arc each around the bar's arc. The start hook carries 0 (as
    // the hook of a straight first run does: nothing to pick), the arc and the end hook the
    // index of vertex 1, at which they end.
    ASSERT_EQ(c.path.size(), 5u);
    const struct {
        bool arc;
        int tag;
    } pieces[] = {{false, 0}, {true, 0}, {true, 1}, {true, 1}, {false, 1}};
    // The order matters as well as the tags: the start hook is drawn from its tip inward, line
    // then arc, and the end hook outward, arc then line, so the path stays continuous.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.path[i].arc, pieces[i].arc) << "piece " << i;
        EXPECT_EQ(c.path[i].tag, pieces[i].tag) << "piece " << i;
    }
    // The value text sits on the arc's middle, at its top, written along it.
    ASSERT_EQ(c.texts.size(), 1u);
    EXPECT_EQ(c.texts[0].text, L"1570");
    EXPECT_NEAR(c.texts[0].x, 50, 1e-3);
    EXPECT_NEAR(c.texts[0].y, 0, 1e-3);
    EXPECT_NEAR(c.texts[0].angle, 0, 1e-3);
    EXPECT_EQ(c.texts[0].tag, ui::kTagValue | 0);
}

// One recorder takes both calls, a null array with a count of 3 and a real array with a count of
// 0. Neither may even begin a path.
TEST(DrawRebarSketch, NothingWithoutVertices) {
    RecordingComposite c;
    sys::DrawRebarSketch(&c, 0, 2, nullptr, nullptr, 3, 0, 0);
    std::vector<SketchVertex> bar = Straight();
    sys::DrawRebarSketch(&c, 0, 2, nullptr, bar.data(), 0, 0, 0);
    EXPECT_EQ(c.begun, 0);
    EXPECT_TRUE(c.path.empty());
}

} // namespace
