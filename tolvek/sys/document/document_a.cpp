#include "tolvek/sys/document/document_a.h"

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

// Library-wide, made by the first document and kept for the program's run.
HFONT g_documentFont = nullptr;
UINT g_entityFormat = 0;

} // namespace

DocumentA::DocumentA(HWND view) : DocumentA(view, nullptr) {}

DocumentA::DocumentA(HWND view, std::unique_ptr<GLContext> context) : DocumentA(view, std::move(context), false) {}

DocumentA::DocumentA(HWND view, std::unique_ptr<GLContext> context, bool framesHeld)
    : view_(view), framesHeld_(framesHeld), uiThreadId_(GetCurrentThreadId()) {
    InitializeCriticalSection(&labelLock_);
    MakeGLContext(std::move(context));
    database_ = std::make_unique<InDatabase>(this);
    editor_ = std::make_unique<InEditor>(this);
    defaultTool_ = std::make_unique<Tool_Default>();
    SetTool(nullptr);
    CreateTypingBox();
    InitDesignSettings();
    RegisterBuiltinCommands();
    if (g_entityFormat == 0)
        g_entityFormat = RegisterClipboardFormatA("QUARNEL.EntityData");
    // Last: the database tells a document that is whole.
    database_->SetFloorChangeListener(this);
}

DocumentA::~DocumentA() {
    currentCommand_.store(nullptr);
    selectionCallback_ = nullptr;
    // A command thread still running uses this object: it is stopped (and, when it does not
    // return in time, waited for) before anything goes. The host normally did so through
    // StopThreads already.
    if (commandThread_)
        StopThreads();
    // A pick thread reads the database: it ends before anything is freed.
    HaltPickThread();
    if (currentTool_ && currentTool_ != defaultTool_.get() && currentTool_->Cancel())
        delete currentTool_;
    currentTool_ = nullptr;
    editor_.reset();
    textEditor_ = nullptr;
    FreeGLContext();
    database_.reset();
    snapLabel_.Clear();
    toolLabel_.Clear();
    defaultTool_.reset();
    if (typingBox_ && IsWindow(typingBox_))
        DestroyWindow(typingBox_);
    DeleteCriticalSection(&labelLock_);
}

bool DocumentA::LoadModel(const wchar_t* path, ModelProgress progress, bool settingsOnly) {
    const InDatabase* before = database_.get();
    const bool loaded = model_.LoadModel(path, progress, settingsOnly);
    // The settings read may change what members draw, and a new database may reuse the
    // handles of the one before.
    drawBoxes_.Forget();
    // The model is read into a database of its own, which makes its first floor current
    // while nobody listens; the document is told once it holds it.
    if (database_ && database_.get() != before) {
        database_->SetFloorChangeListener(this);
        OnFloorChanged();
    }
    return loaded;
}

UINT DocumentA::EntityClipboardFormat() { return g_entityFormat; }

HFONT DocumentA::DocumentFont() { return g_documentFont; }

void DocumentA::CreateTypingBox() {
    if (!g_documentFont) {
        HDC dc = GetDC(view_);
        const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
        if (dc)
            ReleaseDC(view_, dc);
        g_documentFont = CreateFontW(MulDiv(12, dpi, 72), 0, 0, 0, 400, 0, 0, 0, GB2312_CHARSET, 0, 0, 0,
                                     FF_SWISS, L"宋体");
    }
    const SIZE size = MeasureText(L"123456");
    typingWidth_ = size.cx;
    typingBox_ = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 0, 0, size.cx,
                                 size.cy, view_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(1)),
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(view_, GWLP_HINSTANCE)), nullptr);
    typingShown_ = false;
    if (typingBox_)
        SendMessageW(typingBox_, WM_SETFONT, reinterpret_cast<WPARAM>(g_documentFont), FALSE);
}

void DocumentA::RegisterBuiltinCommands() {
    RegistrationOpenScope open;
    for (const BuiltinCommand& command : kBuiltinCommands)
        RegisterCommandFunction(command.name, command.function);
}

Database* DocumentA::GetDatabase() { return database_.get(); }

Editor* DocumentA::GetEditor() { return editor_.get(); }

InBlockTable* DocumentA::CurrentFloor() const {
    if (!database_)
        return nullptr;
    HandledObject* object = database_->GetObject(database_->CurrentFloorId());
    return object && object->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<InBlockTable*>(object) : nullptr;
}

std::uint64_t DocumentA::CurrentFloorId() const { return database_ ? database_->CurrentFloorId() : 0; }

ViewState* DocumentA::View() { return database_ ? &database_->CurrentBuilding().View() : nullptr; }

// Slot 9. The answers are the ones plug-ins rely on: false after building the edges, true
// for an erased floor (which leaves the list alone), false for an id that names nothing.
bool DocumentA::GetPartitionEdges(std::uint64_t floorId, std::vector<PartitionEdge>* edges) {
    if (!database_)
        return false;
    if (floorId == 0)
        floorId = database_->CurrentFloorId();
    HandledObject* object = database_->Lookup(floorId);
    if (!object || !object->IsKindOf(&InBlockTable::ClassDesc))
        return false;
    if (object->IsErased())
        return true;
    if (edges)
        static_cast<InBlockTable*>(object)->PartitionEdges(*edges);
    return false;
}

PartitionTask* DocumentA::GetPartitions(std::uint64_t floorId) {
    if (!database_)
        return nullptr;
    if (floorId == 0)
        floorId = database_->CurrentFloorId();
    HandledObject* object = database_->GetObject(floorId);
    if (!object || !object->IsKindOf(&InBlockTable::ClassDesc))
        return nullptr;
    PartitionTask& task = static_cast<InBlockTable*>(object)->Partitions();
    return task.Paths().size() < 2 ? nullptr : &task;
}

std::int64_t DocumentA::CurrentLayer() { return database_ ? database_->CurrentLayer() : 0; }

void DocumentA::SetCurrentLayer(std::int64_t layer) {
    if (!database_)
        return;
    database_->SetCurrentLayer(layer);
    SetTool(nullptr);
}

} // namespace sys
