#include "tolvek/sys/document/tests/document_fixture.h"

#include <new>

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/command_table.h"
#include "tolvek/sys/document/in_editor.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace doctest {

// ---- TestApplication

bool TestApplication::RegisterCommand(const char* name, sys::CommandFunction function) {
    return sys::RegisterNamedCommand(name, function);
}

LRESULT TestApplication::ShowPrompt(const wchar_t* text) {
    if (text && *text) {
        std::lock_guard<std::mutex> lock(mutex_);
        prompts_.emplace_back(text);
    }
    return 0;
}

std::vector<std::wstring> TestApplication::Prompts() {
    std::lock_guard<std::mutex> lock(mutex_);
    return prompts_;
}

// ---- TestEntity

const sys::ClassDescriptor TestEntity::ClassDesc = {"DocTestEntity", &sys::Entity::ClassDesc, &TestEntity::Create};

sys::HandledObject* TestEntity::Create() { return new (std::nothrow) TestEntity(); }

const sys::ClassDescriptor* TestEntity::GetClassDesc() const { return &ClassDesc; }

void TestEntity::Write(sys::WriteStream* stream) const {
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
    if (signalled_.exchange(true))
        return;
    status = value;
    SetEvent(event_);
}

bool TestPromptTool::Cancel() {
    ++cancels;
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
    if (editor->IsUiThread() || document.IsAborting())
        return 0;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    editor->SetPendingPointEvent(event);
    int status = 0;
    {
        TestPromptTool tool(event);
        document.SendViewMessage(sys::kViewInstallTool, reinterpret_cast<LPARAM>(&tool));
        CurrentPromptTool() = &tool;
        {
            sys::PromptWaitScope wait = document.PromptWait();
            WaitForSingleObject(event, kBound);
        }
        CurrentPromptTool() = nullptr;
        editor->SetPendingPointEvent(nullptr);
        status = tool.status.load();
        document.SendViewMessage(sys::kViewInstallTool, 1);
    }
    CloseHandle(event);
    return status;
}

// ---- pumping

bool PumpUntil(const std::function<bool()>& pred, DWORD bound) {
    const ULONGLONG start = GetTickCount64();
    while (!pred()) {
        if (GetTickCount64() - start > bound)
            return pred();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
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

// The host's view: the document's hook first, the default procedure when it answers 0.
LRESULT CALLBACK ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (sys::DocumentA* document = DocumentTest::CurrentDocument()) {
        if (document->ViewWindow() == hwnd) {
            if (const LRESULT result = document->WndProc(message, wParam, lParam))
                return result;
        }
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterViewClass() {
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

TestApplication& DocumentTest::App() {
    static TestApplication app;
    return app;
}

void DocumentTest::SetUp() {
    PlatformUseNullDriver();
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
    if (document_)
        document_->StopThreads();
    App().document = nullptr;
    current_ = nullptr;
    document_.reset();
    if (view_)
        DestroyWindow(view_);
    PumpFor(0);
}

void DocumentTest::Register(const char* name, sys::CommandFunction function) {
    sys::RegistrationOpenScope open;
    sys::DocumentA::RegisterCommand(name, function);
}

sys::InBlockTable& DocumentTest::Floor() {
    sys::InDatabase* db = document_->GetInDatabase();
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
