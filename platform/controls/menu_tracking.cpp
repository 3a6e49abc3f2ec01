// The menu loop: TrackPopupMenuEx on a pop-up menu, and the loop on a window's menu bar
// (entered from the default window procedure, menu_bar.cpp).
//
// Each open (sub-)menu is a level with its own top-level window (class "#32768", never
// activated). The loop holds the mouse capture (a pop-up's loop on its first level, the bar's
// loop on the bar's window) and reads every mouse and key message of the thread itself
// instead of dispatching it, so the owner's windows see none of that input while a menu is
// up. Everything else (painting, timers, sent messages) is dispatched as usual. A key that
// is not one of the loop's own is translated, and the character it types looks for the item
// it marks.
//
//   TrackPopupMenuEx ── WM_ENTERMENULOOP, WM_INITMENU, WM_INITMENUPOPUP, OpenLevel(0),
//                       SetCapture ──> tracking
//   TrackMenuBar ── WM_ENTERMENULOOP, WM_INITMENU, SetCapture(owner), SelectBar and perhaps
//                   OpenBarMenu ──> tracking (on the bar: no level open, or level 0 below
//                   the selected bar item)
//   tracking:
//     pointer rests on a sub-menu item (timer) / click / Right / Enter ── OpenSubmenu ──> one level deeper
//     Left / Escape in a sub-menu ── CloseLevelsAbove ──> one level up
//     on the bar: Left / Right, or the pointer on another bar item while a menu is open
//       ── SelectBar, OpenBarMenu ──> the next bar item's menu
//     on the bar: Escape with a menu open ── CloseLevelsAbove(-1) ──> on the bar, none open
//     click or Enter on an enabled command ── Choose ──> done (the command)
//     Escape with nothing open, Alt, F10, a press outside, lost capture, WM_CANCELMODE,
//       the owner destroyed, WM_QUIT, EndMenu, WM_MENUCHAR's MNC_CLOSE ── Cancel ──> done
//   done ── Finish: the levels closed (WM_UNINITMENUPOPUP each), capture released,
//           WM_MENUSELECT 0xFFFF, WM_EXITMENULOOP; WM_COMMAND posted unless TPM_RETURNCMD
//
// Index: state - notices - placement - levels - the bar - mouse - keys - window procedure -
// the loop - API.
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
    bool onBar = false; // the loop runs on the owner's menu bar
    BarLayout bar;      // onBar: the bar's items (window coordinates)
    POINT barOrigin{};  // onBar: the owner window's top-left on the screen
    int barSelected = -1;
    std::vector<Level> levels;
    HWND capture = nullptr; // the window that holds the capture for the loop
    bool done = false;
    // An item was chosen; its id may be 0, which is an id like any other.
    bool picked = false;
    UINT chosen = 0;
    bool pressedInside = false; // a button went down over a menu
    bool moved = false;         // the pointer left the place where the loop began
    bool byMouse = false;       // the input being handled came from the mouse
    POINT start{};
    int timerLevel = -1;
    int timerItem = -1;
};

thread_local Tracker* current = nullptr;

void Cancel(Tracker& t) {
    t.done = true;
    t.picked = false;
    t.chosen = 0;
}

void Choose(Tracker& t, UINT id) {
    t.done = true;
    t.picked = true;
    t.chosen = id;
}

// ---- notices to the owner ----

bool Notifies(const Tracker& t) {
    return !(t.flags & TPM_NONOTIFY);
}

LRESULT Notify(const Tracker& t, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Notifies(t) || !IsWindow(t.owner)) return 0;
    return SendMessageW(t.owner, message, wParam, lParam);
}

// WM_MENUSELECT for the item at `index` of `menu`.
void NotifySelected(const Tracker& t, HMENU menu, const MenuItem& item, int index) {
    UINT flags = MF_HILITE | (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) |
                 (item.type & (MFT_BITMAP | MFT_OWNERDRAW | MFT_SEPARATOR));
    if (t.byMouse) flags |= MF_MOUSESELECT;
    UINT id = item.id;
    if (item.subMenu) {
        flags |= MF_POPUP;
        id = static_cast<UINT>(index);
    }
    Notify(t, WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(menu));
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

// A sub-menu beside its item (whose top is `itemTop` on the screen): to the right of the
// parent, else to its left.
POINT PlaceSubmenu(POINT parentOrigin, int parentWidth, int itemTop, int w, int h) {
    int x = parentOrigin.x + parentWidth - kOverlap;
    if (x + w > ScreenWidth()) x = parentOrigin.x - w + kOverlap;
    int y = itemTop - kOverlap;
    if (y + h > ScreenHeight()) y = ScreenHeight() - h;
    return POINT{std::max(0, x), std::max(0, y)};
}

// A bar item's menu below the item (above it when there is no room below).
POINT PlaceBelow(const RECT& item, int w, int h) {
    int x = std::max(0, std::min<int>(item.left, ScreenWidth() - w));
    int y = item.bottom;
    if (y + h > ScreenHeight() && item.top - h >= 0) y = item.top - h;
    return POINT{x, std::max(0, y)};
}

// ---- levels ----

Level* LevelOf(Tracker& t, HWND window) {
    for (Level& l : t.levels)
        if (l.window == window) return &l;
    return nullptr;
}

// Draws items of a level again at once (ODA_SELECT for owner-drawn ones).
void RedrawItems(const Level& l, int a, int b) {
    if (!l.window) return;
    HDC dc = GetDC(l.window);
    if (!dc) return;
    for (int i : {a, b})
        if (i >= 0) PaintPopupItem(dc, l.layout, i, i == l.selected, ODA_SELECT);
    ReleaseDC(l.window, dc);
}

void StopTimer(Tracker& t) {
    if (t.timerLevel >= 0 && static_cast<std::size_t>(t.timerLevel) < t.levels.size())
        KillTimer(t.levels[static_cast<std::size_t>(t.timerLevel)].window, kOpenTimer);
    t.timerLevel = -1;
    t.timerItem = -1;
}

void RedrawBarItem(const Tracker& t, int index);

// Opens a menu as the next level. False when it has no items or no window could be made.
bool OpenLevel(Tracker& t, HMENU menu, const std::function<POINT(int, int)>& place) {
    std::vector<MenuItem> items;
    if (!Snapshot(menu, &items) || items.empty()) return false;
    Level level;
    level.menu = menu;
    level.layout = LayoutPopup(std::move(items), t.owner, menu);
    if (t.done || !IsWindow(t.owner)) return false; // the owner ended the loop while measuring
    level.origin = place(level.layout.width, level.layout.height);
    level.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kMenuClass, L"", WS_POPUP,
                                   level.origin.x, level.origin.y, level.layout.width, level.layout.height,
                                   nullptr, nullptr, nullptr, nullptr);
    if (!level.window) return false;
    HWND window = level.window;
    t.levels.push_back(std::move(level));
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (t.onBar && t.levels.size() == 1) RedrawBarItem(t, t.barSelected); // pressed in now
    return true;
}

// Closes every level deeper than `level` (-1: all), deepest first, each with its notice.
void CloseLevelsAbove(Tracker& t, int level) {
    if (t.timerLevel > level) StopTimer(t);
    bool closedFirst = false;
    while (static_cast<int>(t.levels.size()) > std::max(level + 1, 0)) {
        Level closing = std::move(t.levels.back());
        t.levels.pop_back();
        closedFirst = t.levels.empty();
        if (IsWindow(closing.window)) DestroyWindow(closing.window);
        Notify(t, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(closing.menu), 0);
    }
    if (closedFirst && t.onBar) RedrawBarItem(t, t.barSelected); // raised again
}

void Select(Tracker& t, int level, int item) {
    if (level < 0 || static_cast<std::size_t>(level) >= t.levels.size()) return;
    Level& l = t.levels[static_cast<std::size_t>(level)];
    if (l.selected == item) return;
    const int old = l.selected;
    l.selected = item;
    RedrawItems(l, old, item);
    if (item >= 0) NotifySelected(t, l.menu, l.layout.items[static_cast<std::size_t>(item)], item);
}

int FirstSelectable(const std::vector<MenuItem>& items, int from, int step) {
    const int n = static_cast<int>(items.size());
    for (int k = 0; k < n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (!items[static_cast<std::size_t>(i)].IsSeparator()) return i;
    }
    return -1;
}

int FirstSelectable(const Level& l, int from, int step) {
    return FirstSelectable(l.layout.items, from, step);
}

// The sub-menu of an item, when the item can open one.
HMENU SubmenuOf(const MenuItem& it) {
    return it.IsEnabled() && it.subMenu && IsMenu(it.subMenu) ? it.subMenu : nullptr;
}

HMENU SubmenuOf(const Level& l, int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= l.layout.items.size()) return nullptr;
    return SubmenuOf(l.layout.items[static_cast<std::size_t>(item)]);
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
    if (t.done || static_cast<int>(t.levels.size()) != level + 1) return;
    Notify(t, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(item, FALSE));
    if (t.done || static_cast<int>(t.levels.size()) != level + 1) return; // the owner ended or changed the menu
    const Level& parent = t.levels[static_cast<std::size_t>(level)];
    const POINT origin = parent.origin;
    const int width = parent.layout.width;
    const int itemTop = origin.y + parent.layout.rects[static_cast<std::size_t>(item)].top;
    if (!OpenLevel(t, sub, [&](int w, int h) { return PlaceSubmenu(origin, width, itemTop, w, h); })) return;
    if (selectFirst) Select(t, level + 1, FirstSelectable(t.levels.back(), 0, 1));
}

// ---- the bar ----

void RedrawBarItem(const Tracker& t, int index) {
    if (!t.onBar || index < 0 || !IsWindow(t.owner)) return;
    HDC dc = GetWindowDC(t.owner);
    if (!dc) return;
    PaintBarItem(dc, t.bar, index, index == t.barSelected, !t.levels.empty(), ODA_SELECT);
    ReleaseDC(t.owner, dc);
}

void SelectBar(Tracker& t, int index) {
    if (t.barSelected == index) return;
    const int old = t.barSelected;
    t.barSelected = index;
    RedrawBarItem(t, old);
    RedrawBarItem(t, index);
    if (index >= 0)
        NotifySelected(t, t.bar.menu, t.bar.items[static_cast<std::size_t>(index)], index);
}

RECT BarItemOnScreen(const Tracker& t, int index) {
    RECT r = t.bar.rects[static_cast<std::size_t>(index)];
    OffsetBy(r, t.barOrigin.x, t.barOrigin.y);
    return r;
}

// Opens the menu of the selected bar item (closing one that is open).
void OpenBarMenu(Tracker& t, bool selectFirst) {
    const int index = t.barSelected;
    if (index < 0) return;
    const HMENU sub = SubmenuOf(t.bar.items[static_cast<std::size_t>(index)]);
    if (!sub) return;
    CloseLevelsAbove(t, -1);
    Notify(t, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(index, FALSE));
    if (t.done || t.barSelected != index || !t.levels.empty()) return;
    const RECT item = BarItemOnScreen(t, index);
    if (!OpenLevel(t, sub, [&](int w, int h) { return PlaceBelow(item, w, h); })) return;
    if (selectFirst) Select(t, 0, FirstSelectable(t.levels.back(), 0, 1));
}

// Runs a bar item as Enter would: opens its menu, or chooses a command of the bar itself.
void ActivateBar(Tracker& t, int index) {
    if (index < 0) return;
    const MenuItem& it = t.bar.items[static_cast<std::size_t>(index)];
    if (it.subMenu) OpenBarMenu(t, true);
    else if (it.IsEnabled()) Choose(t, it.id);
}

// The next bar item to the left (step -1) or right (+1), wrapping around.
int NextBarItem(const Tracker& t, int step) {
    const int n = static_cast<int>(t.bar.items.size());
    for (int k = 1; k <= n; ++k) {
        const int i = ((t.barSelected + step * k) % n + n) % n;
        const RECT& r = t.bar.rects[static_cast<std::size_t>(i)];
        if (!t.bar.items[static_cast<std::size_t>(i)].IsSeparator() && r.right > r.left) return i;
    }
    return -1;
}

void MoveAlongBar(Tracker& t, int step) {
    const bool wasOpen = !t.levels.empty();
    const int next = NextBarItem(t, step);
    if (next < 0) return;
    CloseLevelsAbove(t, -1);
    SelectBar(t, next);
    if (wasOpen && !t.done) OpenBarMenu(t, true);
}

int BarHit(const Tracker& t, POINT screen) {
    if (!t.onBar) return -1;
    return BarItemAt(t.bar, POINT{screen.x - t.barOrigin.x, screen.y - t.barOrigin.y});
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
        const int onBar = BarHit(t, pt);
        if (onBar >= 0) {
            // Along the bar: another item takes the selection, and its menu when one was open.
            if (onBar != t.barSelected) {
                const bool wasOpen = !t.levels.empty();
                CloseLevelsAbove(t, -1);
                SelectBar(t, onBar);
                if (wasOpen && !t.done) OpenBarMenu(t, false);
            }
            return;
        }
        if (t.levels.empty()) return;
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
    if (t.done || static_cast<int>(t.levels.size()) <= level) return;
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
    if (HitTest(t, pt, &level, &item)) {
        t.pressedInside = true;
        if (item >= 0 && SubmenuOf(t.levels[static_cast<std::size_t>(level)], item))
            OpenSubmenu(t, level, item, false);
        return;
    }
    const int onBar = BarHit(t, pt);
    if (onBar >= 0) {
        // A press on the item whose menu is open closes it and leaves the bar.
        if (onBar == t.barSelected && !t.levels.empty()) {
            Cancel(t);
            return;
        }
        t.pressedInside = true;
        CloseLevelsAbove(t, -1);
        SelectBar(t, onBar);
        if (!t.done) OpenBarMenu(t, false);
        return;
    }
    Cancel(t); // a press outside every menu dismisses it (and is not passed on)
}

void OnButtonUp(Tracker& t, UINT message, POINT pt) {
    const bool counts = message == WM_LBUTTONUP || (message == WM_RBUTTONUP && (t.flags & TPM_RIGHTBUTTON));
    if (!counts) return;
    int level, item;
    if (HitTest(t, pt, &level, &item)) {
        if (item < 0 || !(t.pressedInside || t.moved)) return;
        const MenuItem& it = t.levels[static_cast<std::size_t>(level)].layout.items[static_cast<std::size_t>(item)];
        if (it.subMenu) OpenSubmenu(t, level, item, false);
        else if (it.IsEnabled()) Choose(t, it.id);
        return;
    }
    if (!t.onBar) return;
    const int onBar = BarHit(t, pt);
    if (onBar >= 0 && onBar == t.barSelected) {
        // A command of the bar itself runs when the button comes up over it.
        const MenuItem& it = t.bar.items[static_cast<std::size_t>(onBar)];
        if (!it.subMenu && it.IsEnabled()) Choose(t, it.id);
    } else if (t.barSelected < 0 && t.levels.empty()) {
        Cancel(t); // a click on the bar beside its items
    }
}

void OnMouse(Tracker& t, const MSG& msg) {
    UINT m = msg.message;
    if (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) m += WM_MOUSEMOVE - WM_NCMOUSEMOVE;
    t.byMouse = true;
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
    if (item < 0 || level < 0 || static_cast<std::size_t>(level) >= t.levels.size()) return;
    const Level& l = t.levels[static_cast<std::size_t>(level)];
    if (static_cast<std::size_t>(item) >= l.layout.items.size()) return;
    const MenuItem& it = l.layout.items[static_cast<std::size_t>(item)];
    if (it.subMenu) OpenSubmenu(t, level, item, true);
    else if (it.IsEnabled()) Choose(t, it.id);
}

// Asks the owner about a character that marks no item of the active menu.
void AskMenuChar(Tracker& t, wchar_t c) {
    const bool onBarOnly = t.levels.empty();
    const HMENU active = onBarOnly ? t.bar.menu : t.levels.back().menu;
    const WORD kind = onBarOnly ? 0 : MF_POPUP;
    const LRESULT answer =
        Notify(t, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(c), kind), reinterpret_cast<LPARAM>(active));
    if (t.done) return;
    const int position = LOWORD(answer);
    const std::size_t count = onBarOnly ? t.bar.items.size() : t.levels.back().layout.items.size();
    const bool valid = position >= 0 && static_cast<std::size_t>(position) < count;
    switch (HIWORD(answer)) {
    case MNC_CLOSE:
        // The active menu closes; on the bar the bar item stays selected.
        if (t.levels.size() > 1 || (t.onBar && t.levels.size() == 1))
            CloseLevelsAbove(t, static_cast<int>(t.levels.size()) - 2);
        else
            Cancel(t);
        break;
    case MNC_EXECUTE:
    case MNC_SELECT:
        if (!valid) break;
        if (onBarOnly) {
            SelectBar(t, position);
            if (HIWORD(answer) == MNC_EXECUTE) ActivateBar(t, position);
        } else {
            const int level = static_cast<int>(t.levels.size()) - 1;
            Select(t, level, position);
            if (HIWORD(answer) == MNC_EXECUTE) Activate(t, level, position);
        }
        break;
    default:
        MessageBeep(0);
        break;
    }
}

// The positions of the items that `want` marks, in order.
std::vector<int> Marked(const std::vector<MenuItem>& items, wchar_t want) {
    std::vector<int> matches;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i].IsSeparator() && Mnemonic(items[i].text) == want) matches.push_back(static_cast<int>(i));
    return matches;
}

void OnMnemonic(Tracker& t, wchar_t c) {
    const wchar_t want = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    if (t.levels.empty()) {
        if (!t.onBar) return;
        const std::vector<int> matches = Marked(t.bar.items, want);
        if (matches.empty()) {
            AskMenuChar(t, c);
            return;
        }
        auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > t.barSelected; });
        const int pick = matches.size() == 1 || next == matches.end() ? matches[0] : *next;
        SelectBar(t, pick);
        if (matches.size() == 1) ActivateBar(t, pick);
        return;
    }
    const int level = static_cast<int>(t.levels.size()) - 1;
    const std::vector<int> matches = Marked(t.levels.back().layout.items, want);
    if (matches.empty()) {
        AskMenuChar(t, c);
        return;
    }
    if (matches.size() == 1) {
        Select(t, level, matches[0]);
        Activate(t, level, matches[0]);
        return;
    }
    // Several items share the letter: each press moves to the next of them.
    const int selected = t.levels.back().selected;
    auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > selected; });
    Select(t, level, next == matches.end() ? matches[0] : *next);
}

// A key of the loop's own on the bar while no menu is open.
bool OnBarKey(Tracker& t, UINT vk) {
    switch (vk) {
    case VK_LEFT:
        MoveAlongBar(t, -1);
        return true;
    case VK_RIGHT:
        MoveAlongBar(t, 1);
        return true;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        ActivateBar(t, t.barSelected);
        return true;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_F10:
        Cancel(t);
        return true;
    default:
        return false;
    }
}

// A key of the loop's own; false for the others (which are translated into characters).
bool OnKey(Tracker& t, UINT vk) {
    if (t.levels.empty()) return OnBarKey(t, vk);
    const int level = static_cast<int>(t.levels.size()) - 1;
    Level& l = t.levels.back();
    switch (vk) {
    case VK_DOWN:
        Select(t, level, FirstSelectable(l, l.selected < 0 ? 0 : l.selected + 1, 1));
        return true;
    case VK_UP:
        Select(t, level, FirstSelectable(l, l.selected < 0 ? -1 : l.selected - 1, -1));
        return true;
    case VK_HOME:
        Select(t, level, FirstSelectable(l, 0, 1));
        return true;
    case VK_END:
        Select(t, level, FirstSelectable(l, -1, -1));
        return true;
    case VK_RIGHT:
        if (SubmenuOf(l, l.selected)) OpenSubmenu(t, level, l.selected, true);
        else if (t.onBar) MoveAlongBar(t, 1);
        return true;
    case VK_LEFT:
        if (level > 0) CloseLevelsAbove(t, level - 1);
        else if (t.onBar) MoveAlongBar(t, -1);
        return true;
    case VK_RETURN:
        Activate(t, level, l.selected);
        return true;
    case VK_ESCAPE:
        if (level > 0 || t.onBar) CloseLevelsAbove(t, level - 1); // on the bar, the bar item stays selected
        else Cancel(t);
        return true;
    case VK_MENU:
    case VK_F10:
        Cancel(t);
        return true;
    default:
        return false;
    }
}

bool IsKeyMessage(UINT m) {
    return m >= WM_KEYFIRST && m <= WM_KEYLAST;
}

void OnKeyMessage(Tracker& t, const MSG& msg) {
    t.byMouse = false;
    if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        if (!OnKey(t, static_cast<UINT>(msg.wParam))) TranslateMessage(&msg);
    } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        OnMnemonic(t, static_cast<wchar_t>(msg.wParam));
    }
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
                if (current->levels[static_cast<std::size_t>(level)].selected == item) {
                    current->byMouse = true;
                    OpenSubmenu(*current, level, item, false);
                }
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

const bool registered = AddControlClass(kMenuClass, MenuWindowProc, CS_SAVEBITS);

// ---- the loop ----

void RunLoop(Tracker& t) {
    bool idleNoticed = false;
    while (!t.done) {
        if (!IsWindow(t.owner) || !IsWindow(t.capture) || GetCapture() != t.capture) {
            Cancel(t);
            break;
        }
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!idleNoticed && Notifies(t)) {
                // Once each time the queue runs dry, as a modal loop tells its owner.
                idleNoticed = true;
                const HWND shown = t.levels.empty() ? t.owner : t.levels.back().window;
                Notify(t, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(shown));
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

// The end of every loop: what is open closes, then the owner hears that the menu is gone.
// The thread may start another loop from the last two notices.
void Finish(Tracker& t) {
    StopTimer(t);
    if (t.capture && GetCapture() == t.capture) ReleaseCapture();
    CloseLevelsAbove(t, -1);
    if (t.onBar) {
        const int last = t.barSelected;
        t.barSelected = -1;
        RedrawBarItem(t, last);
    }
    current = nullptr;
    Notify(t, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    Notify(t, WM_EXITMENULOOP, t.onBar ? FALSE : TRUE, 0);
}

} // namespace

void TrackMenuBar(HWND owner, bool byMouse, POINT screen, wchar_t key) {
    if (current || !IsWindow(owner) || !IsMenu(GetMenu(owner))) return;
    Tracker t;
    t.owner = owner;
    t.onBar = true;
    t.byMouse = byMouse;
    t.capture = owner;
    GetCursorPos(&t.start);
    if (byMouse) t.start = screen;
    current = &t;
    Notify(t, WM_ENTERMENULOOP, FALSE, 0);
    SetCapture(owner);
    Notify(t, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(owner)), 0);
    RECT window{};
    if (!t.done && LayoutBar(owner, &t.bar) && GetWindowRect(owner, &window)) {
        t.barOrigin = POINT{window.left, window.top};
        if (byMouse) {
            const int hit = BarHit(t, screen);
            if (hit >= 0) {
                t.pressedInside = true;
                SelectBar(t, hit);
                if (!t.done) OpenBarMenu(t, false);
            }
        } else if (key == 0) {
            SelectBar(t, NextBarItem(t, 1));
        } else {
            OnMnemonic(t, key);
            // Alt with a letter that marks nothing leaves the bar at once.
            if (t.barSelected < 0 && t.levels.empty()) Cancel(t);
        }
        RunLoop(t);
    }
    Finish(t);
    if (t.picked && IsWindow(owner)) PostMessageW(owner, WM_COMMAND, MAKEWPARAM(t.chosen, 0), 0);
}

bool TrackedBarSelection(HWND owner, int* selected, bool* open) {
    if (!current || !current->onBar || current->owner != owner) return false;
    *selected = current->barSelected;
    *open = !current->levels.empty();
    return true;
}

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
    Notify(t, WM_ENTERMENULOOP, TRUE, 0);
    Notify(t, WM_INITMENU, reinterpret_cast<WPARAM>(hMenu), 0);
    Notify(t, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), MAKELPARAM(0, FALSE));
    const bool shown = !t.done && IsWindow(hwnd) &&
                       OpenLevel(t, hMenu, [&](int w, int h) { return PlaceRoot(x, y, w, h, uFlags); });
    if (shown) {
        t.capture = t.levels.front().window;
        SetCapture(t.capture);
        RunLoop(t);
    }
    Finish(t);
    if (!t.picked) return (uFlags & TPM_RETURNCMD) ? 0 : TRUE;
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
