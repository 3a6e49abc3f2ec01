// DrawEdge's rings and colours, and DrawFrameControl's parts.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/gdi/tests/canvas.h"

namespace {

// Edges and controls are drawn on small canvases filled with this marker colour, and single pixels
// or pixel counts are then read back. A pixel that still has the marker was not painted, which is
// how the tests tell a part left alone from one drawn in some system colour. Expected colours
// mostly come from GetSysColor at run time, so the tests follow the palette instead of fixed
// values. This works only as long as no system colour in use equals the marker.
const COLORREF kUntouched = RGB(255, 0, 255);

// One pixel to look at and the colour it must have, given as an index so that it is looked up when
// the test runs.
struct Probe {
    POINT p;
    int color; // a system colour index, or -1 for untouched
};
// One call of DrawEdge: `edge` picks the inner and outer rings, `flags` the sides and the style,
// and `probes` samples the result.
struct EdgeCase {
    const char* name;
    UINT edge, flags;
    std::vector<Probe> probes;
};
// Lets GoogleTest print the case by name, as the vector inside has no useful printed form of its
// own.
void PrintTo(const EdgeCase& k, std::ostream* os) {
    *os << k.name;
}

// The cases are registered with the prefix given at the instantiation, so they form a suite
// separate from the plain tests that also use the name Edge.
class Edge : public ::testing::TestWithParam<EdgeCase> {};

// An 8 x 8 rectangle: ring pixels at 0 and 7 (outer) and 1 and 6 (inner), the middle at 3.
TEST_P(Edge, PaintsEachRingInItsColours) {
    Canvas c(8, 8, kUntouched);
    RECT r{0, 0, 8, 8};
    EXPECT_TRUE(DrawEdge(c.dc, &r, GetParam().edge, GetParam().flags));
    for (const Probe& probe : GetParam().probes) {
        // Any negative index stands for the marker, so the lookup in the system palette is skipped
        // for it.
        COLORREF want = probe.color < 0 ? kUntouched : GetSysColor(probe.color);
        EXPECT_EQ(c.At(probe.p.x, probe.p.y), want) << probe.p.x << "," << probe.p.y;
    }
    EXPECT_EQ(r, (RECT{0, 0, 8, 8})) << "no BF_ADJUST: the rectangle stays";
}

// Light top and left sides with dark bottom and right ones look raised; swapping them looks
// sunken. Etched is a sunken outer ring around a raised inner one, and bump is the reverse. The
// corners at (7, 0) and (0, 7) take the colour of the right and bottom sides. With BF_TOPLEFT the
// top row therefore stops at x = 6 and leaves (7, 0) alone. BF_SOFT swaps the two light shades
// between the rings, and an edge with one ring leaves (1, 1) unpainted.
INSTANTIATE_TEST_SUITE_P(Kinds, Edge,
                         ::testing::Values(EdgeCase{"Raised",
                                                    EDGE_RAISED,
                                                    BF_RECT,
                                                    {{{0, 0}, COLOR_3DLIGHT},
                                                     {{7, 0}, COLOR_3DDKSHADOW},
                                                     {{0, 7}, COLOR_3DDKSHADOW},
                                                     {{7, 7}, COLOR_3DDKSHADOW},
                                                     {{1, 1}, COLOR_3DHILIGHT},
                                                     {{6, 1}, COLOR_3DSHADOW},
                                                     {{6, 6}, COLOR_3DSHADOW},
                                                     {{3, 3}, -1}}},
                                           EdgeCase{"Sunken",
                                                    EDGE_SUNKEN,
                                                    BF_RECT,
                                                    {{{0, 0}, COLOR_3DSHADOW},
                                                     {{7, 7}, COLOR_3DHILIGHT},
                                                     {{1, 1}, COLOR_3DDKSHADOW},
                                                     {{6, 6}, COLOR_3DLIGHT}}},
                                           EdgeCase{"Etched",
                                                    EDGE_ETCHED,
                                                    BF_RECT,
                                                    {{{0, 0}, COLOR_3DSHADOW},
                                                     {{7, 7}, COLOR_3DHILIGHT},
                                                     {{1, 1}, COLOR_3DHILIGHT},
                                                     {{6, 6}, COLOR_3DSHADOW}}},
                                           EdgeCase{"Bump",
                                                    EDGE_BUMP,
                                                    BF_RECT,
                                                    {{{0, 0}, COLOR_3DLIGHT},
                                                     {{7, 7}, COLOR_3DDKSHADOW},
                                                     {{1, 1}, COLOR_3DDKSHADOW},
                                                     {{6, 6}, COLOR_3DLIGHT}}},
                                           EdgeCase{"SoftWithMiddle",
                                                    EDGE_RAISED,
                                                    BF_RECT | BF_SOFT | BF_MIDDLE,
                                                    {{{0, 0}, COLOR_3DHILIGHT},
                                                     {{1, 1}, COLOR_3DLIGHT},
                                                     {{7, 7}, COLOR_3DDKSHADOW},
                                                     {{3, 3}, COLOR_3DFACE}}},
                                           EdgeCase{"Flat",
                                                    EDGE_SUNKEN,
                                                    BF_RECT | BF_FLAT | BF_MIDDLE,
                                                    {{{0, 0}, COLOR_3DSHADOW},
                                                     {{7, 7}, COLOR_3DSHADOW},
                                                     {{1, 1}, COLOR_3DFACE},
                                                     {{3, 3}, COLOR_WINDOW}}},
                                           EdgeCase{"Mono",
                                                    EDGE_RAISED,
                                                    BF_RECT | BF_MONO,
                                                    {{{0, 0}, COLOR_WINDOWFRAME},
                                                     {{7, 7}, COLOR_WINDOWFRAME},
                                                     {{1, 1}, COLOR_WINDOW},
                                                     {{3, 3}, -1}}},
                                           EdgeCase{"TopLeftOnly",
                                                    EDGE_RAISED,
                                                    BF_TOPLEFT,
                                                    {{{0, 0}, COLOR_3DLIGHT},
                                                     {{6, 0}, COLOR_3DLIGHT},
                                                     {{7, 0}, -1},
                                                     {{0, 6}, COLOR_3DLIGHT},
                                                     {{7, 7}, -1},
                                                     {{1, 1}, COLOR_3DHILIGHT},
                                                     {{6, 6}, -1}}},
                                           EdgeCase{"OuterRingOnly",
                                                    BDR_SUNKENOUTER,
                                                    BF_RECT,
                                                    {{{0, 0}, COLOR_3DSHADOW}, {{1, 1}, -1}, {{6, 6}, -1}}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             // The name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores and must be unique in the table.
                             return std::string(info.param.name);
                         });

TEST(Edge, AdjustMovesTheSidesDrawnInwards) {
    Canvas c(40, 40);
    RECT r{10, 10, 30, 30};
    EXPECT_TRUE(DrawEdge(c.dc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    // EDGE_SUNKEN has two rings, so each side moves in by two: 10 becomes 12 and 30 becomes 28.
    EXPECT_EQ(r, (RECT{12, 12, 28, 28}));
    // A new rectangle, because the call above has already changed `r`.
    RECT q{10, 10, 30, 30};
    EXPECT_TRUE(DrawEdge(c.dc, &q, BDR_RAISEDOUTER, BF_TOPLEFT | BF_ADJUST));
    // One ring moves a side by one pixel, and only the top and left were drawn, so the right and
    // bottom stay at 30.
    EXPECT_EQ(q, (RECT{11, 11, 30, 30}));
    // A diagonal is refused even together with BF_RECT, and so is a null rectangle.
    EXPECT_FALSE(DrawEdge(c.dc, &q, EDGE_RAISED, BF_DIAGONAL | BF_RECT));
    EXPECT_FALSE(DrawEdge(c.dc, nullptr, EDGE_RAISED, BF_RECT));
}

TEST(FrameControl, CheckBoxesShowTheirMarkOnlyWhenChecked) {
    struct Case {
        UINT state;
        COLORREF mark; // 0xFFFFFFFF: no mark at all
        int background;
    };
    // The mark has the text colour on a window background when the box is simply checked. A
    // checked three-state box and an inactive one show a shadow-coloured mark on the button face.
    // A pushed box changes its background only and gains no mark.
    const Case cases[] = {
        {DFCS_BUTTONCHECK, 0xFFFFFFFF, COLOR_WINDOW},
        {DFCS_BUTTONCHECK | DFCS_CHECKED, GetSysColor(COLOR_WINDOWTEXT), COLOR_WINDOW},
        {DFCS_BUTTON3STATE | DFCS_CHECKED, GetSysColor(COLOR_3DSHADOW), COLOR_3DFACE},
        {DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE, GetSysColor(COLOR_3DSHADOW), COLOR_3DFACE},
        {DFCS_BUTTONCHECK | DFCS_PUSHED, 0xFFFFFFFF, COLOR_3DFACE},
    };
    for (const Case& k : cases) {
        // A new canvas for each state, so that a mark left by the previous one cannot be counted.
        Canvas c(13, 13, kUntouched);
        RECT r{0, 0, 13, 13};
        EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_BUTTON, k.state));
        // The frame is two rings deep: (0, 0) samples the outer ring and (1, 1) the inner one. (2,
        // 10) is the first column inside them, low enough to show the background and not the mark.
        EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DSHADOW)) << k.state;
        EXPECT_EQ(c.At(1, 1), GetSysColor(COLOR_3DDKSHADOW)) << k.state;
        EXPECT_EQ(c.At(2, 10), GetSysColor(k.background)) << k.state;
        if (k.mark == 0xFFFFFFFF) {
            // An absent mark is tested as no pure black anywhere, which holds only while the frame
            // colours themselves are not black.
            EXPECT_EQ(c.Count([](COLORREF p) { return p == 0; }), 0) << k.state;
        } else {
            EXPECT_GT(c.Count([&](COLORREF p) { return p == k.mark; }), 10) << k.state;
        }
        // No marker pixel may remain, so the background has to be filled right up to the frame.
        EXPECT_EQ(c.Count([](COLORREF p) { return p == kUntouched; }), 0) << "the whole square is drawn";
    }
}

// Scroll arrows are rows 1, 3, 5, 7 pixels wide in a 16-pixel button, pointing the right way.
TEST(FrameControl, ScrollArrowsPointTheirWay) {
    for (UINT dir : {DFCS_SCROLLUP, DFCS_SCROLLDOWN}) {
        Canvas c(16, 16, kUntouched);
        RECT r{0, 0, 16, 16};
        EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_SCROLL, dir));
        // The arrow is found by its text colour, so the box leaves out the button's frame and
        // face.
        RECT ink = c.BoxOf([](COLORREF p) { return p == GetSysColor(COLOR_BTNTEXT); });
        // Stops here unless the arrow has four rows, since the widths compared below assume that
        // many.
        ASSERT_EQ(ink.bottom - ink.top, 4);
        std::vector<int> widths;
        for (LONG y = ink.top; y < ink.bottom; ++y) {
            int w = 0;
            for (int x = 0; x < 16; ++x)
                w += c.At(x, y) == GetSysColor(COLOR_BTNTEXT);
            widths.push_back(w);
        }
        // An upward arrow has its tip in the first row and widens downwards; a downward arrow is
        // the same list reversed.
        std::vector<int> up{1, 3, 5, 7}, down{7, 5, 3, 1};
        EXPECT_EQ(widths, dir == DFCS_SCROLLUP ? up : down);
    }
    Canvas c(16, 16, kUntouched);
    RECT r{0, 0, 16, 16};
    EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_INACTIVE));
    // An inactive arrow keeps its size and turns grey: 1 + 3 + 5 + 7 = 16 pixels.
    EXPECT_EQ(c.Count([](COLORREF p) { return p == GetSysColor(COLOR_GRAYTEXT); }), 16);
    // Drawn over the same canvas, since a button paints its own frame and hides the one before.
    // (0, 0) then has the shadow colour.
    EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_SCROLL, DFCS_SCROLLLEFT | DFCS_PUSHED));
    EXPECT_EQ(c.At(0, 0), GetSysColor(COLOR_3DSHADOW)) << "a pushed scroll button is flat";
}

TEST(FrameControl, MenuMarksAreBlackOnWhiteMasks) {
    for (UINT glyph : {DFCS_MENUCHECK, DFCS_MENUBULLET, DFCS_MENUARROW, DFCS_MENUARROWRIGHT}) {
        Canvas c(16, 16, kUntouched);
        RECT r{0, 0, 16, 16};
        EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_MENU, glyph));
        int black = c.Count([](COLORREF p) { return p == RGB(0, 0, 0); });
        int white = c.Count([](COLORREF p) { return p == RGB(255, 255, 255); });
        EXPECT_GT(black, 3) << glyph;
        // 256 is the whole 16 by 16 square. Any blended grey at the glyph's edge or any unpainted
        // pixel would make the sum smaller, and then the picture could not serve as a two-colour
        // mask.
        EXPECT_EQ(black + white, 256) << glyph;
        // With DFCS_TRANSPARENT the same glyph is drawn without its white ground: the black count
        // stays equal and the remaining pixels keep the marker.
        Canvas t(16, 16, kUntouched);
        EXPECT_TRUE(DrawFrameControl(t.dc, &r, DFC_MENU, glyph | DFCS_TRANSPARENT));
        EXPECT_EQ(t.Count([](COLORREF p) { return p == RGB(0, 0, 0); }), black) << glyph;
        EXPECT_EQ(t.Count([](COLORREF p) { return p == kUntouched; }), 256 - black) << glyph;
    }
    // The arrow for a submenu points right: its widest column is its first.
    Canvas c(16, 16);
    RECT r{0, 0, 16, 16};
    DrawFrameControl(c.dc, &r, DFC_MENU, DFCS_MENUARROW);
    RECT ink = c.InkBox();
    // Counts the black pixels in one column, to compare the two ends of the arrow.
    auto column = [&](LONG x) {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            n += c.At(x, y) == 0;
        return n;
    };
    // The right side of the box is exclusive, so the last column with ink is right - 1.
    EXPECT_GT(column(ink.left), column(ink.right - 1));
}

TEST(FrameControl, AdjustRectAndUnknownTypes) {
    Canvas c(24, 24);
    RECT r{2, 2, 22, 22};
    EXPECT_TRUE(DrawFrameControl(c.dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT));
    // The push button's frame is two pixels wide, and the flag asks for the area inside it: 2
    // becomes 4 and 22 becomes 20.
    EXPECT_EQ(r, (RECT{4, 4, 20, 20}));
    RECT caption{0, 0, 16, 14};
    EXPECT_TRUE(DrawFrameControl(c.dc, &caption, DFC_CAPTION, DFCS_CAPTIONCLOSE));
    EXPECT_EQ(caption, (RECT{0, 0, 16, 14})) << "only with DFCS_ADJUSTRECT";
    // 9 is none of the control types, so the call fails, as it does for a null rectangle.
    EXPECT_FALSE(DrawFrameControl(c.dc, &r, 9, 0));
    EXPECT_FALSE(DrawFrameControl(c.dc, nullptr, DFC_BUTTON, 0));
}

} // namespace
