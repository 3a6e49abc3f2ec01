// The extended application: values under the application's registry base ("Workspace"
// unless changed) and the state-loading steps the extended frame runs when it is loaded.
// The context-menu, shell, keyboard and tooltip managers belong with the ribbon and panes.
#pragma once

#include "platform/afx/win_app.h"

class CFrameWndEx;

class PLATFORM_API CWinAppEx : public CWinApp {
    DECLARE_DYNAMIC(CWinAppEx)

public:
    explicit CWinAppEx(BOOL bResourceSmartUpdate = FALSE);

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
    // Where the panes and bars restore what they saved (they add to it).
    virtual void LoadCustomState() {}

    BOOL m_bResourceSmartUpdate;

private:
    std::wstring Section(LPCWSTR lpszSubSection) const;
    std::wstring m_strRegSection = L"Workspace";
};
