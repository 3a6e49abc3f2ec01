// A colour row: a 24-bit RGB colour as a COLORREF (red in the low byte). The grid shows the
// colour alone in the value cell and opens the colour choice through the row's "..." button.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/common_node.h"

namespace korvath {

class CommonUINT32Node : public CommonNode {
public:
    CommonUINT32Node(std::uint32_t color, int id);

    std::uint32_t color() const { return color_; }

    int FormatValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    void PaintValue(HDC dc, const RECT* rect) override;

    // A colour chosen in the colour dialog: too dark a colour (brightness under 0.2) would
    // vanish on the drawing's dark background, so it is discarded and false answered.
    bool TakeChosenColor(std::uint32_t chosen);
    // The colour dialog owned by `owner`, the row's colour first among the custom colours;
    // a cancelled dialog changes nothing. Afterwards the grid repaints.
    void ChooseColor(ui::PropertyGrid* grid, HWND owner);
    static double Brightness(std::uint32_t color);

private:
    std::uint32_t color_ = 0;
};

} // namespace korvath
