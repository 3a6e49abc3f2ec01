// What moving a grip does to the vertices, applied straight to the sketch element: merges of
// bend points into their neighbours, bar ends that would fall onto their neighbour, snapping
// ties, and the grips of arcs with joints and of degenerate bars.
#include <gtest/gtest.h>

#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

// These tests act on the element without any pointer. They open it at scale 1, so the 10-pixel
// limits for snapping and straightening are 10 sketch units here.
class SketchMoveTest : public EditorTest {
protected:
    // Moves the vertex grip by (dx, dy) sketch units as a second click would.
    void MoveGrip(int code, float dx, float dy) {
        // Takes vertex indices only: at() throws for the codes of extension and middle grips. The
        // reference is not used after ApplyDrag, which may remove vertices and leave it dangling.
        const ui::SketchVertex& v = Vertices().at(static_cast<std::size_t>(code));
        const Hit grip = Sketch::MakeGrip(&Element(), code, v.x, v.y, false);
        const float delta[2] = {dx, dy};
        Element().ApplyDrag(&grip, delta);
    }
    std::vector<Hit> Grips() {
        std::vector<Hit> grips;
        Element().CollectGrips(&grips);
        return grips;
    }
};

TEST_F(SketchMoveTest, ABendDroppedOntoItsPreviousRealNeighbourGoesWithItsJoints) {
    Open(Straight(), 1);
    Vertices() = {V(20, 20), V(20, 50, 0, 1), V(20, 80), V(120, 80), V(120, 20)};
    // The bend goes from (20, 80) to (22, 25). That is 2 and 5 units from (20, 20), so both axes
    // snap and the points coincide. The bend and the joint before it are removed, leaving (20,
    // 20), (120, 80) and (120, 20).
    MoveGrip(2, 2, -55);
    ASSERT_EQ(Vertices().size(), 3u);
    EXPECT_FLOAT_EQ(+Vertices()[1].x, 120);
    EXPECT_FLOAT_EQ(+Vertices()[1].y, 80);
}

TEST_F(SketchMoveTest, TheFirstVertexMergesIntoTheNextRealVertexUnlessThatIsTheLast) {
    Open(Straight(), 1);
    Vertices() = LWithHook();
    Vertices()[0].flags = static_cast<std::uint16_t>(EndFlags(ui::kEndHook135));
    // The first vertex goes from y = 20 to 75 and snaps onto the bend at (20, 80). It is the
    // dragged vertex that is removed, so the hook set on it is lost.
    MoveGrip(0, 0, 55);
    ASSERT_EQ(Vertices().size(), 2u);
    EXPECT_FLOAT_EQ(+Vertices()[0].y, 80);
    EXPECT_EQ(Vertices()[0].EndType(), 0) << "the end type goes with the merged vertex";
}

TEST_F(SketchMoveTest, ABarEndDroppedOntoItsNeighbourIsSetOffOrUndone) {
    struct Case {
        const char* name;
        std::vector<ui::SketchVertex> sketch;
        int grip;
        float dx;
        float wantX;
        std::size_t count;
    };
    // A bar end is never merged, so the count stays the same. After 80 units the end is set 100
    // beyond its neighbour, as in 100 + 100 = 200 or 180 - 100 = 80; after 150 units it returns to
    // its start. In the last case vertex 1 is a joint and is skipped: 100 - 78 = 22 snaps to the
    // real neighbour's 20, which gives 120.
    const Case cases[] = {
        {"the last vertex after 80 units: 100 right of its neighbour",
         {V(20, 50), V(100, 50), V(180, 50)},
         2,
         -80,
         200,
         3},
        {"the last vertex after 150 units: back where it was",
         {V(20, 50), V(100, 50), V(250, 50)},
         2,
         -150,
         250,
         3},
        {"the first vertex onto the last: 100 left of it", {V(100, 50), V(180, 50)}, 0, 80, 80, 2},
        {"the first vertex onto the last after 150 units: back", {V(30, 50), V(180, 50)}, 0, 150, 30, 2},
        {"a last vertex beside a joint run: its real neighbour counts",
         {V(20, 50), V(60, 50, 0, 1), V(100, 50)},
         2,
         -78,
         120,
         3},
    };
    Open(Straight(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vertices() = c.sketch;
        MoveGrip(c.grip, c.dx, 0);
        ASSERT_EQ(Vertices().size(), c.count);
        EXPECT_FLOAT_EQ(+Vertices()[static_cast<std::size_t>(c.grip)].x, c.wantX);
    }
}

TEST_F(SketchMoveTest, SnappingTakesTheNearerNeighbourAndTheNextOneOnATie) {
    Open(Straight(), 1);
    const std::vector<ui::SketchVertex> sketch = {V(0, 0), V(10, 50), V(20, 100)};
    ui::SketchVertex v[3] = {sketch[0], sketch[1], sketch[2]};
    // The point is an absolute target and not a distance. Its y of 46 is far from both neighbours'
    // 0 and 100, so it is kept.
    Element().MoveVertex(v, 3, 1, {18, 46});
    EXPECT_FLOAT_EQ(+v[1].x, 20); // a tie in x: the next vertex's
    EXPECT_FLOAT_EQ(+v[1].y, 46);
    // Now nearer the next vertex in x and the previous one in y.
    Element().MoveVertex(v, 3, 1, {3, 4});
    EXPECT_FLOAT_EQ(+v[1].x, 3);
    EXPECT_FLOAT_EQ(+v[1].y, 0);
    // Out of range or too short: nothing.
    Element().MoveVertex(v, 3, 3, {0, 0});
    Element().MoveVertex(v, 1, 0, {50, 50});
    // The second call aimed vertex 0 at (50, 50), so an x still at 0 shows that a list of one
    // vertex is left unwritten.
    EXPECT_FLOAT_EQ(+v[0].x, 0);
}

TEST_F(SketchMoveTest, AJointedArcShowsFixedJointGripsOnTheArcAndOneMiddleGrip) {
    Open(Straight(), 1);
    // The joint is stored at (0, 0), off the arc on purpose: its grip has to be worked out from
    // the arc and not taken from the stored point.
    Vertices() = {V(20, 50, 1500), V(0, 0, 1500, 1), V(180, 50)};
    Vertices()[0].bulge = 0.5f;
    ui::SketchArc arc;
    // The arc runs between the real vertices 0 and 2, and the joint between them is not one of its
    // ends.
    ASSERT_TRUE(ui::ArcFromVertices(Vertices()[0], Vertices()[2], &arc));
    // The list is kept in a local because the two pointers found below point into it.
    const std::vector<Hit> grips = Grips();
    const Hit* joint = nullptr;
    const Hit* middle = nullptr;
    for (const Hit& g : grips) {
        if (g.code == 1) joint = &g;
        if (g.code == Sketch::kArcGrip) middle = &g;
    }
    ASSERT_NE(joint, nullptr);
    ASSERT_NE(middle, nullptr);
    EXPECT_TRUE(joint->fixed);
    EXPECT_FALSE(middle->fixed);
    // A single joint divides the sweep into two halves, so its grip falls on the same spot as the
    // middle grip. The fixed flag tells them apart: only the middle grip can be moved.
    const float mid = arc.start + arc.sweep / 2;
    EXPECT_NEAR(joint->geometry[0], arc.cx + arc.radius * std::cos(mid), 1e-3);
    EXPECT_NEAR(joint->geometry[1], arc.cy + arc.radius * std::sin(mid), 1e-3);
    EXPECT_NEAR(middle->geometry[0], joint->geometry[0], 1e-3);
    // Straight, the joint grip divides the run evenly.
    Vertices()[0].bulge = 0;
    for (const Hit& g : Grips()) {
        if (g.code == 1) {
            // Halfway between 20 and 180 is 100. The joint's stored x of 0 is still ignored.
            EXPECT_FLOAT_EQ(g.geometry[0], 100);
        }
    }
}

TEST_F(SketchMoveTest, ATwoVertexBarWithIdenticalPointsOffersNoExtensionGrips) {
    Open(Straight(), 1);
    Vertices() = {V(50, 50), V(50, 50)};
    for (const Hit& g : Grips())
        EXPECT_LT(g.code, 0x200);
    // The two grips left are those of the vertices. An extension continues the direction of its
    // end segment, and two identical points have none.
    EXPECT_EQ(Grips().size(), 2u);
}

TEST_F(SketchMoveTest, ValueTextsOnShortSegmentsStayInTheMiddle) {
    // The pointer asks for 26 units to the right, but a segment only 8 long keeps its text
    // centred, and nothing is marked as placed.
    const Sketch::TextPlace shortOne = Sketch::PlaceValueText(V(0, 0), V(8, 0), {4, -5}, {30, -5});
    EXPECT_EQ(shortOne.position, 0.0f);
    EXPECT_FALSE(shortOne.flipped);
    EXPECT_FALSE(shortOne.placed);
    // The pointer's x of 70 is 20 past the middle, and 20 / 50 = 0.4. Its y of 3 only decides the
    // side: the text started 8 units from the bar and is put 8 units away on the other side.
    const Sketch::TextPlace across = Sketch::PlaceValueText(V(0, 0), V(100, 0), {50, -8}, {70, 3});
    EXPECT_TRUE(across.flipped);
    EXPECT_NEAR(across.position, 0.4f, 1e-5);
    EXPECT_NEAR(across.centre.y, 8, 1e-5); // the same distance from the bar
    EXPECT_NEAR(across.centre.x, 70, 1e-5);
}

TEST_F(SketchMoveTest, ABulgeThroughAPointOnTheChordOrAZeroChordIsStraight) {
    Open(Straight(), 1);
    // A height of 9 is under the limit of 10 units at scale 1, so the result is exactly zero. The
    // next call has no chord length to divide by and must give zero too.
    EXPECT_EQ(Element().BulgeThrough(V(0, 0), V(100, 0), {50, 9}), 0.0f);
    EXPECT_EQ(Element().BulgeThrough(V(5, 5), V(5, 5), {50, 50}), 0.0f);
    // A height of 25 over half a chord of 50 gives 0.5.
    EXPECT_NEAR(std::fabs(Element().BulgeThrough(V(0, 0), V(100, 0), {50, 25})), 0.5f, 1e-6);
    // Opposite sides give opposite bulges.
    EXPECT_LT(Element().BulgeThrough(V(0, 0), V(100, 0), {50, 25}) *
                  Element().BulgeThrough(V(0, 0), V(100, 0), {50, -25}),
              0);
}

} // namespace
