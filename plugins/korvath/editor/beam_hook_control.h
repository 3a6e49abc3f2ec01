// BeamHookControl: the end-shape drop-down under the editor's 端部 button: fifteen rows, each a
// small red picture of a bar end (none, the nine bent ends, the 135° hook, the five end
// symbols); the row under the released button is the end-shape menu position the end-shape
// command applies. Lengths are given for 96 pixels per inch and scaled to the paint surface.
#pragma once

#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/widgets/drop_down_holder.h"

namespace Gdiplus {
class Graphics;
}

namespace korvath {

// One stroke of a row's picture at 96 pixels per inch, from the row's top-left corner.
struct HookStroke {
    std::vector<std::pair<double, double>> points;
    bool thick = false;
};

inline constexpr int kHookRows = 15;

// The picture of a row (0..14); empty for another row.
std::vector<HookStroke> HookPicture(int row);

class BeamHookControl final : public ui::DropDownHolder {
public:
    BeamHookControl() = default;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(int keys, int x, int y) override;
    // The left button released in the list closes the drop-down with result 1 and keeps
    // the point, which the editor's closed handler hands to CodeAt.
    void OnMouseUp(int button, int x, int y) override;
    // The row at a client point; -1 left or right of the pictures or below the rows. A
    // point on the line between two rows belongs to the upper one.
    int CodeAt(int x, int y) const;
    void Paint(HDC dc);
    // Steps of Paint that draw: the resolution taken from the surface, white, the hovered
    // row's fill and the pictures.
    void PaintOn(Gdiplus::Graphics& graphics);

    int HoveredRow = -1;
    int PixelsPerInch = 96;
    // The client point of the last release in the list; (-1, -1) before any.
    POINT ReleasePoint{-1, -1};
};

} // namespace korvath
