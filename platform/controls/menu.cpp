// Menus and their items: the process-wide menu table, creation and destruction, and the
// functions that add, change, look up and remove items.
//
// Index: the table - locating items - sub-menu ownership - flags and item records -
// API: create and destroy, add and remove, check and enable, read, item records, bitmaps.
//
// A sub-menu belongs to the one item that holds it; a menu may not be put inside itself or
// one of its own sub-menus, and a sub-menu that already hangs somewhere is refused, so
// destroying a menu never meets a cycle or destroys a menu twice.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/controls/control_common.h"
#include "platform/controls/menu_internal.h"

namespace platform::controls::menus {

namespace {

// Menus nested deeper than this are refused (and never searched further).
constexpr int kMaxDepth = 64;

struct Menu {
    HMENU self = nullptr;
    bool popup = false;
    HMENU holder = nullptr; // the menu whose item holds this one
    std::vector<MenuItem> items;
};

struct Table {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Menu>> menus;
    std::uintptr_t next = 1;
};

Table& Menus() {
    static Table* t = new Table; // menus may be destroyed from static destructors
    return *t;
}

Menu* Find(Table& t, HMENU h) {
    auto it = t.menus.find(reinterpret_cast<std::uintptr_t>(h));
    return it == t.menus.end() ? nullptr : it->second.get();
}

Menu* FindOrFail(Table& t, HMENU h) {
    Menu* m = Find(t, h);
    if (!m) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return m;
}

HMENU Create(bool popup) {
    auto menu = std::make_unique<Menu>();
    menu->popup = popup;
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    const std::uintptr_t key = 0x4D450000u + (t.next++) * 16;
    menu->self = reinterpret_cast<HMENU>(key);
    t.menus.emplace(key, std::move(menu));
    return reinterpret_cast<HMENU>(key);
}

// Destroys a menu and its sub-menus (lock held). The table entries go first, so a broken
// chain can never be walked twice.
void DestroyLocked(Table& t, HMENU h, int depth) {
    auto it = t.menus.find(reinterpret_cast<std::uintptr_t>(h));
    if (it == t.menus.end()) return;
    std::unique_ptr<Menu> menu = std::move(it->second);
    t.menus.erase(it);
    if (depth >= kMaxDepth) return;
    for (const MenuItem& item : menu->items)
        if (item.subMenu) DestroyLocked(t, item.subMenu, depth + 1);
}

// Where an item lies: the menu holding it and its index.
struct Place {
    Menu* menu = nullptr;
    std::size_t index = 0;
    MenuItem& Item() const { return menu->items[index]; }
};

bool FindByCommand(Table& t, Menu* menu, UINT id, Place* place, int depth) {
    if (depth >= kMaxDepth) return false;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        MenuItem& item = menu->items[i];
        if (item.subMenu) {
            if (Menu* sub = Find(t, item.subMenu); sub && FindByCommand(t, sub, id, place, depth + 1)) return true;
        } else if (item.id == id) {
            *place = Place{menu, i};
            return true;
        }
    }
    // A sub-menu item answers to its own id (the sub-menu handle it was added with) only when
    // nothing inside it did.
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        if (menu->items[i].subMenu && menu->items[i].id == id) {
            *place = Place{menu, i};
            return true;
        }
    }
    return false;
}

// The item named by position or command (lock held); sets ERROR_MENU_ITEM_NOT_FOUND.
bool Locate(Table& t, HMENU h, UINT item, bool byPosition, Place* place) {
    Menu* menu = FindOrFail(t, h);
    if (!menu) return false;
    if (byPosition) {
        if (item < menu->items.size()) {
            *place = Place{menu, item};
            return true;
        }
    } else if (FindByCommand(t, menu, item, place, 0)) {
        return true;
    }
    SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    return false;
}

// Whether `sub` may hang in `holder`: a live menu that hangs nowhere and is not holder itself
// or one of holder's ancestors (lock held).
bool CanAttach(Table& t, HMENU holder, HMENU sub) {
    Menu* m = Find(t, sub);
    if (!m || m->holder) return false;
    HMENU h = holder;
    for (int depth = 0; h && depth < kMaxDepth; ++depth) {
        if (h == sub) return false;
        Menu* up = Find(t, h);
        h = up ? up->holder : nullptr;
    }
    return true;
}

void Detach(Table& t, HMENU sub) {
    if (Menu* m = Find(t, sub)) m->holder = nullptr;
}

// An item from the flags and arguments of AppendMenuW / InsertMenuW / ModifyMenuW.
bool ItemFromFlags(UINT flags, UINT_PTR idOrMenu, LPCWSTR newItem, MenuItem* item) {
    MenuItem out;
    out.state = flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT);
    out.type = flags & (MF_MENUBARBREAK | MF_MENUBREAK | MF_RIGHTJUSTIFY);
    if (flags & MF_SEPARATOR) {
        out.type |= MFT_SEPARATOR;
    } else if (flags & MF_BITMAP) {
        out.type |= MFT_BITMAP;
        out.typeBitmap = reinterpret_cast<HBITMAP>(const_cast<wchar_t*>(newItem));
    } else if (flags & MF_OWNERDRAW) {
        out.type |= MFT_OWNERDRAW;
        out.data = reinterpret_cast<ULONG_PTR>(newItem);
    } else if (newItem) {
        out.text = newItem;
    }
    if (flags & MF_POPUP) {
        out.subMenu = reinterpret_cast<HMENU>(idOrMenu);
        if (!out.subMenu) return false;
    }
    out.id = static_cast<UINT>(idOrMenu);
    *item = std::move(out);
    return true;
}

BOOL InsertItem(HMENU hMenu, UINT position, bool byPosition, MenuItem item) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* menu = FindOrFail(t, hMenu);
    if (!menu) return FALSE;
    Menu* target = menu;
    std::size_t index = menu->items.size();
    if (byPosition) {
        if (position < menu->items.size()) index = position;
    } else if (Place place; FindByCommand(t, menu, position, &place, 0)) {
        target = place.menu;
        index = place.index;
    }
    if (item.subMenu && !CanAttach(t, target->self, item.subMenu)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (item.subMenu) Find(t, item.subMenu)->holder = target->self;
    target->items.insert(target->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return TRUE;
}

BOOL RemoveItem(HMENU hMenu, UINT position, UINT flags, bool destroySub) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, position, (flags & MF_BYPOSITION) != 0, &place)) return FALSE;
    const HMENU sub = place.Item().subMenu;
    place.menu->items.erase(place.menu->items.begin() + static_cast<std::ptrdiff_t>(place.index));
    if (sub) {
        if (destroySub) DestroyLocked(t, sub, 0);
        else Detach(t, sub);
    }
    return TRUE;
}

UINT StateFlags(Table& t, const MenuItem& item) {
    UINT flags = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT)) |
                 (item.type & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW | MFT_MENUBREAK | MFT_MENUBARBREAK));
    if (item.subMenu) {
        Menu* sub = Find(t, item.subMenu);
        const UINT count = sub ? static_cast<UINT>(std::min<std::size_t>(sub->items.size(), 0xFF)) : 0;
        flags = (flags & 0xFF) | MF_POPUP | (count << 8);
    }
    return flags;
}

// Copies a text into a caller's buffer of `capacity` characters; answers the count copied.
UINT MenuCopyText(const std::wstring& text, LPWSTR buffer, UINT capacity) {
    if (!buffer || capacity == 0) return 0;
    const std::size_t n = std::min<std::size_t>(text.size(), capacity - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<UINT>(n);
}

bool ValidInfoSize(UINT cbSize) {
    return cbSize >= offsetof(MENUITEMINFOW, hbmpItem) && cbSize <= sizeof(MENUITEMINFOW) + 64;
}

// Applies the fields of a MENUITEMINFOW to an item (lock held). `holder` is the menu that
// holds the item, for sub-menu ownership.
bool ApplyInfo(Table& t, HMENU holder, MenuItem& item, const MENUITEMINFOW& mi) {
    const UINT mask = mi.fMask;
    if ((mask & MIIM_SUBMENU) && mi.hSubMenu != item.subMenu) {
        if (mi.hSubMenu && !CanAttach(t, holder, mi.hSubMenu)) return false;
        if (item.subMenu) Detach(t, item.subMenu);
        item.subMenu = mi.hSubMenu;
        if (Menu* sub = Find(t, item.subMenu)) sub->holder = holder;
    }
    if (mask & (MIIM_FTYPE | MIIM_TYPE)) {
        item.type = mi.fType;
        if (!(mi.fType & (MFT_BITMAP | MFT_SEPARATOR | MFT_OWNERDRAW))) item.typeBitmap = nullptr;
    }
    if (mask & MIIM_TYPE) {
        if (mi.fType & MFT_BITMAP) item.typeBitmap = reinterpret_cast<HBITMAP>(mi.dwTypeData);
        else if (!(mi.fType & (MFT_SEPARATOR | MFT_OWNERDRAW))) item.text = mi.dwTypeData ? mi.dwTypeData : L"";
    }
    if (mask & MIIM_STRING) item.text = mi.dwTypeData ? mi.dwTypeData : L"";
    if (mask & MIIM_STATE) item.state = mi.fState & (MFS_GRAYED | MFS_CHECKED | MFS_HILITE | MFS_DEFAULT);
    if (mask & MIIM_ID) item.id = mi.wID;
    if (mask & MIIM_CHECKMARKS) {
        item.checkedBitmap = mi.hbmpChecked;
        item.uncheckedBitmap = mi.hbmpUnchecked;
    }
    if (mask & MIIM_DATA) item.data = mi.dwItemData;
    if ((mask & MIIM_BITMAP) && mi.cbSize >= sizeof(MENUITEMINFOW)) item.bitmap = mi.hbmpItem;
    return true;
}

} // namespace

namespace {

bool PathTo(Table& t, Menu* menu, UINT id, std::vector<MenuStep>* path, int depth) {
    if (depth >= kMaxDepth) return false;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        path->push_back(MenuStep{menu->self, static_cast<int>(i)});
        if (item.subMenu) {
            if (Menu* sub = Find(t, item.subMenu); sub && PathTo(t, sub, id, path, depth + 1)) return true;
        } else if (item.id == id && !item.IsSeparator()) {
            return true;
        }
        path->pop_back();
    }
    return false;
}

} // namespace

bool CommandPath(HMENU menu, UINT id, std::vector<MenuStep>* path) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    path->clear();
    Menu* m = Find(t, menu);
    return m && PathTo(t, m, id, path, 0);
}

bool Snapshot(HMENU menu, std::vector<MenuItem>* items) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* m = Find(t, menu);
    if (!m) return false;
    *items = m->items;
    return true;
}

} // namespace platform::controls::menus

using namespace platform::controls::menus;

extern "C" {

PLATFORM_API HMENU WINAPI CreateMenu() {
    return Create(false);
}

PLATFORM_API HMENU WINAPI CreatePopupMenu() {
    return Create(true);
}

PLATFORM_API BOOL WINAPI DestroyMenu(HMENU hMenu) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* m = FindOrFail(t, hMenu);
    if (!m) return FALSE;
    // A sub-menu destroyed on its own leaves its item empty rather than dangling.
    if (Menu* holder = m->holder ? Find(t, m->holder) : nullptr) {
        for (MenuItem& item : holder->items)
            if (item.subMenu == hMenu) item.subMenu = nullptr;
    }
    DestroyLocked(t, hMenu, 0);
    return TRUE;
}

PLATFORM_API BOOL WINAPI IsMenu(HMENU hMenu) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    return Find(t, hMenu) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI AppendMenuW(HMENU hMenu, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
    MenuItem item;
    if (!ItemFromFlags(uFlags, uIDNewItem, lpNewItem, &item)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return InsertItem(hMenu, static_cast<UINT>(-1), true, std::move(item));
}

PLATFORM_API BOOL WINAPI InsertMenuW(HMENU hMenu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem,
                                     LPCWSTR lpNewItem) {
    MenuItem item;
    if (!ItemFromFlags(uFlags, uIDNewItem, lpNewItem, &item)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return InsertItem(hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, std::move(item));
}

PLATFORM_API BOOL WINAPI InsertMenuItemW(HMENU hmenu, UINT item, BOOL fByPosition, LPCMENUITEMINFOW lpmi) {
    if (!lpmi || !ValidInfoSize(lpmi->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem fresh;
    HMENU sub = nullptr;
    MENUITEMINFOW info = *lpmi;
    if (info.fMask & MIIM_SUBMENU) {
        sub = info.hSubMenu;
        info.fMask &= ~static_cast<UINT>(MIIM_SUBMENU); // attached by InsertItem, which checks it
    }
    {
        Table& t = Menus();
        std::lock_guard guard(t.lock);
        ApplyInfo(t, hmenu, fresh, info);
    }
    fresh.subMenu = sub;
    if (sub && !(info.fMask & MIIM_ID)) fresh.id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(sub));
    return InsertItem(hmenu, item, fByPosition != FALSE, std::move(fresh));
}

PLATFORM_API BOOL WINAPI ModifyMenuW(HMENU hMnu, UINT uPosition, UINT uFlags, UINT_PTR uIDNewItem, LPCWSTR lpNewItem) {
    MenuItem item;
    if (!ItemFromFlags(uFlags, uIDNewItem, lpNewItem, &item)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMnu, uPosition, (uFlags & MF_BYPOSITION) != 0, &place)) return FALSE;
    MenuItem& old = place.Item();
    const HMENU oldSub = old.subMenu;
    if (item.subMenu && item.subMenu != oldSub) {
        if (!CanAttach(t, place.menu->self, item.subMenu)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        Find(t, item.subMenu)->holder = place.menu->self;
    }
    // The pictures and data set apart from the flags stay with the item.
    item.bitmap = old.bitmap;
    item.checkedBitmap = old.checkedBitmap;
    item.uncheckedBitmap = old.uncheckedBitmap;
    if (!(item.type & MFT_OWNERDRAW)) item.data = old.data;
    old = std::move(item);
    if (oldSub && oldSub != old.subMenu) DestroyLocked(t, oldSub, 0);
    return TRUE;
}

PLATFORM_API BOOL WINAPI DeleteMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    return RemoveItem(hMenu, uPosition, uFlags, true);
}

PLATFORM_API BOOL WINAPI RemoveMenu(HMENU hMenu, UINT uPosition, UINT uFlags) {
    return RemoveItem(hMenu, uPosition, uFlags, false);
}

PLATFORM_API DWORD WINAPI CheckMenuItem(HMENU hMenu, UINT uIDCheckItem, UINT uCheck) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, uIDCheckItem, (uCheck & MF_BYPOSITION) != 0, &place)) return static_cast<DWORD>(-1);
    MenuItem& item = place.Item();
    const DWORD old = item.state & MF_CHECKED;
    item.state = (item.state & ~static_cast<UINT>(MF_CHECKED)) | (uCheck & MF_CHECKED);
    return old;
}

PLATFORM_API BOOL WINAPI EnableMenuItem(HMENU hMenu, UINT uIDEnableItem, UINT uEnable) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, uIDEnableItem, (uEnable & MF_BYPOSITION) != 0, &place)) return -1;
    MenuItem& item = place.Item();
    const UINT old = item.state & (MF_GRAYED | MF_DISABLED);
    item.state = (item.state & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (uEnable & (MF_GRAYED | MF_DISABLED));
    return static_cast<BOOL>(old);
}

PLATFORM_API UINT WINAPI GetMenuState(HMENU hMenu, UINT uId, UINT uFlags) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, uId, (uFlags & MF_BYPOSITION) != 0, &place)) return static_cast<UINT>(-1);
    return StateFlags(t, place.Item());
}

PLATFORM_API int WINAPI GetMenuItemCount(HMENU hMenu) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* m = FindOrFail(t, hMenu);
    return m ? static_cast<int>(m->items.size()) : -1;
}

PLATFORM_API UINT WINAPI GetMenuItemID(HMENU hMenu, int nPos) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* m = FindOrFail(t, hMenu);
    if (!m || nPos < 0 || static_cast<std::size_t>(nPos) >= m->items.size()) return static_cast<UINT>(-1);
    const MenuItem& item = m->items[static_cast<std::size_t>(nPos)];
    return item.subMenu ? static_cast<UINT>(-1) : item.id;
}

PLATFORM_API HMENU WINAPI GetSubMenu(HMENU hMenu, int nPos) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Menu* m = FindOrFail(t, hMenu);
    if (!m || nPos < 0 || static_cast<std::size_t>(nPos) >= m->items.size()) return nullptr;
    return m->items[static_cast<std::size_t>(nPos)].subMenu;
}

PLATFORM_API int WINAPI GetMenuStringW(HMENU hMenu, UINT uIDItem, LPWSTR lpString, int cchMax, UINT flags) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, uIDItem, (flags & MF_BYPOSITION) != 0, &place)) return 0;
    const std::wstring& text = place.Item().text;
    if (!lpString) return static_cast<int>(text.size());
    return static_cast<int>(MenuCopyText(text, lpString, cchMax > 0 ? static_cast<UINT>(cchMax) : 0));
}

PLATFORM_API BOOL WINAPI GetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPosition, LPMENUITEMINFOW lpmii) {
    if (!lpmii || !ValidInfoSize(lpmii->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hmenu, item, fByPosition != FALSE, &place)) return FALSE;
    const MenuItem& it = place.Item();
    MENUITEMINFOW& mi = *lpmii;
    if (mi.fMask & (MIIM_FTYPE | MIIM_TYPE)) mi.fType = it.type;
    if (mi.fMask & MIIM_STATE) mi.fState = it.state;
    if (mi.fMask & MIIM_ID) mi.wID = it.id;
    if (mi.fMask & MIIM_SUBMENU) mi.hSubMenu = it.subMenu;
    if (mi.fMask & MIIM_CHECKMARKS) {
        mi.hbmpChecked = it.checkedBitmap;
        mi.hbmpUnchecked = it.uncheckedBitmap;
    }
    if (mi.fMask & MIIM_DATA) mi.dwItemData = it.data;
    if ((mi.fMask & MIIM_BITMAP) && mi.cbSize >= sizeof(MENUITEMINFOW)) mi.hbmpItem = it.bitmap;
    if ((mi.fMask & MIIM_TYPE) && (it.type & MFT_BITMAP)) {
        mi.dwTypeData = reinterpret_cast<LPWSTR>(it.typeBitmap);
    } else if (mi.fMask & (MIIM_STRING | MIIM_TYPE)) {
        if (!mi.dwTypeData || mi.cch == 0) mi.cch = static_cast<UINT>(it.text.size());
        else mi.cch = MenuCopyText(it.text, mi.dwTypeData, mi.cch); // cch came in as the buffer's size
    }
    return TRUE;
}

PLATFORM_API BOOL WINAPI SetMenuItemInfoW(HMENU hmenu, UINT item, BOOL fByPositon, LPCMENUITEMINFOW lpmii) {
    if (!lpmii || !ValidInfoSize(lpmii->cbSize)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hmenu, item, fByPositon != FALSE, &place)) return FALSE;
    MenuItem changed = place.Item();
    if (!ApplyInfo(t, place.menu->self, changed, *lpmii)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    place.Item() = std::move(changed);
    return TRUE;
}

PLATFORM_API BOOL WINAPI SetMenuItemBitmaps(HMENU hMenu, UINT uPosition, UINT uFlags, HBITMAP hBitmapUnchecked,
                                            HBITMAP hBitmapChecked) {
    Table& t = Menus();
    std::lock_guard guard(t.lock);
    Place place;
    if (!Locate(t, hMenu, uPosition, (uFlags & MF_BYPOSITION) != 0, &place)) return FALSE;
    place.Item().uncheckedBitmap = hBitmapUnchecked;
    place.Item().checkedBitmap = hBitmapChecked;
    return TRUE;
}

} // extern "C"
