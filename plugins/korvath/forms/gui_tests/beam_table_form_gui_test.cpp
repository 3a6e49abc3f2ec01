// The beam tables forms in the program's side panel from their ribbon buttons: each shows
// its caption, a tool bar, a grid and (腰筋表, 箍筋表) the scope tabs, and paints; a click on
// "拾 取" prompts for the texts of an imported table, whose rows reach the floor's table and
// the settings file. The buttons are not registered in the formwork edition, so the host
// double answers the full edition here.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"

namespace drawgui {
namespace {

class BeamTableFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    // The panel the button shows, with its caption and its number of direct children.
    HWND Open(const wchar_t* button) {
        EXPECT_EQ(host_.callbacks.count(button), 1u) << button;
        if (host_.callbacks.count(button) != 1u) return nullptr;
        host_.callbacks.at(button)();
        viewtest::Pump();
        // The panel keeps the forms it showed before, hidden.
        for (HWND child = GetWindow(Pane(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) return child;
        return nullptr;
    }
    static int DirectChildren(HWND panel) {
        int count = 0;
        for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) ++count;
        return count;
    }
    // The form of the button in the side panel: its caption and its tool bar, grid and
    // (腰筋表, 箍筋表) tabs.
    void ExpectShown(const wchar_t* button, int children, const char* shot) {
        HWND panel = Open(button);
        ASSERT_NE(panel, nullptr) << button;
        wchar_t caption[32] = {};
        GetWindowTextW(panel, caption, 32);
        EXPECT_EQ(std::wstring(caption), button);
        EXPECT_EQ(DirectChildren(panel), children) << button;
        Shot(shot);
    }
    // The form's tool bar: its child window at the top.
    static HWND ToolBarOf(HWND panel) {
        HWND top = nullptr;
        LONG topY = 0;
        for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            GetWindowRect(child, &r);
            if (IsWindowVisible(child) && (top == nullptr || r.top < topY)) {
                top = child;
                topY = r.top;
            }
        }
        return top;
    }
    static void ClickWindow(HWND window, int x, int y) {
        POINT p{x, y};
        ::ClientToScreen(window, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    void Text(sys::FloorDrawing& drawing, const wchar_t* text, double x, double y) {
        AddDrawing(drawing, std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 200.0, 0.0, 0.8, 0), L"表格");
    }
    static void RightClickWindow(HWND window, int x, int y) {
        POINT p{x, y};
        ::ClientToScreen(window, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    }
    // The visible child windows of the form from the top down: the bar, the tabs, the grid.
    static std::vector<HWND> ChildrenTopDown(HWND panel) {
        std::vector<HWND> children;
        for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) children.push_back(child);
        std::sort(children.begin(), children.end(), [](HWND a, HWND b) {
            RECT ra{}, rb{};
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.top < rb.top;
        });
        return children;
    }
    // The settings file as text (it is written in code page 936).
    std::wstring SavedSettingsText() {
        const std::string bytes = SavedSettings();
        if (bytes.empty()) return std::wstring();
        const int n = MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        std::wstring text(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
        if (n > 0) MultiByteToWideChar(936, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), n);
        return text;
    }
    // The beam settings file the module writes when the project is saved, as bytes.
    std::string SavedSettings() {
        entry_(5, nullptr);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root_))
            // The name on disk is UTF-8; a wide path would need a locale to convert.
            if (entry.path().filename().string() == "梁设置.xml") {
                std::ifstream in(entry.path(), std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        return std::string();
    }
};

TEST_F(BeamTableFormOnScreen, LLTableShowsItsBarAndGrid) { ExpectShown(L"LL表", 2, "QUARNEL_LLTABLE_SHOT"); }

TEST_F(BeamTableFormOnScreen, SideBarTableShowsItsBarTabsAndGrid) {
    ExpectShown(L"腰筋表", 3, "QUARNEL_SIDEBARTABLE_SHOT");
}

TEST_F(BeamTableFormOnScreen, StirrupTableShowsItsBarTabsAndGrid) {
    ExpectShown(L"箍筋表", 3, "QUARNEL_STIRRUPTABLE_SHOT");
    // The pick command asks the form which layout it shows (0: 梁类型/梁宽高 for a new table).
    HWND panel = Open(L"箍筋表");
    ASSERT_NE(panel, nullptr);
    int layout = -7;
    SendMessageW(panel, 0x4004, 0, reinterpret_cast<LPARAM>(&layout));
    EXPECT_EQ(layout, 0);
}

TEST_F(BeamTableFormOnScreen, PickOnTheToolBarReadsTheDrawnTableIntoTheFloorsTable) {
    sys::FloorDrawing& drawing = ImportDrawing();
    const wchar_t* header[] = {L"编号", L"截面", L"箍筋", L"每侧腰筋"};
    const wchar_t* row[] = {L"LL7", L"200x500", L"C8@100(2)", L"4C12"};
    for (int i = 0; i < 4; ++i) {
        Text(drawing, header[i], 2000.0 * i, 3600);
        Text(drawing, row[i], 2000.0 * i, 2600);
    }
    HWND panel = Open(L"LL表");
    ASSERT_NE(panel, nullptr);
    HWND bar = ToolBarOf(panel);
    ASSERT_NE(bar, nullptr);
    RECT r{};
    GetClientRect(bar, &r);
    // "拾 取" is the first item of the bar.
    ClickWindow(bar, 20, r.bottom / 2);
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr) << "选择文字";
    Click(-800, 4200);
    Click(7800, 2000);
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(7800, 2000); }));
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();
    Shot("QUARNEL_LLPICK_SHOT");
    std::string saved = SavedSettings();
    ASSERT_FALSE(saved.empty()) << "the settings file is written on save";
    EXPECT_NE(saved.find("LL7"), std::string::npos) << "the picked row is in the floor's table";
    EXPECT_NE(saved.find("G8C12"), std::string::npos) << "每侧 4C12: eight side bars";

    // With "追加" (the bar's third item) checked, a second drawn table is appended.
    for (int i = 0; i < 4; ++i) {
        Text(drawing, header[i], 2000.0 * i, 1000);
        Text(drawing, i == 0 ? L"LL8" : row[i], 2000.0 * i, 0);
    }
    ClickWindow(bar, 130, r.bottom / 2);
    ClickWindow(bar, 20, r.bottom / 2);
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(-800, 1600);
    Click(7800, -600);
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(7800, -600); }));
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();
    saved = SavedSettings();
    EXPECT_NE(saved.find("LL7"), std::string::npos) << "kept under 追加";
    EXPECT_NE(saved.find("LL8"), std::string::npos) << "appended";
}

TEST_F(BeamTableFormOnScreen, PickedStirrupTableTakesTheShownLayoutIntoTheProjectsTable) {
    sys::FloorDrawing& drawing = ImportDrawing();
    const wchar_t* header[] = {L"梁类型", L"梁宽", L"500", L">500"};
    const wchar_t* row[] = {L"KL,L", L"≤300", L"C8@100", L"C10@100(4)"};
    for (int i = 0; i < 4; ++i) {
        Text(drawing, header[i], 2000.0 * i, 3600);
        Text(drawing, row[i], 2000.0 * i, 2600);
    }
    HWND panel = Open(L"箍筋表");
    ASSERT_NE(panel, nullptr);
    HWND bar = ToolBarOf(panel);
    ASSERT_NE(bar, nullptr);
    RECT r{};
    GetClientRect(bar, &r);
    ClickWindow(bar, 20, r.bottom / 2);
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(-800, 4200);
    Click(7800, 2000);
    ASSERT_TRUE(AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(7800, 2000); }));
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();
    Shot("QUARNEL_STIRRUPPICK_SHOT");
    const std::wstring saved = SavedSettingsText();
    const std::size_t floor = saved.find(L"<楼层");
    const std::size_t table = saved.find(L"<箍筋表 ");
    ASSERT_NE(table, std::wstring::npos);
    ASSERT_LT(table, floor) << "the project tab's table took the picked one";
    const std::wstring projectTable = saved.substr(table, floor - table);
    EXPECT_NE(projectTable.find(L"类型=\"梁类型/梁宽高\""), std::wstring::npos) << "the layout the form shows";
    EXPECT_NE(projectTable.find(L"KL,L|≤300|C8@100(2)|C10@100(4)"), std::wstring::npos);
}

TEST_F(BeamTableFormOnScreen, SideBarBoxesAndTabsClickedOnTheBarReachTheTableInScope) {
    HWND panel = Open(L"腰筋表");
    ASSERT_NE(panel, nullptr);
    const std::vector<HWND> children = ChildrenTopDown(panel);
    ASSERT_EQ(children.size(), 3u);
    HWND bar = children[0];
    HWND tabs = children[1];
    RECT r{};
    GetClientRect(bar, &r);
    // On the project tab, "启用" (the bar's second item); on the floor tab, "单侧" (its third).
    ClickWindow(bar, 75, r.bottom / 2);
    RECT t{};
    GetClientRect(tabs, &t);
    ClickWindow(tabs, 95, 10);
    ClickWindow(bar, 130, r.bottom / 2);
    Shot("QUARNEL_SIDEBARCLICK_SHOT");
    const std::wstring saved = SavedSettingsText();
    ASSERT_FALSE(saved.empty());
    // The project's tables come first, then each floor's record; a table is the element with
    // attributes inside the wrapper of the same name.
    const std::size_t project = saved.find(L"<腰筋表 ");
    const std::size_t floor = saved.find(L"<楼层");
    ASSERT_NE(project, std::wstring::npos);
    ASSERT_NE(floor, std::wstring::npos);
    ASSERT_LT(project, floor);
    const std::size_t floorTable = saved.find(L"<腰筋表 ", floor);
    ASSERT_NE(floorTable, std::wstring::npos);
    const std::wstring projectTag = saved.substr(project, saved.find(L'>', project) - project);
    const std::wstring floorTag = saved.substr(floorTable, saved.find(L'>', floorTable) - floorTable);
    EXPECT_NE(projectTag.find(L"启用=\"是\""), std::wstring::npos);
    EXPECT_NE(projectTag.find(L"单侧=\"否\""), std::wstring::npos);
    EXPECT_NE(floorTag.find(L"启用=\"否\""), std::wstring::npos);
    EXPECT_NE(floorTag.find(L"单侧=\"是\""), std::wstring::npos);
}

TEST_F(BeamTableFormOnScreen, DefaultTableChosenFromTheGridsMenuFillsTheFloorsLLTable) {
    HWND panel = Open(L"LL表");
    ASSERT_NE(panel, nullptr);
    const std::vector<HWND> children = ChildrenTopDown(panel);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(SavedSettings().find("LL1"), std::string::npos) << "a new floor's LL table is empty";
    // The right button on the grid opens its menu; "默认表" is its last item.
    RightClickWindow(children[1], 60, 50);
    PlatformInjectKey(VK_UP, TRUE, 0, 0);
    PlatformInjectKey(VK_UP, FALSE, 0, 0);
    PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
    PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    viewtest::Pump();
    viewtest::Pump();
    Shot("QUARNEL_LLMENU_SHOT");
    const std::string saved = SavedSettings();
    EXPECT_NE(saved.find("LL1"), std::string::npos);
    EXPECT_NE(saved.find("LL3"), std::string::npos);
}

} // namespace
} // namespace drawgui
