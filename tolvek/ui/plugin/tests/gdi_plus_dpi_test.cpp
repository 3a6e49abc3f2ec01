/*
 * Compares the helper's resolution with the one GDI reports for the same memory context; the
 * helper's scope closes before that context is deleted.
 */
#include <gtest/gtest.h>

#include "platform/windows.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

TEST(GdiPlusDpi, TheHorizontalResolutionIsTheDevicesOwn) {
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    {
        ui::GdiPlusHelper helper(memory);
        EXPECT_EQ(helper.GetDpiX(), static_cast<float>(GetDeviceCaps(memory, LOGPIXELSX)));
        EXPECT_GT(helper.GetDpiX(), 0.0f);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}
