// TrackPopupMenuEx: the pop-up menu's windows and its modal loop.
//
// Each open (sub-)menu is a level with its own top-level window (class "#32768", never
// activated); level 0 holds the mouse capture, and the loop reads every mouse and key
// message of the thread itself instead of dispatching it, so the owner's windows see none
// of that input while the menu is up. Everything else (painting, timers, sent messages)
// is dispatched as usual.
//
//   TrackPopupMenuEx ── WM_INITMENUPOPUP, OpenLevel(0), SetCapture ──> tracking
//   tracking:
//     pointer rests on a sub-menu item (timer) / click / Right / Enter ── OpenSubmenu ──> one level deeper
//     Left / Escape in a sub-menu ── CloseLevelsAbove ──> one level up
//     click or Enter on an enabled command ── Choose ──> done (the command)
//     Escape at level 0, Alt, F10, a press outside, lost capture, WM_CANCELMODE,
//       the owner destroyed, WM_QUIT, EndMenu ── Cancel ──> done (nothing)
//   done ── windows destroyed, capture released; WM_COMMAND posted unless TPM_RETURNCMD
//
// Index: state - placement - levels - mouse - keys - window procedure - the loop - API.
#include <algorithm>
#include <cwctype>
#include <functional>

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::menus {

namespace {

constexpr LPCWSTR kMenuClass = L"#32768";
constexpr UINT_PTR kOpenTimer = 1;
constexpr UINT kOpenDelay = 300; // how long the pointer rests on a sub-menu item before it opens
constexpr int kOverlap = 3;      // a sub-menu overlaps its parent's frame by this much

// ---- state ----

struct Level {
    HMENU menu = nullptr;
    HWND window = nullptr;
    PopupLayout layout;
    int selected = -1;
    POINT origin{}; // screen position of the window
};

struct Tracker {
    HWND owner = nullptr;
    UINT flags = 0;
    std::vector<Level> levels;
    bool done = false;
    UINT chosen = 0;
    bool pressedInside = false; // a button went down over the menu
    bool moved = false;         // the pointer left the place where the menu opened
    POINT start{};
    int timerLevel = -1;
    int timerItem = -1;
};

thread_local Tracker* current = nullptr;

bool Notifies(const Tracker& t) {
    return !(t.flags & TPM_NONOTIFY);
}

void Cancel(Tracker& t) {
    t.done = true;
    t.chosen = 0;
}

void Choose(Tracker& t, UINT id) {
    t.done = true;
    t.chosen = id;
}

// ---- placement ----

int ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

int ScreenHeight() {
    return GetSystemMetrics(SM_CYSCREEN);
}

// The root menu's position for the alignment flags, flipped to the other side of the point
// when it would leave the screen, and kept on the screen.
POINT PlaceRoot(int x, int y, int w, int h, UINT flags) {
    if (flags & TPM_CENTERALIGN) x -= w / 2;
    else if (flags & TPM_RIGHTALIGN) x -= w;
    if (flags & TPM_VCENTERALIGN) y -= h / 2;
    else if (flags & TPM_BOTTOMALIGN) y -= h;
    if (x + w > ScreenWidth() && x - w >= 0) x -= w;
    if (y + h > ScreenHeight() && y - h >= 0) y -= h;
    x = std::max(0, std::min(x, ScreenWidth() - w));
    y = std::max(0, std::min(y, ScreenHeight() - h));
    return POINT{x, y};
}

// A sub-menu beside its item: to the right of the parent, else to its left.
POINT PlaceSubmenu(const Level& parent, int item, int w, int h) {
    int x = parent.origin.x + parent.layout.width - kOverlap;
    if (x + w > ScreenWidth()) x = parent.origin.x - w + kOverlap;
    int y = parent.origin.y + parent.layout.rects[static_cast<std::size_t>(item)].top - kOverlap;
    if (y + h > ScreenHeight()) y = ScreenHeight() - h;
    return POINT{std::max(0, x), std::max(0, y)};
}

// ---- levels ----

Level* LevelOf(Tracker& t, HWND window) {
    for (Level& l : t.levels)
        if (l.window == window) return &l;
    return nullptr;
}

void Redraw(const Level& l) {
    if (l.window) InvalidateRect(l.window, nullptr, FALSE);
}

void StopTimer(Tracker& t) {
    if (t.timerLevel >= 0 && static_cast<std::size_t>(t.timerLevel) < t.levels.size())
        KillTimer(t.levels[static_cast<std::size_t>(t.timerLevel)].window, kOpenTimer);
    t.timerLevel = -1;
    t.timerItem = -1;
}

// Opens a menu as the next level. False when it has no items or no window could be made.
bool OpenLevel(Tracker& t, HMENU menu, const std::function<POINT(int, int)>& place) {
    std::vector<MenuItem> items;
    if (!Snapshot(menu, &items) || items.empty()) return false;
    Level level;
    level.menu = menu;
    level.layout = LayoutPopup(std::move(items));
    level.origin = place(level.layout.width, level.layout.height);
    level.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kMenuClass, L"", WS_POPUP,
                                   level.origin.x, level.origin.y, level.layout.width, level.layout.height,
                                   nullptr, nullptr, nullptr, nullptr);
    if (!level.window) return false;
    HWND window = level.window;
    t.levels.push_back(std::move(level));
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

void CloseLevelsAbove(Tracker& t, int level) {
    if (t.timerLevel > level) StopTimer(t);
    while (static_cast<int>(t.levels.size()) > level + 1) {
        HWND window = t.levels.back().window;
        t.levels.pop_back();
        if (IsWindow(window)) DestroyWindow(window);
    }
}

void Select(Tracker& t, int level, int item) {
    Level& l = t.levels[static_cast<std::size_t>(level)];
    if (l.selected == item) return;
    l.selected = item;
    Redraw(l);
}

int FirstSelectable(const Level& l, int from, int step) {
    const int n = static_cast<int>(l.layout.items.size());
    for (int k = 0; k < n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (!l.layout.items[static_cast<std::size_t>(i)].IsSeparator()) return i;
    }
    return -1;
}

// The sub-menu of an item, when the item can open one.
HMENU SubmenuOf(const Level& l, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= l.layout.items.size()) return nullptr;
    const MenuItem& it = l.layout.items[static_cast<std::size_t>(item)];
    return it.IsEnabled() && it.subMenu && IsMenu(it.subMenu) ? it.subMenu : nullptr;
}

bool IsOpenFrom(const Tracker& t, int level, int item) {
    return static_cast<int>(t.levels.size()) > level + 1 && t.levels[static_cast<std::size_t>(level)].selected == item;
}

void OpenSubmenu(Tracker& t, int level, int item, bool selectFirst) {
    if (IsOpenFrom(t, level, item)) {
        if (selectFirst && t.levels.back().selected < 0)
            Select(t, level + 1, FirstSelectable(t.levels[static_cast<std::size_t>(level) + 1], 0, 1));
        return;
    }
    const HMENU sub = SubmenuOf(t.levels[static_cast<std::size_t>(level)], item);
    if (!sub) return;
    CloseLevelsAbove(t, level);
    Select(t, level, item);
    if (Notifies(t)) SendMessageW(t.owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(item, FALSE));
    if (t.done || static_cast<int>(t.levels.size()) != level + 1) return; // the owner ended or changed the menu
    const Level& parent = t.levels[static_cast<std::size_t>(level)];
    if (!OpenLevel(t, sub, [&](int w, int h) { return PlaceSubmenu(parent, item, w, h); })) return;
    if (selectFirst) Select(t, level + 1, FirstSelectable(t.levels.back(), 0, 1));
}

// ---- mouse ----

// The deepest level under a screen point and the item there (-1 for none).
bool HitTest(const Tracker& t, POINT screen, int* level, int* item) {
    for (int l = static_cast<int>(t.levels.size()) - 1; l >= 0; --l) {
        const Level& lv = t.levels[static_cast<std::size_t>(l)];
        const POINT client{screen.x - lv.origin.x, screen.y - lv.origin.y};
        const int hit = ItemAt(lv.layout, client);
        if (hit == -2) continue;
        *level = l;
        *item = hit;
        return true;
    }
    return false;
}

bool IsButtonDown(UINT m) {
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN || m == WM_XBUTTONDOWN ||
           m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK || m == WM_XBUTTONDBLCLK;
}

void OnMouseMove(Tracker& t, POINT pt) {
    if (pt.x != t.start.x || pt.y != t.start.y) t.moved = true;
    int level, item;
    if (!HitTest(t, pt, &level, &item)) {
        // Off the menus: the deepest level forgets its selection unless it opened a sub-menu.
        const int deepest = static_cast<int>(t.levels.size()) - 1;
        if (!IsOpenFrom(t, deepest, t.levels.back().selected)) Select(t, deepest, -1);
        return;
    }
    if (item < 0) {
        if (!IsOpenFrom(t, level, t.levels[static_cast<std::size_t>(level)].selected)) Select(t, level, -1);
        return;
    }
    if (IsOpenFrom(t, level, item)) {
        CloseLevelsAbove(t, level + 1);
        return;
    }
    CloseLevelsAbove(t, level);
    Select(t, level, item);
    if (SubmenuOf(t.levels[static_cast<std::size_t>(level)], item) &&
        (t.timerLevel != level || t.timerItem != item)) {
        StopTimer(t);
        t.timerLevel = level;
        t.timerItem = item;
        SetTimer(t.levels[static_cast<std::size_t>(level)].window, kOpenTimer, kOpenDelay, nullptr);
    }
}

void OnButtonDown(Tracker& t, POINT pt) {
    int level, item;
    if (!HitTest(t, pt, &level, &item)) {
        Cancel(t); // a press outside every menu dismisses it (and is not passed on)
        return;
    }
    t.pressedInside = true;
    if (item >= 0 && SubmenuOf(t.levels[static_cast<std::size_t>(level)], item)) OpenSubmenu(t, level, item, false);
}

void OnButtonUp(Tracker& t, UINT message, POINT pt) {
    const bool counts = message == WM_LBUTTONUP || (message == WM_RBUTTONUP && (t.flags & TPM_RIGHTBUTTON));
    if (!counts || !(t.pressedInside || t.moved)) return;
    int level, item;
    if (!HitTest(t, pt, &level, &item) || item < 0) return;
    const MenuItem& it = t.levels[static_cast<std::size_t>(level)].layout.items[static_cast<std::size_t>(item)];
    if (it.subMenu) OpenSubmenu(t, level, item, false);
    else if (it.IsEnabled()) Choose(t, it.id);
}

void OnMouse(Tracker& t, const MSG& msg) {
    UINT m = msg.message;
    if (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) m += WM_MOUSEMOVE - WM_NCMOUSEMOVE;
    if (m == WM_MOUSEMOVE) OnMouseMove(t, msg.pt);
    else if (IsButtonDown(m)) OnButtonDown(t, msg.pt);
    else if (m == WM_LBUTTONUP || m == WM_RBUTTONUP) OnButtonUp(t, m, msg.pt);
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

// ---- keys ----

// Runs the item as a click would: opens its sub-menu (with its first item selected) or
// chooses it; a greyed or disabled item does nothing.
void Activate(Tracker& t, int level, int item) {
    const Level& l = t.levels[static_cast<std::size_t>(level)];
    if (item < 0) return;
    const MenuItem& it = l.layout.items[static_cast<std::size_t>(item)];
    if (it.subMenu) OpenSubmenu(t, level, item, true);
    else if (it.IsEnabled()) Choose(t, it.id);
}

void OnMnemonic(Tracker& t, wchar_t c) {
    const wchar_t want = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    const int level = static_cast<int>(t.levels.size()) - 1;
    const Level& l = t.levels.back();
    std::vector<int> matches;
    for (std::size_t i = 0; i < l.layout.items.size(); ++i)
        if (!l.layout.items[i].IsSeparator() && Mnemonic(l.layout.items[i].text) == want)
            matches.push_back(static_cast<int>(i));
    if (matches.empty()) return;
    if (matches.size() == 1) {
        Select(t, level, matches[0]);
        Activate(t, level, matches[0]);
        return;
    }
    // Several items share the letter: each press moves to the next of them.
    auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > l.selected; });
    Select(t, level, next == matches.end() ? matches[0] : *next);
}

void OnKey(Tracker& t, UINT vk) {
    const int level = static_cast<int>(t.levels.size()) - 1;
    Level& l = t.levels.back();
    switch (vk) {
    case VK_DOWN:
        Select(t, level, FirstSelectable(l, l.selected < 0 ? 0 : l.selected + 1, 1));
        break;
    case VK_UP:
        Select(t, level, FirstSelectable(l, l.selected < 0 ? -1 : l.selected - 1, -1));
        break;
    case VK_HOME:
        Select(t, level, FirstSelectable(l, 0, 1));
        break;
    case VK_END:
        Select(t, level, FirstSelectable(l, -1, -1));
        break;
    case VK_RIGHT:
        if (SubmenuOf(l, l.selected)) OpenSubmenu(t, level, l.selected, true);
        break;
    case VK_LEFT:
        if (level > 0) CloseLevelsAbove(t, level - 1);
        break;
    case VK_RETURN:
        Activate(t, level, l.selected);
        break;
    case VK_ESCAPE:
        if (level > 0) CloseLevelsAbove(t, level - 1);
        else Cancel(t);
        break;
    case VK_MENU:
    case VK_F10:
        Cancel(t);
        break;
    default:
        if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) OnMnemonic(t, static_cast<wchar_t>(vk));
        break;
    }
}

bool IsKeyMessage(UINT m) {
    return m >= WM_KEYFIRST && m <= WM_KEYLAST;
}

void OnKeyMessage(Tracker& t, const MSG& msg) {
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) OnKey(t, static_cast<UINT>(msg.wParam));
    else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) OnMnemonic(t, static_cast<wchar_t>(msg.wParam));
}

// ---- window procedure ----

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        if (current) {
            if (const Level* l = LevelOf(*current, hwnd)) PaintPopup(dc, l->layout, l->selected);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_TIMER:
        if (wParam == kOpenTimer) {
            KillTimer(hwnd, kOpenTimer);
            if (current && current->timerLevel >= 0 &&
                static_cast<std::size_t>(current->timerLevel) < current->levels.size() &&
                current->levels[static_cast<std::size_t>(current->timerLevel)].window == hwnd) {
                const int level = current->timerLevel;
                const int item = current->timerItem;
                current->timerLevel = -1;
                current->timerItem = -1;
                if (current->levels[static_cast<std::size_t>(level)].selected == item)
                    OpenSubmenu(*current, level, item, false);
            }
            return 0;
        }
        break;
    case WM_CANCELMODE:
        if (current) Cancel(*current);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

void RegisterMenuClass() {
    RegisterControlClass(kMenuClass, MenuWindowProc, CS_SAVEBITS, LoadCursorW(nullptr, IDC_ARROW), -1);
}

const bool registered = AddControlClass(&RegisterMenuClass);

// ---- the loop ----

void RunLoop(Tracker& t) {
    bool idleNoticed = false;
    const HWND root = t.levels.front().window;
    while (!t.done) {
        if (!IsWindow(t.owner) || !IsWindow(root) || GetCapture() != root) {
            Cancel(t);
            break;
        }
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!idleNoticed && Notifies(t)) {
                // Once each time the queue runs dry, as a modal loop tells its owner.
                idleNoticed = true;
                SendMessageW(t.owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(root));
                continue;
            }
            WaitMessage();
            continue;
        }
        idleNoticed = false;
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam)); // for the loops around this one
            Cancel(t);
            break;
        }
        if (IsMouseMessage(msg.message)) OnMouse(t, msg);
        else if (IsKeyMessage(msg.message)) OnKeyMessage(t, msg);
        else DispatchMessageW(&msg);
    }
}

} // namespace

PLATFORM_API HWND TrackedMenuWindow(int level) {
    if (!current || level < 0 || static_cast<std::size_t>(level) >= current->levels.size()) return nullptr;
    return current->levels[static_cast<std::size_t>(level)].window;
}

PLATFORM_API int TrackedSelection(int level) {
    if (!current || level < 0 || static_cast<std::size_t>(level) >= current->levels.size()) return -1;
    return current->levels[static_cast<std::size_t>(level)].selected;
}

PLATFORM_API bool TrackedItemRect(int level, int item, RECT* screen) {
    if (!current || !screen || level < 0 || static_cast<std::size_t>(level) >= current->levels.size()) return false;
    const Level& l = current->levels[static_cast<std::size_t>(level)];
    if (item < 0 || static_cast<std::size_t>(item) >= l.layout.rects.size()) return false;
    *screen = l.layout.rects[static_cast<std::size_t>(item)];
    OffsetBy(*screen, l.origin.x, l.origin.y);
    return true;
}

} // namespace platform::controls::menus

using namespace platform::controls::menus;

extern "C" {

PLATFORM_API BOOL WINAPI TrackPopupMenuEx(HMENU hMenu, UINT uFlags, int x, int y, HWND hwnd, LPTPMPARAMS lptpm) {
    (void)lptpm;
    if (!IsMenu(hMenu)) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (!IsWindow(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (current) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    Tracker t;
    t.owner = hwnd;
    t.flags = uFlags;
    GetCursorPos(&t.start);
    current = &t;
    if (Notifies(t)) SendMessageW(hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
    const bool shown =
        IsWindow(hwnd) && OpenLevel(t, hMenu, [&](int w, int h) { return PlaceRoot(x, y, w, h, uFlags); });
    if (shown) {
        SetCapture(t.levels.front().window);
        RunLoop(t);
        StopTimer(t);
        if (GetCapture() == t.levels.front().window) ReleaseCapture();
        CloseLevelsAbove(t, -1);
    }
    current = nullptr;
    if (!t.chosen) return (uFlags & TPM_RETURNCMD) ? 0 : TRUE;
    if (uFlags & TPM_RETURNCMD) return static_cast<BOOL>(t.chosen);
    if (Notifies(t) && IsWindow(hwnd)) PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(t.chosen, 0), 0);
    return TRUE;
}

PLATFORM_API BOOL WINAPI TrackPopupMenu(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                        const RECT* prcRect) {
    (void)nReserved;
    (void)prcRect;
    return TrackPopupMenuEx(hMenu, uFlags, x, y, hWnd, nullptr);
}

PLATFORM_API BOOL WINAPI EndMenu() {
    if (current) Cancel(*current);
    return TRUE;
}

} // extern "C"
