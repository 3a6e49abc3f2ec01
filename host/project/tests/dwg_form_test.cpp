// The sheet form: the "加速" box and the profile agree with the viewer's display lists,
// Escape cancels the viewer's tool without closing the form and Enter does nothing, closing
// hides the form, and the sheet list dialog's names, preselection and font.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "host/project/dwg_form.h"
#include "host/view/splitter_window.h"
#include "host/project/sheet_file_view.h"
#include "host/project/sheet_floor_commands.h"
#include "platform/shell/profile_store.h"

namespace {

namespace fs = std::filesystem;

class DwgFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quarnel-dwg-form-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const char* old = getenv("XDG_CONFIG_HOME");
        oldConfig_ = old ? old : "";
        hadConfig_ = old != nullptr;
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    }
    void TearDown() override {
        form_.reset();
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    DwgForm& Make() {
        form_ = std::make_unique<DwgForm>();
        EXPECT_TRUE(form_->CreateForm(nullptr));
        return *form_;
    }
    bool Checked() { return SendMessageW(form_->Status().checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

    fs::path root_;
    std::string oldConfig_;
    bool hadConfig_ = false;
    std::unique_ptr<DwgForm> form_;
};

TEST_F(DwgFormTest, TheAccelerateBoxFollowsTheProfileAndSetsTheViewer) {
    {
        DwgForm& form = Make();
        EXPECT_TRUE(Checked()) << "1 when the profile has no value";
        EXPECT_TRUE(form.View().Control().DisplayListMode());
        // Unticking it turns the lists off and is kept.
        SendMessageW(form.Status().checkBox, BM_SETCHECK, BST_UNCHECKED, 0);
        SendMessageW(form.Status().GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(0, 0),
                     reinterpret_cast<LPARAM>(form.Status().checkBox));
        EXPECT_FALSE(form.View().Control().DisplayListMode());
        EXPECT_EQ(PlatformProfileGetInt(L"SYS", L"Expedite", 1), 0u);
    }
    DwgForm& again = Make();
    EXPECT_FALSE(Checked()) << "a stored 0 opens unticked";
    EXPECT_FALSE(again.View().Control().DisplayListMode());
}

TEST_F(DwgFormTest, EscapeCancelsTheToolAndEnterDoesNothing) {
    DwgForm& form = Make();
    form.ShowWindow(SW_SHOWNORMAL);
    ASSERT_NE(form.FileView(), nullptr);
    form.FileView()->OnCutSheet();
    ASSERT_EQ(form.View().Control().Mode(), DwgViewControl::kModeCut);
    MSG escape{form.View().Window(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(form.PreTranslateMessage(&escape));
    EXPECT_EQ(form.View().Control().Mode(), DwgViewControl::kModeNone);
    MSG enter{form.View().Window(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(form.PreTranslateMessage(&enter));
    EXPECT_TRUE(form.IsWindowVisible());
    // Closing hides the form and keeps its window.
    form.SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(form.GetSafeHwnd()));
    EXPECT_FALSE(form.IsWindowVisible());
}

// The sheet list and the viewer share the form's width, half each, across a bar the user drags:
// the list then takes the width given it, the viewer the rest, also when the form is sized;
// the form carries the program's icon.
TEST_F(DwgFormTest, TheBarBetweenListAndViewerIsDragged) {
    DwgForm& form = Make();
    form.SetWindowPos(nullptr, 0, 0, 900, 600, SWP_NOZORDER);
    form.ShowWindow(SW_SHOWNORMAL);
    EXPECT_NE(form.SendMessage(WM_GETICON, 1), 0) << "the big icon";
    auto width = [](HWND w) {
        RECT r{};
        ::GetWindowRect(w, &r);
        return static_cast<int>(r.right - r.left);
    };
    CSplitter& splitter = form.Splitter();
    RECT area{};
    splitter.GetClientRect(&area);
    const int cx = area.right;
    const HWND list = form.FileView()->GetSafeHwnd();
    const HWND viewer = form.View().Window();
    ASSERT_EQ(::GetParent(list), splitter.GetSafeHwnd());
    EXPECT_EQ(width(list), cx / 2);
    EXPECT_EQ(width(viewer), cx - cx / 2 - splitter.BarWidth());
    const int y = 100;
    const int bar = splitter.BarPosition() + splitter.BarWidth() / 2;
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar, y));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar - 180, y));
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar - 180, y));
    const int moved = splitter.BarPosition();
    EXPECT_LT(moved, cx / 2 - 150);
    EXPECT_EQ(width(list), moved);
    EXPECT_EQ(width(viewer), cx - moved - splitter.BarWidth());
    // A wider form keeps the list's share of the width.
    const int percent = splitter.Percent();
    form.SetWindowPos(nullptr, 0, 0, 1200, 600, SWP_NOZORDER);
    EXPECT_EQ(splitter.Percent(), percent);
    EXPECT_GT(width(list), moved);
}

TEST_F(DwgFormTest, TheFormIsMadeOnceAndDestroyedForTheNextProject) {
    ShowSheetForm(nullptr);
    HWND first = TheDwgForm().GetSafeHwnd();
    ASSERT_NE(first, nullptr);
    ShowSheetForm(nullptr);
    EXPECT_EQ(TheDwgForm().GetSafeHwnd(), first);
    DestroySheetForm();
    EXPECT_EQ(TheDwgForm().GetSafeHwnd(), nullptr);
    EXPECT_FALSE(IsWindow(first));
    DestroySheetForm(); // none: nothing happens
}

TEST(OpenSheetDialog, ListsFileNamesAndPreselectsTheFloorsSheetWithoutCase) {
    const auto names = OpenDWGDlg::FileNames({L"P\\图纸\\一层.dwg", L"P/图纸/B.DWG", L"plain.dwg"});
    EXPECT_EQ(names, (std::vector<std::wstring>{L"一层.dwg", L"B.DWG", L"plain.dwg"}));
    EXPECT_EQ(OpenDWGDlg::Preselection(names, L"b.dwg"), 1);
    EXPECT_EQ(OpenDWGDlg::Preselection(names, L"一层.dwg"), 0);
    EXPECT_EQ(OpenDWGDlg::Preselection(names, L""), -1);
}

// A double click chooses the selected sheet only where the cursor lies on that entry: below
// the last entry, on another entry or with none selected it chooses nothing.
TEST(OpenSheetDialog, ADoubleClickChoosesOnlyOnTheSelectedEntry) {
    HWND list = CreateWindowExW(0, L"ListBox", L"", WS_POPUP | WS_VISIBLE | LBS_NOTIFY, 100, 100, 200, 200,
                                nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(list, nullptr);
    for (const wchar_t* name : {L"一层.dwg", L"二层.dwg"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    const auto middleOf = [&](int entry) {
        RECT r{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(&r));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(list, &p);
        return p;
    };
    const POINT first = middleOf(0);
    const POINT second = middleOf(1);
    // 190 pixels down the 200-pixel list lies well below its two entries.
    POINT below{150, 190};
    ClientToScreen(list, &below);
    struct Case {
        const char* what;
        int selected;
        POINT cursor;
        bool chooses;
    };
    const Case cases[] = {
        {"on the selected entry", 1, second, true},
        {"on another entry", 1, first, false},
        {"below the entries", 1, below, false},
        {"none selected", -1, first, false},
    };
    for (const Case& c : cases) {
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(c.selected), 0);
        SetCursorPos(c.cursor.x, c.cursor.y);
        EXPECT_EQ(OpenDWGDlg::CursorOnSelectedEntry(list), c.chooses) << c.what;
    }
    DestroyWindow(list);
}

// What the dialog's list is drawn in, read while the dialog is up.
struct SeenListFont {
    bool seen = false;
    LOGFONTW font{};
};

SeenListFont& ListFontSeen() {
    static SeenListFont seen;
    return seen;
}

void CALLBACK ReadListFontAndCancel(HWND owner, UINT, UINT_PTR id, DWORD) {
    HWND dialog = FindWindowW(nullptr, L"打开图纸");
    if (!dialog) return;
    KillTimer(owner, id);
    if (auto font = reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, OpenDWGDlg::kList, WM_GETFONT, 0, 0))) {
        ListFontSeen().seen = GetObjectW(font, sizeof(LOGFONTW), &ListFontSeen().font) == sizeof(LOGFONTW);
    }
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(OpenSheetDialog, TheListIsInArialOfTwelvePoints) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr, nullptr,
                                 nullptr);
    ASSERT_NE(owner, nullptr);
    ListFontSeen() = {};
    SetTimer(owner, 41, 10, &ReadListFontAndCancel);
    OpenDWGDlg dialog(owner, L"");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    KillTimer(owner, 41);
    ASSERT_TRUE(ListFontSeen().seen) << "the list has a font of its own";
    HDC screen = GetDC(nullptr);
    const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // 12 points are 12 x LOGPIXELSY / 72 pixels: 16 at 96 dots per inch.
    EXPECT_EQ(ListFontSeen().font.lfHeight, 12 * dpiY / 72);
    EXPECT_EQ(std::wstring(ListFontSeen().font.lfFaceName), L"Arial");
    EXPECT_EQ(ListFontSeen().font.lfWeight, FW_NORMAL);
    EXPECT_EQ(ListFontSeen().font.lfCharSet, ANSI_CHARSET);
    EXPECT_EQ(ListFontSeen().font.lfPitchAndFamily & 0xF0, FF_SWISS);
    DestroyWindow(owner);
}

} // namespace
