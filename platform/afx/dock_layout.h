// Where docked panes, their dividers, the auto-hide tab strips and the view go in the room a
// frame leaves for them, worked out without windows.
//
// Tab strips come first (top and bottom across the whole room, then left and right). Then
// each column of docked panes in docking order takes its side of what is left, so the
// earlier ones sit outside the later ones; a divider follows each column on its inner edge.
// A column keeps its size as far as the room allows and leaves the view at least kMinView.
// The panes of a column share its length in proportion to their extents, with dividers
// between them; a pane whose extent is held keeps that length while the column grows or
// shrinks, as long as the others keep kMinPane each. The view gets the rest.
#pragma once

#include <vector>

#include "platform/afx/dock_styles.h"

class PLATFORM_API CDockLayout {
public:
    static constexpr int kDivider = 4;      // thickness of a divider
    static constexpr int kAutoHideBar = 24; // thickness of a tab strip
    static constexpr int kMinPane = 30;     // smallest column size and pane length
    static constexpr int kMinView = 50;     // the view keeps at least this much

    // Sides as indexes: 0 left, 1 top, 2 right, 3 bottom; -1 for no side.
    static int SideIndex(DWORD dwAlignment);
    static DWORD SideAlignment(int side);
    // Left and right columns are sized in width, top and bottom ones in height.
    static bool IsVerticalSide(int side) { return side == 0 || side == 2; }
    // Cuts up to n pixels off the given side of r and answers them.
    static RECT Take(RECT& r, int side, int n);

    struct Column {
        int side = 0;
        int size = 0;             // wanted width or height
        std::vector<int> extents; // wanted share of each pane along the column
        std::vector<bool> held{}; // per pane (missing: false): its extent is a length to keep
    };
    struct PlacedColumn {
        RECT rect{};
        RECT divider{}; // on the column's inner edge
        std::vector<RECT> panes;
        std::vector<RECT> dividers; // between pane i and i + 1
        int size = 0;               // the size it got
        int maxSize = 0;            // the largest size the room allows it
    };

    // Input.
    RECT room{};
    bool autoHideBars[4] = {false, false, false, false};
    std::vector<Column> columns;

    // Output of Compute.
    RECT bars[4]{}; // empty where no tab strip
    RECT inner{};   // the room inside the tab strips: where slid-out panes go
    std::vector<PlacedColumn> placed;
    RECT view{};

    void Compute();
};
