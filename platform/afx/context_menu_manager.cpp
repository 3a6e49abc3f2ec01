// CContextMenuManager: named menus loaded from the application's resources.
#include "platform/afx/context_menu_manager.h"

#include "platform/afx/win_app.h"
#include "platform/windows.h"

CContextMenuManager::~CContextMenuManager() {
    for (auto& [name, entry] : m_menus)
        ::DestroyMenu(entry.menu);
}

BOOL CContextMenuManager::AddMenu(LPCWSTR lpszName, UINT uiMenuResId) {
    if (!lpszName) return FALSE;
    HMENU menu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(uiMenuResId));
    if (!menu) return FALSE;
    auto [it, added] = m_menus.try_emplace(lpszName, Entry{uiMenuResId, menu});
    if (!added) {
        ::DestroyMenu(it->second.menu);
        it->second = Entry{uiMenuResId, menu};
    }
    return TRUE;
}

HMENU CContextMenuManager::GetMenuByName(LPCWSTR lpszName, UINT* puiOrigResID) const {
    if (!lpszName) return nullptr;
    const auto it = m_menus.find(lpszName);
    if (it == m_menus.end()) return nullptr;
    if (puiOrigResID) *puiOrigResID = it->second.resId;
    return it->second.menu;
}

HMENU CContextMenuManager::GetMenuById(UINT nMenuResId) const {
    for (const auto& [name, entry] : m_menus)
        if (entry.resId == nMenuResId) return entry.menu;
    return nullptr;
}
