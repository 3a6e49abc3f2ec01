// The extended application: values under the application's registry base ("Workspace"
// unless changed) and the state-loading steps the extended frame runs when it is loaded.
// The context-menu, shell, keyboard and tooltip managers are made once at start-up (or on
// first use) and live as long as the application.
#pragma once

#include <memory>

#include "platform/afx/context_menu_manager.h"
#include "platform/afx/keyboard_manager.h"
#include "platform/afx/shell_manager.h"
#include "platform/afx/tooltip_manager.h"
#include "platform/afx/win_app.h"

class CFrameWndEx;

class PLATFORM_API CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)

public:
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE);
    ~CWinAppEx() override;

    LPCWSTR GetRegistryBase() const { return m_strRegSection.c_str(); }
    LPCWSTR SetRegistryBase(LPCWSTR lpszSectionName = nullptr);

    int GetInt(LPCWSTR lpszEntry, int nDefault = 0);
    BOOL WriteInt(LPCWSTR lpszEntry, int nValue);
    std::wstring GetString(LPCWSTR lpszEntry, LPCWSTR lpszDefault = L"");
    BOOL WriteString(LPCWSTR lpszEntry, LPCWSTR lpszValue);
    int GetSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nDefault = 0);
    BOOL WriteSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nValue);

    // Run by the extended frame once it is loaded: PreLoadState, then the saved state.
    virtual BOOL LoadState(CFrameWndEx* pFrame);
    // Run by the main frame when it closes: the frame's docking state under the base.
    virtual BOOL SaveState(CFrameWndEx* pFrame);
    virtual void PreLoadState() {}
    // The main frame's placement: stored when the state is saved, and taken back (its
    // restored rectangle, and the show command the frame is first shown with) when loaded.
    void StoreWindowPlacement(CFrameWndEx& frame);
    void LoadWindowPlacement(CFrameWndEx& frame);
    // Where the panes and bars restore what they saved (they add to it).
    virtual void LoadCustomState() {}

    BOOL m_bResourceSmartUpdate;

    // Each makes its manager; FALSE when it was made already.
    BOOL InitContextMenuManager();
    BOOL InitShellManager();
    BOOL InitKeyboardManager();
    BOOL InitTooltipManager();
    // The manager, made now when start-up did not make it.
    CContextMenuManager* GetContextMenuManager();
    CShellManager* GetShellManager();
    CKeyboardManager* GetKeyboardManager();
    CTooltipManager* GetTooltipManager();

private:
    std::unique_ptr<CContextMenuManager> m_pContextMenuManager;
    std::unique_ptr<CShellManager> m_pShellManager;
    std::unique_ptr<CKeyboardManager> m_pKeyboardManager;
    std::unique_ptr<CTooltipManager> m_pTooltipManager;
    std::wstring Section(LPCWSTR lpszSubSection) const;
    std::wstring m_strRegSection = L"Workspace";
};
