// The host's start-up and exit, the commands the application object answers and the
// template's empty document.
#include "host/shell/application.h"

#include "host/project/dwg_helper.h"
#include "host/project/network_open_file_dialog.h"
#include "host/shell/about_box.h"
#include "host/shell/app_f.h"
#include "host/shell/library_hooks.h"
#include "host/shell/plugin_loader.h"
#include "host/shell/system_settings_form.h"
#include "host/shell/user_id.h"
#include "host/view/cad_view.h"
#include "platform/afx/control_container.h"
#include "platform/afx/message_box.h"
#include "platform/afx/ole_init.h"
#include "platform/afx/single_doc_template.h"
#include "platform/controls/commctrl_init.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/c_locale.h"
#include "platform/winsock/winsock2.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/ui/shape/gdiplus_init.h"

namespace {

UINT Registered(const wchar_t* name) { return RegisterWindowMessageW(name); }

CADView* ActiveView() {
    CWnd* main = AfxGetMainWnd();
    auto* frame = dynamic_cast<CFrameWnd*>(main);
    return frame ? dynamic_cast<CADView*>(frame->GetActiveView()) : nullptr;
}

std::wstring LoadResourceString(UINT id) {
    wchar_t text[512] = {};
    const int length = LoadStringW(AfxGetResourceHandle(), id, text, 512);
    return std::wstring(text, length > 0 ? static_cast<size_t>(length) : 0);
}

} // namespace

UINT MainFrameIvokeMessage() {
    static const UINT message = Registered(L"CMainFrame_Ivoke");
    return message;
}

UINT ShapeControlIvokeMessage() {
    static const UINT message = Registered(L"ShapeControl_Ivoke");
    return message;
}

UINT DocumentAIvokeMessage() {
    static const UINT message = Registered(L"DocumentA_Ivoke");
    return message;
}

UINT DocumentAIvoke2Message() {
    static const UINT message = Registered(L"DocumentA_Ivoke2");
    return message;
}

const UINT CMainFrameIvoke = MainFrameIvokeMessage();
const UINT ShapeControlIvoke = ShapeControlIvokeMessage();
const UINT DocumentAIvoke = DocumentAIvokeMessage();
const UINT DocumentAIvoke2 = DocumentAIvoke2Message();

// ---- EmptyDocument ----

IMPLEMENT_DYNCREATE(EmptyDocument, CDocument)

BOOL EmptyDocument::OnNewDocument() { return CDocument::OnNewDocument(); }

BOOL EmptyDocument::OnOpenDocument(LPCWSTR) {
    // The framework's open would fail at a missing file, and the program would end at its
    // start without a word.
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL EmptyDocument::DoFileSave() {
    // The project is saved by the view; the framework must not save this empty document.
    CView* first = nullptr;
    POSITION position = GetFirstViewPosition();
    if (position) first = GetNextView(position);
    if (auto* view = dynamic_cast<CADView*>(first)) view->SaveProject();
    return FALSE;
}

// ---- Application ----

BEGIN_MESSAGE_MAP(Application, CWinAppEx)
    ON_COMMAND(57600, &Application::OnFileNew)
    ON_COMMAND(57601, &Application::OnFileOpen)
    ON_COMMAND(57606, &Application::OnFilePrintSetup)
    ON_COMMAND_EX_RANGE(57616, 57631, &Application::OnOpenRecentFile)
    ON_COMMAND(57664, &Application::OnAppAbout)
    ON_COMMAND(32882, &Application::OnSystemSettings)
    ON_COMMAND(32883, &Application::OnNetworkOpen)
END_MESSAGE_MAP()

Application::Application() : CWinAppEx(TRUE) {
    m_dwRestartManagerSupportFlags = 63;
    SetAppID(L"QUARNEL.AppID.1.0");
}

CMainFrame* Application::Frame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }

BOOL Application::InitInstance() {
    WSADATA wsa{};
    winsockStarted_ = WSAStartup(MAKEWORD(2, 2), &wsa) == 0;
    ui::GdiplusInit();
    sys::SetModuleInstance(m_hInstance ? m_hInstance : AfxGetInstanceHandle());
    SetLibraryHooks();
    // Stored models name the library's own entity classes by their bare names; they must be
    // known before the first model is read (a project given on the command line included).
    sys::RegisterBuiltinClasses();
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    CWinAppEx::InitInstance();
    _wsetlocale(LC_CTYPE, L"chs");
    if (!AfxOleInit()) {
        AfxMessageBox(LoadResourceString(kOleFailedString).c_str(), MB_OK);
        return FALSE;
    }
    AfxEnableControlContainer();
    EnableTaskbarInteraction(FALSE);
    SetRegistryKey(L"应用程序向导生成的本地应用程序");
    LoadStdProfileSettings(4);
    // Before any project is opened: one given on the command line may lie on the store.
    LoadHostUserId();

    InitContextMenuManager();
    InitShellManager();
    InitKeyboardManager();
    InitTooltipManager();
    CMFCToolTipInfo tips;
    tips.m_bVislManagerTheme = TRUE;
    GetTooltipManager()->SetTooltipParams(AFX_TOOLTIP_TYPE_ALL, RUNTIME_CLASS(CMFCToolTipCtrl), &tips);

    AddDocTemplate(new CSingleDocTemplate(kTemplateResource, RUNTIME_CLASS(EmptyDocument),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CADView)));
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info)) return FALSE;

    LoadStdProfileSettings(10);
    if (CADView* view = ActiveView()) view->ShowStartPage();
    if (!m_pMainWnd) return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    if (CMainFrame* frame = Frame()) frame->RecalcLayout();
    m_pMainWnd->UpdateWindow();

    const std::vector<std::wstring>& arguments = AfxGetCommandLineArgs();
    if (!arguments.empty()) {
        // An open that fails says which file and why, in its one message.
        if (CADView* view = ActiveView()) view->OpenProject(arguments.front().c_str());
    }
    return TRUE;
}

int Application::ExitInstance() {
    ui::GdiplusShutdown();
    if (winsockStarted_) WSACleanup();
    winsockStarted_ = false;
    AfxOleTerm(FALSE);
    UnloadPlugins(&theAppF);
    ReleaseDwgHelper();
    return CWinAppEx::ExitInstance();
}

void Application::PreLoadState() {
    GetContextMenuManager()->AddMenu(LoadResourceString(kEditMenuNameString).c_str(), kEditMenu);
}

void Application::ApplyVoiceSettings(int value) {
    if (CMainFrame* frame = Frame()) frame->ApplyVoiceSettings(value);
}

void Application::OnFileNew() {
    if (m_pMainWnd) {
        if (CADView* view = ActiveView()) view->NewProject();
        return;
    }
    CWinAppEx::OnFileNew();
}

void Application::OnFileOpen() {
    if (CADView* view = ActiveView()) view->ShowOpenProjectDialog();
}

void Application::OnFilePrintSetup() { CWinAppEx::OnFilePrintSetup(); }

BOOL Application::OnOpenRecentFile(UINT nID) {
    if (!m_pRecentFileList) return FALSE;
    const int index = static_cast<int>(nID) - 57616;
    if (index < 0 || index >= m_pRecentFileList->GetCount()) return FALSE;
    const std::wstring path = (*m_pRecentFileList)[index];
    CADView* view = ActiveView();
    if (!path.empty() && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES && view &&
        view->OpenProject(path.c_str()))
        return TRUE;
    m_pRecentFileList->Remove(index);
    return FALSE;
}

void Application::OnAppAbout() {
    CAboutDlg about(m_pMainWnd);
    about.DoModal();
}

void Application::OnSystemSettings() {
    SystemSettingsForm form([this](int value) { ApplyVoiceSettings(value); }, m_pMainWnd);
    form.DoModal();
}

void Application::OnNetworkOpen() {
    NetworkOpenFileDialog dialog(m_pMainWnd, [](const wchar_t* header) {
        CADView* view = ActiveView();
        return view && view->OpenProject(header);
    });
    dialog.DoModal();
}
