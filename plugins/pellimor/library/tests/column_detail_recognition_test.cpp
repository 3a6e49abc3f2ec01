// Whole section details recognised from small imported drawings: a box selection of one or
// more details, and one detail inside a clicked outline.
#include "plugins/pellimor/library/column_detail_recognition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/library/tests/recognition_fixture.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"

namespace pellimor {
namespace {

// Drives two recognisers with small drawings built in memory: one takes a selection and returns a
// list of details, the other takes a selection, separate texts and one picked outline. Each test
// passes the drawing with its millimetres per drawing unit and checks parts of the result, such as
// name, outline, bars and stirrups. The returned list may hold null entries, so results are read
// through Made, whose pointers are still owned by that list and hold only while it lives. Bar
// positions are compared as ordered lists, so the order of barDots counts too.
std::vector<sys::Point2d> BarPositions(const DaYang& detail) {
    std::vector<sys::Point2d> out;
    for (const auto& bar : detail.barDots) out.push_back(bar->Position());
    return out;
}

std::wstring StirrupText(const DaYang& detail) {
    wchar_t buffer[64] = {};
    detail.stirrupSpec.Format(buffer, true);
    return buffer;
}

// Formats with the same flag as the overload for a whole detail, so one literal can be expected of
// both a detail and its stirrup.
std::wstring StirrupText(const GuJin_Base& stirrup) {
    wchar_t buffer[64] = {};
    stirrup.GetSpec().Format(buffer, true);
    return buffer;
}

std::vector<const ZhuDaYang*> Made(const std::vector<std::unique_ptr<ZhuDaYang>>& details) {
    std::vector<const ZhuDaYang*> out;
    for (const auto& d : details)
        if (d != nullptr) out.push_back(d.get());
    return out;
}

// Bar centres 40 in from each side of a 600 square, anticlockwise from the lower left. The order
// matters, since whole vectors are compared with it.
const std::vector<sys::Point2d> kCorners{{40, 40}, {560, 40}, {560, 560}, {40, 560}};

TEST(RecognizeColumnDetails, ARectangleWithAHoopFourCornerBarsAndItsTexts) {
    testing::ImportedDrawing drawing;
    drawing.Section(1);
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 1.0);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 1u);
    const ZhuDaYang& d = *made[0];
    EXPECT_EQ(d.name, L"KZ1");
    EXPECT_EQ(d.bottomElevation, -50);
    EXPECT_EQ(d.topElevation, 3600);
    EXPECT_EQ(StirrupText(d), L"C8@100/200");
    // Fatal on null, because the next line goes through the pointer.
    ASSERT_NE(d.FirstOutline(), nullptr);
    EXPECT_EQ(d.FirstOutline()->Vertices().size(), 4u);
    EXPECT_EQ(BarPositions(d), kCorners);
    for (const auto& bar : d.barDots) {
        EXPECT_EQ(bar->Diameter(), 25);
        EXPECT_EQ(bar->Spec().grade, 3);
    }
    ASSERT_EQ(d.stirrups.size(), 1u);
    // The path is closed by repeating its first point, so a hoop round four bars has five entries.
    std::vector<sys::Point2d> path;
    for (const sys::PolyVertex& v : d.stirrups[0]->Path()) path.push_back(v.point);
    EXPECT_EQ(path, (std::vector<sys::Point2d>{{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}}))
        << "the hoop's corners sit on the bars";
    EXPECT_EQ(StirrupText(*d.stirrups[0]), L"C8@100/200") << "the stirrup takes the detail's notation";
}

TEST(RecognizeColumnDetails, AtAQuarterMillimetreADrawingUnitEverythingEndsInMillimetres) {
    testing::ImportedDrawing drawing;
    // Drawn four units to the millimetre and read back at 0.25: a side of 2400 units becomes 600,
    // and a corner bar at 2240 becomes 560.
    drawing.Section(4);
    // Off the cover line by far more than the snap: it keeps its converted place.
    drawing.Circle({4000, 2000}, 48, L"钢筋");
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 0.25);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 1u);
    std::vector<sys::Point2d> expected = kCorners;
    // 4000 and 2000 units times 0.25. The place is outside the 600 square, yet a bar taken by box
    // selection still belongs to the detail, and it comes after the corner bars.
    expected.emplace_back(1000, 500);
    EXPECT_EQ(BarPositions(*made[0]), expected);
    // Vertex 2 is the upper right corner, so a scale missed on either axis shows here.
    EXPECT_EQ(made[0]->FirstOutline()->Vertices()[2].vertex.point, sys::Point2d(600, 600));
    ASSERT_EQ(made[0]->stirrups.size(), 1u);
    EXPECT_EQ(made[0]->stirrups[0]->Path()[2].point, sys::Point2d(560, 560));
}

TEST(RecognizeColumnDetails, TwoBarsDrawnThirtyApartEndExactlyFortyApart) {
    testing::ImportedDrawing drawing;
    drawing.Section(1);
    // 30 to the right of the corner bar at (40, 40). The two must be spread to 40 and not merged,
    // hence five bars below.
    drawing.Circle({70, 40}, 12, L"钢筋");
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 1.0);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 1u);
    const std::vector<sys::Point2d> bars = BarPositions(*made[0]);
    ASSERT_EQ(bars.size(), 5u);
    // Five bars make ten pairs. None may be closer than 40, and just the pair drawn too close may
    // end at 40; the other bars stand hundreds of millimetres away.
    int pairs = 0;
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (std::size_t j = i + 1; j < bars.size(); ++j) {
            const double d = bars[i].Subtract(bars[j]).Length();
            EXPECT_GE(d, 40 - 1e-9);
            if (std::fabs(d - 40) < 1e-9) ++pairs;
        }
    EXPECT_EQ(pairs, 1);
}

TEST(RecognizeColumnDetails, LoneBarsMakeNoDetailAndTwoSectionsSideBySideMakeTwo) {
    {
        testing::ImportedDrawing drawing;
        drawing.Circle({100, 100}, 12);
        drawing.Line({0, 0}, {1000, 0});
        // Made gets a temporary list here, so its pointers are gone after this statement; only
        // their number is looked at.
        EXPECT_TRUE(Made(RecognizeDetailsInSelection(drawing.Selection(), 1.0)).empty());
    }
    {
        testing::ImportedDrawing drawing;
        drawing.Section(1);
        drawing.Section(1, {3000, 0});
        const auto details = RecognizeDetailsInSelection(drawing.Selection(), 1.0);
    const auto made = Made(details);
        ASSERT_EQ(made.size(), 2u);
        // The second section is shifted by 3000, so its first bar is at 3000 + 40. This also fixes
        // the order of the result: the left section comes first.
        EXPECT_EQ(BarPositions(*made[1])[0], sys::Point2d(3040, 40));
        EXPECT_EQ(made[1]->stirrups.size(), 1u);
    }
    {
        // Bars without any outline round them: the detail is dropped.
        testing::ImportedDrawing drawing;
        for (const sys::Point2d& p : kCorners) drawing.Circle(p, 12);
        EXPECT_TRUE(Made(RecognizeDetailsInSelection(drawing.Selection(), 1.0)).empty());
    }
}

// A name written right-aligned goes to the detail its drawn glyphs lie nearest, not the one
// its insertion point lies nearest. Two sections, one at the origin without texts and one at
// (3000, 0) with its own; frames (margin 280) centred at (300, 300) and (3300, 300), the right
// one grown down to its stirrup text's centre. KZ2, 150 high, inserted at (1950, -200) and
// drawn to its left, measured (1500, -200)-(1950, -50): centre (1725, -125), 1425 across from
// the left frame's centre and 1575 from the right one's, so it names the left detail. Measured
// from its insertion point to the right it would centre at (2175, -125) and go right, where the
// nearer KZ1 keeps the name, leaving the left detail its default name.
TEST(RecognizeColumnDetails, ANameGoesToTheDetailWhereItsDrawnGlyphsLie) {
    testing::OpenProject project(L"/tmp");
    testing::MeasuringEditor editor;
    // Text extents are taken through the document's editor, so the measuring one has to be in
    // place before recognition runs.
    project.document.editor = &editor;
    testing::ImportedDrawing drawing;
    drawing.SectionWithoutTexts(1);
    drawing.Section(1, {3000, 0});
    const sys::CadText* name = drawing.Add(
        std::make_unique<sys::CadText>(L"KZ2", -1, sys::Point2d(1950, -200), 150, 0, 1, 2), L"文字");
    // Ties the measured box to this very text object; the pointer stays good because the drawing
    // keeps the text.
    editor.drawn = {{name, sys::Bound2d({1500, -200}, {1950, -50})}};
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 1.0);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 2u);
    // Makes sure that the first detail is the left one before its name is checked.
    EXPECT_EQ(BarPositions(*made[0])[0], sys::Point2d(40, 40));
    EXPECT_EQ(made[0]->name, L"KZ2");
    EXPECT_EQ(made[1]->name, L"KZ1");
}

TEST(RecognizeColumnDetails, ThreeBarsCloseTogetherAreEachPutBackFromAPartnerAlreadyInMillimetres) {
    testing::ImportedDrawing drawing;
    // The corner bar at (40, 40) mm is the third of the chain: 40, 60 and 80 along x, each 20 from
    // the next.
    drawing.Section(4);
    drawing.Circle({240, 160}, 48, L"钢筋");  // (60, 40) and (80, 40) mm: a chain of two pairs
    drawing.Circle({320, 160}, 48, L"钢筋");
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 0.25);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 1u);
    const std::vector<sys::Point2d> bars = BarPositions(*made[0]);
    ASSERT_EQ(bars.size(), 6u);
    int fortyApart = 0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // A bar left in drawing units, such as a corner at 2240, or one pushed away from a partner
        // not yet converted, can land beyond the 600 outline.
        EXPECT_TRUE(bars[i].x >= 0 && bars[i].x <= 600 && bars[i].y >= 0 && bars[i].y <= 600)
            << bars[i].x << ", " << bars[i].y;
        for (std::size_t j = i + 1; j < bars.size(); ++j)
            if (std::fabs(bars[i].Subtract(bars[j]).Length() - 40) < 1e-9) ++fortyApart;
    }
    // Both links of the chain must end at 40; mending the second pair may not spoil the first.
    EXPECT_EQ(fortyApart, 2);
}

TEST(RecognizeColumnDetails, SteelSectionsInsideTheOutlineAreKeptAsPolygons) {
    testing::ImportedDrawing drawing;
    // The picks are shared by the whole process, so the layer has to be set before recognition and
    // cleared after it.
    LibraryPicks().steelSectionLayer = L"型钢";
    drawing.Section(4);
    drawing.Circle({1200, 1200}, 400, L"型钢");
    // Its first vertex lies outside the outline: not attached, though the rest lies inside.
    drawing.Poly({{-400, 800}, {1600, 800}, {1600, 1600}, {800, 1600}}, true, L"型钢");
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 0.25);
    const auto made = Made(details);
    // Cleared ahead of the assertions: a failing ASSERT returns from the test at once and would
    // leave the layer set for later tests.
    LibraryPicks().steelSectionLayer.clear();
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(made[0]->steelSections.size(), 1u);
    const std::vector<sys::Point2d>& circle = made[0]->steelSections[0];
    // The circle comes back as 16 points. In millimetres its centre is (300, 300) and its radius
    // 400 * 0.25 = 100, so point 0 is at (400, 300) and point 4, a quarter turn on anticlockwise,
    // at (300, 400).
    ASSERT_EQ(circle.size(), 16u);
    EXPECT_NEAR(circle[0].x, 400, 1e-9);
    EXPECT_NEAR(circle[0].y, 300, 1e-9);
    EXPECT_NEAR(circle[4].x, 300, 1e-9);
    EXPECT_NEAR(circle[4].y, 400, 1e-9);
}

TEST(RecognizeColumnDetails, ASectionDrawnAsACircleGetsARoundOutline) {
    testing::ImportedDrawing drawing;
    drawing.Circle({300, 300}, 300, L"柱");
    // Four bars on a circle of radius 260, again 40 inside the edge of the 300 radius section.
    for (const sys::Point2d& p : {sys::Point2d(560, 300), sys::Point2d(300, 560), sys::Point2d(40, 300),
                                  sys::Point2d(300, 40)})
        drawing.Circle(p, 12, L"钢筋");
    drawing.Text(L"KZ3", {0, -200}, 150);
    const auto details = RecognizeDetailsInSelection(drawing.Selection(), 1.0);
    const auto made = Made(details);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0]->FirstOutline(), nullptr);
    EXPECT_TRUE(made[0]->FirstOutline()->IsCircle());
    EXPECT_EQ(made[0]->barDots.size(), 4u);
}

// Concentric circles of radius 12 and 10 stand at each corner: eight circles, four bars expected.
TEST(RecognizeDetailInOutline, AClockwiseOutlineIsTurnedAndABarDrawnTwiceIsOneBar) {
    testing::ImportedDrawing drawing;
    drawing.Poly({{0, 0}, {600, 0}, {600, 600}, {0, 600}}, true, L"柱");
    drawing.Poly({{15, 15}, {585, 15}, {585, 585}, {15, 585}}, true, L"箍筋");
    for (const sys::Point2d& p : kCorners) {
        drawing.Circle(p, 12, L"钢筋");
        drawing.Circle(p, 10, L"钢筋");
    }
    // The texts come from a drawing of their own, because this recogniser takes them as a separate
    // argument and not from the selection.
    testing::ImportedDrawing texts;
    texts.Text(L"KZ2", {0, -200}, 150);
    texts.Text(L"C10@150", {0, -400}, 150);
    texts.Text(L"4C22", {300, -600}, 150);
    // Not const, since the recogniser turns the caller's own vector. It runs clockwise here and
    // must come back reversed, from (600, 0) round to (0, 0).
    std::vector<sys::Point2d> outline{{0, 0}, {0, 600}, {600, 600}, {600, 0}};
    const auto d = RecognizeDetailInPickedOutline(drawing.Selection(), texts.Texts(), outline, 1.0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(outline, (std::vector<sys::Point2d>{{600, 0}, {600, 600}, {0, 600}, {0, 0}}));
    EXPECT_EQ(d->name, L"KZ2");
    EXPECT_EQ(StirrupText(*d), L"C10@150");
    EXPECT_EQ(BarPositions(*d), kCorners);
    // The diameter is that of the text 4C22, not the 24 or 20 measured across the drawn circles.
    for (const auto& bar : d->barDots) EXPECT_EQ(bar->Diameter(), 22);
    ASSERT_EQ(d->stirrups.size(), 1u);
    // Four drawn corners and the first one repeated to close the path.
    EXPECT_EQ(d->stirrups[0]->Path().size(), 5u);
}

} // namespace
} // namespace pellimor
