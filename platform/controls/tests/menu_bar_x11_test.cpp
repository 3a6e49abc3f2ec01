// A frame with a menu bar and accelerators on a real X display: the parent test starts an X
// server of its own and runs the child test of this same program on it with the X11 driver
// (CONTROLS_MENU_X11_CHILD set), where keys and clicks go through the server (XTest), as a
// user's would. The child runs Ctrl+N and a greyed item's Ctrl+O through the accelerator
// table in its message loop, opens 编辑 and its sub-menu with the mouse and chooses 粘贴,
// and opens 视图 with Alt+V and chooses its second item with the keys; it reads the open bar
// item and the selected menu item back from the server. With QUARNEL_MENU_SHOT naming a PNG
// file, the screen is saved there (ImageMagick's import) while the sub-menu is open, for a
// person to look at. Without Xvfb the parent is skipped.

#include <cstdlib>
#include <string>

#include "platform/controls/tests/menu_frame_support.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"


namespace {

using namespace mftest;
namespace menus = platform::controls::menus;

constexpr int kChildSeconds = 120;

bool IsChild() {
    return std::getenv("CONTROLS_MENU_X11_CHILD") != nullptr;
}

TEST(MenuBarOnX11, RunOnAnXServerOfTheirOwn) {
    if (IsChild()) GTEST_SKIP() << "the child drives the menus";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "CONTROLS_MENU_X11_CHILD",
                              "DISABLED_MenuBarX11Child.*", kChildSeconds);
}

// The colour the server shows at a point of a window (window coordinates).
COLORREF Shown(HWND hwnd, int x, int y, bool whole) {
    HDC dc = whole ? GetWindowDC(hwnd) : GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}

// Runs the frame's messages through the accelerator table until `done` or the wait ran out.
bool PumpUntil(HWND frame, HACCEL table, const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump(frame, table);
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool CommandSeen() {
    return !Log::Get().Of({WM_COMMAND}).empty();
}

TEST(DISABLED_MenuBarX11Child, AFrameWithAMenuBarAndAcceleratorsDrivenThroughTheServer) {
    if (!IsChild()) GTEST_SKIP() << "runs as the child of MenuBarOnX11";
    RegisterFrameClass();
    Log::Get() = Log{};
    Log::Get().spareLimit = 500; // the server's input comes a while after it was sent
    Log::Get().sparePause = 10;
    const Menus m = MakeMenus();
    HWND frame = CreateWindowExW(0, L"MenuFrameTest", L"Quarnel3D - 菜单与快捷键", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                 40, 640, 420, nullptr, m.bar, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(std::string(PlatformDriverName()), "x11");
    HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    ASSERT_NE(table, nullptr);
    SetForegroundWindow(frame);
    SetActiveWindow(frame);
    SetFocus(frame);
    PumpUntil(frame, table, [start = GetTickCount64()] { return GetTickCount64() - start > 500; });

    // ---- accelerators ----
    Log::Get().seen.clear();
    Chord({VK_CONTROL}, 'N');
    ASSERT_TRUE(PumpUntil(frame, table, CommandSeen));
    ExpectSeen(Log::Get().Of({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}),
               {{WM_INITMENU, reinterpret_cast<WPARAM>(m.bar), 0},
                {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m.file), MAKELPARAM(0, FALSE)},
                {WM_COMMAND, MAKEWPARAM(kNew, 1), 0}});
    // Ctrl+O names a greyed item: its menus hear of it, no command comes. F5 after it shows
    // that it was handled.
    Log::Get().seen.clear();
    Chord({VK_CONTROL}, 'O');
    Tap(VK_F5);
    ASSERT_TRUE(PumpUntil(frame, table, CommandSeen));
    ExpectSeen(Log::Get().Of({WM_INITMENU, WM_INITMENUPOPUP, WM_COMMAND}),
               {{WM_INITMENU, reinterpret_cast<WPARAM>(m.bar), 0},
                {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m.file), MAKELPARAM(0, FALSE)},
                {WM_COMMAND, MAKEWPARAM(32772, 1), 0}});

    // ---- the mouse: 编辑, 粘贴选项, 粘贴 ----
    Log::Get().seen.clear();
    RECT editItem{};
    ASSERT_TRUE(menus::MenuBarItemRect(frame, 1, &editItem));
    RECT window{};
    GetWindowRect(frame, &window);
    COLORREF pressedEdge = 0, highlighted = 0;
    bool saved = false;
    const char* shot = std::getenv("QUARNEL_MENU_SHOT");
    Log::Get().script = {
        When([] { return menus::TrackedMenuWindow(0) != nullptr; },
             [&] {
                 Sleep(100); // the menu's first picture reaches the server
                 pressedEdge = Shown(frame, editItem.left - window.left, editItem.top - window.top, true);
                 ClickScreen(ItemCentre(0, 2)); // 粘贴选项 opens its sub-menu
             }),
        When([] { return menus::TrackedMenuWindow(1) != nullptr; },
             [] { PlatformInjectMouseMove(ItemCentre(1, 0).x, ItemCentre(1, 0).y, 0); }),
        When([] { return menus::TrackedSelection(1) == 0; },
             [&] {
                 Sleep(100);
                 RECT item{};
                 menus::TrackedItemRect(1, 0, &item);
                 RECT sub{};
                 GetWindowRect(menus::TrackedMenuWindow(1), &sub);
                 highlighted =
                     Shown(menus::TrackedMenuWindow(1), item.left - sub.left + 4, item.top - sub.top + 2, false);
                 if (shot) saved = ownx::SaveScreen(shot);
                 ClickScreen(ItemCentre(1, 0));
             }),
    };
    Log::Get().step = 0;
    const POINT edit = Centre(editItem);
    ClickScreen(edit);
    ASSERT_TRUE(PumpUntil(frame, table, CommandSeen));
    ExpectSeen(Log::Get().Of({WM_SYSCOMMAND, WM_INITMENUPOPUP, WM_COMMAND}),
               {{WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, MAKELPARAM(edit.x, edit.y)},
                {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m.edit), MAKELPARAM(1, FALSE)},
                {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m.pasteOptions), MAKELPARAM(2, FALSE)},
                {WM_COMMAND, MAKEWPARAM(kPaste, 0), 0}});
    EXPECT_EQ(pressedEdge, GetSysColor(COLOR_BTNSHADOW)); // the open item is pressed in
    EXPECT_EQ(highlighted, GetSysColor(COLOR_HIGHLIGHT));
    if (shot) {
        EXPECT_TRUE(saved) << shot;
    }

    // ---- the keyboard: Alt+V, Down, Enter ----
    Log::Get().seen.clear();
    Log::Get().script = {When([] { return menus::TrackedMenuWindow(0) != nullptr; }, Keys({VK_DOWN, VK_RETURN}))};
    Log::Get().step = 0;
    Log::Get().spare = 0;
    Chord({VK_MENU}, 'V');
    ASSERT_TRUE(PumpUntil(frame, table, CommandSeen));
    ExpectSeen(Log::Get().Of({WM_SYSCOMMAND, WM_INITMENUPOPUP, WM_COMMAND}),
               {{WM_SYSCOMMAND, SC_KEYMENU, 'v'},
                {WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m.view), MAKELPARAM(2, FALSE)},
                {WM_COMMAND, MAKEWPARAM(kViewPlan, 0), 0}});

    DestroyAcceleratorTable(table);
    DestroyWindow(frame);
    Pump();
}

} // namespace
