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
#include "plugins/korvath/commands/draw/gui_tests/test_column.h"
#include "plugins/testing/message_pump.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/property_row_editor.h"
#include "tolvek/sys/entity/variant.h"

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

// A left click in the middle of a window, as the user's. It comes round through the X server and
// is taken a moment later: the caller waits for what it does.
void ClickMiddle(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
    viewtest::Pump();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

// A click on a window that takes it into the window: taken once the window holds the keyboard
// focus that the press gives it and no longer shows a button pressed (the release, and a
// button's click, came too).
bool ClickOn(HWND window) {
    ClickMiddle(window);
    return plugintest::PumpUntil([&] {
        return GetFocus() == window && (SendMessageW(window, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0;
    });
}

std::wstring WindowText(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

// The rows a member gives the property pane: name, value text and choices text.
struct RecordedRows final : sys::EntityPropertyList {
    struct Row {
        std::wstring name, value, choices;
    };
    std::vector<Row> rows;
    void Add(const wchar_t*, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.push_back({name, text != nullptr ? text : L"", choices != nullptr ? choices : L""});
    }
    const Row* Find(const std::wstring& name) const {
        for (const Row& row : rows)
            if (row.name == name) return &row;
        return nullptr;
    }
};

// The editor a button row names, read as the pane reads it.
sys::PropertyRowEditor RowEditor(const std::wstring& choices) {
    if (choices.size() < 2 || choices[0] != L'&' || choices[1] != L'2') return nullptr;
    std::uint64_t address = 0;
    for (std::size_t i = 0; i < 4 && 2 + i < choices.size(); ++i)
        address |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(choices[2 + i]) & 0xFFFFu) << (16 * i);
    return reinterpret_cast<sys::PropertyRowEditor>(static_cast<std::uintptr_t>(address));
}

// What the timer saw of the shape editor while the row's editor waited for it.
struct SeenEditor {
    HWND window = nullptr;
    RECT rect{};
    bool visible = false;
};
SeenEditor g_seen;

BOOL CALLBACK FindEditor(HWND window, LPARAM) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (std::wstring(text) != L"造型编辑-左端部") return TRUE;
    g_seen.window = window;
    GetWindowRect(window, &g_seen.rect);
    g_seen.visible = IsWindowVisible(window) != FALSE;
    return FALSE;
}

// Runs inside the editor's own message loop: notes the pop-up and closes it.
void CALLBACK CloseEditor(HWND, UINT, UINT_PTR id, DWORD) {
    EnumWindows(FindEditor, 0);
    if (g_seen.window != nullptr) {
        KillTimer(nullptr, id);
        PostMessageW(g_seen.window, WM_CLOSE, 0, 0);
    }
}

class AloneFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void RegisterTestClasses() override { theAppF.RegisterEntityClass(&TestColumn::ClassDesc); }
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
        ClickMiddle(button);
        // Taken once the draw asks its first point (the view then has the focus, not the button).
        ASSERT_NE(WaitForPrompt<sys::Tool_GetPoint>(), nullptr) << "绘 制 starts no draw";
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
    ASSERT_TRUE(ClickOn(spec));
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
        ASSERT_TRUE(ClickOn(box));
        Key(VK_END);
        for (int i = 0; i < 20; ++i) Key(VK_BACK);
        for (wchar_t c : text) Key(c == L',' ? VK_OEM_COMMA : static_cast<UINT>(c), c);
        viewtest::Pump();
        // Leaving the box for the finish picker's finishes the edit.
        ASSERT_TRUE(ClickOn(PickerBox(pickers.combos[1])));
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

// An end shape retyped while a bar is being drawn leaves the draw running with the points it
// has: the spacing form's last two points still place the bar.
TEST_F(AloneFormOnScreen, AnEndShapeEditedDuringADrawKeepsItsPoints) {
    Pickers pickers;
    EnumChildWindows(panel_, CollectCombos, reinterpret_cast<LPARAM>(&pickers));
    ASSERT_EQ(pickers.combos.size(), 2u);
    const HWND start = pickers.combos[0];
    SendMessageW(start, CB_SETCURSEL, 1, 0);
    SendMessageW(GetParent(start), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(start), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(start));
    viewtest::Pump();
    const HWND box = PickerBox(start);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(WindowText(box), L"90 200");

    ClickDraw();
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(4000, 0));
    // The box is clicked once the draw asks its next point: each prompt the view puts gives the
    // view the keyboard focus, and one put late (a loaded machine) would take it from the box.
    ASSERT_NE(WaitForPrompt<sys::Tool_GetPoint>(), nullptr);
    ASSERT_TRUE(ClickOn(box));
    Key(VK_END);
    for (int i = 0; i < 10; ++i) Key(VK_BACK);
    for (wchar_t c : std::wstring(L"90 300")) Key(c == L' ' ? VK_SPACE : static_cast<UINT>(c), c);
    // Leaving the box for the finish picker's finishes the edit.
    ASSERT_TRUE(ClickOn(PickerBox(pickers.combos[1])));
    ASSERT_EQ(WindowText(box), L"90 300");

    ASSERT_TRUE(ClickPoint(2000, 0));
    ASSERT_TRUE(ClickPoint(2000, 2000));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdAlone").size(), 1u) << "the draw went on with its first two points";
}

// A text standing in a picker's box whose edit was never finished is not the end shape: the
// panel keeps and saves the preset the picker holds ("90 300,90 200" of preset 3).
TEST_F(AloneFormOnScreen, AnEndShapeTypedButNotFinishedIsNotSaved) {
    Pickers pickers;
    EnumChildWindows(panel_, CollectCombos, reinterpret_cast<LPARAM>(&pickers));
    ASSERT_EQ(pickers.combos.size(), 2u);
    const HWND start = pickers.combos[0];
    SendMessageW(start, CB_SETCURSEL, 3, 0);
    SendMessageW(GetParent(start), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(start), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(start));
    viewtest::Pump();
    const HWND box = PickerBox(start);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(WindowText(box), L"90 300,90 200");
    SetWindowTextW(box, L"90 250");
    viewtest::Pump();

    DestroyWindow(panel_);
    viewtest::Pump();
    const std::string saved = SettingsText();
    EXPECT_NE(saved.find("90 300,90 200"), std::string::npos);
    EXPECT_EQ(saved.find("90 250"), std::string::npos);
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
    // "无": nothing to edit.
    ASSERT_TRUE(ClickOn(button));
    EXPECT_EQ(FindWindowW(nullptr, L"造型编辑-左端部"), nullptr);

    SendMessageW(start, CB_SETCURSEL, 3, 0);
    SendMessageW(GetParent(start), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(start), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(start));
    viewtest::Pump();
    // The button has the focus already: the click is taken once the editor shows.
    ClickMiddle(button);
    HWND editor = nullptr;
    plugintest::PumpUntil([&] {
        editor = FindWindowW(nullptr, L"造型编辑-左端部");
        return editor != nullptr && IsWindowVisible(editor);
    });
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
    // On the screen once the server has drawn what the pop-up painted.
    plugintest::PumpUntil([&] { return MagentaPixels(popup) > 25; });
    EXPECT_GT(MagentaPixels(popup), 25) << "the bar end is drawn";
    Shot("QUARNEL_HOOKEDITOR_SHOT");
    // Closed without an edit: the picker keeps its text.
    SendMessageW(editor, WM_CLOSE, 0, 0);
    viewtest::Pump();
    EXPECT_EQ(WindowText(PickerBox(start)), L"90 300,90 200");
}

TEST_F(AloneFormOnScreen, ABarEndingOnAColumnLiesAtItsTopAndOneOnNothingAtTheFloorTop) {
    std::int32_t storey = 3000;
    Floor().GetProperty(2, &storey);
    AddColumn(4000, 0, storey + 500);
    for (const double y : {0.0, 5000.0}) {
        ClickDraw();
        ASSERT_TRUE(ClickPoint(0, y));
        ASSERT_TRUE(ClickPoint(4000, y));
        ASSERT_TRUE(ClickPoint(2000, y + 100));
        ASSERT_TRUE(ClickPoint(2000, y + 2000));
        ASSERT_TRUE(WaitForCommandEnd());
    }
    const std::vector<sys::HandledObject*> bars = Members("ZrdAlone");
    ASSERT_EQ(bars.size(), 2u);
    std::vector<std::wstring> tops;
    for (sys::HandledObject* bar : bars) {
        RecordedRows rows;
        static_cast<sys::Entity*>(bar)->GetProperties(&rows);
        ASSERT_NE(rows.Find(L"顶标高(m)"), nullptr);
        tops.push_back(rows.Find(L"顶标高(m)")->value);
    }
    EXPECT_EQ(tops[0], L"0.500(3.500)") << "500 above the floor top, on the column";
    EXPECT_EQ(tops[1].substr(0, 3), L"随层(") << "nothing under its ends: flush with the floor top";
}

TEST_F(AloneFormOnScreen, TheEndShapeRowsOfThePropertyPaneOpenTheShapeEditorCentredAndWaitForIt) {
    ClickDraw();
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(4000, 0));
    ASSERT_TRUE(ClickPoint(2000, 0));
    ASSERT_TRUE(ClickPoint(2000, 2000));
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> bars = Members("ZrdAlone");
    ASSERT_EQ(bars.size(), 1u);
    RecordedRows rows;
    static_cast<sys::Entity*>(bars[0])->GetProperties(&rows);
    const RecordedRows::Row* left = rows.Find(L"左端部");
    const RecordedRows::Row* right = rows.Find(L"右端部");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    const sys::PropertyRowEditor editor = RowEditor(left->choices);
    ASSERT_NE(editor, nullptr) << "a button row";
    EXPECT_EQ(RowEditor(right->choices), editor) << "one editor for both ends";
    EXPECT_EQ(left->value, L"无");

    // "无": nothing opens, the call comes straight back.
    g_seen = SeenEditor{};
    sys::Variant none = sys::Variant::FromString(L"无");
    int rect[4] = {0, 0, 100, 20};
    editor(L"左端部", &none, rect);
    EXPECT_EQ(g_seen.window, nullptr);
    EXPECT_STREQ(none.GetString(), L"无");

    sys::Variant shape = sys::Variant::FromString(L"90 300,90 200");
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, CloseEditor);
    editor(L"左端部", &shape, rect);
    KillTimer(nullptr, timer);
    ASSERT_NE(g_seen.window, nullptr) << "the editor waited for its pop-up";
    EXPECT_TRUE(g_seen.visible);
    EXPECT_FALSE(IsWindow(g_seen.window)) << "closed before the call returned";
    EXPECT_EQ(g_seen.rect.right - g_seen.rect.left, 300);
    EXPECT_EQ(g_seen.rect.bottom - g_seen.rect.top, 300);
    RECT main{};
    GetWindowRect(AfxGetMainWnd()->GetSafeHwnd(), &main);
    EXPECT_NEAR((g_seen.rect.left + g_seen.rect.right) / 2.0, (main.left + main.right) / 2.0, 1.0);
    EXPECT_NEAR((g_seen.rect.top + g_seen.rect.bottom) / 2.0, (main.top + main.bottom) / 2.0, 1.0);
    EXPECT_STREQ(shape.GetString(), L"90 300,90 200") << "unedited: the shape's own text";
}

} // namespace
} // namespace drawgui
