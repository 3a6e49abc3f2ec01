/*
 * Asks a beam for its properties by code and checks both the returned flag and what was written
 * into the caller's record. GetProperty answers for the whole beam or for the span its record
 * names, and QueryBeamSpan puts the same kind of question to one span directly. The code decides
 * which type the pointer must point to. Output variables are seeded with recognisable values
 * first, so a refused query can be told from one that wrote something. Spans added through the
 * fixture follow each other along x, 6000 long unless a length is given, and take section and
 * elevation from the beam's notation until their own notes override them.
 */
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {
namespace {

using testing::QueryBeamFixture;

TEST(BeamQueries, BeamWithoutSpans)
{
    QueryBeamFixture f;
    // Starts at -1 so that the 0 of an empty beam is seen to be written.
    std::int32_t count = -1;
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanCount, &count));
    EXPECT_EQ(count, 0);
    SpanTopBottom range{1, 2};
    ASSERT_TRUE(f.beam->GetProperty(kBeamTopBottom, &range));
    // With no span to narrow it, the range stays inverted: top at the low extreme, bottom at the
    // high one. The query still succeeds, so a caller has to check the span count or top against
    // bottom before using the values.
    EXPECT_EQ(range.top, -2147483647);
    EXPECT_EQ(range.bottom, 2147483647);
    EXPECT_FALSE(f.beam->GetProperty(5, &count));
    EXPECT_FALSE(f.beam->GetProperty(kBeamSpanCount, nullptr));
}

TEST(BeamQueries, TopBottomOverAllSpans)
{
    QueryBeamFixture f;
    f.beam->notation.TopElevation = -100;
    f.AddSpan();                                    // the beam's top, 600 deep
    // A span's own elevation replaces the beam's -100 instead of adding to it: the top is +200,
    // not +100.
    f.AddSpan().topNote.SetElevation(200);          // higher
    f.AddSpan().bottomNote.Section.Set(300, 1200);  // deepest, at the beam's top
    SpanTopBottom range;
    ASSERT_TRUE(f.beam->GetProperty(kBeamTopBottom, &range));
    EXPECT_EQ(range.top, QueryBeamFixture::kFloorTop + 200);
    // Relative to the floor top the three bottoms are -100 - 600 = -700, 200 - 600 = -400 and -100
    // - 1200 = -1300. The highest top and the lowest bottom come from different spans.
    EXPECT_EQ(range.bottom, QueryBeamFixture::kFloorTop - 100 - 1200);
    EXPECT_EQ(f.beam->TopElevation(), QueryBeamFixture::kFloorTop - 100);
    EXPECT_EQ(f.beam->TopElevationOffset(), -100);
    std::int32_t top = 0;
    ASSERT_TRUE(f.beam->GetProperty(kBeamTop, &top));
    // kBeamTop counts from the storey height, whereas TopElevation() counts from the floor top;
    // both carry the same -100 offset.
    EXPECT_EQ(top, QueryBeamFixture::kStorey - 100);
    // INT_MAX marks an elevation that is not given. It has to be turned into offset 0 before any
    // addition, or the sum would overflow.
    f.beam->notation.TopElevation = INT_MAX;
    EXPECT_EQ(f.beam->TopElevationOffset(), 0);
    ASSERT_TRUE(f.beam->GetProperty(kBeamTop, &top));
    EXPECT_EQ(top, QueryBeamFixture::kStorey);
}

TEST(BeamQueries, SpanIndexedCodesRefuseIndicesOutsideTheBeam)
{
    QueryBeamFixture f;
    f.AddSpan();
    f.AddSpan();
    // -1 and 2 are the nearest indices outside a two-span beam; the extremes catch a bounds check
    // that does arithmetic on the index first.
    for (int index : {-1, 2, INT_MIN, INT_MAX}) {
        std::int32_t levels[2] = {7, 7};
        BeamSpanLevels spanLevels{index, levels};
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanLevels, &spanLevels)) << index;
        // A refused query must leave the caller's memory alone, here the array reached through the
        // record's pointer.
        EXPECT_EQ(levels[0], 7);
        sys::Bound2d box;
        BeamSpanRecord boxRecord{index, &box};
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanPlanBox, &boxRecord)) << index;
        EXPECT_TRUE(box.IsEmpty());
        BeamSpanHeight height{index, 9, {}};
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanHeight, &height)) << index;
        EXPECT_EQ(height.height, 9);
        SpanPointLevels point;
        point.point = sys::Point3d(100, 0, 0);
        point.spanIndex = index;
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanPointLevels, &point)) << index;
        SpanPolyline outline;
        BeamSpanRecord outlineRecord{index, &outline};
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanOutline, &outlineRecord)) << index;
        EXPECT_TRUE(outline.empty());
        // This record carries its index as a double, unlike the others, so the range check has to
        // cope with values no int can hold.
        BeamSpanWidth width{static_cast<double>(index), 5};
        EXPECT_FALSE(f.beam->GetProperty(kBeamSpanWidth, &width)) << index;
        EXPECT_EQ(width.width, 5);
    }
    // Converting 1e300 to int is undefined behaviour in C++, so the value must be refused before
    // the conversion.
    BeamSpanWidth huge{1e300, 5};
    EXPECT_FALSE(f.beam->GetProperty(kBeamSpanWidth, &huge));
}

TEST(BeamQueries, SpanIndexedCodesAnswerTheirSpan)
{
    QueryBeamFixture f;
    f.AddSpan();
    // Taken after the last AddSpan, so no later append can move the span this reference points to.
    BeamSpanModel& second = f.AddSpan(3000);
    second.bottomNote.Section.Set(250, 500);
    // The section now has two heights, 500 and 700; the depth checks below all expect the larger
    // one.
    second.bottomNote.Section.secondHeight = 700;
    second.topNote.SetElevation(-300);

    std::int32_t levels[2] = {};
    BeamSpanLevels spanLevels{1, levels};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanLevels, &spanLevels));
    EXPECT_EQ(levels[0], QueryBeamFixture::kStorey - 300) << "the body above the floor base";
    EXPECT_EQ(levels[1], QueryBeamFixture::kStorey - 300 - 700);

    sys::Bound2d box;
    BeamSpanRecord boxRecord{1, &box};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanPlanBox, &boxRecord));
    EXPECT_EQ(box.min.x, 6000);
    // Half of the span's own width of 250, not of the beam's 300.
    EXPECT_EQ(box.max.y, 125);

    BeamSpanHeight height{1, 0, {}};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanHeight, &height));
    EXPECT_EQ(height.height, 700);
    EXPECT_EQ(height.levels.top, QueryBeamFixture::kFloorTop - 300);
    // -300 for the span's elevation and -700 for its depth.
    EXPECT_EQ(height.levels.bottom, QueryBeamFixture::kFloorTop - 1000);

    // The fraction is cut off, not rounded: 1.7 means span 1. Rounding would give span 2, which
    // does not exist.
    BeamSpanWidth width{1.7, 0};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanWidth, &width));
    EXPECT_EQ(width.width, 250);

    SpanPointLevels point;
    point.point = sys::Point3d(7000, 0, QueryBeamFixture::kFloorTop);
    point.spanIndex = 1;
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanPointLevels, &point));
    EXPECT_EQ(point.top, QueryBeamFixture::kFloorTop - 300);

    SpanPolyline outline;
    BeamSpanRecord outlineRecord{1, &outline};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanOutline, &outlineRecord));
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_EQ(outline[0].point, sys::Point2d(6000, -125));

    // A beam whose section is missing altogether has no height or width to give.
    f.beam->notation.Section.Clear();
    // Span 0 has no section of its own and lived on the beam's, so clearing the notation leaves it
    // with nothing.
    BeamSpanHeight none{0, 0, {}};
    EXPECT_FALSE(f.beam->GetProperty(kBeamSpanHeight, &none));
    BeamSpanWidth noWidth{0, 0};
    EXPECT_FALSE(f.beam->GetProperty(kBeamSpanWidth, &noWidth));
}

TEST(BeamQueries, WholeBeamBoxesAndOutlinesCollectEverySpan)
{
    QueryBeamFixture f;
    f.AddSpan();
    f.AddSpan(3000).topNote.SetElevation(400);
    sys::Bound3d solid;
    ASSERT_TRUE(f.beam->GetProperty(kSpanSolidBox, &solid));
    EXPECT_EQ(solid.min.x, 0);
    EXPECT_EQ(solid.max.x, 9000);
    EXPECT_EQ(solid.max.z, QueryBeamFixture::kStorey + 400);
    // The box mixes the spans: the raised second one gives the top at +400, while the first, 600
    // deep from offset 0, reaches lower than the second's 400 - 600 = -200.
    EXPECT_EQ(solid.min.z, QueryBeamFixture::kStorey - 600);
    SpanPolygonList polygons;
    ASSERT_TRUE(f.beam->GetProperty(kSpanOutlinePolygon, &polygons));
    EXPECT_EQ(polygons.size(), 2u);

    std::vector<BeamSpanBox> boxes;
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanBoxes, &boxes));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].width, 300);
    EXPECT_EQ(boxes[1].points, (std::vector<sys::Point2d>{sys::Point2d(6000, 0), sys::Point2d(9000, 0)}));
    // The centre line from 6000 to 9000 is grown by 300 on all sides, which gives 5700 to 9300 in
    // x and -300 to 300 in y.
    EXPECT_EQ(boxes[1].box.min, sys::Point2d(5700, -300));
    EXPECT_EQ(boxes[1].box.max, sys::Point2d(9300, 300));

    // A span without a centre line gets an empty box rather than a failure.
    f.beam->spans[0].centreLine.clear();
    boxes.clear();
    ASSERT_TRUE(f.beam->GetProperty(kBeamSpanBoxes, &boxes));
    // The entry is kept although it is empty, so index i of the list still belongs to span i.
    EXPECT_TRUE(boxes[0].box.IsEmpty());
}

TEST(BeamQueries, ProbeIsAnsweredByTheSpanUnderThePoint)
{
    QueryBeamFixture f;
    f.AddSpan();
    f.AddSpan(3000).topNote.SetElevation(-200);
    f.AddSpan(3000);
    const struct {
        double x, y;
        bool found;
        double top, low;
    } cases[] = {
        {3000, 0, true, QueryBeamFixture::kFloorTop, QueryBeamFixture::kFloorTop - 600},
        {7500, 100, true, QueryBeamFixture::kFloorTop - 200, QueryBeamFixture::kFloorTop - 800},
        {10500, -150, true, QueryBeamFixture::kFloorTop, QueryBeamFixture::kFloorTop - 600},
        {7500, 400, false, 0, 0},
    };
    for (const auto& c : cases) {
        // Made anew for each case because the query uses the point for both input and output: a
        // hit overwrites x with the top and y with the bottom.
        sys::Point3d probe(c.x, c.y, 0);
        // found starts at 5, so both the 1 of a hit and the 0 of a miss must really be written.
        SpanProbe record{&probe, 5};
        EXPECT_EQ(f.beam->GetProperty(kSpanProbe, &record), c.found) << c.x;
        EXPECT_EQ(record.found, c.found ? 1 : 0) << c.x;
        if (!c.found) continue;
        EXPECT_EQ(probe.x, c.top) << c.x;
        EXPECT_EQ(probe.y, c.low) << c.x;
    }
    // Straight from the span: the same answer, and off the span found 0.
    sys::Point3d probe(7500, 0, 0);
    SpanProbe record{&probe, 5};
    // Span 0 ends at x 6000 and misses. The miss has to leave the point unchanged, because the
    // same record is put to span 1 next.
    EXPECT_FALSE(QueryBeamSpan(f.beam->spans[0], kSpanProbe, f.beam.get(), &record));
    EXPECT_EQ(record.found, 0);
    ASSERT_TRUE(QueryBeamSpan(f.beam->spans[1], kSpanProbe, f.beam.get(), &record));
    EXPECT_EQ(probe.x, QueryBeamFixture::kFloorTop - 200);
}

TEST(BeamQueries, AnnotationPointRepairsTheAnnotationSpan)
{
    QueryBeamFixture f;
    f.AddSpan();
    f.AddSpan();
    f.AddSpan();
    // Only spans 0 to 2 exist. The query does not fail on the bad index but resets it to 0 in the
    // beam itself, so asking for the point can change the beam.
    f.beam->annotationSpan = 5;
    sys::Point2d at;
    ASSERT_TRUE(f.beam->GetProperty(kSpanAnnotationPoint, &at));
    EXPECT_EQ(f.beam->annotationSpan, 0);
    // 35 % along span 0 on side 0: the leader leaves 1500 + 150 to the left of the span.
    EXPECT_EQ(at, sys::Point2d(2100 + 600, 1650 - 800));
    // Nothing built the anchors beforehand; the query did so on the way.
    ASSERT_EQ(f.beam->spans[0].labelAnchors.size(), 4u);

    f.beam->annotationSpan = 1;
    ASSERT_TRUE(f.beam->GetProperty(kSpanAnnotationPoint, &at));
    EXPECT_EQ(at, sys::Point2d(6000 + 2100 + 600, 850));

    // A span whose anchors were built without a leader cannot place the text.
    BeamSpanModel& third = f.beam->spans[2];
    // Goes to the span directly, so that the anchors built here are the ones the query finds.
    third.BuildAnchorLines(-1, 300, f.beam.get());
    sys::Point2d p(70, 0);
    EXPECT_FALSE(QueryBeamSpan(third, kSpanAnnotationPoint, f.beam.get(), &p));
}

TEST(BeamQueries, NotationParts)
{
    QueryBeamFixture f;
    // Diagonal and Bent get different values because codes 1 and 2 return the same type; with
    // equal values a mix-up of the two would pass unseen.
    f.beam->notation.Diagonal.Set(4, 3, 25, 3, true);
    f.beam->notation.Bent.Set(2, 3, 14, 2, false);
    f.beam->notation.Haunch.length = 500;
    f.beam->notation.Haunch.height = 250;
    f.beam->rebarIds = {11, 12};
    // A reference to the live notation, so the comparisons below are against what the beam holds
    // at that moment.
    const notation::BeamNotation& n = f.beam->notation;

    notation::BeamNotation copy;
    ASSERT_TRUE(f.beam->GetProperty(kBeamNotation, &copy));
    EXPECT_EQ(copy, n);
    notation::BeamSection section;
    ASSERT_TRUE(f.beam->GetProperty(kSpanSection, &section));
    EXPECT_EQ(section, n.Section);
    SideBarSpec side;
    ASSERT_TRUE(f.beam->GetProperty(kSpanSideBars, &side));
    EXPECT_EQ(side, n.SideBars);
    StirrupSpec stirrups;
    ASSERT_TRUE(f.beam->GetProperty(kSpanStirrups, &stirrups));
    EXPECT_EQ(stirrups, n.Stirrups);
    notation::TieBarSpec tie;
    ASSERT_TRUE(f.beam->GetProperty(kSpanTieBars, &tie));
    EXPECT_EQ(tie, n.Tie);
    notation::DiagonalBarSpec diagonal;
    ASSERT_TRUE(f.beam->GetProperty(kSpanDiagonalBars1, &diagonal));
    EXPECT_EQ(diagonal, n.Diagonal);
    ASSERT_TRUE(f.beam->GetProperty(kSpanDiagonalBars2, &diagonal));
    EXPECT_EQ(diagonal, n.Bent);
    notation::HaunchSpec haunch;
    ASSERT_TRUE(f.beam->GetProperty(kSpanHaunch, &haunch));
    EXPECT_EQ(haunch, n.Haunch);
    std::wstring text;
    ASSERT_TRUE(f.beam->GetProperty(kSpanTopText, &text));
    EXPECT_EQ(text, L"2C25");
    ASSERT_TRUE(f.beam->GetProperty(kSpanBottomText, &text));
    EXPECT_EQ(text, L"4C25");
    ASSERT_TRUE(f.beam->GetProperty(kBeamNotationText, &text));
    EXPECT_EQ(text, n.Format(true));
    std::vector<std::uint64_t> ids;
    ASSERT_TRUE(f.beam->GetProperty(kBeamRebarIds, &ids));
    EXPECT_EQ(ids, f.beam->rebarIds);
    EXPECT_EQ(f.beam->RebarCount(), 2);
    // Starts true so that the false for a KL beam has to be written.
    bool foundation = true;
    ASSERT_TRUE(f.beam->GetProperty(kBeamIsFoundation, &foundation));
    EXPECT_FALSE(foundation);
}

TEST(BeamQueries, SecondarySideFlag)
{
    QueryBeamFixture f;
    f.AddSpan().bottomNote.SideBars.SetCount(3, 12, 4, true); // torsion bars on the span
    // The last member is seeded true: for a beam that is not secondary the query succeeds but does
    // not touch the side flag.
    BeamSecondarySide record{0, true, true};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSecondarySide, &record));
    EXPECT_FALSE(record.isSecondary) << "a KL";
    EXPECT_TRUE(record.sideFlag) << "left unchanged";

    f.beam->notation.Kind = kBeamKindL;
    record = BeamSecondarySide{0, false, false};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSecondarySide, &record));
    EXPECT_TRUE(record.isSecondary);
    EXPECT_TRUE(record.sideFlag) << "the span's torsion bit";
    // With its own side bars gone, the span falls back to those of the beam, which are not torsion
    // bars.
    f.beam->spans[0].bottomNote.SideBars.Clear();
    ASSERT_TRUE(f.beam->GetProperty(kBeamSecondarySide, &record));
    EXPECT_FALSE(record.sideFlag) << "the beam's construction bars";
    // Unlike the span-indexed codes, this one succeeds for an index outside the beam and keeps the
    // seeded side flag.
    record = BeamSecondarySide{4, false, true};
    ASSERT_TRUE(f.beam->GetProperty(kBeamSecondarySide, &record));
    EXPECT_TRUE(record.sideFlag) << "no span 4";
}

TEST(BeamQueries, LabelTextAndGrades)
{
    QueryBeamFixture f;
    f.beam->number = L"3";
    std::wstring text;
    ASSERT_TRUE(f.beam->GetProperty(kBeamLabelText, &text));
    EXPECT_EQ(text, L"3KL1 300x600");
    f.beam->number = std::wstring(30, L'9');
    f.beam->notation.TopElevation = 50;
    ASSERT_TRUE(f.beam->GetProperty(kBeamLabelText, &text));
    // Only the first 19 characters of the number reach the label; the header after it is not
    // shortened.
    EXPECT_EQ(text, std::wstring(19, L'9') + f.beam->notation.FormatHeader());
    // The elevation of 50 is written in thousandths with its sign, on a line of its own.
    EXPECT_NE(text.find(L"\n+0.050"), std::wstring::npos) << text.size();

    f.beam->SetNumber(L"12");
    std::wstring number;
    f.beam->GetNumber(&number);
    EXPECT_EQ(number, L"12");
    std::wstring name;
    f.beam->GetName(&name);
    EXPECT_EQ(name, L"KL1");

    // Set on the host's floor, not on the beam: the grade is looked up there when asked for.
    f.host.floor.seismicGrade = 3;
    std::int32_t grade = 0;
    ASSERT_TRUE(f.beam->GetProperty(kBeamSeismicGrade, &grade));
    EXPECT_EQ(grade, 3);
    ASSERT_TRUE(f.beam->GetProperty(kBeamConcreteGrade, &grade));
    EXPECT_EQ(grade, f.beam->ConcreteGrade());
}

} // namespace
} // namespace korvath
