/*
 * Runs a real application, document, frame and view inside the test process and keeps what they
 * send out for the tests to check. SetUp installs the message-box and dialog hooks before Start
 * builds the windows, so nothing shown during start-up can block. The document template creates
 * the frame, so its records sit in function-local statics that any test can reach without a frame
 * pointer. TearDown goes the other way: it stops the document's threads, closes the windows, and
 * only then removes the hooks and the project folder.
 */
#include "host/view/tests/view_fixture.h"

#include <new>
#include <string>

#include <unistd.h>

#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_messages.h"

namespace viewtest {

// Only the address matters: TypeTag returns it, and the value is never read.
const char RecordingTool::kTag = 0;

const sys::ClassDescriptor ViewTestEntity::ClassDesc = {"ViewTestEntity", &sys::Entity::ClassDesc,
                                                        &ViewTestEntity::Create};

// Gives null, not an exception, when memory runs out.
sys::HandledObject* ViewTestEntity::Create() { return new (std::nothrow) ViewTestEntity(); }

void ViewTestEntity::Write(sys::WriteStream* stream) const { stream->WriteDouble(value); }

void ViewTestEntity::Read(sys::ReadStream* stream) { value = stream->ReadDouble(); }

IMPLEMENT_DYNCREATE(ViewTestDocument, CDocument)
IMPLEMENT_DYNCREATE(ViewTestFrame, CFrameWndEx)

std::vector<std::pair<WPARAM, LPARAM>>& ViewTestFrame::Requests() {
    // Built on the first call and kept for the whole process, so SetUp empties it before each
    // test.
    static std::vector<std::pair<WPARAM, LPARAM>> requests;
    return requests;
}

std::vector<std::wstring>& ViewTestFrame::Prompts() {
    static std::vector<std::wstring> prompts;
    return prompts;
}

int& ViewTestFrame::Wheels() {
    static int wheels = 0;
    return wheels;
}

// Wheel messages are counted and still go on to the base class, while the two recorded messages
// end here with 0.
LRESULT ViewTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL)
        ++Wheels();
    // Registering the same string yields the same number throughout the session, so this matches
    // whatever sender registers that name.
    static const UINT invoke = RegisterWindowMessageW(L"CMainFrame_Ivoke");
    if (message == invoke) {
        Requests().emplace_back(wParam, lParam);
        return 0;
    }
    if (message == 0x415) {
        // The text is copied, so the sender's buffer need only last for the call; a null pointer
        // records nothing.
        if (const auto* text = reinterpret_cast<const wchar_t*>(wParam))
            Prompts().emplace_back(text);
        return 0;
    }
    return CFrameWndEx::WindowProc(message, wParam, lParam);
}

// Tests pred before anything else, so a condition that already holds returns true without handling
// a message. After the bound, pred gets one last chance to hold.
bool PumpUntil(bool (*pred)(void*), void* context, DWORD bound) {
    const ULONGLONG start = GetTickCount64();
    while (!pred(context)) {
        if (GetTickCount64() - start > bound)
            return pred(context);
        // Waits at most 5 ms, so a change made by another thread is noticed even if no message
        // arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Leaves the inner loop only; waiting goes on until pred holds or the bound passes.
            if (msg.message == WM_QUIT)
                break;
            if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

void Pump() {
    MSG msg;
    // The limit of 500 keeps windows that post messages endlessly from holding the test here.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT)
            break;
        if (AfxGetApp() && AfxGetApp()->PreTranslateMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

CADView* ViewTestApp::Start() {
    AddDocTemplate(new CSingleDocTemplate(0, RUNTIME_CLASS(ViewTestDocument), RUNTIME_CLASS(ViewTestFrame),
                                          RUNTIME_CLASS(CADView)));
    // A default command line asks for a new file, which is opened through the template added
    // above.
    CCommandLineInfo info;
    if (!ProcessShellCommand(info))
        return nullptr;
    auto* frame = static_cast<CFrameWnd*>(m_pMainWnd);
    if (!frame)
        return nullptr;
    ::MoveWindow(frame->GetSafeHwnd(), 0, 0, 800, 600, TRUE);
    frame->ShowWindow(SW_SHOW);
    Pump();
    // Null if the active view is of another class, which SetUp's assertion then reports.
    return dynamic_cast<CADView*>(frame->GetActiveView());
}

void ViewTestApp::Close() {
    if (m_pMainWnd && m_pMainWnd->GetSafeHwnd())
        m_pMainWnd->DestroyWindow();
    Pump();
    // Takes out a quit message still queued, which would otherwise cut short the next test's
    // pumping.
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

namespace {

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    // The context is the fixture's boxes_; null texts are stored as empty strings.
    static_cast<std::vector<ShownBox>*>(context)->push_back({text ? text : L"", caption ? caption : L"", type});
    return IDOK;
}

// No test may wait for a user at a common dialog.
int CALLBACK CancelDialogs(void*, UINT, void*) { return 0; }

} // namespace

void ViewTest::SetUp() {
    ASSERT_TRUE(PlatformUseNullDriver() || std::string(PlatformDriverName()) == "null");
    PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    PlatformSetCommonDialogHook(&CancelDialogs, nullptr);
    sys::RegisterViewMessages();
    HostViewLinks() = ViewLinks{};
    ViewTestFrame::Requests().clear();
    ViewTestFrame::Prompts().clear();
    view_ = app_.Start();
    ASSERT_NE(view_, nullptr);
}

void ViewTest::TearDown() {
    // Threads must stop while the document still exists, before closing the frame can destroy it.
    if (view_ && view_->Document())
        view_->Document()->StopThreads();
    app_.Close();
    theAppF.document = nullptr;
    HostViewLinks() = ViewLinks{};
    PlatformSetCommonDialogHook(nullptr, nullptr);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // With an error code the removal reports failure without throwing, so a leftover folder can't
    // fail the test.
    std::error_code ignored;
    if (!projectRoot_.empty())
        std::filesystem::remove_all(projectRoot_, ignored);
}

sys::DocumentA& ViewTest::OpenDocument() {
    // The process id separates parallel runs and the counter separates calls: the second call in
    // process 4321 uses quarnel_view_4321_2.
    static int made = 0;
    projectRoot_ = std::filesystem::temp_directory_path() /
                   ("quarnel_view_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    std::filesystem::create_directories(projectRoot_);
    view_->CreateProject(projectRoot_.wstring(), L"测试");
    return *view_->Document();
}

void ViewTest::SetNoCurrentFloor() {
    view_->Document()->GetInDatabase()->CurrentBuilding().SetCurrentFloorId(0);
}

// Needs a current floor, as the table looked up is used directly. Both changes must come between
// begin and commit to form one transaction.
std::uint64_t ViewTest::AddEntity(double value) {
    sys::InDatabase& db = *view_->Document()->GetInDatabase();
    auto* floor = static_cast<sys::InBlockTable*>(db.Lookup(db.CurrentFloorId()));
    ViewTestEntity entity;
    entity.value = value;
    sys::Transaction* t = db.BeginTransaction();
    const std::uint64_t id = t->AddObject(&entity);
    floor->AppendEntity(&entity);
    t->Commit();
    return id;
}

// Sent, not posted, so the handler has finished when this returns.
void ViewTest::Command(UINT id) { AfxGetMainWnd()->SendMessage(WM_COMMAND, id, 0); }

} // namespace viewtest
