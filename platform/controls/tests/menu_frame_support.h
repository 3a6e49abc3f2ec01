// Test helpers for the menu bar, the menu loop and accelerators: a framed top-level window
// with a menu bar (the program's file, edit and view menus and a command on the bar itself)
// whose procedure records the messages a menu owner gets, answers WM_MENUCHAR and
// WM_MEASUREITEM as a test tells it, and runs one step of a test's script at each
// WM_ENTERIDLE of a menu loop; keys and clicks injected as a user's; bounded pumps.
//
// A script that runs out ends the menu with EndMenu, so no test can hang in a loop.
#pragma once

#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/menu_internal.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace mftest {

constexpr DWORD kLongWait = 10000; // bounds every wait that is expected to end

// Command ids of the frame's menus (the framework's usual ones).
enum : UINT {
    kNew = 57600,
    kOpen = 57601, // greyed
    kSave = 57603,
    kUndo = 57643,
    kCopy = 57634,
    kPaste = 57637,
    kDelete = 57638,
    kView3d = 32770,
    kViewPlan = 32771,
    kAbout = 57664, // a command on the bar itself
};

// One message the frame got.
struct Seen {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool operator==(const Seen& o) const {
        return message == o.message && wParam == o.wParam && lParam == o.lParam;
    }
};

inline std::string Name(UINT m) {
    switch (m) {
    case WM_ENTERMENULOOP: return "ENTERMENULOOP";
    case WM_EXITMENULOOP: return "EXITMENULOOP";
    case WM_INITMENU: return "INITMENU";
    case WM_INITMENUPOPUP: return "INITMENUPOPUP";
    case WM_UNINITMENUPOPUP: return "UNINITMENUPOPUP";
    case WM_MENUSELECT: return "MENUSELECT";
    case WM_MENUCHAR: return "MENUCHAR";
    case WM_COMMAND: return "COMMAND";
    case WM_SYSCOMMAND: return "SYSCOMMAND";
    case WM_MEASUREITEM: return "MEASUREITEM";
    case WM_DRAWITEM: return "DRAWITEM";
    case WM_CHAR: return "CHAR";
    case WM_SYSCHAR: return "SYSCHAR";
    default: return std::to_string(m);
    }
}

inline std::string Describe(const std::vector<Seen>& list) {
    std::ostringstream out;
    for (const Seen& s : list)
        out << "  " << Name(s.message) << "(0x" << std::hex << s.wParam << ", 0x" << s.lParam << ")" << std::dec
            << "\n";
    return out.str();
}

inline void ExpectSeen(const std::vector<Seen>& actual, const std::vector<Seen>& expected) {
    EXPECT_EQ(actual, expected) << "got:\n" << Describe(actual) << "expected:\n" << Describe(expected);
}

// Owner-draw records as the owner received them (their pointers are not kept).
struct Drawn {
    UINT itemID;
    UINT action;
    UINT state;
    HWND hwndItem;
    RECT rect;
    ULONG_PTR data;
};

// What the frame records and answers; reset by every test.
struct Log {
    std::vector<Seen> seen;
    std::vector<UINT> recorded = {WM_ENTERMENULOOP, WM_EXITMENULOOP, WM_INITMENU, WM_INITMENUPOPUP,
                                  WM_UNINITMENUPOPUP, WM_MENUSELECT, WM_MENUCHAR, WM_COMMAND, WM_SYSCOMMAND,
                                  WM_MEASUREITEM, WM_DRAWITEM, WM_CHAR, WM_SYSCHAR};
    std::vector<std::function<void()>> script; // one step per WM_ENTERIDLE
    std::size_t step = 0;
    int spare = 0;
    // Idle notices after the script before EndMenu, each after a pause: input through a
    // display server arrives a while after it was sent.
    int spareLimit = 3;
    DWORD sparePause = 0;
    std::function<LRESULT(WPARAM, LPARAM)> onMenuChar;
    std::function<void(HMENU)> onInitPopup;
    SIZE measure{90, 21}; // the owner's answer to WM_MEASUREITEM
    std::vector<Drawn> drawn;
    static Log& Get() {
        static Log log;
        return log;
    }
    std::vector<Seen> Of(std::vector<UINT> messages) const {
        std::vector<Seen> out;
        for (const Seen& s : seen)
            for (UINT m : messages)
                if (s.message == m) out.push_back(s);
        return out;
    }
};

inline bool Recorded(UINT m) {
    for (UINT r : Log::Get().recorded)
        if (r == m) return true;
    return false;
}

inline LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Log& log = Log::Get();
    if (Recorded(msg)) {
        // Owner-draw records are kept by their item ids (their pointers differ every run), and
        // characters without their key data.
        const bool bare = msg == WM_MEASUREITEM || msg == WM_DRAWITEM || msg == WM_CHAR || msg == WM_SYSCHAR;
        const LPARAM kept = bare ? 0 : lParam;
        WPARAM keptW = wParam;
        if (msg == WM_MEASUREITEM) keptW = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemID;
        if (msg == WM_DRAWITEM) keptW = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->itemID;
        log.seen.push_back(Seen{msg, keptW, kept});
    }
    switch (msg) {
    case WM_ENTERIDLE:
        if (log.step < log.script.size()) {
            log.script[log.step++]();
        } else if (++log.spare > log.spareLimit) {
            EndMenu();
        } else if (log.sparePause) {
            Sleep(log.sparePause);
        }
        // Something for the loop to take, so that the next idle notice comes.
        PostMessageW(hwnd, WM_NULL, 0, 0);
        return 0;
    case WM_MENUCHAR:
        return log.onMenuChar ? log.onMenuChar(wParam, lParam) : 0;
    case WM_INITMENUPOPUP:
        if (log.onInitPopup) log.onInitPopup(reinterpret_cast<HMENU>(wParam));
        return 0;
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        EXPECT_EQ(mis->CtlType, static_cast<UINT>(ODT_MENU));
        mis->itemWidth = static_cast<UINT>(log.measure.cx);
        mis->itemHeight = static_cast<UINT>(log.measure.cy);
        return TRUE;
    }
    case WM_DRAWITEM: {
        const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        EXPECT_EQ(dis->CtlType, static_cast<UINT>(ODT_MENU));
        EXPECT_EQ(dis->CtlID, 0u);
        log.drawn.push_back(Drawn{dis->itemID, dis->itemAction, dis->itemState, dis->hwndItem, dis->rcItem,
                                  dis->itemData});
        // A red item, a blue one while selected: the pixels show where the owner drew.
        HBRUSH b = CreateSolidBrush((dis->itemState & ODS_SELECTED) ? RGB(0, 0, 200) : RGB(200, 0, 0));
        FillRect(dis->hDC, &dis->rcItem, b);
        DeleteObject(b);
        return TRUE;
    }
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) return 0; // recorded; the frame stays
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    default:
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

inline void RegisterFrameClass() {
    static bool done = false;
    if (done) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = FrameProc;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = L"MenuFrameTest";
    RegisterClassW(&wc);
    done = true;
}

// The frame's menus.
struct Menus {
    HMENU bar = nullptr;
    HMENU file = nullptr;
    HMENU edit = nullptr;
    HMENU pasteOptions = nullptr;
    HMENU view = nullptr;
};

inline Menus MakeMenus() {
    Menus m;
    m.bar = CreateMenu();
    m.file = CreatePopupMenu();
    AppendMenuW(m.file, MF_STRING, kNew, L"新建(&N)\tCtrl+N");
    AppendMenuW(m.file, MF_STRING | MF_GRAYED, kOpen, L"打开(&O)...\tCtrl+O");
    AppendMenuW(m.file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m.file, MF_STRING, kSave, L"保存(&S)\tCtrl+S");
    m.edit = CreatePopupMenu();
    AppendMenuW(m.edit, MF_STRING, kUndo, L"撤销(&U)\tCtrl+Z");
    AppendMenuW(m.edit, MF_STRING, kCopy, L"复制(&C)\tCtrl+C");
    m.pasteOptions = CreatePopupMenu();
    AppendMenuW(m.pasteOptions, MF_STRING, kPaste, L"粘贴(&P)\tShift+Insert");
    AppendMenuW(m.pasteOptions, MF_STRING, kDelete, L"删除(&D)\tShift+Del");
    AppendMenuW(m.edit, MF_POPUP, reinterpret_cast<UINT_PTR>(m.pasteOptions), L"粘贴选项(&P)");
    m.view = CreatePopupMenu();
    AppendMenuW(m.view, MF_STRING | MF_CHECKED, kView3d, L"三维视图(&3)");
    AppendMenuW(m.view, MF_STRING, kViewPlan, L"平面视图(&2)");
    AppendMenuW(m.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(m.file), L"文件(&F)");
    AppendMenuW(m.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(m.edit), L"编辑(&E)");
    AppendMenuW(m.bar, MF_POPUP, reinterpret_cast<UINT_PTR>(m.view), L"视图(&V)");
    AppendMenuW(m.bar, MF_STRING, kAbout, L"关于(&A)");
    return m;
}

// ---- input ----

inline void Tap(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
}

// The key with the modifiers held.
inline void Chord(std::vector<UINT> modifiers, UINT vk) {
    for (UINT m : modifiers)
        PlatformInjectKey(m, TRUE, 0, 0);
    Tap(vk);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        PlatformInjectKey(*it, FALSE, 0, 0);
}

inline std::function<void()> Keys(std::vector<UINT> keys) {
    return [keys] {
        for (UINT vk : keys)
            Tap(vk);
    };
}

inline POINT Centre(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void ClickScreen(POINT p) {
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
}

// The centre of an item of an open menu level on the screen.
inline POINT ItemCentre(int level, int item) {
    RECT r{};
    EXPECT_TRUE(platform::controls::menus::TrackedItemRect(level, item, &r)) << level << "/" << item;
    return Centre(r);
}

inline std::function<void()> ClickItem(int level, int item) {
    return [level, item] { ClickScreen(ItemCentre(level, item)); };
}

inline POINT BarItemCentre(HWND frame, int item) {
    RECT r{};
    EXPECT_TRUE(platform::controls::menus::MenuBarItemRect(frame, item, &r)) << item;
    return Centre(r);
}

// A script step that waits, idle notice after idle notice (each after a short pause, for at
// most kLongWait), until `ready` holds, then runs `then`.
inline std::function<void()> When(std::function<bool()> ready, std::function<void()> then) {
    ULONGLONG start = 0;
    return [ready, then, start]() mutable {
        if (!start) start = GetTickCount64();
        if (!ready() && GetTickCount64() - start < kLongWait) {
            --Log::Get().step; // this step again at the next notice
            Sleep(10);
            return;
        }
        then();
    };
}

// ---- pumps ----

// Runs the thread's waiting messages, each first offered to the accelerator table (when
// given) as a framework's message loop does.
inline void Pump(HWND frame = nullptr, HACCEL accelerators = nullptr) {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (accelerators && TranslateAcceleratorW(frame, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// ---- the fixture ----

// A shown, active and focused frame with the menu bar, on the null driver, the pointer far
// away and no key or button held.
class MenuFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        Log::Get() = Log{};
        for (UINT vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectKey(vk, FALSE, 0, 0);
        if (GetAsyncKeyState(VK_LBUTTON) < 0) PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        PlatformInjectMouseMove(5, 5, 0);
        RegisterFrameClass();
        menus_ = MakeMenus();
        frame_ = CreateWindowExW(0, L"MenuFrameTest", L"Quarnel3D", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 520,
                                 360, nullptr, menus_.bar, nullptr, nullptr);
        ASSERT_NE(frame_, nullptr);
        SetForegroundWindow(frame_);
        SetActiveWindow(frame_);
        SetFocus(frame_);
        Pump();
        Log::Get().seen.clear();
    }
    void TearDown() override {
        if (IsWindow(frame_)) DestroyWindow(frame_); // takes the menus along
        if (GetCapture()) ReleaseCapture();
        Pump();
        Log::Get() = Log{};
    }
    // Runs `start` (which begins a menu loop or queues the input that does), then the
    // thread's messages until the frame got `until` or the wait ran out.
    bool RunUntil(const std::function<void()>& start, UINT until, HACCEL accelerators = nullptr) {
        start();
        const ULONGLONG begin = GetTickCount64();
        for (;;) {
            Pump(frame_, accelerators);
            for (const Seen& s : Log::Get().seen)
                if (s.message == until) return true;
            if (GetTickCount64() - begin > kLongWait) return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    static WPARAM W(HMENU m) { return reinterpret_cast<WPARAM>(m); }
    static LPARAM L(HMENU m) { return reinterpret_cast<LPARAM>(m); }

    Menus menus_;
    HWND frame_ = nullptr;
};

} // namespace mftest
