// The three settings pages on the display, with the user's clicks and keys injected: each
// page's grid beside its detail panel, a click on a click-edit row bringing up its picture,
// values typed into the sketches reaching the page's working copy, and a fill type chosen from
// a row's drop-down list showing its picture at once. Each test leaves a screenshot of what
// it saw in QUARNEL_SHOT_DIR (when set) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/forms/beam_page_form.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_page_form.h"
#include "plugins/korvath/settings/roof_slab_page_form.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/screen_shot.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/shape/shape_list_a.h"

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

// Clicks are stamped far enough apart that two of them never make a double click.
DWORD NextClickTime()
{
    static DWORD clock = GetTickCount();
    clock += 1000;
    return clock;
}

// A left click at a client point of a control.
void ClickAt(ui::Control& control, int x, int y)
{
    control.ClientToScreen(&x, &y);
    PlatformInjectMouseMove(x, y, 0);
    plugintest::PumpFor(30);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextClickTime());
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, NextClickTime());
    plugintest::PumpFor(30);
}

// A left click at a point of the canvas's document (y up).
void ClickOnPicture(ui::ShapeControl& canvas, float x, float y)
{
    const ui::PointF p = canvas.DocumentToScreen(ui::PointF(x, y));
    ClickAt(canvas, static_cast<int>(p.X), static_cast<int>(p.Y));
}

void Type(const std::wstring& text)
{
    for (wchar_t c : text)
        PlatformInjectChar(c, 0);
    plugintest::PumpFor(30);
}

// The grid row showing the settings row of that id; -1 when none does.
int GridRowOf(ui::PropertyGrid& grid, int id)
{
    for (int row = 0; row < grid.RowCount(); ++row)
        if (static_cast<CommonNode*>(grid.RowProperty(row))->id() == id)
            return row;
    return -1;
}

// Whether a row lies within the grid's window (not under a collapsed group, not scrolled
// out of it).
bool RowOnScreen(ui::PropertyGrid& grid, int row)
{
    RECT value{};
    RECT client{};
    GetClientRect(grid.Hwnd(), &client);
    return grid.GetRowRect(row, &value) == row && value.top >= 0 && value.bottom <= client.bottom;
}

// A click on a row's name, which selects it.
void ClickRowName(ui::PropertyGrid& grid, int id)
{
    const int row = GridRowOf(grid, id);
    ASSERT_GE(row, 0) << id;
    RECT value{};
    ASSERT_TRUE(RowOnScreen(grid, row)) << id << " lies out of the grid's window";
    grid.GetRowRect(row, &value);
    ClickAt(grid, value.left - 20, (value.top + value.bottom) / 2);
}

// Opens a row's drop-down list with a click on its value and its button, and clicks item i.
void ChooseFromList(ui::PropertyGrid& grid, int id, int item)
{
    const int row = GridRowOf(grid, id);
    ASSERT_GE(row, 0) << id;
    RECT value{};
    ASSERT_EQ(grid.GetRowRect(row, &value), row);
    ClickAt(grid, (value.left + value.right) / 2, (value.top + value.bottom) / 2);
    ASSERT_TRUE(plugintest::PumpUntil([&] { return grid.ValueButton().IsVisible(); }));
    RECT button{};
    GetClientRect(grid.ValueButton().Hwnd(), &button);
    ClickAt(grid.ValueButton(), button.right / 2, button.bottom / 2);
    const auto open = [&] {
        HWND holder = grid.ChoiceHolder().Hwnd();
        return holder != nullptr && IsWindow(holder) && IsWindowVisible(holder);
    };
    ASSERT_TRUE(plugintest::PumpUntil(open));
    const int h = grid.ChoiceList().GetItemHeight(0);
    ClickAt(grid.ChoiceList(), 5, item * h + h / 2);
    ASSERT_TRUE(plugintest::PumpUntil([&] { return !open(); }));
}

// Whether the shown picture draws its shape of that id; false when it has none.
bool PictureShows(ui::ShapeControl& canvas, int id)
{
    auto* picture = dynamic_cast<ui::ShapeListA*>(canvas.GetDocument());
    for (int i = 0; picture != nullptr && i < picture->Count(); ++i)
        if (static_cast<ui::ShapeListA::MyShape*>(picture->GetAt(i))->id == id)
            return (picture->GetAt(i)->flags & ui::ShapeControl::Shape::kHidden) == 0;
    return false;
}

// The text the shown picture gives for a value id.
std::wstring PictureText(ui::ShapeControl& canvas, std::uint16_t id)
{
    auto* picture = dynamic_cast<ui::ShapeListA*>(canvas.GetDocument());
    if (picture == nullptr)
        return L"<no picture>";
    wchar_t text[256] = {};
    picture->GetValue(id, text);
    return text;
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
    // Another style chosen in the row's list redraws the picture with that style at once.
    EXPECT_TRUE(PictureShows(page.canvas(), 1000));
    ChooseFromList(page.grid(), 30, 2);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return PictureShows(page.canvas(), 1002); })) << "造型3";
    EXPECT_FALSE(PictureShows(page.canvas(), 1000));
    EXPECT_EQ(page.shownPicture(), 109);

    // "原材表" lies below the grid's fold: the wheel brings it up, and a click on it fills the
    // panel with its table.
    const int tableRow = GridRowOf(page.grid(), 41);
    ASSERT_GE(tableRow, 0);
    // The wheel goes to the window with the focus.
    SetActiveWindow(host);
    SetFocus(page.grid().Hwnd());
    for (int notch = 0; notch < page.grid().RowCount() && !RowOnScreen(page.grid(), tableRow); ++notch) {
        PlatformInjectMouseWheel(-120, 0);
        plugintest::PumpFor(20);
    }
    ClickRowName(page.grid(), 41);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return page.table().IsVisible(); }));
    EXPECT_FALSE(page.canvas().IsVisible());
    plugintest::PumpFor(300);
    Shot("beam_page_raw_material_table");

    // "直锚附加长度" is a value row: the detail panel goes empty.
    for (int notch = 0; notch < page.grid().RowCount() && !RowOnScreen(page.grid(), 1); ++notch) {
        PlatformInjectMouseWheel(120, 0);
        plugintest::PumpFor(20);
    }
    ASSERT_EQ(page.grid().GetRowRect(1, &value), 1);
    ClickAt(page.grid(), value.left - 20, (value.top + value.bottom) / 2);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return !page.canvas().IsVisible(); }));
    EXPECT_EQ(page.shownPicture(), 0);
    DestroyWindow(page.Hwnd());
}

TEST_F(SettingsPagesOnScreen, FoundationPageSketchTakesTheStartDistancesAndFillTypesShowTheirPictures)
{
    host = HostWindow(L"基础");
    ASSERT_NE(host, nullptr);
    FoundationPageForm page;
    page.SetBounds(0, 0, 1000, 640);
    page.CreateDocked(host);
    page.LoadPage();
    page.Show();
    plugintest::PumpFor(300);
    EXPECT_EQ(page.rows().size(), 12u);
    RECT grid{};
    GetWindowRect(page.grid().Hwnd(), &grid);
    EXPECT_NEAR(grid.right - grid.left, 300, 8) << "the grid takes 30 percent of the page's width";

    // "起步距" brings up the sketch; the flat start distance typed as 5 and the vertical one
    // typed as 400 are held to 10～300 without a word, the sketch showing 10 and 300; 120 typed
    // over the flat one is taken.
    SettingsBoxes boxes;
    ClickRowName(page.grid(), 44);
    ASSERT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 134; }));
    EXPECT_TRUE(page.canvas().IsVisible());
    plugintest::PumpFor(200);
    ClickOnPicture(page.canvas(), 440, -70);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"5");
    ClickOnPicture(page.canvas(), 1200, 600);
    EXPECT_FALSE(page.canvas().IsEditingValue());
    EXPECT_EQ(page.GetStartDistanceText(1), L"10");
    EXPECT_EQ(PictureText(page.canvas(), 1), L"10");
    ClickOnPicture(page.canvas(), 440, -70);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"120");
    ClickOnPicture(page.canvas(), 1200, 600);
    EXPECT_EQ(page.GetStartDistanceText(1), L"120");
    EXPECT_EQ(PictureText(page.canvas(), 1), L"120");
    ClickOnPicture(page.canvas(), -200, 380);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"400");
    ClickOnPicture(page.canvas(), 1200, 600);
    EXPECT_EQ(page.GetStartDistanceText(2), L"300");
    EXPECT_TRUE(boxes.Take().empty()) << "held to the range, nothing said";
    EXPECT_NE(FoundationOptionsOfModule().startDistanceFlat.GetString() != nullptr
                  ? std::wstring(FoundationOptionsOfModule().startDistanceFlat.GetString())
                  : std::wstring(),
              L"120")
        << "only the working copy until apply";
    plugintest::PumpFor(300);
    Shot("foundation_page_start_distance_sketch");

    // "类型4" chosen in 独立基础's "线条填充" shows picture 197 at once; "绘制钢筋" picture 190.
    ChooseFromList(page.grid(), 68002, 4);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 197; }));
    plugintest::PumpFor(300);
    Shot("foundation_page_fill_type_4");
    ChooseFromList(page.grid(), 68002, 0);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 190; }));

    // "搭接长度" has no picture: the canvas goes away.
    ClickRowName(page.grid(), 43);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return !page.canvas().IsVisible(); }));
    DestroyWindow(page.Hwnd());
}

TEST_F(SettingsPagesOnScreen, RoofSlabPageSketchesEditTheirRows)
{
    const RoofSlabProjectSettings savedRoof = ModuleRoofSlabSettings().project;
    host = HostWindow(L"屋面板");
    ASSERT_NE(host, nullptr);
    RoofSlabPageForm page;
    page.SetBounds(0, 0, 1000, 640);
    page.CreateDocked(host);
    page.LoadPage();
    page.Show();
    plugintest::PumpFor(300);
    EXPECT_EQ(page.rows().size(), 5u);

    // Each sketch row brings up its own sketch.
    const std::pair<int, int> sketches[] = {{55, 180}, {58, 181}, {57, 182}, {52, 183}};
    for (const auto& [rowId, sketch] : sketches) {
        ClickRowName(page.grid(), rowId);
        EXPECT_TRUE(plugintest::PumpUntil([&] { return page.shownSketch() == sketch; })) << rowId;
        EXPECT_TRUE(page.canvas().IsVisible());
    }

    // 底筋 "锚固" edited on sketch 180: the row shows the typed text, and apply stores it.
    ClickRowName(page.grid(), 55);
    ASSERT_TRUE(plugintest::PumpUntil([&] { return page.shownSketch() == 180; }));
    plugintest::PumpFor(200);
    EXPECT_EQ(PictureText(page.canvas(), 1), savedRoof.bottomAnchorage);
    ClickOnPicture(page.canvas(), 330, 125);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"35d");
    ClickOnPicture(page.canvas(), 1800, 450);
    EXPECT_FALSE(page.canvas().IsEditingValue());
    EXPECT_EQ(page.working().bottomAnchorage, L"35d");
    wchar_t shown[64] = {};
    static_cast<CommonNode*>(page.grid().RowProperty(GridRowOf(page.grid(), 55)))->GetValue(shown);
    EXPECT_STREQ(shown, L"35d") << "the row shows the sketch's value";
    wchar_t box[64] = {};
    GetWindowTextW(page.grid().EditBox().Hwnd(), box, 64);
    EXPECT_STREQ(box, L"35d") << "and so does the text box over the selected row";
    plugintest::PumpFor(300);
    Shot("roof_slab_page_anchorage_sketch");

    // A row without a sketch hides the canvas.
    ClickRowName(page.grid(), 45);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return !page.canvas().IsVisible(); }));
    EXPECT_EQ(page.shownSketch(), 0);
    EXPECT_EQ(ModuleRoofSlabSettings().project.bottomAnchorage, savedRoof.bottomAnchorage);
    page.ApplyPage();
    EXPECT_EQ(ModuleRoofSlabSettings().project.bottomAnchorage, L"35d");
    DestroyWindow(page.Hwnd());
    ModuleRoofSlabSettings().project = savedRoof;
}

TEST_F(SettingsPagesOnScreen, FloorCoverPictureShowsTheProjectsValuesWhileTheFloorFollowsTheProject)
{
    host = HostWindow(L"梁");
    ASSERT_NE(host, nullptr);
    BeamPageForm page;
    page.boundFloor = 0x7A11;
    FloorBeamSettingsOfModule().Get(page.boundFloor) = FloorBeamSettings{};
    page.SetBounds(0, 0, 1000, 640);
    page.CreateDocked(host);
    page.LoadPage();
    page.Show();
    plugintest::PumpFor(300);

    ClickRowName(page.grid(), 72);
    ASSERT_TRUE(plugintest::PumpUntil([&] { return page.shownPicture() == 1062; }));
    plugintest::PumpFor(300);
    const std::wstring project = std::to_wstring(ModuleBeamSettings().beamEndCover) + L"[*]";
    EXPECT_EQ(PictureText(page.canvas(), 1), project);
    Shot("floor_page_cover_picture");

    // While "按项目" is set, an entry is ignored.
    ClickOnPicture(page.canvas(), 380, -100);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"44");
    ClickOnPicture(page.canvas(), 1500, 300);
    EXPECT_EQ(PictureText(page.canvas(), 1), project);
    // With the mark cleared, the floor's own value is shown and taken.
    ClickOnPicture(page.canvas(), 20, -430);
    EXPECT_TRUE(plugintest::PumpUntil([&] { return PictureText(page.canvas(), 7) != L"1"; }));
    ClickOnPicture(page.canvas(), 380, -100);
    ASSERT_TRUE(page.canvas().IsEditingValue());
    Type(L"44");
    ClickOnPicture(page.canvas(), 1500, 300);
    EXPECT_EQ(PictureText(page.canvas(), 1), L"44");
    EXPECT_FALSE(FloorBeamSettingsOfModule().Get(page.boundFloor).useProject == false)
        << "the module's floor record waits for apply";
    page.ApplyPage();
    EXPECT_EQ(FloorBeamSettingsOfModule().Get(page.boundFloor).beamEndCover, 44);
    DestroyWindow(page.Hwnd());
}

} // namespace
} // namespace korvath
