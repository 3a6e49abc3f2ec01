/*
 * Cuts beam axis segments where they meet supports and checks what remains. SplitSegments and
 * TrimSegmentsAlongEdges edit the vector in place: they shorten a segment, add a second one for
 * the remainder, or mark it swallowed. A swallowed segment stays in the vector, so callers must
 * test the flag instead of expecting it to be erased. Supports are applied one after another, and
 * a later one works on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include "plugins/korvath/supports/beam_segment.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::Rectangle;
using testing::SupportScene;

// The column is 10 m away, so length alone decides: 12 mm is swallowed and 15 mm stays. No support
// is recorded, because none was touched.
TEST(SegmentSplit, ShortSegmentIsSwallowedWithoutLookingAtTheSupport)
{
    SupportScene scene;
    BeamSupport& far = scene.Column(10000, 10000, 10500, 10500);
    std::vector<BeamSegment> segments{BeamSegment({0, 0}, {12, 0}), BeamSegment({0, 100}, {15, 100})};
    far.SplitSegments(segments, -1);
    EXPECT_TRUE(segments[0].swallowed);
    EXPECT_FALSE(segments[1].swallowed) << "15 mm is long enough";
    EXPECT_EQ(segments[0].startSupport, nullptr);
}

// The first call moves the start from 0 to 300 and the second cuts that shortened segment at 5700,
// leaving 5400. Length and box have to follow the new ends, otherwise later checks would use the
// old extent.
TEST(SegmentSplit, ColumnToColumnSegmentIsCutBackToBothFaces)
{
    SupportScene scene;
    BeamSupport& left = scene.Column(-300, -300, 300, 300);
    BeamSupport& right = scene.Column(5700, -300, 6300, 300);
    std::vector<BeamSegment> segments{BeamSegment({0, 0}, {6000, 0})};
    left.SplitSegments(segments, -1);
    right.SplitSegments(segments, -1);
    ASSERT_EQ(segments.size(), 1u);
    const BeamSegment& s = segments[0];
    EXPECT_FALSE(s.swallowed);
    EXPECT_DOUBLE_EQ(s.start.x, 300);
    EXPECT_DOUBLE_EQ(s.end.x, 5700);
    EXPECT_DOUBLE_EQ(s.length, 5400);
    EXPECT_EQ(s.startSupport, &left.parts[0]);
    EXPECT_EQ(s.endSupport, &right.parts[0]);
    EXPECT_DOUBLE_EQ(s.box.min.x, 300);
    EXPECT_DOUBLE_EQ(s.box.max.x, 5700);
}

// The wall takes 200 out of 6000 and leaves 2900 on either side. It becomes the end support of the
// first piece and the start support of the second, while the outer ends stay without one.
TEST(SegmentSplit, SegmentThroughAWallIsSplitAtItsFaces)
{
    SupportScene scene;
    BeamSupport& wall = scene.Wall(2900, -2000, 3100, 2000, 200);
    std::vector<BeamSegment> segments{BeamSegment({0, 0}, {6000, 0})};
    wall.SplitSegments(segments, -1);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_DOUBLE_EQ(segments[0].start.x, 0);
    EXPECT_DOUBLE_EQ(segments[0].end.x, 2900);
    EXPECT_EQ(segments[0].endSupport, &wall.parts[0]);
    EXPECT_EQ(segments[0].startSupport, nullptr);
    EXPECT_DOUBLE_EQ(segments[0].length, 2900);
    EXPECT_DOUBLE_EQ(segments[1].start.x, 3100);
    EXPECT_DOUBLE_EQ(segments[1].end.x, 6000);
    EXPECT_EQ(segments[1].startSupport, &wall.parts[0]);
    EXPECT_EQ(segments[1].endSupport, nullptr);
    EXPECT_DOUBLE_EQ(segments[1].length, 2900);
}

// Both ends lie inside the outline, so there is no face to cut at; the column is recorded at both
// ends instead.
TEST(SegmentSplit, SegmentInsideAColumnIsSwallowedOntoIt)
{
    SupportScene scene;
    BeamSupport& column = scene.Column(0, 0, 800, 800);
    std::vector<BeamSegment> segments{BeamSegment({100, 400}, {700, 400})};
    column.SplitSegments(segments, -1);
    EXPECT_TRUE(segments[0].swallowed);
    EXPECT_EQ(segments[0].startSupport, &column.parts[0]);
    EXPECT_EQ(segments[0].endSupport, &column.parts[0]);
}

// The beam is on layer 3. Passing -1 leaves the segment alone, and passing the beam's own layer
// swallows it.
TEST(SegmentSplit, SegmentInsideAnotherBeamIsSwallowedOnlyOnItsLayer)
{
    SupportScene scene;
    auto& beam = scene.Add("ZrdFoucs");
    beam.outlines = MemberOutlineList{Rectangle(0, -150, 6000, 150)};
    beam.spanCount = 1;
    beam.SetLayer(3);
    BeamSupport& s = scene.Gather(beam);
    for (const auto& [layer, swallowed] : {std::pair{-1, false}, std::pair{3, true}}) {
        // Built anew for each layer because the split changes the segments.
        std::vector<BeamSegment> segments{BeamSegment({1000, 0}, {2000, 0})};
        s.SplitSegments(segments, layer);
        EXPECT_EQ(segments[0].swallowed, swallowed) << "layer " << layer;
    }
}

TEST(SegmentSplit, SegmentAlongAWallFaceIsTrimmed)
{
    SupportScene scene;
    BeamSupport& wall = scene.Wall(0, 0, 3000, 200, 200);
    // Exactly along the bottom face (ends within 5 mm of its corners): swallowed.
    std::vector<BeamSegment> along{BeamSegment({3, 1}, {2998, -1})};
    // The ends are 3 and 2 mm from the corners and 1 mm off the face, so both tolerances are used
    // at once.
    wall.TrimSegmentsAlongEdges(along);
    EXPECT_TRUE(along[0].swallowed);

    // Overlapping the face from its middle on: only the part beyond the face stays.
    std::vector<BeamSegment> half{BeamSegment({1500, 0}, {5000, 0})};
    // The face ends at x = 3000, so the covered stretch from 1500 to 3000 goes and 2000 mm remain.
    wall.TrimSegmentsAlongEdges(half);
    ASSERT_EQ(half.size(), 1u);
    EXPECT_FALSE(half[0].swallowed);
    EXPECT_DOUBLE_EQ(half[0].start.x, 3000);
    EXPECT_DOUBLE_EQ(half[0].end.x, 5000);
    EXPECT_DOUBLE_EQ(half[0].length, 2000);

    // Running past the face at both ends: split around it.
    std::vector<BeamSegment> past{BeamSegment({-1000, 200}, {4000, 200})};
    // This segment follows the top face at y = 200. The stretch from 0 to 3000 is removed, leaving
    // 1000 mm at either end.
    wall.TrimSegmentsAlongEdges(past);
    ASSERT_EQ(past.size(), 2u);
    EXPECT_DOUBLE_EQ(past[0].start.x, -1000);
    EXPECT_DOUBLE_EQ(past[0].end.x, 0);
    EXPECT_DOUBLE_EQ(past[1].start.x, 3000);
    EXPECT_DOUBLE_EQ(past[1].end.x, 4000);

    // Away from the face (more than 2 mm): untouched.
    std::vector<BeamSegment> apart{BeamSegment({-1000, -3}, {2000, -3})};
    wall.TrimSegmentsAlongEdges(apart);
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_FALSE(apart[0].swallowed);
    EXPECT_DOUBLE_EQ(apart[0].length, 3000);
}

} // namespace
} // namespace korvath
