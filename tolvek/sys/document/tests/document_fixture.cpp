/*
 * Builds a document on a real view window and drives it from a test. SetUp creates the window and
 * then the document, and publishes the document in an atomic pointer through which the window
 * procedure and the message pump find it. The pump runs on the UI thread, and each message passes
 * the test's hook before the document's handlers. TestPrompt runs on another thread and blocks on
 * an event until the tool it installed signals. TearDown stops the document's threads first and
 * unpublishes the document before destroying it.
 */
#include "tolvek/sys/document/tests/document_fixture.h"

#include <new>

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace doctest {

// ---- TestApplication

bool TestApplication::RegisterCommand(const char* name, sys::CommandFunction function) {
    return sys::RegisterNamedCommand(name, function);
}

LRESULT TestApplication::ShowPrompt(const wchar_t* text) {
    // Null and empty texts are dropped, so a cleared prompt line leaves no entry in the record.
    if (text && *text) {
        std::lock_guard<std::mutex> lock(mutex_);
        prompts_.emplace_back(text);
    }
    return 0;
}

std::vector<std::wstring> TestApplication::Prompts() {
    // The lock covers the copy, so the caller can walk the result while another thread adds
    // prompts.
    std::lock_guard<std::mutex> lock(mutex_);
    return prompts_;
}

// ---- TestEntity

const sys::ClassDescriptor TestEntity::ClassDesc = {"DocTestEntity", &sys::Entity::ClassDesc, &TestEntity::Create};

sys::HandledObject* TestEntity::Create() { return new (std::nothrow) TestEntity(); }

const sys::ClassDescriptor* TestEntity::GetClassDesc() const { return &ClassDesc; }

void TestEntity::Write(sys::WriteStream* stream) const {
    // Read takes the fields back in exactly this order and with these widths: byte, 32-bit word,
    // double, 32-bit count. Change both together.
    stream->WriteByte(0);
    stream->WriteUInt32(ColorLayerWord());
    stream->WriteDouble(value);
    stream->WriteUInt32(static_cast<std::uint32_t>(gripCount));
}

void TestEntity::Read(sys::ReadStream* stream) {
    stream->ReadByte();
    SetColorLayerWord(stream->ReadUInt32());
    value = stream->ReadDouble();
    gripCount = static_cast<int>(stream->ReadUInt32());
}

void TestEntity::GetGrips(sys::GripArray* grips) {
    // Grip ids start at 1 while y starts at 0: value 5 with gripCount 2 gives (5, 0) as id 1 and
    // (5, 1) as id 2. A count of zero or less adds none.
    for (int i = 0; i < gripCount; ++i)
        grips->AddGrip(sys::Point3d(value, i, 0.0), i + 1);
}

bool TestEntity::OnEditEvent(int event, std::uint32_t) {
    events.push_back(event);
    return false;
}

// ---- the prompt

const char TestPromptTool::kTag = 0;

void TestPromptTool::Finish(int value) {
    // The first caller wins, even when a click and a cancel arrive on different threads; a later
    // one changes neither status nor event. The status is stored before the event is set, so the
    // woken thread reads the final value.
    if (signalled_.exchange(true))
        return;
    status = value;
    SetEvent(event_);
}

bool TestPromptTool::Cancel() {
    ++cancels;
    // A status of -1 means no answer yet and becomes 0. After a click the status is 1, and Finish
    // returns without signalling again.
    Finish(status.load() == -1 ? 0 : status.load());
    return false;
}

bool TestPromptTool::OnButtonDown(int, int, int) {
    Finish(1);
    return false;
}

std::atomic<TestPromptTool*>& CurrentPromptTool() {
    static std::atomic<TestPromptTool*> tool{nullptr};
    return tool;
}

int TestPrompt(sys::DocumentA& document) {
    sys::InEditor* editor = document.GetInEditor();
    // Waiting on the UI thread would block the very thread that has to deliver the click.
    if (editor->IsUiThread() || document.IsAborting())
        return 0;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    editor->SetPendingPointEvent(event);
    int status = 0;
    {
        // The tool lives on this stack and holds the event, so this inner scope ends before the
        // handle is closed.
        TestPromptTool tool(event);
        document.SendViewMessage(sys::kViewInstallTool, reinterpret_cast<LPARAM>(&tool));
        CurrentPromptTool() = &tool;
        {
            sys::PromptWaitScope wait = document.PromptWait();
            WaitForSingleObject(event, kBound);
        }
        CurrentPromptTool() = nullptr;
        editor->SetPendingPointEvent(nullptr);
        // Read before the tool is replaced, because the replacement cancels it and would turn -1
        // into 0. A wait that times out therefore returns -1, a cancelled one 0 and a click 1.
        status = tool.status.load();
        // The document must let go of the tool here, before the scope destroys it.
        document.SendViewMessage(sys::kViewInstallTool, 1);
    }
    CloseHandle(event);
    return status;
}

// ---- pumping

namespace {

ViewInputHook g_inputHook = nullptr;

// As the host's view does before a message is dispatched: the keys that end the typing box
// (which has the focus while it is shown) go to the document, not to the box.
bool PreTranslate(const MSG& msg) {
    sys::DocumentA* document = DocumentTest::CurrentDocument();
    if (!document || msg.message != WM_KEYDOWN || !msg.hwnd || msg.hwnd != document->TypingBox())
        return false;
    // The hook is asked here as well because these keys are addressed to the box's window and
    // would not pass through ViewProc.
    if (g_inputHook && g_inputHook(*document, msg.message, msg.wParam, msg.lParam))
        return true;
    if (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE)
        return false;
    document->OnKeyDown(static_cast<int>(msg.wParam));
    return true;
}

} // namespace

bool PumpUntil(const std::function<bool()>& pred, DWORD bound) {
    const ULONGLONG start = GetTickCount64();
    while (!pred()) {
        // When time runs out, pred gets one last try, so a condition met during the final round
        // still counts.
        if (GetTickCount64() - start > bound)
            return pred();
        // Waits at most 5 ms, since pred may depend on another thread that posts no message to
        // wake this one.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG msg;
        // Empties the queue before pred is tested again.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (PreTranslate(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    return true;
}

void PumpFor(DWORD ms) {
    const ULONGLONG start = GetTickCount64();
    PumpUntil([&] { return GetTickCount64() - start >= ms; }, ms + 100);
}

// ---- the fixture

std::atomic<sys::DocumentA*> DocumentTest::current_{nullptr};

namespace {

// No test may show a real common dialog (it would wait for a user): "NetLoad" shows one
// whenever a document is open. A test that wants its own answer installs it after SetUp.
int CALLBACK CancelEveryDialog(void*, UINT, void*) {
    return 0;
}

int X(LPARAM lParam) {
    // The cast to short keeps the sign: 0xFFFF becomes -1, a point just left of the view, not
    // 65535.
    return static_cast<short>(LOWORD(lParam));
}
int Y(LPARAM lParam) {
    return static_cast<short>(HIWORD(lParam));
}
int Buttons(WPARAM wParam) {
    // Drops the Shift and Control bits: MK_LBUTTON | MK_SHIFT is 5 and comes out as 1.
    return static_cast<int>(wParam) & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
}

// The host's view hands mouse and key input to the document's handlers, while the database
// has a current floor. True when the message was input.
bool ForwardInput(sys::DocumentA& document, UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a floor the handlers are skipped, yet the message still counts as input and goes no
    // further.
    const bool floor = document.GetInDatabase() && document.CurrentFloorId() != 0;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (floor)
            document.OnMouseDown(Buttons(wParam), X(lParam), Y(lParam));
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        if (floor)
            document.OnMouseUp(Buttons(wParam), X(lParam), Y(lParam));
        return true;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
        if (floor)
            document.OnDoubleClick(Buttons(wParam), X(lParam), Y(lParam));
        return true;
    case WM_MOUSEMOVE:
        if (floor)
            document.OnMouseMove(Buttons(wParam), X(lParam), Y(lParam));
        return true;
    case WM_MOUSEWHEEL: {
        // Wheel messages carry screen coordinates, unlike the other mouse messages, so the point
        // is converted to the view's.
        POINT at{X(lParam), Y(lParam)};
        ScreenToClient(document.ViewWindow(), &at);
        if (floor)
            document.OnMouseWheel(Buttons(LOWORD(wParam)), static_cast<short>(HIWORD(wParam)), at.x, at.y);
        return true;
    }
    case WM_KEYDOWN:
        if (floor)
            document.OnKeyDown(static_cast<int>(wParam));
        return true;
    default:
        return false;
    }
}

// The host's view: the test's hook first, then the input handlers, then the document's
// hook, and the default procedure when that answers 0.
LRESULT CALLBACK ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (sys::DocumentA* document = DocumentTest::CurrentDocument()) {
        // Messages sent while the window is being created arrive before a document is published
        // and fall through to the default procedure.
        if (document->ViewWindow() == hwnd) {
            if (g_inputHook && g_inputHook(*document, message, wParam, lParam))
                return 0;
            if (ForwardInput(*document, message, wParam, lParam))
                return 0;
            if (const LRESULT result = document->WndProc(message, wParam, lParam))
                return result;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterViewClass() {
    // The class outlives each test's window, and registering the same name twice in a process
    // fails.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = &ViewProc;
    wc.lpszClassName = L"DocTestView";
    RegisterClassW(&wc);
    registered = true;
}

} // namespace

void SetViewInputHook(ViewInputHook hook) { g_inputHook = hook; }

TestApplication& DocumentTest::App() {
    // One instance serves every test in the process, so recorded prompts carry over from one test
    // to the next.
    static TestApplication app;
    return app;
}

void DocumentTest::SetUp() {
    PlatformUseNullDriver();
    PlatformSetCommonDialogHook(&CancelEveryDialog, nullptr);
    sys::RegisterViewMessages();
    RegisterViewClass();
    sys::SetAppInstance(&App());
    view_ = CreateWindowExW(0, L"DocTestView", L"view", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                            nullptr, nullptr);
    ASSERT_NE(view_, nullptr);
    document_ = std::make_unique<sys::DocumentA>(view_);
    current_ = document_.get();
    App().document = document_.get();
}

void DocumentTest::TearDown() {
    // Both pointers are checked because TearDown also runs after a failed assertion in SetUp, when
    // neither may exist.
    if (document_)
        document_->StopThreads();
    g_inputHook = nullptr;
    App().document = nullptr;
    // Cleared before the document is destroyed, so messages arriving meanwhile cannot reach it
    // through ViewProc.
    current_ = nullptr;
    document_.reset();
    if (view_)
        DestroyWindow(view_);
    PumpFor(0);
    PlatformSetCommonDialogHook(nullptr, nullptr);
}

void DocumentTest::Register(const char* name, sys::CommandFunction function) {
    // Registration stays open only until this scope ends, so the command is registered inside it.
    sys::RegistrationOpenScope open;
    sys::DocumentA::RegisterCommand(name, function);
}

sys::InBlockTable& DocumentTest::Floor() {
    sys::InDatabase* db = document_->GetInDatabase();
    // The lookup is not checked, so callers need a database with a current floor.
    auto* floor = static_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()));
    return *floor;
}

std::uint64_t DocumentTest::AddEntity(double value, int grips) {
    sys::InDatabase* db = document_->GetInDatabase();
    TestEntity entity;
    entity.value = value;
    entity.gripCount = grips;
    sys::Transaction* t = db->BeginTransaction();
    const std::uint64_t handle = t->AddObject(&entity);
    Floor().AppendEntity(&entity);
    t->Commit();
    return handle;
}

} // namespace doctest
