/*
 * Exercises the plan geometry that turns walls, columns, beams and sloped roofs into slab panels
 * and the faces cut from them. The tests share one RoofSlabContext, whose steps edit it in place:
 * outline corners are snapped, outline edges and beam ends are run on into the members they stop
 * short of, beam axes become outlines, members are grouped, and the remaining areas become panels.
 * The order matters, because the joining works on two-point beam axes that the outline step then
 * replaces. Early tests call single steps on hand-built members, while the last sends entities
 * through BuildRoofSlabContext. Lengths are in millimetres and most expected values can be worked
 * out from the input coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/roof_slab_context.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {
namespace {

std::vector<sys::Point2d> Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(SimplifyRegion, NearAndStraightPointsGo) {
    // The point (1003, 2) lies about 3.6 from (1000, 0), near enough for one of the pair to go,
    // which leaves the four corners.
    std::vector<sys::Point2d> near{{0, 0}, {1000, 0}, {1003, 2}, {1000, 1000}, {0, 1000}};
    SimplifyRegion(&near);
    EXPECT_EQ(near.size(), 4u);
    std::vector<sys::Point2d> straight{{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    SimplifyRegion(&straight);
    ASSERT_EQ(straight.size(), 4u);
    // Index 1 was (500, 0) before the call. Finding 1000 there shows that the point in the middle
    // of the straight edge went and the real corner stayed.
    EXPECT_EQ(straight[1].x, 1000);
    // The sides of this triangle are 3, 3 and about 4.2 long, so its points merge until no polygon
    // is left. Callers have to expect fewer than three points back.
    std::vector<sys::Point2d> tiny{{0, 0}, {3, 0}, {3, 3}};
    SimplifyRegion(&tiny);
    EXPECT_LT(tiny.size(), 3u);
}

TEST(RemoveColumnNotches, ShortCornerCutIsRestored) {
    // A 3000 x 2000 panel with an 80 x 80 column notch at its top right corner.
    const std::vector<sys::Point2d> notched{{0, 0}, {3000, 0}, {3000, 1920}, {2920, 1920}, {2920, 2000}, {0, 2000}};
    std::vector<sys::Point2d> restored = notched;
    RemoveColumnNotches(&restored, 100);
    ASSERT_EQ(restored.size(), 4u);
    bool corner = false;
    for (const sys::Point2d& p : restored)
        corner = corner || (std::abs(p.x - 3000) < 1e-6 && std::abs(p.y - 2000) < 1e-6);
    EXPECT_TRUE(corner);
    std::vector<sys::Point2d> kept = notched;
    // A length of 0 turns the filling off: all six corners stay, including the two cuts of 80.
    RemoveColumnNotches(&kept, 0);
    EXPECT_EQ(kept.size(), 6u);
}

TEST(ColumnNotchLength, TheProjectsLengthOutsideTheFormworkEdition) {
    testing::HostFixture host;
    // The settings are module-wide and reached by reference, so this copy is taken before the loop
    // writes to them and is put back at the end. The checks in the loop are EXPECT rather than
    // ASSERT, since a failed ASSERT would return before the restore and leave the changed length
    // to later tests.
    const RoofSlabSettings saved = ModuleRoofSlabSettings();
    struct Case {
        std::int32_t edition;
        int setting;
        int want;
    };
    const Case cases[] = {
        {0, 100, 100},  // full edition: the project's 忽略柱脚长度
        {0, 0, 0},
        {'m', 100, 0},  // formwork edition: panels keep their notches
    };
    for (const Case& c : cases) {
        host.app.editionTag = c.edition;
        ModuleRoofSlabSettings().project.ignoreColumnFootLength = static_cast<std::uint16_t>(c.setting);
        EXPECT_EQ(ColumnNotchLength(), c.want) << c.edition << " " << c.setting;
        // The split a command makes with it: the 80 x 80 corner notch of a 3000 x 2000 panel
        // is filled (4 corners) only where the length reaches 80.
        RoofSlabContext context;
        // Built anew for each case because SplitUnderRoofs simplifies the panel through the
        // pointer. A panel already filled to four corners would hide a later case in which the
        // notch must stay.
        std::vector<sys::Point2d> panel{{0, 0}, {3000, 0}, {3000, 1920}, {2920, 1920}, {2920, 2000}, {0, 2000}};
        std::vector<SlopedFace> faces;
        context.SplitUnderRoofs(&panel, &faces, ColumnNotchLength());
        EXPECT_EQ(panel.size(), c.want >= 80 ? 4u : 6u) << c.edition << " " << c.setting;
    }
    ModuleRoofSlabSettings() = saved;
}

TEST(RoofSlabContext, HalfUnderARoofGivesARoofFaceAndAFlatOne) {
    RoofSlabContext context;
    // This is the height of the flat face where no roof covers the region. It equals the roof's
    // height at x 0, so the sloped part starts at 3000 and reaches 3300 at x 1000.
    context.topElevation = 3000;
    // A roof over x 0..1000 rising 0.3 per mm in x from 3000.
    const sys::Point3d n = sys::Point3d(-0.3, 0, 1).Normalized();
    // The roof overhangs the region by 100 at y -100 and y 1100, so the only cut falls at x 1000.
    // Its corners agree with the normal: z = 3000 + 0.3 x.
    context.AddRoof(n, {{0, -100, 3000}, {1000, -100, 3300}, {1000, 1100, 3300}, {0, 1100, 3000}});
    std::vector<sys::Point2d> region = Rectangle(0, 0, 2000, 1000);
    std::vector<SlopedFace> faces;
    context.SplitUnderRoofs(&region, &faces);
    ASSERT_EQ(faces.size(), 2u);
    // The face under the roof comes first and carries the roof's normal; the uncovered rest
    // follows with a vertical one.
    EXPECT_NEAR(faces[0].normal.x, n.x, 1e-9);
    for (const sys::Point3d& p : faces[0].polygon)
        EXPECT_NEAR(p.z, 3000 + 0.3 * p.x, 1e-6);
    EXPECT_EQ(faces[1].normal.z, 1);
    for (const sys::Point3d& p : faces[1].polygon) {
        EXPECT_EQ(p.z, 3000);
        EXPECT_GE(p.x, 1000 - 1e-6);
    }
    // The list still holds the two faces from above. A region that simplifies away must leave it
    // empty, so the result replaces the old content and is not appended to it.
    std::vector<sys::Point2d> nothing{{0, 0}, {2, 0}, {2, 2}};
    context.SplitUnderRoofs(&nothing, &faces);
    EXPECT_TRUE(faces.empty());
}

TEST(RoofSlabContext, NoRoofGivesOneFlatFace) {
    RoofSlabContext context;
    context.topElevation = 2800;
    std::vector<sys::Point2d> region = Rectangle(0, 0, 3000, 2000);
    std::vector<SlopedFace> faces;
    context.SplitUnderRoofs(&region, &faces);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].polygon.size(), 4u);
    EXPECT_EQ(faces[0].polygon[0].z, 2800);
}

using Outline = RoofSlabContext::MemberOutline;
using Strip = RoofSlabContext::SpanStrip;

// The box and the edges are derived from the points and do not follow a later change by
// themselves, so both are built here after the points are set. The edge list is closed: four
// corners give four edges.
Outline OutlineOf(std::vector<sys::Point2d> points) {
    Outline outline;
    outline.points = std::move(points);
    outline.UpdateBox();
    outline.BuildClosedEdges();
    return outline;
}

// A beam span as the beam answers it: its axis, its width and its axis box grown by the width.
Strip StripOf(std::vector<sys::Point2d> axis, int width) {
    Strip strip;
    strip.points = std::move(axis);
    strip.width = width;
    strip.UpdateBox();
    // The padding is the full width, not half of it, as in the spans of the gathering test: an
    // axis from x 0 to 3000 with width 300 gets a box from -300 to 3300.
    strip.box = strip.box.Inflate(width, width);
    strip.BuildAxisEdges();
    return strip;
}

bool Near(const sys::Point2d& a, const sys::Point2d& b) {
    return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6;
}

TEST(RoofSlabPanels, WallCornersCloseTogetherBecomeOne) {
    // The second wall's corner is off by the same amount in x and y, so 5 means a distance of
    // about 7.07, which snaps, and 7 means about 9.90, which does not.
    for (const auto& [apart, shared] : {std::pair{5.0, true}, {7.0, false}}) {
        RoofSlabContext context;
        context.outlines.push_back(OutlineOf(Rectangle(0, 0, 1000, 200)));
        context.outlines.push_back(
            OutlineOf({{800, 190}, {1000 + apart, 200 + apart}, {1000 + apart, 1200}, {800, 1200}}));
        SnapOutlineCorners(&context);
        EXPECT_EQ(Near(context.outlines[1].points[1], {1000, 200}), shared) << apart;
        EXPECT_TRUE(Near(context.outlines[0].points[2], {1000, 200})) << "the first wall keeps its corner";
        EXPECT_EQ(context.outlines[1].edges.size(), 4u);
        // Edge 2 starts at point 1, so an edge's index is one more than that of its starting
        // corner. The check fails if the corner moves but the edges keep the old position.
        EXPECT_EQ(Near(context.outlines[1].edges[2].start, {1000, 200}), shared) << "edges of the moved corners";
    }
}

TEST(RoofSlabPanels, EdgeStoppingShortOfACrossingWallRunsPastItsFace) {
    RoofSlabContext context;
    context.outlines.push_back(OutlineOf(Rectangle(0, 0, 1000, 200)));
    // The face at x 1001 is 1 beyond the first wall's end at 1000. The end moves to 1003, which is
    // 2 past that face, so the two outlines overlap instead of leaving a slit. No corners are
    // close enough here for the snapping to change anything.
    context.outlines.push_back(OutlineOf(Rectangle(1001, -500, 1201, 700)));
    SnapOutlineCorners(&context);
    ExtendOutlineEdges(&context);
    const std::vector<sys::Point2d>& a = context.outlines[0].points;
    EXPECT_TRUE(Near(a[1], {1003, 0}));
    EXPECT_TRUE(Near(a[2], {1003, 200}));
    EXPECT_TRUE(Near(a[0], {0, 0}));
    EXPECT_TRUE(Near(context.outlines[1].points[0], {1001, -500})) << "the crossing wall stays";
}

TEST(RoofSlabPanels, BeamEndsRunIntoWallsTheyStopShortOf) {
    // The gap runs from the end of the axis to the wall's near face; 50 is still bridged and 60 is
    // not. For a gap of 40 the face is at 1040 and the end lands at 1042.
    for (const auto& [gap, reached] : {std::pair{40.0, true}, {50.0, true}, {60.0, false}}) {
        RoofSlabContext context;
        context.outlines.push_back(OutlineOf(Rectangle(1000 + gap, 0, 1200 + gap, 1000)));
        context.beams.push_back(StripOf({{0, 500}, {1000, 500}}, 300));
        SnapOutlineCorners(&context);
        JoinBeamEnds(&context);
        const Strip& beam = context.beams[0];
        const sys::Point2d end = reached ? sys::Point2d(1002 + gap, 500) : sys::Point2d(1000, 500);
        EXPECT_TRUE(Near(beam.points.back(), end)) << gap << ": " << beam.points.back().x;
        // The edge has to follow the moved end, and its stored whole-number length as well: 1042
        // for a gap of 40, but still 1000 when the wall is out of reach.
        EXPECT_TRUE(Near(beam.edges.back().end, end)) << gap;
        EXPECT_EQ(beam.edges.back().length, reached ? static_cast<int>(1002 + gap) : 1000) << gap;
        EXPECT_TRUE(Near(beam.points.front(), {0, 500})) << "the far end has no wall";
    }
}

TEST(RoofSlabPanels, BeamEndsRunOntoTheNearSideFaceOfABeam) {
    // Within half of 300 and 51 of the other beam's axis: onto its face at y 150, 2 beyond.
    for (const auto& [start, reached] : {std::pair{201.0, true}, {202.0, false}}) {
        RoofSlabContext context;
        context.beams.push_back(StripOf({{0, 0}, {6000, 0}}, 300));
        context.beams.push_back(StripOf({{3000, start}, {3000, 3000}}, 200));
        JoinBeamEnds(&context);
        // The face is at 300 / 2 = 150 from the other beam's axis, and going 2 into the beam gives
        // 148. The limit of 150 + 51 = 201 is itself still joined.
        const sys::Point2d expected = reached ? sys::Point2d(3000, 148) : sys::Point2d(3000, start);
        EXPECT_TRUE(Near(context.beams[1].points.front(), expected))
            << start << ": " << context.beams[1].points.front().y;
        EXPECT_TRUE(Near(context.beams[0].points.back(), {6000, 0}));
    }
}

TEST(RoofSlabPanels, PanelsOfEachClusterOfMembers) {
    RoofSlabContext single;
    single.beams.push_back(StripOf({{0, 0}, {3000, 0}}, 300));
    BuildBeamOutlines(&single);
    // BuildBeamOutlines replaces the two axis points with the four corners of the strip, so
    // anything that needs the axis has to run before it.
    ASSERT_EQ(single.beams[0].points.size(), 4u);
    FindPanels(&single, GroupMembers(&single));
    EXPECT_TRUE(single.panels.empty()) << "a straight beam fills its own box";

    // Two L-shaped pairs of beams far apart, no area: each cluster gives the rest of its box
    // as a panel. The beam that runs on 2 past the other's outer face widens the box by 2, so
    // that a strip of 1.5 x 1850 outside the other beam is left over as well.
    RoofSlabContext two;
    for (double x : {0.0, 20000.0}) {
        two.beams.push_back(StripOf({{x, 0}, {x + 3000, 0}}, 300));
        two.beams.push_back(StripOf({{x, 0}, {x, 2000}}, 300));
    }
    JoinBeamEnds(&two);
    BuildBeamOutlines(&two);
    const std::vector<RoofSlabContext::MemberGroup> groups = GroupMembers(&two);
    ASSERT_EQ(groups.size(), 2u);
    FindPanels(&two, groups);
    // Two clusters with two panels each: the bay between the beams and the thin strip.
    ASSERT_EQ(two.panels.size(), 4u);
    std::vector<double> bays;
    for (const std::vector<sys::Point2d>& panel : two.panels) {
        sys::Bound2d box;
        for (const sys::Point2d& p : panel)
            box.Extend(p);
        if (box.Width() < 2) {
            EXPECT_NEAR(box.Width(), 1.5, 1e-3);
            continue;
        }
        // The bay starts at half the beam width, 150, from one axis and stops 0.5 short of the
        // other beam's end, which makes it 2849.5 wide and 1849.5 high.
        EXPECT_NEAR(box.Width(), 3000 - 0.5 - 150, 1e-3);
        EXPECT_NEAR(box.Height(), 2000 - 0.5 - 150, 1e-3);
        bays.push_back(box.min.x);
    }
    ASSERT_EQ(bays.size(), 2u);
    EXPECT_NE(bays[0], bays[1]) << "one bay per cluster";
    EXPECT_TRUE(two.regionEmpty) << "it tells that no area was given";
    // The second cluster's beam ends at 20000 + 3000 = 23000. The box padded by the beam's width
    // would have reached 23300.
    EXPECT_NEAR(two.region.max.x, 23000, 1e-6) << "the area grew from the beam outlines";

    // Four beams around a 3000 x 2000 bay, with an area: the bay is the panel and the area's
    // margin outside the beams another.
    RoofSlabContext bay;
    bay.region = sys::Bound2d(sys::Point2d(-1000, -1000), sys::Point2d(4000, 3000));
    // The flag is separate from the box and has to be cleared along with setting it; growing the
    // box from members, as above, leaves the flag set.
    bay.regionEmpty = false;
    bay.beams.push_back(StripOf({{0, 0}, {3000, 0}}, 300));
    bay.beams.push_back(StripOf({{3000, 0}, {3000, 2000}}, 300));
    bay.beams.push_back(StripOf({{3000, 2000}, {0, 2000}}, 300));
    bay.beams.push_back(StripOf({{0, 2000}, {0, 0}}, 300));
    JoinBeamEnds(&bay);
    BuildBeamOutlines(&bay);
    const std::vector<RoofSlabContext::MemberGroup> one = GroupMembers(&bay);
    ASSERT_EQ(one.size(), 1u);
    FindPanels(&bay, one);
    ASSERT_EQ(bay.panels.size(), 2u) << "the bay and the margin; the hole of the margin is dropped";
    bool inner = false;
    for (const std::vector<sys::Point2d>& panel : bay.panels) {
        sys::Bound2d box;
        for (const sys::Point2d& p : panel)
            box.Extend(p);
        // Half a beam goes from each side: 3000 - 2 x 150 = 2700 and 2000 - 2 x 150 = 1700. The
        // panels are searched for this size because their order is not part of the test.
        inner = inner || (std::abs(box.Width() - 2700) < 1e-3 && std::abs(box.Height() - 1700) < 1e-3);
    }
    EXPECT_TRUE(inner);
}

// A member of another module, or a beam, as the gathering sees it: a class name, plan
// outlines (keys 4 and 16) and beam spans (key 116).
class NamedMember final : public sys::Entity {
public:
    explicit NamedMember(const std::string& className)
        : name_(className), descriptor_{name_.c_str(), &sys::Entity::ClassDesc, nullptr} {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    std::vector<std::vector<sys::PolyVertex>> outlines;
    std::vector<BeamSpanBox> spans;
    // The key decides what type the untyped pointer must point to: spans for kBeamSpanBoxes, lists
    // of vertices for 4 and 16. A member without the data asked for answers false and leaves the
    // output untouched, so one class can play wall, column or beam.
    bool GetProperty(int key, void* out) const override {
        if (key == kBeamSpanBoxes && !spans.empty()) {
            *static_cast<std::vector<BeamSpanBox>*>(out) = spans;
            return true;
        }
        if ((key == 4 || key == 16) && !outlines.empty()) {
            *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = outlines;
            return true;
        }
        return false;
    }

private:
    // Has to stay declared before the descriptor, which is initialised from its characters;
    // members are initialised in order of declaration, whatever the constructor's list says.
    std::string name_;
    sys::ClassDescriptor descriptor_;
};

std::vector<sys::PolyVertex> Polyline(const std::vector<sys::Point2d>& points) {
    std::vector<sys::PolyVertex> polyline;
    for (const sys::Point2d& p : points)
        polyline.emplace_back(p.x, p.y);
    return polyline;
}

TEST(RoofSlabPanels, GathersTheFloorsMembersAndJoinsThem) {
    testing::HostFixture host;
    NamedMember wall("CQiangGouJian");
    // The near face is 40 beyond the beam ends at x 3000, within the reach for walls, and the
    // wall's height from -500 to 2500 covers both spans. This is where the 3042 checked below
    // comes from.
    wall.outlines.push_back(Polyline(Rectangle(3040, -500, 3240, 2500)));
    NamedMember column("CGGQiangGj");
    column.outlines.push_back(Polyline(Rectangle(9000, 9000, 9400, 9400)));
    NamedMember other("CWhatever");
    other.outlines.push_back(Polyline(Rectangle(0, 0, 100, 100)));
    NamedMember beam("ZrdFoucs");
    for (double y : {0.0, 2000.0}) {
        BeamSpanBox span;
        span.points = {{0, y}, {3000, y}};
        span.width = 300;
        span.box = sys::Bound2d(sys::Point2d(-300, y - 300), sys::Point2d(3300, y + 300));
        beam.spans.push_back(span);
    }
    for (sys::Entity* entity : std::vector<sys::Entity*>{&wall, &column, &other, &beam}) {
        host.database.AddObject(entity);
        host.floor.entities.push_back(entity->Handle());
    }

    RoofSlabContext all = BuildRoofSlabContext(&host.database, sys::Bound2d(), 0, true);
    EXPECT_EQ(all.outlines.size(), 2u) << "the wall and the column; another class is not read";
    ASSERT_EQ(all.beams.size(), 2u);
    EXPECT_TRUE(all.regionEmpty);
    EXPECT_EQ(all.region.max.x, 9400) << "the area grew from the members";
    for (const RoofSlabContext::SpanStrip& strip : all.beams) {
        ASSERT_EQ(strip.points.size(), 4u) << "the strip's outline";
        // With panels asked for, the box is that of the finished outline. The padding of 300 that
        // the span came with is gone, or the value would be 3342.
        EXPECT_NEAR(strip.box.max.x, 3042, 1e-6) << "the beam ran onto the wall's face, 2 beyond";
    }
    EXPECT_FALSE(all.panels.empty());

    // An area: the column outside it is dropped, as is the span that does not meet it.
    const sys::Bound2d area(sys::Point2d(-500, -500), sys::Point2d(4000, 1000));
    RoofSlabContext some = BuildRoofSlabContext(&host.database, area, 0, false);
    EXPECT_EQ(some.outlines.size(), 1u);
    ASSERT_EQ(some.beams.size(), 1u);
    EXPECT_EQ(some.beams[0].points.size(), 2u) << "no panels asked: the axis stays";
    // The ends are joined even when no panels are wanted; only the outlines and the panels are
    // left out.
    EXPECT_NEAR(some.beams[0].points.back().x, 3042, 1e-6);
    EXPECT_TRUE(some.panels.empty());
    EXPECT_EQ(some.region.max.x, 4000);

    // Beams on another layer than the one asked for are left out; walls are not.
    RoofSlabContext layer = BuildRoofSlabContext(&host.database, sys::Bound2d(), 3, false);
    EXPECT_TRUE(layer.beams.empty());
    EXPECT_EQ(layer.outlines.size(), 2u);
}

} // namespace
} // namespace korvath
