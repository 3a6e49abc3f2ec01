// The application's named context menus, each loaded from a menu resource, for the panes
// and views that show one.
#pragma once

#include <map>
#include <string>

#include "platform/afx/afx_common.h"

class PLATFORM_API CContextMenuManager {
public:
    CContextMenuManager() = default;
    ~CContextMenuManager();
    CContextMenuManager(const CContextMenuManager&) = delete;
    CContextMenuManager& operator=(const CContextMenuManager&) = delete;

    // Loads menu resource uiMenuResId of the application's resources under the name (a menu
    // added before under that name is replaced). FALSE when there is no such menu.
    BOOL AddMenu(LPCWSTR lpszName, UINT uiMenuResId);
    // The menu kept under the name, or null; puiOrigResID gets its resource id.
    HMENU GetMenuByName(LPCWSTR lpszName, UINT* puiOrigResID = nullptr) const;
    HMENU GetMenuById(UINT nMenuResId) const;

private:
    struct Entry {
        UINT resId;
        HMENU menu;
    };
    std::map<std::wstring, Entry> m_menus;
};
