// The pages as windows, on the null display driver (chosen before the test makes a window).
#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/settings/beam_page_form.h"
#include "plugins/korvath/settings/roof_slab_page_form.h"

namespace korvath {
namespace {

TEST(SettingsPagesWindow, BeamPageShowsItsRowsAndDeletesThemWithItsWindow)
{
    ASSERT_TRUE(PlatformUseNullDriver());
    WNDCLASSW wc{};
    if (!GetClassInfoW(nullptr, L"Set74Host", &wc)) {
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"Set74Host";
        RegisterClassW(&wc);
    }
    HWND host = CreateWindowExW(0, L"Set74Host", L"host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    const BeamSettings saved = ModuleBeamSettings();
    BeamPageForm page;
    page.SetBounds(0, 0, 600, 500);
    page.CreateDocked(host);
    ASSERT_NE(page.Hwnd(), nullptr);
    page.LoadPage();
    page.Show();
    EXPECT_NE(page.grid().Hwnd(), nullptr);
    EXPECT_EQ(page.rows().size(), 31u);
    DestroyWindow(page.Hwnd());
    EXPECT_TRUE(page.rows().empty()) << "the rows go with the window, the grid let go of them first";
    EXPECT_EQ(page.grid().RowCount(), 0);
    ModuleBeamSettings() = saved;
    DestroyWindow(host);
}

} // namespace
} // namespace korvath
