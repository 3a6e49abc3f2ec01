/*
 * Handles one paint message from BeginPaint to EndPaint, drawing the text with GDI+ inside a
 * scaled box.
 */
#include "plugins/pellimor/common/painted_label.h"

#include <cwchar>
#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {

namespace {

// Cuts to whole pixels: 21 at a factor of 1.25 is 26.25 and becomes 26.
float Scaled(int pixels) { return static_cast<float>(static_cast<int>(static_cast<float>(pixels) * ui::UiScale())); }

} // namespace

void PaintCentredLabel(HWND hwnd, HFONT formFont, const wchar_t* text, int x, int y, int width, int height) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(hwnd, &ps);
    {
        // The inner block destroys the GDI+ objects before EndPaint releases the device context
        // they draw on.
        Gdiplus::Graphics graphics(dc);
        std::unique_ptr<Gdiplus::Font> font;
        if (formFont != nullptr) font = std::make_unique<Gdiplus::Font>(dc, formFont);
        // GDI+ cannot build a font from every GDI font, so one that failed is replaced as well.
        if (!font || !font->IsAvailable())
            font = std::make_unique<Gdiplus::Font>(L"宋体", 10.0f, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
        Gdiplus::StringFormat format;
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
        format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
        Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
        const Gdiplus::RectF box(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
        graphics.DrawString(text, static_cast<int>(std::wcslen(text)), font.get(), box, &format, &black);
    }
    EndPaint(hwnd, &ps);
}

} // namespace pellimor
