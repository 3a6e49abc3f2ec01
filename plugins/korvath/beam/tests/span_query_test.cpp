/*
 * Checks QueryBeamSpan, which answers one numbered item about a span through an output pointer
 * whose type depends on the item. For sections, bars, haunches, texts and elevations the span's
 * own value wins and the beam's fills the gap; the remaining items are geometric, such as boxes,
 * outlines and levels at a point. The return value tells whether the question was answered, and
 * some items add to the output or leave it alone, so many tests fill the output beforehand.
 * QueryBeamFixture supplies a KL beam of 300x600 that tests adjust before asking, and the stirrup
 * table is module-wide state that has to be restored.
 */
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {
namespace {

using notation::BeamSection;
using notation::DiagonalBarSpec;
using notation::HaunchSpec;
using notation::TieBarSpec;
using testing::QueryBeamFixture;

// Builds a section from plain ints, since the fields are 16 bits wide. A second height of 0 means
// that there is none.
BeamSection Section(int w, int h, int h2 = 0)
{
    BeamSection s;
    s.width = static_cast<std::uint16_t>(w);
    s.height = static_cast<std::uint16_t>(h);
    s.secondHeight = static_cast<std::uint16_t>(h2);
    return s;
}

// The section falls back as a whole. An own 250x0 gives the beam's 300x600, not a mixture of
// 250x600.
TEST(SpanQuery, SectionFallsBackToTheBeamWhenWidthOrHeightIsMissing)
{
    QueryBeamFixture f;
    const struct {
        BeamSection own;
        BeamSection expected;
    } cases[] = {
        {Section(0, 0), Section(300, 600)},
        {Section(250, 0), Section(300, 600)},
        {Section(0, 500), Section(300, 600)},
        {Section(250, 500, 400), Section(250, 500, 400)},
    };
    for (const auto& c : cases) {
        BeamSpanModel& span = f.AddSpan();
        span.bottomNote.Section = c.own;
        // Starts from 1x1, a value no case expects, so an output left unwritten would fail the
        // comparison.
        BeamSection out = Section(1, 1);
        EXPECT_TRUE(QueryBeamSpan(span, kSpanSection, f.beam.get(), &out));
        EXPECT_EQ(out, c.expected) << c.own.width << "x" << c.own.height;
    }
    // Without a beam the span's own value is all there is.
    BeamSpanModel lone(sys::Point2d(0, 0), sys::Point2d(1000, 0));
    BeamSection out = Section(1, 1);
    // The call still succeeds without a beam; the caller gets 0x0 and has to treat that as no
    // section.
    EXPECT_TRUE(QueryBeamSpan(lone, kSpanSection, nullptr, &out));
    EXPECT_EQ(out, Section(0, 0));
}

TEST(SpanQuery, BarItemsFallBackMemberByMember)
{
    QueryBeamFixture f;
    // The two diagonal items fall back to different beam members, Diagonal and Bent. Their
    // distinct values reveal a mix-up.
    f.beam->notation.Diagonal.Set(4, 3, 25, 3, true);
    f.beam->notation.Bent.Set(2, 3, 14, 2, false);
    BeamSpanModel& span = f.AddSpan();
    // The span overrides its side bars and its first diagonal set, nothing else.
    span.bottomNote.SideBars.SetSpacing(3, 10, 150, true);
    span.bottomNote.Diagonal.Set(2, 3, 20, 2, true);

    SideBarSpec side;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanSideBars, f.beam.get(), &side));
    EXPECT_EQ(side, span.bottomNote.SideBars);
    StirrupSpec stirrups;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanStirrups, f.beam.get(), &stirrups));
    EXPECT_EQ(stirrups, f.beam->notation.Stirrups);
    TieBarSpec tie;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTieBars, f.beam.get(), &tie));
    EXPECT_EQ(tie, f.beam->notation.Tie);
    DiagonalBarSpec first;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanDiagonalBars1, f.beam.get(), &first));
    EXPECT_EQ(first, span.bottomNote.Diagonal);
    DiagonalBarSpec second;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanDiagonalBars2, f.beam.get(), &second));
    EXPECT_EQ(second, f.beam->notation.Bent);

    // A side-bar record whose diameter is only the half-millimetre bit counts as empty.
    span.bottomNote.SideBars.spec.diameter = RebarSpec::kHalfMillimetre;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanSideBars, f.beam.get(), &side));
    EXPECT_EQ(side, f.beam->notation.SideBars);
}

// Replaces the module's stirrup table for one test.
class StirrupTableScope {
public:
    // Only saves a copy; the test itself fills the table. Create the scope before the first
    // change, or the changed table is what gets restored.
    StirrupTableScope() : saved_(ModuleBeamSettings().stirrupTable) {}
    // Runs as well when a failed ASSERT returns from the test early, so the altered table cannot
    // leak into later tests.
    ~StirrupTableScope() { ModuleBeamSettings().stirrupTable = saved_; }
    // Not copyable, because a second object would restore the table once more, at a time of its
    // own.
    StirrupTableScope(const StirrupTableScope&) = delete;
    StirrupTableScope& operator=(const StirrupTableScope&) = delete;

private:
    Ring_Table saved_;
};

// Grade and spacings are the same for every result, so table cells differ only by diameter and
// legs.
StirrupSpec Stirrup(int diameter, int legs)
{
    StirrupSpec spec;
    spec.Set(RebarSpec{3, static_cast<std::uint8_t>(diameter)}, RebarSpec{}, 100, 200, legs);
    return spec;
}

TEST(SpanQuery, EmptyStirrupsComeFromTheStirrupTableExceptOnCouplingBeams)
{
    QueryBeamFixture f;
    StirrupTableScope scope;
    Ring_Table& table = ModuleBeamSettings().stirrupTable;
    table.layout = kRingKindWidthHeight;
    table.enabled = true;
    // The first two header entries are labels; the height limits of the columns start at the
    // third. The conditions hold the width limits, one for each row.
    table.header = {L"梁类型", L"梁宽/梁高", L"≤500", L"≤700"};
    table.conditions = {L"≤250", L"≤350"};
    table.rows = {RingRow{{Stirrup(6, 2), Stirrup(8, 2)}, {kBeamKindKL, kBeamKindLL}},
                  RingRow{{Stirrup(8, 4), Stirrup(10, 4)}, {kBeamKindKL, kBeamKindLL}}};

    // The table is consulted only when neither the span nor the beam has stirrups, so the beam's
    // own must go first.
    f.beam->notation.Stirrups.Clear();
    BeamSpanModel& span = f.AddSpan();
    StirrupSpec out;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanStirrups, f.beam.get(), &out));
    // Width 300 is over 250 but within 350, which gives the second row. Height 600 is over 500 but
    // within 700, which gives the second column.
    EXPECT_EQ(out, Stirrup(10, 4)) << "KL 300x600: the second width row, the 700 column";

    // The span's own section chooses the row: 250 wide and 450 high.
    span.bottomNote.Section = Section(250, 450);
    ASSERT_TRUE(QueryBeamSpan(span, kSpanStirrups, f.beam.get(), &out));
    EXPECT_EQ(out, Stirrup(6, 2));

    // The rows list this kind too, so the empty answer below comes from the rule for coupling
    // beams and not from a failed match.
    f.beam->notation.Kind = kBeamKindLL;
    // Without this reset the 6 mm result of the previous query could not be told from a new
    // answer.
    out = StirrupSpec{};
    ASSERT_TRUE(QueryBeamSpan(span, kSpanStirrups, f.beam.get(), &out));
    EXPECT_TRUE(out.IsEmpty()) << "coupling beams take no table stirrups";
}

// A diameter of 0 leaves that bar set out altogether, which is how the cases below express missing
// main or spacing bars.
HaunchSpec Haunch(int length, int height, int barDiameter, int spacingDiameter)
{
    HaunchSpec h;
    h.Clear(1);
    h.length = static_cast<std::uint16_t>(length);
    h.height = static_cast<std::uint16_t>(height);
    if (barDiameter != 0) h.bars.Set(3, barDiameter, 4);
    if (spacingDiameter != 0) h.spacingBars.Set(3, spacingDiameter, 200);
    return h;
}

// An own size survives while each missing bar set is taken from the beam: 500x250 without bars
// becomes 500x250 with the beam's 25 and 10. If no main bars result, the whole haunch comes back
// empty, even when a size or spacing bars were given.
TEST(SpanQuery, HaunchTakesMissingBarsFromTheBeamAndIsNothingWithoutBars)
{
    const struct {
        const char* name;
        HaunchSpec own;
        HaunchSpec beam;
        HaunchSpec expected;
    } cases[] = {
        {"size only, beam has bars", Haunch(500, 250, 0, 0), Haunch(600, 300, 25, 10), Haunch(500, 250, 25, 10)},
        {"own bars, beam spacing bars", Haunch(500, 250, 22, 0), Haunch(600, 300, 25, 10), Haunch(500, 250, 22, 10)},
        {"span empty", HaunchSpec{}, Haunch(600, 300, 25, 10), Haunch(600, 300, 25, 10)},
        {"neither has bars", Haunch(500, 250, 0, 0), Haunch(600, 300, 0, 0), HaunchSpec{}},
        {"beam empty", Haunch(500, 250, 20, 0), HaunchSpec{}, Haunch(500, 250, 20, 0)},
        {"beam empty, no own bars", Haunch(500, 250, 0, 8), HaunchSpec{}, HaunchSpec{}},
    };
    for (const auto& c : cases) {
        QueryBeamFixture f;
        f.beam->notation.Haunch = c.beam;
        BeamSpanModel& span = f.AddSpan();
        span.bottomNote.Haunch = c.own;
        // A filled haunch goes in, so the cases that expect an empty one prove that it is really
        // cleared.
        HaunchSpec out = Haunch(1, 1, 6, 6);
        ASSERT_TRUE(QueryBeamSpan(span, kSpanHaunch, f.beam.get(), &out));
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(SpanQuery, MiddleTextsFallBackToTheBeamBars)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    // The old text has to be replaced, not extended.
    std::wstring text = L"old";
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTopText, f.beam.get(), &text));
    EXPECT_EQ(text, L"2C25");
    ASSERT_TRUE(QueryBeamSpan(span, kSpanBottomText, f.beam.get(), &text));
    EXPECT_EQ(text, L"4C25");
    // A span's text stands in for the beam's completely; the two are not joined.
    span.topNote.SetText(L"6C25 4/2");
    span.bottomNote.SetText(L"3C20");
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTopText, f.beam.get(), &text));
    EXPECT_EQ(text, L"6C25 4/2");
    ASSERT_TRUE(QueryBeamSpan(span, kSpanBottomText, f.beam.get(), &text));
    EXPECT_EQ(text, L"3C20");
}

TEST(SpanQuery, TopAndBottomElevations)
{
    const int floorTop = QueryBeamFixture::kFloorTop;
    // INT_MAX in either offset means not set, while 0 is a real value. A span offset replaces the
    // beam's instead of adding to it: -100 over -50 gives floorTop - 100. The bottom lies below
    // the top by the larger of the two heights, so 600 with a second height of 800 takes off 800.
    const struct {
        int spanOffset;
        int beamOffset;
        BeamSection own;
        int top, bottom;
    } cases[] = {
        {INT_MAX, INT_MAX, Section(0, 0), floorTop, floorTop - 600},
        {INT_MAX, -50, Section(0, 0), floorTop - 50, floorTop - 650},
        {-100, -50, Section(0, 0), floorTop - 100, floorTop - 700},
        {0, -50, Section(300, 600, 800), floorTop, floorTop - 800},
        // A hostile elevation saturates rather than wrapping round.
        {INT_MAX - 1, 0, Section(0, 0), INT_MAX, INT_MAX - 600},
        {INT_MIN + 10, 0, Section(0, 0), INT_MIN + 10 + floorTop, INT_MIN + 10 + floorTop - 600},
        {INT_MIN + 10, 0, Section(300, 20000, 60000), INT_MIN + 10 + floorTop, INT_MIN},
    };
    // Each case gets a fresh fixture because the beam's offset changes along with the span's.
    for (const auto& c : cases) {
        QueryBeamFixture f;
        f.beam->notation.TopElevation = c.beamOffset;
        BeamSpanModel& span = f.AddSpan();
        span.topNote.SetElevation(c.spanOffset);
        span.bottomNote.Section = c.own;
        SpanTopBottom out;
        ASSERT_TRUE(QueryBeamSpan(span, kSpanTopBottom, f.beam.get(), &out));
        EXPECT_EQ(out.top, c.top) << c.spanOffset << " " << c.beamOffset;
        EXPECT_EQ(out.bottom, c.bottom) << c.spanOffset << " " << c.beamOffset;
    }
}

TEST(SpanQuery, TopAboveTheFloorBase)
{
    QueryBeamFixture f;
    f.beam->notation.TopElevation = -50;
    BeamSpanModel& span = f.AddSpan();
    int top = 0;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTop, f.beam.get(), &top));
    // The storey height of 3300 less 50. The span's own -300 below replaces that offset and gives
    // 3000.
    EXPECT_EQ(top, 3250) << "the beam's: storey height and its own offset";
    span.topNote.SetElevation(-300);
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTop, f.beam.get(), &top));
    EXPECT_EQ(top, 3000);

    // A beam that follows the top profiles takes its highest point, truncated.
    f.beam->shapeMode = 2;
    span.topProfile = {sys::Point3d(0, 0, 3100.9), sys::Point3d(6000, 0, 3500.7)};
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTop, f.beam.get(), &top));
    EXPECT_EQ(top, 3500);
    span.topProfile.clear();
    top = 77;
    // The call reports success without writing anything, so a caller has to initialise its value
    // before asking.
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTop, f.beam.get(), &top));
    EXPECT_EQ(top, 77) << "no profile: left as it was";
    f.beam->shapeMode = 3; // other shape bits: the elevations again
    ASSERT_TRUE(QueryBeamSpan(span, kSpanTop, f.beam.get(), &top));
    EXPECT_EQ(top, 3000);
}

TEST(SpanQuery, SolidBoxOfASlopedSpanRunsFromTheLowestTopLessTheHeight)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    // The lowest top point, 3000, less the height 600 gives the bottom at 2400; the highest, 3600,
    // gives the top. A filled top profile is enough for this, with no change to the beam's shape
    // mode.
    span.topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(6000, 0, 3600)};
    sys::Bound3d box;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanSolidBox, f.beam.get(), &box));
    EXPECT_EQ(box.min.z, 2400);
    EXPECT_EQ(box.max.z, 3600);
    EXPECT_EQ(box.min.x, 0);
    EXPECT_EQ(box.max.x, 6000);
    EXPECT_EQ(box.min.y, -150);
    EXPECT_EQ(box.max.y, 150);

    // A level span: the top item's value, the larger of the two heights below it.
    BeamSpanModel& level = f.AddSpan(3000);
    level.bottomNote.Section = Section(200, 500, 700);
    level.topNote.SetElevation(500);
    // The same box is passed again without a reset, which is how a caller collects the extent of
    // several spans.
    ASSERT_TRUE(QueryBeamSpan(level, kSpanSolidBox, f.beam.get(), &box));
    EXPECT_EQ(box.max.z, 3300 + 500);
    EXPECT_EQ(box.min.z, 2400) << "the box only grows: 3800 - 700 is above the sloped span's bottom";
    EXPECT_EQ(box.max.x, 9000);
}

TEST(SpanQuery, PlanBoxRebuildsTheOutlineAndOnlyGrows)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    // A stale outline of another width must not be taken.
    span.outlineCache = {sys::Point2d(0, -500), sys::Point2d(6000, -500), sys::Point2d(6000, 500),
                         sys::Point2d(0, 500)};
    for (int item : {kSpanPlanBox, kSpanPlanBoxAlso}) {
        // The box starts as a single point outside the span. Its x of -1000 has to survive, since
        // the query extends a box and does not replace it.
        sys::Bound2d box(sys::Point2d(-1000, 0));
        ASSERT_TRUE(QueryBeamSpan(span, item, f.beam.get(), &box));
        EXPECT_EQ(box.min.x, -1000) << item;
        EXPECT_EQ(box.max.x, 6000) << item;
        EXPECT_EQ(box.min.y, -150) << item;
        EXPECT_EQ(box.max.y, 150) << item;
    }
}

TEST(SpanQuery, OutlinePolygonIsCounterClockwiseWhileOutlinePointsStayAsStored)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    const std::vector<sys::Point2d> clockwise = {sys::Point2d(0, 150), sys::Point2d(6000, 150),
                                                 sys::Point2d(6000, -150), sys::Point2d(0, -150)};
    span.outlineCache = clockwise;

    // The list begins with one empty polygon, so the answer must land at index 1.
    SpanPolygonList polygons(1);
    ASSERT_TRUE(QueryBeamSpan(span, kSpanOutlinePolygon, f.beam.get(), &polygons));
    ASSERT_EQ(polygons.size(), 2u) << "appended";
    ASSERT_EQ(polygons[1].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // The stored points run clockwise and the polygon item turns them round: its first point
        // is the last one stored.
        EXPECT_EQ(polygons[1][i].point, clockwise[3 - i]) << i;
        EXPECT_EQ(polygons[1][i].bulge, 0.0f);
    }

    // One vertex is present beforehand. The outline is added behind it, hence the shift by one in
    // the comparison below, and its order is kept.
    SpanPolyline points = {sys::PolyVertex(7, 7)};
    ASSERT_TRUE(QueryBeamSpan(span, kSpanOutlinePoints, f.beam.get(), &points));
    ASSERT_EQ(points.size(), 5u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(points[i + 1].point, clockwise[i]) << i;

    // Without an outline both build it: the counter-clockwise outline as built.
    span.ResetCaches();
    SpanPolygonList built;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanOutlinePolygon, nullptr, &built));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].size(), 4u) << "a span without a beam has width 0";
    // The outline just built has width 0 and is now cached; without this reset the query with the
    // beam would get it back.
    span.ResetCaches();
    ASSERT_TRUE(QueryBeamSpan(span, kSpanOutlinePolygon, f.beam.get(), &built));
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1][0].point, sys::Point2d(0, -150));
    EXPECT_EQ(built[1][2].point, sys::Point2d(6000, 150));
}

TEST(SpanQuery, PointLevelsOnALevelSpan)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    const int top = QueryBeamFixture::kFloorTop;
    // A point belongs to the span if it is less than the full width of 300 from the axis and less
    // than 3 beyond either end. So y 299 and x -2.9 are on it, while y 300 and x -3 are not.
    const struct {
        double x, y, z;
        bool onSpan;
        bool above;
    } cases[] = {
        {-2.9, 0, top, true, true},      // just before the start still belongs to it
        {3000, 200, top, true, true},    // beside the body, but within the full width
        {3000, -299, top - 700, true, false},
        {6002, 0, top - 599, true, true},
        {100, 300, top, false, false},   // a full width beside
        {-3, 0, top, false, false},      // the tolerance is open
        {-4, 0, top, false, false},
        {6003.5, 0, top, false, false},
    };
    for (const auto& c : cases) {
        SpanPointLevels out;
        out.point = sys::Point3d(c.x, c.y, c.z);
        // The index belongs to the caller and must come back unchanged, whether or not the point
        // is on the span.
        out.spanIndex = 42;
        const bool answered = QueryBeamSpan(span, kSpanPointLevels, f.beam.get(), &out);
        EXPECT_EQ(out.spanIndex, 42);
        if (!c.onSpan) {
            EXPECT_FALSE(answered) << c.x << "," << c.y;
            continue;
        }
        // On the span but below its bottom, the answer is false although both levels are filled
        // in. At top - 700 the point lies under the bottom at top - 600; at top - 599 it is just
        // above. False alone therefore does not mean that the point is off the span.
        EXPECT_EQ(answered, c.above) << c.x << "," << c.y;
        EXPECT_EQ(out.top, top) << c.x << "," << c.y;
        EXPECT_EQ(out.bottom, top - 600) << c.x << "," << c.y;
    }
}

TEST(SpanQuery, PointLevelsOnASlopedSpanFollowTheTopLine)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    span.topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(6000, 0, 3600)};
    // The top line rises 600 over 6000, so x 3000 gives 3000 + 300. At 1500.5 the exact 3150.05 is
    // cut to 3150. At 5996 the slope alone would give 3599.6, but near the end the last point's
    // 3600 is taken.
    const struct {
        double x;
        int height;
    } cases[] = {
        {-2.5, 3000}, // at the start: the first top-line point
        {4.9, 3000},
        {3000, 3300},
        {1500.5, 3150},
        {5996, 3600}, // at the end: the last point
    };
    for (const auto& c : cases) {
        SpanPointLevels out;
        // The -5 is only a placeholder: on a sloped span the query overwrites z with the height it
        // finds. That height is relative to the floor base, whereas top and bottom include the
        // base.
        out.point = sys::Point3d(c.x, 100, -5);
        ASSERT_TRUE(QueryBeamSpan(span, kSpanPointLevels, f.beam.get(), &out)) << c.x;
        EXPECT_EQ(out.point.z, c.height) << c.x;
        EXPECT_EQ(out.top, QueryBeamFixture::kFloorBase + c.height) << c.x;
        EXPECT_EQ(out.bottom, QueryBeamFixture::kFloorBase + c.height - 600) << c.x;
    }
    // A top line that does not reach the middle of the span has no height there.
    span.topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(1000, 0, 3100)};
    SpanPointLevels out;
    out.point = sys::Point3d(3000, 0, 0);
    EXPECT_FALSE(QueryBeamSpan(span, kSpanPointLevels, f.beam.get(), &out));
}

TEST(SpanQuery, FirstBulgeAndUnknownItems)
{
    QueryBeamFixture f;
    BeamSpanModel& span = f.AddSpan();
    span.centreLine[0].bulge = -0.25f;
    double bulge = 0;
    ASSERT_TRUE(QueryBeamSpan(span, kSpanFirstBulge, nullptr, &bulge));
    // The bulge is stored as a float and returned as a double. -0.25 is exact in both, so plain
    // equality holds.
    EXPECT_EQ(bulge, -0.25);

    // Items that are not known must be refused without touching the output, which the 12.5 shows.
    for (int item : {0, 5, 10, 14, 100, 110, 118, 123, 4000, 14001, -1}) {
        double out = 12.5;
        EXPECT_FALSE(QueryBeamSpan(span, item, f.beam.get(), &out)) << item;
        EXPECT_EQ(out, 12.5) << item;
    }
    // A span with no vertices has no first bulge. A known item is then refused in the same way,
    // and the 9 stays in place.
    BeamSpanModel empty;
    bulge = 9;
    EXPECT_FALSE(QueryBeamSpan(empty, kSpanFirstBulge, nullptr, &bulge));
    EXPECT_EQ(bulge, 9);
}

} // namespace
} // namespace korvath
