// CWinApp: the application singleton, its loop, profile, recent files and templates.
#include "platform/afx/win_app.h"

#include <atomic>
#include <cwctype>

#include "platform/afx/doc_template.h"
#include "platform/afx/document.h"
#include "platform/afx/frame_wnd.h"
#include "platform/afx/wnd_handle_map.h"
#include "platform/shell/profile_store.h"
#include "platform/windows.h"

namespace {
// Constant-initialized, so a global application object in another source file can register here
// whatever the order of construction. AfxWinMain gives up with -1 while this is null, so the
// object must exist before it runs.
std::atomic<CWinApp*> g_app{nullptr};
std::vector<std::wstring>& Arguments() {
    static std::vector<std::wstring> args;
    return args;
}
// Matches the sixteen command IDs routed to OnOpenRecentFile; raising it alone would list files
// whose menu commands go nowhere.
constexpr UINT kMaxRecentFiles = 16;
} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_app.load();
}

CWnd* AfxGetMainWnd() {
    CWinApp* app = AfxGetApp();
    return app ? app->GetMainWnd() : nullptr;
}

HINSTANCE AfxGetInstanceHandle() {
    CWinApp* app = AfxGetApp();
    // m_hInstance stays null until AfxWinMain fills it, so earlier callers get the program's
    // module handle instead.
    if (app && app->m_hInstance) return app->m_hInstance;
    return reinterpret_cast<HINSTANCE>(GetModuleHandleW(nullptr));
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetInstanceHandle();
}

const std::vector<std::wstring>& AfxGetCommandLineArgs() {
    return Arguments();
}

CWinApp::CWinApp(LPCWSTR lpszAppName) {
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        // Points into m_strAppName, so whoever assigns that string must set this pointer again.
        m_pszAppName = m_strAppName.c_str();
    }
    CWinApp* expected = nullptr;
    // The first application object is the program's; a second one is not made current.
    g_app.compare_exchange_strong(expected, this);
}

CWinApp::~CWinApp() {
    CWinApp* self = this;
    // Clears the pointer if it still names this object; destroying a second application leaves the
    // first one current.
    g_app.compare_exchange_strong(self, nullptr);
    // The application owns the printer handles that OnFilePrintSetup stored, and frees them here.
    if (m_hDevMode) GlobalFree(m_hDevMode);
    if (m_hDevNames) GlobalFree(m_hDevNames);
}

void CWinApp::SetAppNameFromResources() {
    // A name passed to the constructor wins over both sources below.
    if (m_pszAppName) return;
    // The name comes from the string table, else from the program's file name.
    wchar_t name[256] = L"";
    if (LoadStringW(AfxGetResourceHandle(), AFX_IDS_APP_TITLE, name, 256) <= 0) {
        wchar_t path[1024] = L"";
        GetModuleFileNameW(nullptr, path, 1024);
        std::wstring file = path;
        if (size_t cut = file.find_last_of(L"\\/"); cut != std::wstring::npos) file.erase(0, cut + 1);
        // For example, C:\Tools\Viewer.exe has become Viewer.exe and now becomes Viewer. A name
        // whose last dot comes first, such as .viewer, is kept whole.
        if (size_t dot = file.find_last_of(L'.'); dot != std::wstring::npos && dot > 0) file.resize(dot);
        // Copies at most 255 characters; the zero-filled array keeps its last element as the
        // terminator.
        wcsncpy(name, file.c_str(), 255);
    }
    m_strAppName = name;
    m_pszAppName = m_strAppName.c_str();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    // An override that does not call this one must save the recent files itself.
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg) {
    // Timer ticks of the caret and repaints change nothing the commands depend on.
    return pMsg->message != WM_PAINT && pMsg->message != WM_TIMER &&
           pMsg->message != 0x0118 /* caret blink */;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    CWnd* main = GetMainWnd();
    HWND mainHwnd = main ? main->GetSafeHwnd() : nullptr;
    if (CWnd::WalkPreTranslateTree(mainHwnd, pMsg)) return TRUE;
    // Keys typed in other top-level windows (modeless forms) still reach the main frame's
    // accelerators.
    if (mainHwnd && pMsg->hwnd && GetAncestor(pMsg->hwnd, GA_ROOT) != mainHwnd)
        return main->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinApp::PumpMessage() {
    MSG msg{};
    if (!GetMessageW(&msg, nullptr, 0, 0)) return FALSE;
    // A message taken by PreTranslateMessage is not dispatched, yet it still counts for the idle
    // restart below.
    if (!PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (IsIdleMessage(&msg)) m_idleRestart = TRUE;
    return TRUE;
}

BOOL CWinApp::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        if (CWnd* main = GetMainWnd(); main && main->GetSafeHwnd() && IsWindowVisible(main->GetSafeHwnd())) {
            if (main->IsKindOf(RUNTIME_CLASS(CFrameWnd))) static_cast<CFrameWnd*>(main)->OnUpdateCmdUI();
        }
        // TRUE brings Run back with count 1, where the temporary wrappers are dropped. An override
        // that answers FALSE at count 0 stops that clean-up from being reached.
        return TRUE;
    }
    if (lCount == 1) {
        afx::DeleteTempMap();
        return FALSE;
    }
    return FALSE;
}

int CWinApp::Run() {
    BOOL idle = TRUE;
    LONG idleCount = 0;
    for (;;) {
        MSG peek{};
        // Peeking without removal leaves the message for PumpMessage. On an empty queue the base
        // OnIdle answers TRUE for 0 and FALSE for 1; the loop then ends and PumpMessage blocks
        // until something arrives.
        while (idle && !PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(idleCount++)) idle = FALSE;
        }
        do {
            // PumpMessage sets this flag but does not clear it, so it is reset before each
            // message.
            m_idleRestart = FALSE;
            // The exit code is what ExitInstance returns, not the value carried by WM_QUIT.
            if (!PumpMessage()) return ExitInstance();
            if (m_idleRestart) {
                idle = TRUE;
                idleCount = 0;
            }
        } while (PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

// ---- profile ----

void CWinApp::SetRegistryKey(LPCWSTR lpszRegistryKey) {
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : L"";
    m_pszRegistryKey = m_strRegistryKey.c_str();
    // Values live under the key and the application's name, one store per program here.
    m_strProfileName = m_pszAppName ? m_pszAppName : L"";
    // The profile name is a copy taken at this call. AfxWinMain settles the application name
    // before InitInstance, so a call from there sees the final name.
    m_pszProfileName = m_strProfileName.c_str();
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (nMaxMRU > kMaxRecentFiles) nMaxMRU = kMaxRecentFiles;
    // Dropped before the zero test, so asking for 0 entries turns the list off; saving and adding
    // then do nothing. A request for 20 gives 16.
    m_pRecentFileList.reset();
    if (nMaxMRU == 0) return;
    m_pRecentFileList =
        std::make_unique<CRecentFileList>(0, L"Recent File List", L"File%d", static_cast<int>(nMaxMRU));
    m_pRecentFileList->m_nStart = ID_FILE_MRU_FILE1;
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

UINT CWinApp::GetProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nDefault) {
    return PlatformProfileGetInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCWSTR lpszSection, LPCWSTR lpszEntry, int nValue) {
    return PlatformProfileWriteInt(lpszSection, lpszEntry, nValue);
}

std::wstring CWinApp::GetProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
    // The first call measures the text without its terminator. A length of 5 gives a buffer of 6
    // for the second call, trimmed back to 5 afterwards.
    const DWORD length = PlatformProfileGetString(lpszSection, lpszEntry, lpszDefault, nullptr, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    PlatformProfileGetString(lpszSection, lpszEntry, lpszDefault, text.data(), length + 1);
    text.resize(length);
    return text;
}

BOOL CWinApp::WriteProfileString(LPCWSTR lpszSection, LPCWSTR lpszEntry, LPCWSTR lpszValue) {
    return PlatformProfileWriteString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::GetProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, std::vector<BYTE>& data) {
    data.clear();
    DWORD size = 0;
    PlatformProfileGetBinary(lpszSection, lpszEntry, nullptr, &size);
    // A missing value and an empty one both answer FALSE with data empty.
    if (size == 0) return FALSE;
    data.resize(size);
    if (!PlatformProfileGetBinary(lpszSection, lpszEntry, data.data(), &size)) {
        data.clear();
        return FALSE;
    }
    data.resize(size);
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(LPCWSTR lpszSection, LPCWSTR lpszEntry, const BYTE* pData, UINT nBytes) {
    return PlatformProfileWriteBinary(lpszSection, lpszEntry, pData, nBytes);
}

void CWinApp::AddToRecentFileList(LPCWSTR lpszPathName) {
    if (m_pRecentFileList) m_pRecentFileList->Add(lpszPathName);
}

// ---- documents ----

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    // Takes ownership, so a template must come from new and be added once. The first one added
    // serves both OpenDocumentFile and OnFileNew.
    if (pTemplate) m_templates.emplace_back(pTemplate);
}

CDocument* CWinApp::OpenDocumentFile(LPCWSTR lpszFileName) {
    if (m_templates.empty()) return nullptr;
    return m_templates.front()->OpenDocumentFile(lpszFileName, TRUE);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    const auto& args = AfxGetCommandLineArgs();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::wstring& a = args[i];
        // A second slash marks a path: /p is passed on as the flag p, while /home/a.txt stays a
        // file name. A lone - is not a flag either.
        const bool flag = !a.empty() && (a[0] == L'-' || a[0] == L'/') && a.size() > 1 &&
                          a.find(L'/', 1) == std::wstring::npos;
        rCmdInfo.ParseParam(flag ? a.c_str() + 1 : a.c_str(), flag, i + 1 == args.size());
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Through the command, so that the application's own new-file handler is the one run.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName.c_str()) != nullptr;
    default:
        return TRUE;
    }
}

// ---- commands ----

void CWinApp::OnFileNew() {
    if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr, TRUE);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) return FALSE;
    const int index = static_cast<int>(nID) - static_cast<int>(ID_FILE_MRU_FILE1);
    // The menu range covers sixteen IDs but the list may be shorter; the third ID gives index 2,
    // which needs at least three entries.
    if (index < 0 || index >= m_pRecentFileList->GetCount()) return FALSE;
    // Copied, so the path stays valid even if opening the file changes the list.
    const std::wstring path = (*m_pRecentFileList)[index];
    if (OpenDocumentFile(path.c_str())) return TRUE;
    // A file that would not open is taken off the list.
    m_pRecentFileList->Remove(index);
    return FALSE;
}

void CWinApp::OnAppExit() {
    // Sends a close request instead of ending the loop, so the main window's own close handling
    // decides.
    if (CWnd* main = GetMainWnd(); main && main->GetSafeHwnd()) main->SendMessage(WM_CLOSE);
}

void CWinApp::OnFilePrintSetup() {
    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    CWnd* main = GetMainWnd();
    pd.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
    // Hands over the handles from the last set-up, null the first time; the members change only
    // when the dialog succeeds.
    pd.hDevMode = m_hDevMode;
    pd.hDevNames = m_hDevNames;
    pd.Flags = PD_PRINTSETUP;
    // The chosen printer stays the application's for the next print set-up.
    if (PrintDlgW(&pd)) {
        m_hDevMode = pd.hDevMode;
        m_hDevNames = pd.hDevNames;
    }
}

// ---- the program's start ----

int AfxWinMain(int argc, char** argv) {
    auto& args = Arguments();
    args.clear();
    for (int i = 1; i < argc; ++i) {
        // The length counts the terminator: abc gives 4, and the resize below leaves 3. A failed
        // conversion yields an empty argument, so later ones keep their positions.
        const int length = MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, nullptr, 0);
        std::wstring arg(static_cast<size_t>(length > 0 ? length : 1), L'\0');
        if (length > 0) MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, arg.data(), length);
        arg.resize(arg.size() - 1);
        args.push_back(arg);
    }
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    if (!app->m_hInstance) app->m_hInstance = reinterpret_cast<HINSTANCE>(GetModuleHandleW(nullptr));
    app->SetAppNameFromResources();
    if (!app->InitInstance()) {
        // Start-up may fail after the main window was made, so it is destroyed before
        // ExitInstance, which runs on this path too.
        if (CWnd* main = app->m_pMainWnd; main && main->GetSafeHwnd()) main->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
