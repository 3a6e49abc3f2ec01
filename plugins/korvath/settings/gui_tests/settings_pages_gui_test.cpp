// The three settings pages on the display, with the user's clicks injected: the beam page's
// grid beside its detail panel, a click on a click-edit row bringing up its picture, and the
// foundation and roof-slab pages' rows. Each test leaves a screenshot of what it saw in
// QUARNEL_SHOT_DIR (when set) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/settings/beam_page_form.h"
#include "plugins/korvath/settings/foundation_page_form.h"
#include "plugins/korvath/settings/roof_slab_page_form.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/screen_shot.h"
#include "tolvek/sys/app/app_instance.h"

namespace korvath {
namespace {

void Shot(const char* name)
{
    const char* folder = std::getenv("QUARNEL_SHOT_DIR");
    if (folder == nullptr || *folder == '\0')
        return;
    EXPECT_TRUE(plugintest::SaveScreen(std::string(folder) + "/" + name + ".png")) << name;
}

// A plain top-level window that the page docks into, as the settings dialog does.
HWND HostWindow(const wchar_t* caption)
{
    WNDCLASSW wc{};
    if (!GetClassInfoW(nullptr, L"KorvathSettingsHost", &wc)) {
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"KorvathSettingsHost";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        RegisterClassW(&wc);
    }
    return CreateWindowExW(0, L"KorvathSettingsHost", caption, WS_POPUP | WS_VISIBLE, 0, 0, 1000, 640, nullptr,
                           nullptr, nullptr, nullptr);
}

// A left click at a client point of a control.
void ClickAt(ui::Control& control, int x, int y)
{
    control.ClientToScreen(&x, &y);
    PlatformInjectMouseMove(x, y, 0);
    plugintest::PumpFor(30);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

// Rows not hidden under a collapsed group.
int ShownRows(ui::PropertyGrid& grid)
{
    int shown = 0;
    for (int row = 0; row < grid.RowCount(); ++row) {
        RECT value{};
        if (grid.GetRowRect(row, &value) >= 0)
            ++shown;
    }
    return shown;
}

class SettingsPagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "runs on a display of its own (on_own_display)";
        savedInstance = sys::ModuleInstance();
        sys::SetModuleInstance(GetModuleHandleW(nullptr));
        saved = ModuleBeamSettings();
    }
    void TearDown() override
    {
        ModuleBeamSettings() = saved;
        sys::SetModuleInstance(savedInstance);
        if (host != nullptr)
            DestroyWindow(host);
    }

    HWND host = nullptr;
    HINSTANCE savedInstance = nullptr;
    BeamSettings saved;
};

TEST_F(SettingsPagesOnScreen, BeamPageClickOnARowShowsItsPicture)
{
    host = HostWindow(L"梁");
    ASSERT_NE(host, nullptr);
    BeamPageForm page;
    page.SetBounds(0, 0, 1000, 640);
    page.CreateDocked(host);
    page.LoadPage();
    page.Show();
    plugintest::PumpFor(200);
    EXPECT_EQ(page.rows().size(), 31u);
    EXPECT_GT(ShownRows(page.grid()), 31) << "expanded groups show their children";

    // The first row, "保护层", is a click-edit row: its picture comes up beside the grid.
    RECT value{};
    ASSERT_EQ(page.grid().GetRowRect(0, &value), 0);
    ClickAt(page.grid(), value.left - 20, (value.top + value.bottom) / 2);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 103; }));
    EXPECT_TRUE(page.canvas().IsVisible());
    EXPECT_FALSE(page.table().IsVisible());
    plugintest::PumpFor(300);
    Shot("beam_page_cover_picture");

    // The rule picture of "悬挑梁端部构造" (picture 109), clicked the same way.
    ASSERT_EQ(page.grid().GetRowRect(8, &value), 8);
    ClickAt(page.grid(), value.left - 20, (value.top + value.bottom) / 2);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 109; }));
    plugintest::PumpFor(300);
    Shot("beam_page_overhang_picture");

    // "原材表" lies below the grid's fold: selected through the page, its table fills the panel.
    for (int row = 0; row < page.grid().RowCount(); ++row)
        if (static_cast<CommonNode*>(page.grid().RowProperty(row))->id() == 41)
            page.ShowRowDetail(static_cast<CommonNode*>(page.grid().RowProperty(row)));
    EXPECT_TRUE(page.table().IsVisible());
    EXPECT_FALSE(page.canvas().IsVisible());
    plugintest::PumpFor(300);
    Shot("beam_page_raw_material_table");

    // "直锚附加长度" is a value row: the detail panel goes empty.
    ASSERT_EQ(page.grid().GetRowRect(1, &value), 1);
    ClickAt(page.grid(), value.left - 20, (value.top + value.bottom) / 2);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return !page.canvas().IsVisible(); }));
    EXPECT_EQ(page.shownPicture(), 0);
    DestroyWindow(page.Hwnd());
}

TEST_F(SettingsPagesOnScreen, FoundationAndRoofSlabPagesShowTheirRows)
{
    host = HostWindow(L"基础");
    ASSERT_NE(host, nullptr);
    {
        FoundationPageForm page;
        page.SetBounds(0, 0, 1000, 640);
        page.CreateDocked(host);
        page.LoadPage();
        page.Show();
        plugintest::PumpFor(300);
        EXPECT_EQ(page.rows().size(), 12u);
        EXPECT_GE(page.grid().RowCount(), 12);
        Shot("foundation_page");
        DestroyWindow(page.Hwnd());
    }
    {
        RoofSlabPageForm page;
        page.SetBounds(0, 0, 1000, 640);
        page.CreateDocked(host);
        page.LoadPage();
        page.Show();
        plugintest::PumpFor(300);
        EXPECT_EQ(page.rows().size(), 5u);
        Shot("roof_slab_page");
        DestroyWindow(page.Hwnd());
    }
}

} // namespace
} // namespace korvath
