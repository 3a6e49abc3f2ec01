// Where docked columns, their panes and dividers, the tab strips and the view go in a room,
// as a table of rooms and columns.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/dock_layout.h"

namespace {

// Runs CDockLayout on plain rectangles, with no window involved, and compares the results with
// exact coordinates. The first test walks a table: each case fills in a room, tab strips and
// columns, calls Compute, then checks the placed panes and the view. The second looks at one
// layout's strips, inner room, dividers and size limit. Inputs must be set before Compute, because
// the results are read straight after it.
struct LayoutCase {
    const char* what;
    RECT room;
    std::vector<int> bars; // sides with a tab strip
    // Each gives a side (here 0 is left, 2 right, 3 bottom), the size across, the panes' extents
    // along it and, optionally, which panes are held at their length.
    std::vector<CDockLayout::Column> columns;
    // One inner list per column, in the same order as columns.
    std::vector<std::vector<RECT>> panes;
    RECT view;
};

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           "," + std::to_string(r.bottom) + ")";
}

TEST(DockLayout, ColumnsTakeTheirSidesInDockingOrderAndTheViewTheRest) {
    // Neighbours lie 4 apart, the thickness of a divider. In the 908-high case two dividers leave
    // 900: the held pane keeps 220 and the free ones share 680 as 1 to 3, giving 170 and 510. In
    // the 204-high case 196 is left: the free pane gets its least, 30, and the held ones split 166
    // as 150 to 50, giving 124 and 42, which still fill the column exactly. The column that is too
    // wide stops at 400 - 4 - 50 = 346, where 50 is the view's least.
    const LayoutCase cases[] = {
        {"no panes", {0, 0, 800, 600}, {}, {}, {}, {0, 0, 800, 600}},
        {"one on the left", {0, 0, 800, 600}, {}, {{0, 200, {1}}}, {{{0, 0, 200, 600}}}, {204, 0, 800, 600}},
        {"left, right, then bottom between them",
         {0, 50, 1000, 650},
         {},
         {{0, 200, {1}}, {2, 150, {1}}, {3, 100, {1}}},
         {{{0, 50, 200, 650}}, {{850, 50, 1000, 650}}, {{204, 550, 846, 650}}},
         {204, 50, 846, 546}},
        {"bottom first spans the whole width",
         {0, 0, 1000, 600},
         {},
         {{3, 100, {1}}, {0, 200, {1}}},
         {{{0, 500, 1000, 600}}, {{0, 0, 200, 496}}},
         {204, 0, 1000, 496}},
        {"two panes share a column by their extents",
         {0, 0, 800, 604},
         {},
         {{0, 200, {450, 150}}},
         {{{0, 0, 200, 450}, {0, 454, 200, 604}}},
         {204, 0, 800, 604}},
        {"a held pane keeps its length, the other takes the rest",
         {0, 0, 800, 604},
         {},
         {{0, 200, {450, 150}, {false, true}}},
         {{{0, 0, 200, 450}, {0, 454, 200, 604}}},
         {204, 0, 800, 604}},
        {"a column longer than its extents: the free pane takes the difference",
         {0, 0, 800, 904},
         {},
         {{0, 200, {450, 150}, {false, true}}},
         {{{0, 0, 200, 750}, {0, 754, 200, 904}}},
         {204, 0, 800, 904}},
        {"free panes share what the held ones leave by their extents",
         {0, 0, 800, 908},
         {},
         {{0, 200, {1, 220, 3}, {false, true, false}}},
         {{{0, 0, 200, 170}, {0, 174, 200, 394}, {0, 398, 200, 908}}},
         {204, 0, 800, 908}},
        {"held lengths give way where the free pane would get less than its least",
         {0, 0, 800, 204},
         {},
         {{0, 200, {450, 150, 50}, {false, true, true}}},
         {{{0, 0, 200, 30}, {0, 34, 200, 158}, {0, 162, 200, 204}}},
         {204, 0, 800, 204}},
        {"all held: they share by their lengths",
         {0, 0, 800, 304},
         {},
         {{2, 200, {100, 200}, {true, true}}},
         {{{600, 0, 800, 100}, {600, 104, 800, 304}}},
         {0, 0, 596, 304}},
        {"a column too wide leaves the view its least",
         {0, 0, 400, 300},
         {},
         {{0, 900, {1}}},
         {{{0, 0, 346, 300}}},
         {350, 0, 400, 300}},
        {"a column too narrow gets its least",
         {0, 0, 400, 300},
         {},
         {{2, 5, {1}}},
         {{{370, 0, 400, 300}}},
         {0, 0, 366, 300}},
        {"tab strips come first, top and bottom across",
         {0, 0, 800, 600},
         {2, 3},
         {{0, 200, {1}}},
         {{{0, 0, 200, 576}}},
         {204, 0, 776, 576}},
        {"no room at all", {0, 0, 0, 0}, {}, {{0, 200, {1}}}, {{{0, 0, 0, 0}}}, {0, 0, 0, 0}},
    };
    for (const LayoutCase& c : cases) {
        // A fresh layout keeps strips switched on by one case out of the next.
        CDockLayout layout;
        layout.room = c.room;
        for (int side : c.bars)
            layout.autoHideBars[side] = true;
        layout.columns = c.columns;
        layout.Compute();
        // The loops below index by the expected counts, so a mismatch must stop here; it ends the
        // whole test, later cases included.
        ASSERT_EQ(layout.placed.size(), c.panes.size()) << c.what;
        for (size_t i = 0; i < c.panes.size(); ++i) {
            ASSERT_EQ(layout.placed[i].panes.size(), c.panes[i].size()) << c.what;
            for (size_t p = 0; p < c.panes[i].size(); ++p)
                EXPECT_TRUE(Same(layout.placed[i].panes[p], c.panes[i][p]))
                    << c.what << ": column " << i << " pane " << p << " " << Text(layout.placed[i].panes[p]);
        }
        EXPECT_TRUE(Same(layout.view, c.view)) << c.what << ": view " << Text(layout.view);
    }
}

TEST(DockLayout, DividersSitOnTheInnerEdgesAndStripsAlongTheirSides) {
    CDockLayout layout;
    layout.room = RECT{0, 0, 800, 600};
    layout.autoHideBars[0] = true;
    layout.columns = {{2, 150, {1, 1}}};
    layout.Compute();
    EXPECT_TRUE(Same(layout.bars[0], RECT{0, 0, 24, 600}));
    // The strip takes 24 off the left, and columns are placed in what remains.
    EXPECT_TRUE(Same(layout.inner, RECT{24, 0, 800, 600}));
    ASSERT_EQ(layout.placed.size(), 1u);
    // The right column starts at 800 - 150 = 650, and its divider lies on the view's side of that
    // edge.
    EXPECT_TRUE(Same(layout.placed[0].divider, RECT{646, 0, 650, 600})) << Text(layout.placed[0].divider);
    ASSERT_EQ(layout.placed[0].dividers.size(), 1u);
    // Equal extents share 600 - 4 = 596, so each pane is 298 high and the divider spans only the
    // column's width.
    EXPECT_TRUE(Same(layout.placed[0].dividers[0], RECT{650, 298, 800, 302}))
        << Text(layout.placed[0].dividers[0]);
    // The inner width less the divider and the view's least: 722.
    EXPECT_EQ(layout.placed[0].maxSize, 776 - 4 - 50);
}

} // namespace
