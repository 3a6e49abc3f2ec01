// The list view, its header and a toolbar on a real X display, driven by input that goes
// through the X server as a user's would: the parent test starts an X server of its own
// (Xvfb) and runs the child test of this same program on it with the X11 driver
// (PLATFORM_CONTROLS_X11_CHILD set). The child scrolls an owner-data list of 10 000 rows by
// wheel and keys, counting the rows the list asks its parent for; clicks check, group and
// drop-down buttons of a toolbar; drags a header divider to widen a column; and reads the
// selection's colour back from the server. With QUARNEL_CONTROLS_SHOT naming a PNG file the
// screen is also saved there (ImageMagick's import) for a person to look at. Without Xvfb the
// parent is skipped.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/controls/tests/notice_log.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/drivers/x11/x11_test_api.h"


namespace {

constexpr int kReportChildSeconds = 300;
constexpr DWORD kWait = 10000; // bounds every wait that is expected to succeed
constexpr int kRows = 10000;
constexpr int kListId = 21;
constexpr int kBarId = 22;

bool ReportControlsX11IsChild() {
    return std::getenv("PLATFORM_CONTROLS_X11_CHILD") != nullptr;
}

TEST(ReportControlsOnX11, RunOnAnXServerOfTheirOwn) {
    if (ReportControlsX11IsChild()) GTEST_SKIP() << "the child drives the controls";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "PLATFORM_CONTROLS_X11_CHILD",
                              "DISABLED_ReportControlsX11Child.*", kReportChildSeconds);
}

// ---- the child part, on the parent's X server ----

// What the scene's window hears from its controls.
struct Heard {
    std::vector<std::string> lines;
    std::set<int> askedRows; // rows of LVN_GETDISPINFO since the last look
    int asked = 0;           // LVN_GETDISPINFO notices since the last look
};

Heard& Log() {
    static Heard heard;
    return heard;
}

LRESULT CALLBACK SceneProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NOTIFY || msg == WM_COMMAND) {
        Log().lines.push_back(nltest::Line(msg, wParam, lParam));
        auto* d = reinterpret_cast<NMLVDISPINFOW*>(lParam);
        if (msg == WM_NOTIFY && d->hdr.code == LVN_GETDISPINFOW) {
            Log().askedRows.insert(d->item.iItem);
            ++Log().asked;
            const std::wstring text = d->item.iSubItem == 0
                                          ? L"第 " + std::to_wstring(d->item.iItem + 1) + L" 行"
                                          : std::to_wstring((d->item.iItem * 37 + d->item.iSubItem) % 1000);
            wcsncpy(d->item.pszText, text.c_str(), static_cast<std::size_t>(d->item.cchTextMax - 1));
            d->item.pszText[d->item.cchTextMax - 1] = L'\0';
        }
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void Dispatch() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool ReportControlsX11PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG end = GetTickCount64() + kWait;
    for (;;) {
        Dispatch();
        if (done()) return true;
        if (GetTickCount64() >= end) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Until nothing of the window waits to be painted.
bool Painted(HWND w) {
    return ReportControlsX11PumpUntil([w] {
        RECT r{};
        return !GetUpdateRect(w, &r, FALSE);
    });
}

TBBUTTON Button(int image, int command, BYTE style, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = image;
    b.idCommand = command;
    b.fsState = state;
    b.fsStyle = style;
    b.iString = -1;
    return b;
}

// Disabled in ordinary runs: only the parent starts it, on its own display.
class DISABLED_ReportControlsX11Child : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ReportControlsX11IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        GetSystemMetrics(SM_CXSCREEN); // chooses the driver: X11, since DISPLAY is set
        ASSERT_STREQ(PlatformDriverName(), "x11");
        WNDCLASSW wc{};
        wc.lpfnWndProc = SceneProc;
        wc.lpszClassName = L"ControlsX11Scene";
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
        RegisterClassW(&wc);
        scene_ = CreateWindowExW(0, L"ControlsX11Scene", L"列表", WS_POPUP | WS_VISIBLE, 40, 40, 640, 520,
                                 nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(scene_, nullptr);
        SetForegroundWindow(scene_);
    }
    void TearDown() override {
        if (IsWindow(scene_)) DestroyWindow(scene_);
        if (images_) ImageList_Destroy(images_);
        Dispatch();
    }
    HWND Child(LPCWSTR cls, DWORD style, int x, int y, int w, int h, int id, DWORD exStyle = 0) {
        return CreateWindowExW(exStyle, cls, L"", WS_CHILD | WS_VISIBLE | style, x, y, w, h, scene_,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    static void ClickAt(HWND w, POINT client) {
        POINT p = client;
        ClientToScreen(w, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    static void Key(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
    // Lines of one kind heard until `count` of them came.
    static bool Hear(const std::string& prefix, std::size_t count) {
        return ReportControlsX11PumpUntil([&] {
            std::size_t n = 0;
            for (const std::string& s : Log().lines)
                if (s.rfind(prefix, 0) == 0) ++n;
            return n >= count;
        });
    }
    static std::vector<std::string> Only(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& s : Log().lines)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }

    HWND scene_ = nullptr;
    HIMAGELIST images_ = nullptr;
};

TEST_F(DISABLED_ReportControlsX11Child, OwnerDataListToolbarAndHeaderDrag) {
    // ---- the scene: a toolbar over an owner-data list ----
    HWND bar = Child(TOOLBARCLASSNAMEW, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER, 0, 0, 0, 0, kBarId);
    ASSERT_NE(bar, nullptr);
    images_ = ImageList_Create(16, 16, ILC_COLOR32, 4, 1);
    {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = 64;
        bmi.bmiHeader.biHeight = -16;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP strip = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        auto* px = static_cast<std::uint32_t*>(bits);
        const std::uint32_t colours[4] = {0x2060C0, 0xE0A020, 0x20A040, 0xC03030};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x)
                px[y * 64 + x] = (x % 16 > 2 && x % 16 < 13 && y > 2 && y < 13) ? colours[x / 16] : 0xF0F0F0;
        ImageList_Add(images_, strip, nullptr);
        DeleteObject(strip);
        DeleteDC(dc);
    }
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(bar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_));
    SendMessageW(bar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    const TBBUTTON buttons[] = {
        Button(0, 101, BTNS_BUTTON),     Button(1, 102, BTNS_CHECK),
        Button(0, 0, BTNS_SEP),          Button(2, 103, BTNS_CHECKGROUP, TBSTATE_ENABLED | TBSTATE_CHECKED),
        Button(3, 104, BTNS_CHECKGROUP), Button(0, 0, BTNS_SEP),
        Button(1, 105, BTNS_DROPDOWN)};
    SendMessageW(bar, TB_ADDBUTTONSW, 7, reinterpret_cast<LPARAM>(buttons));
    SendMessageW(bar, TB_AUTOSIZE, 0, 0);
    RECT barRect{};
    GetWindowRect(bar, &barRect);
    const int barHeight = barRect.bottom - barRect.top;

    HWND list = Child(WC_LISTVIEWW, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 10, barHeight + 10, 600,
                      400, kListId, WS_EX_CLIENTEDGE);
    ASSERT_NE(list, nullptr);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    const wchar_t* titles[] = {L"行", L"数量", L"重量"};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMNW col{};
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
        col.pszText = const_cast<wchar_t*>(titles[c]);
        col.cx = 150;
        col.fmt = c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT;
        col.iSubItem = c;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col));
    }
    SendMessageW(list, LVM_SETITEMCOUNT, kRows, 0);
    SetFocus(list);
    ASSERT_TRUE(Painted(scene_));
    ASSERT_TRUE(Painted(list));
    const int page = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_GT(page, 10);
    const auto top = [&] { return static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)); };

    // Only the rows in view are asked for: at most one more than a page, three cells each.
    const auto expectAskedInView = [&](int first, const char* what) {
        ASSERT_FALSE(Log().askedRows.empty()) << what;
        EXPECT_GE(*Log().askedRows.begin(), first) << what;
        EXPECT_LE(*Log().askedRows.rbegin(), first + page) << what;
        EXPECT_LE(Log().asked, 3 * (page + 1)) << what;
        Log().askedRows.clear();
        Log().asked = 0;
    };
    expectAskedInView(0, "first paint");

    // ---- the wheel: three rows a notch ----
    RECT lr{};
    GetClientRect(list, &lr);
    POINT middle{lr.right / 2, lr.bottom / 2};
    ClientToScreen(list, &middle);
    PlatformInjectMouseMove(middle.x, middle.y, 0);
    PlatformInjectMouseWheel(-2 * WHEEL_DELTA, 0);
    ASSERT_TRUE(ReportControlsX11PumpUntil([&] { return top() == 6; })) << top();
    ASSERT_TRUE(Painted(list));
    expectAskedInView(6, "two notches down");

    // ---- keys: End, Page Up, Home ----
    Key(VK_END);
    ASSERT_TRUE(ReportControlsX11PumpUntil([&] {
        return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) == kRows - 1;
    }));
    ASSERT_TRUE(Painted(list));
    EXPECT_EQ(top(), kRows - page);
    expectAskedInView(kRows - page, "End");
    Key(VK_PRIOR);
    ASSERT_TRUE(ReportControlsX11PumpUntil([&] {
        return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) == kRows - page;
    }));
    ASSERT_TRUE(Painted(list));
    expectAskedInView(kRows - page, "Page Up: to the top of the page");
    Key(VK_PRIOR);
    ASSERT_TRUE(ReportControlsX11PumpUntil([&] { return top() == kRows - 2 * page + 1; })) << top();
    ASSERT_TRUE(Painted(list));
    expectAskedInView(kRows - 2 * page + 1, "Page Up twice");
    Key(VK_HOME);
    ASSERT_TRUE(ReportControlsX11PumpUntil([&] { return top() == 0; }));
    ASSERT_TRUE(Painted(list));
    expectAskedInView(0, "Home");

    // The selected row shows in the highlight colour on the server.
    Key(VK_DOWN);
    Key(VK_DOWN);
    ASSERT_TRUE(ReportControlsX11PumpUntil(
        [&] { return SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED) == 2; }));
    ASSERT_TRUE(Painted(list));
    RECT row{LVIR_BOUNDS, 0, 0, 0};
    SendMessageW(list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row));
    HDC dc = GetDC(list);
    EXPECT_EQ(GetPixel(dc, 300, (row.top + row.bottom) / 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(GetPixel(dc, 300, row.bottom + 3), GetSysColor(COLOR_WINDOW));
    ReleaseDC(list, dc);

    // ---- the toolbar: check, group and drop-down buttons by clicks ----
    Log().lines.clear();
    const auto middleOf = [&](int command) {
        RECT r{};
        SendMessageW(bar, TB_GETRECT, static_cast<WPARAM>(command), reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    ClickAt(bar, middleOf(102));
    ASSERT_TRUE(Hear("COMMAND", 1));
    EXPECT_EQ(SendMessageW(bar, TB_ISBUTTONCHECKED, 102, 0), TRUE);
    ClickAt(bar, middleOf(104));
    ASSERT_TRUE(Hear("COMMAND", 2));
    EXPECT_EQ(SendMessageW(bar, TB_ISBUTTONCHECKED, 104, 0), TRUE);
    EXPECT_EQ(SendMessageW(bar, TB_ISBUTTONCHECKED, 103, 0), FALSE);
    RECT drop{};
    SendMessageW(bar, TB_GETRECT, 105, reinterpret_cast<LPARAM>(&drop));
    ClickAt(bar, POINT{drop.right - 5, (drop.top + drop.bottom) / 2});
    ASSERT_TRUE(Hear("TBN_DROPDOWN", 1));
    ClickAt(bar, POINT{drop.left + 6, (drop.top + drop.bottom) / 2});
    ASSERT_TRUE(Hear("COMMAND", 3));
    EXPECT_EQ(Only("COMMAND"), (std::vector<std::string>{"COMMAND 102", "COMMAND 104", "COMMAND 105"}));
    EXPECT_EQ(Only("TBN_DROPDOWN"), (std::vector<std::string>{"TBN_DROPDOWN 105"}));

    // ---- the header: a divider dragged 70 pixels to the right widens the first column ----
    Log().lines.clear();
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    RECT hr{};
    GetClientRect(header, &hr);
    POINT from{149, hr.bottom / 2};
    ClientToScreen(header, &from);
    PlatformInjectMouseMove(from.x, from.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    for (int dx = 10; dx <= 70; dx += 10)
        PlatformInjectMouseMove(from.x + dx, from.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    ASSERT_TRUE(Hear("HDN_ENDTRACK", 1));
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 220);
    RECT cell{LVIR_BOUNDS, 1, 0, 0};
    SendMessageW(list, LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
    EXPECT_EQ(cell.left, 220);
    EXPECT_EQ(Only("HDN_BEGINTRACK"), (std::vector<std::string>{"HDN_BEGINTRACK 0 w=150"}));
    EXPECT_EQ(Only("HDN_ENDTRACK"), (std::vector<std::string>{"HDN_ENDTRACK 0 w=220"}));
    EXPECT_EQ(Only("HDN_ITEMCHANGED").back(), "HDN_ITEMCHANGED 0 w=220");

    ASSERT_TRUE(Painted(scene_));
    ASSERT_TRUE(Painted(list));
    if (const char* shot = std::getenv("QUARNEL_CONTROLS_SHOT")) {
        PlatformX11SyncDrawing();
        EXPECT_TRUE(ownx::SaveScreen(shot));
    }
}

} // namespace
