// The free-bar panel "自由画" on the display: shown by its ribbon button in the side panel,
// "绘 制" clicked, and a free bar drawn by injected clicks: the spacing form of the panel's
// default specification asks four points (the bar, then its placement line); the bar takes
// the first name of the pattern, and the advanced pattern is written to the foundation
// settings when the panel closes.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"

namespace drawgui {
namespace {

HWND FindChild(HWND parent, const wchar_t* caption) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[32] = {};
        GetWindowTextW(child, text, 32);
        if (std::wstring(text) == caption) return child;
    }
    return nullptr;
}

struct Pickers {
    std::vector<HWND> combos;
};

BOOL CALLBACK CollectCombos(HWND window, LPARAM context) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (std::wstring(name) == L"ComboBox") reinterpret_cast<Pickers*>(context)->combos.push_back(window);
    return TRUE;
}

// The text box beside a picker's list.
HWND PickerBox(HWND combo) {
    for (HWND child = GetWindow(GetParent(combo), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wstring(name) == L"Edit") return child;
    }
    return nullptr;
}

std::wstring WindowText(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

class AloneFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"自由画"), 1u);
        HostViewLinks().showDockForm = [](ui::Control* form) {
            if (form->Hwnd() == nullptr) form->CreateDocked(Pane());
            form->Show();
            form->SetBounds(0, 0, 300, 700);
        };
        host_.callbacks.at(L"自由画")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void ClickDraw() {
        const HWND button = FindChild(panel_, L"绘 制");
        ASSERT_NE(button, nullptr);
        RECT r{};
        GetWindowRect(button, &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    std::string SettingsText() const {
        for (const auto& item : std::filesystem::recursive_directory_iterator(root_))
            if (item.path().filename().string() == "基础设置.xml") {
                std::ifstream in(item.path(), std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(in), {});
            }
        return {};
    }
    HWND panel_ = nullptr;
};

TEST_F(AloneFormOnScreen, ABarDrawnByFourPointsInTheSpacingFormAndTheNameWrittenOnClose) {
    EXPECT_NE(FindChild(panel_, L"名称编号"), nullptr);
    EXPECT_NE(FindChild(panel_, L"左弯钩"), nullptr);
    Shot("QUARNEL_ALONEFORM_SHOT");
    ClickDraw();
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(4000, 0));
    EXPECT_TRUE(Members("ZrdAlone").empty()) << "the spacing form asks two more points";
    ASSERT_TRUE(ClickPoint(2000, 0));
    ASSERT_TRUE(ClickPoint(2000, 2000));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdAlone").size(), 1u);
    Shot("QUARNEL_ALONEFORM_PLACED_SHOT");
    DestroyWindow(panel_);
    viewtest::Pump();
    const std::string settings = SettingsText();
    EXPECT_NE(settings.find("JIN2+"), std::string::npos) << settings;
}

TEST_F(AloneFormOnScreen, ACountSpecificationTypedInTheBoxAsksTwoPoints) {
    const HWND spec = FindChild(panel_, L"C8@200");
    ASSERT_NE(spec, nullptr);
    RECT r{};
    GetWindowRect(spec, &r);
    PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
    viewtest::Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    viewtest::Pump();
    Key(VK_END);
    for (int i = 0; i < 6; ++i) Key(VK_BACK);
    for (wchar_t c : std::wstring(L"6c25")) Key(c == L'c' ? 'C' : static_cast<UINT>(c), c);
    viewtest::Pump();
    // Leaving the box for the button finishes the edit: the spec shows in letters.
    ClickDraw();
    wchar_t shown[32] = {};
    GetWindowTextW(spec, shown, 32);
    EXPECT_EQ(std::wstring(shown), L"6C25");
    ASSERT_TRUE(ClickPoint(0, 1000));
    ASSERT_TRUE(ClickPoint(4000, 1000));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdAlone").size(), 1u) << "the count form asks two points";
    DestroyWindow(panel_);
    viewtest::Pump();
    EXPECT_NE(SettingsText().find("6C25"), std::string::npos);
}

TEST_F(AloneFormOnScreen, APresetFixesTheSegmentsOfTheEndShapeTypedOnIt) {
    Pickers pickers;
    EnumChildWindows(panel_, CollectCombos, reinterpret_cast<LPARAM>(&pickers));
    ASSERT_EQ(pickers.combos.size(), 2u) << "a start and a finish picker";
    const HWND start = pickers.combos[0];
    EXPECT_EQ(SendMessageW(start, CB_GETCOUNT, 0, 0), 5);
    const HWND box = PickerBox(start);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), L"无");

    SendMessageW(start, CB_SETCURSEL, 3, 0);
    SendMessageW(GetParent(start), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(start), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(start));
    viewtest::Pump();
    EXPECT_EQ(WindowText(box), L"90 300,90 200");

    auto typeInto = [&](const std::wstring& text) {
        RECT r{};
        GetWindowRect(box, &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
        Key(VK_END);
        for (int i = 0; i < 20; ++i) Key(VK_BACK);
        for (wchar_t c : text) Key(c == L',' ? VK_OEM_COMMA : static_cast<UINT>(c), c);
        viewtest::Pump();
        // Leaving the box for the finish picker's finishes the edit.
        GetWindowRect(PickerBox(pickers.combos[1]), &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    };
    typeInto(L"90 400,90 100");
    EXPECT_EQ(WindowText(box), L"90 400,90 100");
    typeInto(L"90 250");
    EXPECT_EQ(WindowText(box), L"90 400,90 100") << "one segment on a two-segment preset: the preset again";
    Shot("QUARNEL_ALONEPICKER_SHOT");

    DestroyWindow(panel_);
    viewtest::Pump();
    EXPECT_NE(SettingsText().find("90 400,90 100"), std::string::npos);
}

// The picker's "编辑" button: the child of the picker beside its combo box with that caption.
HWND PickerEditButton(HWND combo) {
    for (HWND child = GetWindow(GetParent(combo), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (WindowText(child) == L"编辑") return child;
    return nullptr;
}

int MagentaPixels(const RECT& r) {
    HDC screen = GetDC(nullptr);
    int count = 0;
    for (LONG y = r.top; y < r.bottom; y += 2)
        for (LONG x = r.left; x < r.right; x += 2) {
            const COLORREF c = GetPixel(screen, x, y);
            if (GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) > 200) ++count;
        }
    ReleaseDC(nullptr, screen);
    return count;
}

TEST_F(AloneFormOnScreen, EditOpensTheShapeEditorBelowThePicker) {
    Pickers pickers;
    EnumChildWindows(panel_, CollectCombos, reinterpret_cast<LPARAM>(&pickers));
    ASSERT_EQ(pickers.combos.size(), 2u);
    const HWND start = pickers.combos[0];
    const HWND button = PickerEditButton(start);
    ASSERT_NE(button, nullptr);
    auto click = [&] {
        RECT r{};
        GetWindowRect(button, &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        for (int i = 0; i < 10; ++i)
            viewtest::Pump();
    };
    // "无": nothing to edit.
    click();
    EXPECT_EQ(FindWindowW(nullptr, L"造型编辑-左端部"), nullptr);

    SendMessageW(start, CB_SETCURSEL, 3, 0);
    SendMessageW(GetParent(start), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(start), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(start));
    viewtest::Pump();
    click();
    const HWND editor = FindWindowW(nullptr, L"造型编辑-左端部");
    ASSERT_NE(editor, nullptr) << "the start end's editor pops up";
    EXPECT_TRUE(IsWindowVisible(editor));
    RECT popup{}, panel{}, picker{};
    GetWindowRect(editor, &popup);
    GetWindowRect(panel_, &panel);
    GetWindowRect(GetParent(start), &picker);
    EXPECT_EQ(popup.left, panel.left);
    EXPECT_EQ(popup.top, picker.bottom);
    EXPECT_EQ(popup.right - popup.left, panel.right - panel.left);
    EXPECT_EQ(popup.bottom - popup.top, 200);
    EXPECT_GT(MagentaPixels(popup), 25) << "the bar end is drawn";
    Shot("QUARNEL_HOOKEDITOR_SHOT");
    // Closed without an edit: the picker keeps its text.
    SendMessageW(editor, WM_CLOSE, 0, 0);
    viewtest::Pump();
    EXPECT_EQ(WindowText(PickerBox(start)), L"90 300,90 200");
}

} // namespace
} // namespace drawgui
