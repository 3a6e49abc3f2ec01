// The application object: start-up and end (InitInstance, ExitInstance), the message loop
// with pre-translation and idle processing, the profile, the recent-file list, the document
// templates and the application's own commands. One exists per program; AfxGetApp answers it.
//
// Run's loop, in two phases:
//   idle:  while the queue is empty, OnIdle(0), OnIdle(1), ... until OnIdle answers FALSE;
//   pump:  take and dispatch messages until the queue is empty; a message that changes
//          what the user sees (IsIdleMessage) starts the idle phase again at count 0.
// WM_QUIT ends the loop with ExitInstance.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/afx/cmd_target.h"
#include "platform/afx/command_line_info.h"
#include "platform/afx/recent_file_list.h"

class CDocTemplate;
class CDocument;
class CWnd;

class PLATFORM_API CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCWSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    int m_nCmdShow = 1; // SW_SHOWNORMAL
    LPCWSTR m_pszAppName = nullptr;
    LPCWSTR m_pszRegistryKey = nullptr;
    LPCWSTR m_pszProfileName = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    // Idle work for the count-th call since the last message: count 0 updates the main
    // frame's command states, count 1 drops temporary window wrappers. TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    // The window of the message and its ancestors up to the main window may take it; for
    // other top-level windows the main window gets it last.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Takes one message (waiting for it) and handles it; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // ---- profile ----
    void SetRegistryKey(LPCWSTR lpszRegistryKey);
    // Reads the recent-file list of nMaxMRU entries (replacing any list read before).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    UINT GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue);
    std::wstring GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue);
    BOOL GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, std::vector<BYTE>& data);
    BOOL WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, const BYTE* pData, UINT nBytes);
    virtual void AddToRecentFileList(LPCWSTR lpszPathName);

    // ---- documents ----
    // The application keeps the template until it ends.
    void AddDocTemplate(CDocTemplate* pTemplate);
    virtual CDocument* OpenDocumentFile(LPCWSTR lpszFileName);
    // The process's arguments (set by AfxWinMain) read into rCmdInfo.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    // FileNew: the command ID_FILE_NEW (OnFileNew when nothing answers it), FALSE when no
    // main window came of it; FileOpen: opens the file (FALSE when that fails).
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void SetAppID(LPCWSTR lpszAppID) { m_strAppID = lpszAppID ? lpszAppID : L""; }
    void EnableTaskbarInteraction(BOOL bEnable = TRUE) { m_bTaskbarInteraction = bEnable; }

    // ---- commands ----
    afx_msg void OnFileNew();
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnAppExit();
    afx_msg void OnFilePrintSetup();

protected:
    DECLARE_MESSAGE_MAP()

private:
    friend int AfxWinMain(int argc, char** argv);
    // Before InitInstance: the name is string AFX_IDS_APP_TITLE, else the program's name.
    void SetAppNameFromResources();

    std::wstring m_strAppName;
    std::wstring m_strRegistryKey;
    std::wstring m_strProfileName;
    std::wstring m_strAppID;
    BOOL m_bTaskbarInteraction = TRUE;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    BOOL m_idleRestart = FALSE;
};

PLATFORM_API CWinApp* AfxGetApp();
PLATFORM_API CWnd* AfxGetMainWnd();
PLATFORM_API HINSTANCE AfxGetInstanceHandle();
PLATFORM_API HINSTANCE AfxGetResourceHandle();
// The process's arguments after the program's path.
PLATFORM_API const std::vector<std::wstring>& AfxGetCommandLineArgs();
// The program's start: keeps the arguments, runs the application's InitInstance and then
// its message loop (or ExitInstance when start-up failed); answers the exit code.
PLATFORM_API int AfxWinMain(int argc, char** argv);
