/*
 * Shows a colour as a filled cell and changes it only through the system colour dialog.
 * ChooseColor runs the dialog and passes the result to TakeChosenColor, which decides whether the
 * row takes it.
 */
#include "plugins/korvath/settings/common_uint32_node.h"

#include <cmath>
#include <string>

#include "platform/windows.h"

namespace korvath {

CommonUINT32Node::CommonUINT32Node(std::uint32_t color, int id) : CommonNode(id), color_(color)
{
    // Offers the button alone, without text box or list, which is why SetValue refuses any text.
    flags_ = (flags_ & kClickEdit) | 4;
}

int CommonUINT32Node::FormatValue(wchar_t* buffer)
{
    return PutText(buffer, std::to_wstring(color_).c_str());
}

bool CommonUINT32Node::SetValue(const wchar_t*)
{
    return false;
}

void CommonUINT32Node::PaintValue(HDC dc, const RECT* rect)
{
    if (!dc || !rect)
        return;
    // The whole cell, so the decimal number drawn before is covered.
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color_ & 0xFFFFFF));
    FillRect(dc, rect, brush);
    // The brush belongs to this call; without the delete each repaint would leak a GDI object.
    DeleteObject(brush);
}

// The length of the RGB vector, from 0 for black to about 1.73 for white, not a perceived
// luminance. Grey 30,30,30 gives about 0.204 and passes the limit of 0.2, grey 29,29,29 gives
// about 0.197 and does not.
double CommonUINT32Node::Brightness(std::uint32_t color)
{
    const double r = (color & 0xFF) / 255.0;
    const double g = ((color >> 8) & 0xFF) / 255.0;
    const double b = ((color >> 16) & 0xFF) / 255.0;
    return std::sqrt(r * r + g * g + b * b);
}

bool CommonUINT32Node::TakeChosenColor(std::uint32_t chosen)
{
    if (Brightness(chosen) < 0.2)
        return false;
    color_ = chosen & 0xFFFFFF;
    return true;
}

void CommonUINT32Node::ChooseColor(ui::PropertyGrid* grid, HWND owner)
{
    COLORREF custom[16] = {};
    custom[0] = static_cast<COLORREF>(color_ & 0xFFFFFF);
    CHOOSECOLORW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    // The dialog opens on black. Confirming it without a choice returns black, which
    // TakeChosenColor discards, so the row keeps its colour.
    dialog.rgbResult = 0;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT;
    if (!ChooseColorW(&dialog))
        return;
    TakeChosenColor(dialog.rgbResult);
    if (grid && grid->Hwnd())
        InvalidateRect(grid->Hwnd(), nullptr, FALSE);
}

} // namespace korvath
