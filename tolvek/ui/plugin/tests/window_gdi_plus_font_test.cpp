// Which font a self-painted window's labels take: the window's own, or 宋体 at the size the
// caller's layout was drawn for when the window has none.
#include <gtest/gtest.h>

#include "platform/windows.h"
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

TEST(WindowGdiPlusFont, TheWindowsOwnFontWinsOverTheFallback) {
    const HDC screen = GetDC(nullptr);
    const HFONT own = CreateFontW(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"宋体");
    ASSERT_NE(own, nullptr);
    struct Case {
        HFONT window;
        float fallbackPoints;
        float size;
        Gdiplus::Unit unit;
    };
    // The window's font keeps its em of 20 pixels; without one the fallback's points stand.
    const Case cases[] = {
        {own, 9.0f, 20.0f, Gdiplus::UnitPixel},
        {nullptr, 9.0f, 9.0f, Gdiplus::UnitPoint},
        {nullptr, 10.0f, 10.0f, Gdiplus::UnitPoint},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Gdiplus::Font> font = ui::WindowGdiPlusFont(screen, c.window, c.fallbackPoints);
        ASSERT_NE(font, nullptr);
        EXPECT_FLOAT_EQ(font->GetSize(), c.size) << c.fallbackPoints;
        EXPECT_EQ(font->GetUnit(), c.unit) << c.fallbackPoints;
    }
    DeleteObject(own);
    ReleaseDC(nullptr, screen);
}
