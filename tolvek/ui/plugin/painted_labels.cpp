/*
 * Draws a window's labels in one pass, with a single font, format and brush shared by the whole
 * span.
 */
#include "tolvek/ui/plugin/painted_labels.h"

#include <cwchar>
#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

namespace ui {

namespace {

// Truncated, as the dialogs scale the bounds of their controls.
float Scaled(int pixels) { return static_cast<float>(static_cast<int>(static_cast<float>(pixels) * UiScale())); }

} // namespace

void PaintCentredLabels(HWND hwnd, HFONT windowFont, std::span<const PaintedLabel> labels) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    {
        // The inner scope destroys the GDI+ objects before EndPaint gives back the device context
        // they draw on.
        Gdiplus::Graphics graphics(dc);
        const std::unique_ptr<Gdiplus::Font> font = WindowGdiPlusFont(dc, windowFont, 10.0f);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        for (const PaintedLabel& label : labels) {
            // Position and size are cut separately: at a factor of 1.25 an x of 10 becomes 12 and
            // a width of 30 becomes 37.
            const Gdiplus::RectF box(Scaled(label.x), Scaled(label.y), Scaled(label.width), Scaled(label.height));
            graphics.DrawString(label.text, static_cast<int>(std::wcslen(label.text)), font.get(), box, &format, &black);
        }
    }
    EndPaint(hwnd, &ps);
}

} // namespace ui
