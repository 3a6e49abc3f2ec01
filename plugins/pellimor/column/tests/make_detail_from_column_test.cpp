// A column turned back into a detail drawing: its items in the detail's orientation.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/make_detail_from_column.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/templates/library_drawings.h"

namespace pellimor {
namespace {

// Half of pi in radians, a quarter turn: it carries the section's x axis onto its y axis, so a
// point such as (40, 60) ends up with its coordinates exchanged and one sign changed.
constexpr double kQuarter = 1.5707963267948966;

// Gives the column a 400 x 600 section with one outline, one hoop and one bar dot, all in section
// coordinates. The tests set the placement themselves afterwards, so the same section can be
// turned, mirrored or left alone.
void MakeDetailFromColumnFill(CZhuGouJian& column) {
    column.section.name = L"KZ7";
    column.section.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C10@100/200");
    // The 0.7 serves the quarter-turn test, which expects this corner at 0 in both coordinates. A
    // whole number here would leave the dropping of the fraction untested.
    const sys::PolyVertex outline[] = {{0.7, 0}, {400, 0}, {400, 600}, {0, 600}};
    column.sectionOutlines.emplace_back(outline, 4);
    // The bulge sits on the second vertex, so the arc runs from (360, 40) to (360, 560). The tests
    // find it again as path vertex 1.
    const sys::PolyVertex hoop[] = {{40, 40}, sys::PolyVertex(sys::Point2d(360, 40), 0.25f), {360, 560}, {40, 560}};
    column.sectionStirrups.emplace_back(hoop, 4, column.section.stirrupSpec, 3, 3, nullptr);
    column.sectionBarDots.emplace_back(40.f, 60.f, true, sys::GradeDiameter(3, 25));
}

TEST(MakeDetailFromColumn, AQuarterTurnIsKeptWithoutTheTranslation) {
    CZhuGouJian column;
    MakeDetailFromColumnFill(column);
    // The shift is many times the size of the section, so any part of it left in the detail's
    // coordinates would fail the position checks at once.
    column.placement = sys::Matrix44::Multiply(sys::Matrix44::Rotation(0, 0, 1, kQuarter),
                                               sys::Matrix44::Translation(5000, 7000, 0));
    const std::unique_ptr<DataBase_DaYang> entry = MakeDetailFromColumn(column);
    ASSERT_NE(entry, nullptr);
    const DaYang& detail = *entry->drawing;
    EXPECT_EQ(detail.name, L"KZ7");
    wchar_t copied[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    detail.stirrupSpec.Format(copied, true);
    EXPECT_STREQ(copied, L"C10@100/200");
    ASSERT_EQ(detail.outlines.size(), 1u);
    ASSERT_EQ(detail.barDots.size(), 1u);
    ASSERT_EQ(detail.stirrups.size(), 1u);
    // The expected position is transformed as a vector, which takes the turn of the placement and
    // not its shift.
    const sys::Point2d turned = column.placement.TransformVector2d({40, 60});
    EXPECT_NEAR(detail.barDots[0]->Position().x, turned.x, 1e-4);
    EXPECT_NEAR(detail.barDots[0]->Position().y, turned.y, 1e-4);
    EXPECT_TRUE(detail.barDots[0]->IsHighStub());
    EXPECT_EQ(detail.barDots[0]->Spec().DiameterInt(), 25);
    const std::vector<sys::PolyVertex> outline = detail.outlines[0]->GetPolyVertices();
    EXPECT_TRUE(IsCounterClockwise(outline));
    // A sum of absolute values is 0 only when both coordinates are, so one check covers the whole
    // corner.
    EXPECT_NEAR(std::fabs(outline[0].point.x) + std::fabs(outline[0].point.y), 0, 1e-6) << "floored to 0";
    EXPECT_FLOAT_EQ(detail.stirrups[0]->PathVertex(1).bulge, 0.25f);
}

TEST(MakeDetailFromColumn, AnOddTurnLeavesTheSectionAsItIs) {
    CZhuGouJian column;
    MakeDetailFromColumnFill(column);
    // Half a radian is about 28.6 degrees, not a multiple of a quarter turn. The bar dot is then
    // expected at its section coordinates (40, 60), with no turn applied.
    column.placement = sys::Matrix44::Rotation(0, 0, 1, 0.5);
    const std::unique_ptr<DataBase_DaYang> entry = MakeDetailFromColumn(column);
    EXPECT_FLOAT_EQ(static_cast<float>(entry->drawing->barDots[0]->Position().x), 40);
    EXPECT_FLOAT_EQ(static_cast<float>(entry->drawing->barDots[0]->Position().y), 60);
}

TEST(MakeDetailFromColumn, AMirroredColumnKeepsItsArcsAndTurnsItsOutlineBack) {
    CZhuGouJian column;
    MakeDetailFromColumnFill(column);
    // Only the outline is replaced, by one with an arc on its right side. The hoop and the bar dot
    // from the shared section stay and are checked below.
    column.sectionOutlines.clear();
    const sys::PolyVertex outline[] = {{0, 0}, sys::PolyVertex(sys::Point2d(400, 0), 0.5f), {400, 600}, {0, 600}};
    column.sectionOutlines.emplace_back(outline, 4);
    // Negating x alone makes a counter-clockwise outline clockwise, so the outline has to be
    // reversed as well. A plain turn would never reach that step.
    column.placement = sys::Matrix44::Scaling(-1, 1, 1);
    const std::unique_ptr<DataBase_DaYang> entry = MakeDetailFromColumn(column);
    const DaYang& detail = *entry->drawing;
    // The hoop's path is mirrored but not reversed: its arc is still at vertex 1, and only the
    // sign of the bulge changes.
    EXPECT_FLOAT_EQ(detail.stirrups[0]->PathVertex(1).bulge, -0.25f);
    const std::vector<sys::PolyVertex> turned = detail.outlines[0]->GetPolyVertices();
    ASSERT_EQ(turned.size(), 4u);
    EXPECT_TRUE(IsCounterClockwise(turned));
    // Mirrored: (0,0) (-400,0) (-400,600) (0,600), reversed to (0,600) (-400,600) (-400,0) (0,0);
    // each takes the bulge of the vertex after it, so (-400,600) carries the arc to (-400,0).
    EXPECT_DOUBLE_EQ(turned[1].point.x, -400);
    EXPECT_DOUBLE_EQ(turned[1].point.y, 600);
    // The sign changes twice: mirroring makes 0.5 into -0.5, and walking the outline backwards
    // makes it 0.5 again.
    EXPECT_FLOAT_EQ(turned[1].bulge, 0.5f);
    EXPECT_FLOAT_EQ(turned[2].bulge, 0.0f);
    EXPECT_DOUBLE_EQ(detail.barDots[0]->Position().x, -40);
}

TEST(MakeDetailFromColumn, TheDetailsOwnFieldsGoToTheColumnAndComeBack) {
    ZhuDaYang detail;
    detail.name = L"KZ5";
    detail.stirrupSuffix = 1;
    detail.coreStirrup = sys::RebarAltSpacingSpec::FromText(L"C10@100");
    detail.columnType = 3;
    // One steel section of three corners. The last, (200, 150), differs in x and y, so exchanged
    // axes would show when it comes back turned.
    detail.steelSections = {{{100, 100}, {200, 100}, {200, 150}}};
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    detail.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    CZhuGouJian column(detail);
    EXPECT_EQ(column.section.stirrupSuffix, 1);
    EXPECT_EQ(column.section.coreStirrupSpec.word, detail.coreStirrup.word);
    EXPECT_EQ(column.section.coreStirrupSpec.diameterByte, detail.coreStirrup.diameterByte);
    EXPECT_EQ(column.columnType, 3);
    EXPECT_EQ(column.sectionPolylines, detail.steelSections);

    column.placement = sys::Matrix44::Rotation(0, 0, 1, kQuarter);
    const std::unique_ptr<DataBase_DaYang> entry = MakeDetailFromColumn(column);
    // A cast to a reference throws when the drawing is of another class, so the test fails here
    // before any field is read.
    const auto& back = dynamic_cast<const ZhuDaYang&>(*entry->drawing);
    EXPECT_EQ(back.stirrupSuffix, 1);
    EXPECT_EQ(back.coreStirrup.word, detail.coreStirrup.word);
    // The source detail was given no elevations. The ones that come back are worked out from the
    // column's section and its floor, the top being the bottom plus the height.
    EXPECT_EQ(back.bottomElevation, column.section.BottomElevation(column.BlockId()));
    EXPECT_EQ(back.topElevation, back.bottomElevation + column.section.Height(column.BlockId()));
    ASSERT_EQ(back.steelSections.size(), 1u);
    const sys::Point2d turned = column.placement.TransformVector2d({200, 150});
    EXPECT_NEAR(back.steelSections[0][2].x, turned.x, 1e-9);
    EXPECT_NEAR(back.steelSections[0][2].y, turned.y, 1e-9);
}

} // namespace
} // namespace pellimor
