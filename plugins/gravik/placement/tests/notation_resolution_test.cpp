// Drawn bar lines and notation texts turned into the X and Y notations by the table of cases,
// a label looked up in the floor's rebar table, a polyline's longest straight piece and the
// sorting of picked texts.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/notation_resolution.h"
#include "plugins/gravik/settings/dj_table.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {
namespace {

// Unit vectors used as the reading directions of the texts in the cases.
const sys::Point2d kAlongX(1, 0), kAlongY(0, 1);

// B1 and B2 hold one spec each, which serves for either direction. H=120 holds two, and the cases
// expect the first in X and the second in Y.
LCSet_Ban::DJ_Table Table() {
    LCSet_Ban::DJ_Table table;
    table.AddRowIfAbsent(L"B1", L"C8@200");
    table.AddRowIfAbsent(L"B2", L"C12@150");
    table.AddRowIfAbsent(L"H=120", L"C10@200,C8@150");
    return table;
}

// Both notations start as C6@250, so a row expecting C6@250 shows that the direction was left
// alone. No text or table row uses that value, which keeps an untouched notation distinct from a
// written one.
TEST(NotationResolution, TheFirstCaseThatAppliesDecides) {
    const BarLine horizontal{{0, 0}, {3000, 0}}, vertical{{0, 0}, {0, 3000}};
    struct Case {
        const char* what;
        std::vector<BarLine> lines;
        std::vector<NotationRecord> spaced, other;
        const wchar_t* x;
        const wchar_t* y;
    };
    // Rows that look alike differ in what decides. In the second row the Y text is read first and
    // still lands in Y, so direction wins over reading order. In the third both texts run along X,
    // so the Y inside "XY C10@150" decides instead. The parallel label points along (0, -1) beside
    // a line drawn upwards, so opposite senses count as parallel.
    const Case cases[] = {
        {"nothing recognised", {horizontal}, {}, {}, L"C6@250", L"C6@250"},
        {"two spacing texts by direction", {}, {{kAlongY, L"C10@150"}, {kAlongX, L"C8@200"}}, {}, L"C8@200", L"C10@150"},
        {"a Y after the first character", {}, {{kAlongX, L"XY C10@150"}, {kAlongX, L"C8@200"}}, {}, L"C8@200", L"C10@150"},
        {"an X only: the first is X", {}, {{kAlongY, L"X C10@150"}, {kAlongY, L"C8@200"}}, {}, L"C10@150", L"C8@200"},
        {"two labels by direction", {}, {}, {{kAlongX, L"B2"}, {kAlongY, L"B1"}}, L"C12@150", L"C8@200"},
        {"two lines and one vertical text", {horizontal, vertical}, {{kAlongY, L"C10@100"}}, {}, L"C6@250", L"C10@100"},
        {"no line and one spacing text", {}, {{kAlongY, L"C10@100"}}, {}, L"C10@100", L"C10@100"},
        {"no line and one label", {}, {}, {{kAlongX, L" H=120 "}}, L"C10@200", L"C8@150"},
        // A drawing's label may carry any white space round it, form feeds and vertical tabs too.
        {"a label in other white space", {}, {}, {{kAlongX, L"\f\vH=120\v\f"}}, L"C10@200", L"C8@150"},
        {"one line and a parallel text", {horizontal}, {{kAlongX, L"C10@100"}}, {}, L"C10@100", L"C6@250"},
        {"one line and a crossing text", {horizontal}, {{kAlongY, L"C10@100"}}, {}, L"C6@250", L"C6@250"},
        {"one line and a parallel label", {vertical}, {}, {{sys::Point2d(0, -1), L"B2"}}, L"C6@250", L"C12@150"},
        {"a label not in the table", {}, {}, {{kAlongX, L"B9"}}, L"C6@250", L"C6@250"},
    };
    const LCSet_Ban::DJ_Table table = Table();
    // Each row gets a fresh object and its own reset, so a notation written by one case cannot
    // satisfy the next.
    for (const Case& c : cases) {
        DirectionNotations n;
        n.Reset(L"", L"C6@250");
        ResolveDirectionNotations(n, c.lines, c.spaced, c.other, table);
        EXPECT_EQ(n.x, NotationBoxText(c.x)) << c.what;
        EXPECT_EQ(n.y, NotationBoxText(c.y)) << c.what;
    }
}

// Builds the polyline from bare x and y in the order given, so a test can choose the drawing
// direction through the order of its points.
sys::CadPolyline Polyline(std::initializer_list<sys::Point2d> points) {
    std::vector<sys::PolyVertex> vertices;
    for (const sys::Point2d& p : points) vertices.emplace_back(p.x, p.y);
    return sys::CadPolyline(vertices.data(), static_cast<int>(vertices.size()), false, 0);
}

// The bar is drawn from its hook at x 2000 back to x 0, with a point 2 off the line halfway.
// Without merging, the longest piece would be about 1000; the expected ends at 0 and 2000 need
// both halves joined. The last two checks pin the length limit: 399 is accepted and 398 refused.
TEST(NotationResolution, APolylineStandsForItsLongestStraightPiece) {
    sys::Point2d s, e;
    // A bar drawn with a nearly straight kink and a hook: the kink goes, the run is one piece.
    ASSERT_TRUE(BarLineFromPolyline(Polyline({{2000, 300}, {2000, 0}, {1000, 2}, {0, 0}}), nullptr, s, e));
    EXPECT_NEAR(s.x, 0, 1e-9);
    EXPECT_NEAR(e.x, 2000, 1e-9) << "ordered left to right";
    EXPECT_NEAR(s.y, 0, 1e-9);
    EXPECT_NEAR(e.y, 0, 1e-9);
    EXPECT_TRUE(BarLineFromPolyline(Polyline({{0, 0}, {0, 399}}), nullptr, s, e));
    EXPECT_FALSE(BarLineFromPolyline(Polyline({{0, 0}, {0, 398}}), nullptr, s, e)) << "too short for a bar";
}

// The return value tells a spacing text from the others, while keep tells whether the text is of
// use at all: C8-200 is no spacing text but is kept, and a lone B is neither.
TEST(NotationResolution, PickedTextsAreSortedIntoSpacingAndOtherTexts) {
    struct Case {
        const wchar_t* text;
        bool spacing, keep;
        const wchar_t* kept;
    };
    // A label is cut to its first word in "KB1 H=120" and even in "B1 H=1", but "B1 H" has no
    // value after the H and stays whole. "B 1 H=120" also stays whole, as its first word has no
    // digit.
    const Case cases[] = {
        {L"C8@200", true, true, L"C8@200"},   {L"C8-200", false, true, L"C8-200"},
        {L"KB1 H=120", false, true, L"KB1"},  {L"B 1 H=120", false, true, L"B 1 H=120"},
        {L"B1 H=1", false, true, L"B1"},      {L"B1 H", false, true, L"B1 H"},
        {L"B", false, false, L"B"},
    };
    for (const Case& c : cases) {
        // The classifier shortens the text in place, so it works on a copy and the row stays
        // intact for the comparison.
        std::wstring t = c.text;
        bool keep = false;
        EXPECT_EQ(ClassifyNotationText(t, &keep), c.spacing) << std::wstring(c.text).size();
        EXPECT_EQ(keep, c.keep);
        EXPECT_EQ(t, c.kept);
    }
}

} // namespace
} // namespace gravik
