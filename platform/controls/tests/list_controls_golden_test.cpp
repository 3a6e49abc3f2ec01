// The look of the list controls, compared with golden images: a list box, combo boxes (one
// dropped), a tab control, progress bars, trackbars, a status bar and a tracking tip, each on
// a face-coloured panel as in a dialog.
#include "platform/controls/tests/list_fixture.h"
#include "platform/controls/tests/list_golden.h"

namespace {

using namespace lctest;

// Builds live common controls on a popup scene, puts them into fixed states by message and
// compares the painted result with a stored image. Scene must come first in a test, because On
// makes its children in scene_. After that a test sets positions, texts, selection and focus,
// pumps the queue so pending work settles, and hands the scene to Capture. The picture is then
// matched under a name that is its own golden file.
class ListControlsLook : public ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        // A static initialiser runs once per process, so later tests reuse the result. Registering
        // the same class name a second time would fail and return 0.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"ListGoldenScene";
            // A class background may be a system colour index plus one in place of a brush handle,
            // and the default procedure then erases with that colour.
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
            return RegisterClassW(&wc) != 0;
        }();
        // A fatal failure in SetUp keeps the test body from running without its window class.
        ASSERT_TRUE(registered);
    }
    // The fixture's parent spans x 100 to 500, so a scene starting at x 600 does not overlap it.
    HWND Scene(int width, int height) {
        scene_ = Make(WS_POPUP | WS_VISIBLE, 600, 100, width, height, nullptr, 0, L"ListGoldenScene");
        SetForegroundWindow(scene_);
        return scene_;
    }
    // Children belong to scene_, not parent_, so the fixture's notice log does not record what
    // they send. Ids count up from 101 in a fresh fixture. A failed creation is reported but the
    // null handle is still returned, since a fatal assertion cannot stand in a function with a
    // result.
    HWND On(LPCWSTR cls, DWORD style, int x, int y, int cx, int cy, LPCWSTR text = L"", DWORD exStyle = 0) {
        HWND h = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, scene_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(++id_)), nullptr, nullptr);
        EXPECT_NE(h, nullptr);
        return h;
    }
    // The message is a parameter because LB_ADDSTRING and CB_ADDSTRING take the string the same
    // way, in lParam.
    static void Add(HWND w, UINT msg, std::initializer_list<LPCWSTR> texts) {
        for (LPCWSTR t : texts)
            SendMessageW(w, msg, 0, reinterpret_cast<LPARAM>(t));
    }
    HWND scene_ = nullptr;
    int id_ = 100;
};

TEST_F(ListControlsLook, ListBox) {
    Scene(260, 120);
    HWND focused = On(L"ListBox", WS_VSCROLL | LBS_NOTIFY, 8, 8, 118, 104, L"", WS_EX_CLIENTEDGE);
    Add(focused, LB_ADDSTRING,
        {L"第一层", L"第二层", L"第三层", L"屋面", L"基础", L"地下一层", L"夹层", L"机房", L"第四层",
         L"第五层", L"第六层"});
    // Index 9 is the tenth of eleven items. Selecting it scrolls the box if that row lies out of
    // view, so the thumb's position is part of the picture.
    SendMessageW(focused, LB_SETCURSEL, 9, 0);
    SetFocus(focused);
    // Without integral height the box keeps its 104 pixels instead of shrinking to whole rows. Its
    // selection is drawn without the focus, unlike the first box.
    HWND plain = On(L"ListBox", LBS_NOINTEGRALHEIGHT, 134, 8, 118, 104, L"", WS_EX_CLIENTEDGE);
    Add(plain, LB_ADDSTRING, {L"KL1 (3个)", L"KL2", L"L1"});
    SendMessageW(plain, LB_SETCURSEL, 1, 0);
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "list_box");
}

TEST_F(ListControlsLook, ComboBox) {
    Scene(260, 130);
    // The height of 200 includes the drop-down list. The closed field is much lower, which leaves
    // room for the second row at y 40.
    HWND list = On(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 8, 8, 118, 200);
    Add(list, CB_ADDSTRING, {L"下拉模式", L"展开模式"});
    SendMessageW(list, CB_SETCURSEL, 0, 0);
    HWND edit = On(L"ComboBox", CBS_DROPDOWN | CBS_HASSTRINGS | CBS_AUTOHSCROLL, 134, 8, 118, 200, L"C25");
    HWND off = On(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 134, 40, 118, 200);
    Add(off, CB_ADDSTRING, {L"无"});
    SendMessageW(off, CB_SETCURSEL, 0, 0);
    EnableWindow(off, FALSE);
    (void)edit;
    HWND dropped = On(L"ComboBox", CBS_DROPDOWNLIST | CBS_HASSTRINGS, 8, 40, 118, 200);
    Add(dropped, CB_ADDSTRING, {L"图层1", L"图层2", L"图层3", L"图层4"});
    SendMessageW(dropped, CB_SETCURSEL, 1, 0);
    // Focus settles before the list opens, so no focus change comes between the opening and the
    // picture.
    SetFocus(list);
    SendMessageW(dropped, CB_SHOWDROPDOWN, TRUE, 0);
    RECT field{};
    GetWindowRect(dropped, &field);
    // The open list is a separate window just under the field, so a point 3 pixels in and 3 below
    // the field's corner finds it. Had it not opened, the point could fall on the scene, which the
    // second assertion catches.
    HWND popup = WindowFromPoint(POINT{field.left + 3, field.bottom + 3});
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup, scene_);
    wmtest::Pump();
    auto picture = Capture({scene_, popup});
    // The picture is already held in memory, so the list can close before the comparison.
    SendMessageW(dropped, CB_SHOWDROPDOWN, FALSE, 0);
    ExpectMatchesGolden(*picture, "combo_box");
}

TEST_F(ListControlsLook, TabControl) {
    Scene(260, 120);
    HWND tab = On(L"SysTabControl32", WS_CLIPSIBLINGS | WS_TABSTOP, 8, 8, 244, 104);
    for (LPCWSTR t : {L"属性", L"构件", L"钢筋量统计"}) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(t);
        // Using the current count as the index appends, so the tabs get 0, 1 and 2 in the order
        // written.
        SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0)),
                     reinterpret_cast<LPARAM>(&item));
    }
    SendMessageW(tab, TCM_SETCURSEL, 1, 0);
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "tab_control");
}

TEST_F(ListControlsLook, Progress) {
    Scene(260, 76);
    HWND chunks = On(L"msctls_progress32", 0, 8, 8, 244, 18);
    // No range is set, so the default 0 to 100 applies and 45 fills 45 percent.
    SendMessageW(chunks, PBM_SETPOS, 45, 0);
    HWND smooth = On(L"msctls_progress32", PBS_SMOOTH, 8, 32, 244, 18);
    SendMessageW(smooth, PBM_SETPOS, 70, 0);
    // It gets no position and stays at 0, which shows the bare trough.
    HWND empty = On(L"msctls_progress32", 0, 8, 56, 244, 12);
    (void)empty;
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "progress");
}

TEST_F(ListControlsLook, Trackbar) {
    Scene(260, 150);
    HWND ticks = On(L"msctls_trackbar32", TBS_AUTOTICKS | WS_TABSTOP, 8, 8, 200, 32);
    SendMessageW(ticks, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    // A tick at every tenth value from 0 to 100 gives eleven marks, both ends included.
    SendMessageW(ticks, TBM_SETTICFREQ, 10, 0);
    SendMessageW(ticks, TBM_SETPOS, TRUE, 30);
    HWND both = On(L"msctls_trackbar32", TBS_BOTH | TBS_AUTOTICKS, 8, 48, 200, 36);
    SendMessageW(both, TBM_SETRANGE, FALSE, MAKELPARAM(0, 20));
    SendMessageW(both, TBM_SETPOS, TRUE, 13);
    HWND plain = On(L"msctls_trackbar32", TBS_NOTICKS, 8, 92, 200, 24);
    // The default range of 0 to 100 puts 80 at four fifths of the channel.
    SendMessageW(plain, TBM_SETPOS, TRUE, 80);
    HWND vertical = On(L"msctls_trackbar32", TBS_VERT | TBS_AUTOTICKS, 218, 8, 34, 134);
    SendMessageW(vertical, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
    // A vertical trackbar has its minimum at the top, so 4 of 10 lies 40 percent of the way down.
    SendMessageW(vertical, TBM_SETPOS, TRUE, 4);
    SetFocus(plain);
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "trackbar");
}

TEST_F(ListControlsLook, StatusBar) {
    Scene(300, 60);
    // The zero size is harmless: a status bar places itself along the parent's bottom edge and
    // takes its own height.
    HWND bar = On(L"msctls_statusbar32", SBARS_SIZEGRIP, 0, 0, 0, 0);
    // These are right edges, not widths: the parts run 0 to 120, 120 to 210, and 210 to the end,
    // which -1 stands for.
    const int rights[] = {120, 210, -1};
    SendMessageW(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights));
    SendMessageW(bar, SB_SETTEXTW, 0 | SBT_NOBORDERS, reinterpret_cast<LPARAM>(L"加载完成"));
    // One leading tab centres the text and two align it right.
    SendMessageW(bar, SB_SETTEXTW, 1, reinterpret_cast<LPARAM>(L"\t第3层"));
    SendMessageW(bar, SB_SETTEXTW, 2, reinterpret_cast<LPARAM>(L"\t\t1:100"));
    wmtest::Pump();
    auto picture = Capture({scene_});
    ExpectMatchesGolden(*picture, "status_bar");
}

TEST_F(ListControlsLook, Tooltip) {
    Scene(100, 40);
    HWND tip = CreateWindowExW(WS_EX_TOPMOST, L"tooltips_class32", nullptr, WS_POPUP | TTS_NOPREFIX, 0, 0, 0,
                               0, scene_, nullptr, nullptr, nullptr);
    ASSERT_NE(tip, nullptr);
    TTTOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // A tracked tip appears by message rather than by hovering, and TTF_IDISHWND makes uId a
    // window handle.
    ti.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    ti.hwnd = scene_;
    ti.uId = reinterpret_cast<UINT_PTR>(scene_);
    ti.lpszText = const_cast<LPWSTR>(L"显示梁编号操作界面\n第二行");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    // The position is set before activation, so the tip first appears at its final place.
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(40, 40));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    wmtest::Pump();
    // The tip is the first window passed, so the picture takes its size and the scene stays out.
    auto picture = Capture({tip});
    ExpectMatchesGolden(*picture, "tooltip");
}

} // namespace
