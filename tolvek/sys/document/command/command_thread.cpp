// The document's commands: registration in the library-wide table, starting and stopping
// commands on the UI thread, the command thread itself, undo and redo, and the entry the
// database calls after a commit.
//
// The command side of one document (UI thread's view; the thread's own steps in
// CommandThread below):
//
//              StartCommand                            the function returns
//     IDLE ──────────────────────────▶ RUNNING ───────────────────────────────▶ IDLE
//      ▲                                  │      (end steps on the thread; it posts
//      │                                  │       kViewCommandEnded, OnCommandThreadEnded
//      │                                  │       closes the handle)
//      │                                  │ StartCommand or StopThreads
//      │                                  ▼
//      │                              STOPPING     abort byte set, the tool cancelled, the
//      │                                  │        pending prompt signalled (its prompts now
//      │                                  │        return status 0 at once); the UI thread
//      │                                  │        waits (WaitForCommandThread) serving only
//      │                                  │        messages other threads send it
//      │              ended in 1000 ms ┌──┴───────────────┐ still running after 1000 ms
//      │                               ▼                  ▼
//      │                abort byte cleared,        LEFT RUNNING   the thread is marked
//      └──── (no function) ─ default tool,                        abandoned (IsAborting stays
//                           new thread: RUNNING                   true on it, so its prompts
//                                                                 return at once and its end
//                                                                 steps are skipped); abort
//                                                                 byte cleared, default tool
//                                                                 installed, the new command
//                                                                 queued; the UI goes on
//                                                                   │
//                                           the thread returns:     │ StartCommand again:
//                                           OnCommandThreadEnded    │ STOPPING (the queue is
//                                           starts the queued       │ replaced)
//                                           command: RUNNING        ▼
//
// No thread is ever killed: one killed while it holds a lock or is half-way through a
// transaction would corrupt the process. A command that ignores the cancelled prompts and
// never returns therefore keeps running beside the UI, holds the model lock (undo, redo and
// the Delete key are refused meanwhile) and keeps the commands started after it queued;
// StopThreads (the frame closing) waits for it, since the document cannot be freed under it.
//
// Whatever a command throws is caught by the thread, shown on the prompt line as an error,
// and the transaction levels it left open are committed, so that a failing command never
// ends the process or leaves the database's one transaction open.
#include <cstring>
#include <exception>
#include <string>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/net_bridge.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

namespace {

// The document whose command runs on this thread (and holds its model lock).
thread_local const DocumentA* t_commandDocument = nullptr;

std::wstring WideFromUtf8(const char* text) {
    if (!text || !*text)
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, wide.data(), n);
    wide.resize(static_cast<std::size_t>(n - 1));
    return wide;
}

void ShowErrorOnPromptLine(const std::wstring& text) {
    if (Application* app = AppInstance())
        app->ShowPrompt((L"!" + text).c_str());
}

// Calls the function, catching whatever it throws: the library's failures are plain texts.
void CallGuarded(void (*function)()) {
    if (!function)
        return;
    try {
        function();
    } catch (const char* text) {
        ShowErrorOnPromptLine(WideFromUtf8(text));
    } catch (const wchar_t* text) {
        ShowErrorOnPromptLine(text ? text : L"");
    } catch (const std::exception& e) {
        ShowErrorOnPromptLine(WideFromUtf8(e.what()));
    } catch (...) {
        ShowErrorOnPromptLine(L"err");
    }
}

// Keeps the rule that every level of the transaction a command opens is committed: the
// levels a command left open when it returned or threw are committed here.
class OpenLevelsGuard {
public:
    explicit OpenLevelsGuard(InDatabase* database)
        : transaction_(database ? &database->CurrentTransaction() : nullptr),
          base_(transaction_ ? transaction_->NestingCount() : 0) {}
    ~OpenLevelsGuard() {
        if (!transaction_)
            return;
        for (int left = transaction_->NestingCount() - base_; left > 0; --left) {
            try {
                transaction_->Commit();
            } catch (...) {
                ShowErrorOnPromptLine(L"err");
            }
        }
    }
    OpenLevelsGuard(const OpenLevelsGuard&) = delete;
    OpenLevelsGuard& operator=(const OpenLevelsGuard&) = delete;

private:
    InDatabase::InTransaction* transaction_;
    int base_;
};

bool EqualsIgnoringAsciiCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char x = *a;
        char y = *b;
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
        if (x == 0)
            return true;
    }
}

// A start asked for on the command thread, done on the UI thread once the asking command
// has been answered (so that it can unwind instead of waiting in the send).
struct StartRequest {
    DocumentA* document;
    CommandFunction function;
    CompletionCallback callback;
    std::string name; // run by name when not empty
};

} // namespace

// ---- registration ----

bool DocumentA::RegisterCommand(const char* name, CommandFunction function) {
    return RegisterCommandFunction(name, function);
}

void DocumentA::AddDrawHook(DrawHook hook) { AddDrawHookFunction(hook); }

// ---- thread identity ----

bool DocumentA::IsCommandThread() const { return t_commandDocument == this; }

bool DocumentA::IsAborting() const {
    if (abort_.load())
        return true;
    const DWORD abandoned = abandonedThreadId_.load();
    return abandoned != 0 && abandoned == GetCurrentThreadId();
}

bool DocumentA::IsCommandRunning() const {
    return commandThread_ && WaitForSingleObject(commandThread_, 0) == WAIT_TIMEOUT;
}

PromptWaitScope DocumentA::PromptWait() { return PromptWaitScope(modelLock_, IsCommandThread()); }

ModelHold DocumentA::TryLockModelForView() {
    if (IsCommandThread())
        return ModelHold(); // the command holds it itself
    HaltPickThread(); // a search holds the lock while it reads
    return modelLock_.TryForView();
}

bool DocumentA::CanChangeModelFromView(ModelHold& hold) {
    if (!database_ || IsCommandThread())
        return false;
    HaltPickThread(); // a search holds the lock while it reads
    hold = modelLock_.TryForView();
    return hold.Owns() && database_->CurrentTransaction().NestingCount() == 0;
}

// ---- starting and stopping ----

void DocumentA::RunCommand(CommandFunction function) { StartCommand(function, nullptr); }

void DocumentA::RunCommandThen(CommandFunction function, CompletionCallback callback) {
    // The callback is stored only when its command starts: the callback of a refused
    // command never runs after some later, unrelated one.
    StartCommand(function, callback);
}

void DocumentA::RunCommandByName(const char* name) {
    if (!name || !database_ || database_->CurrentFloorId() == 0)
        return;
    if (IsCommandThread()) {
        StartRequest request{this, nullptr, nullptr, name};
        CallOnViewThread(&DocumentA::StartRequested, reinterpret_cast<LPARAM>(&request));
        return;
    }
    if (EqualsIgnoringAsciiCase(name, "Refresh")) {
        Redraw();
        return;
    }
    if (NetSetCommand notify = NetBridgeCommandNotifier())
        notify(name);
    if (CommandFunction function = FindCommand(name))
        RunCommand(function);
}

LRESULT DocumentA::StartRequested(LPARAM argument) {
    const StartRequest request = *reinterpret_cast<const StartRequest*>(argument);
    // From here on the asking command runs on: it sees the abort byte and unwinds, and the
    // new command starts once it has ended (or is queued behind it).
    if (InSendMessage())
        ReplyMessage(1);
    if (!request.name.empty())
        request.document->RunCommandByName(request.name.c_str());
    else
        request.document->StartCommand(request.function, request.callback);
    return 1;
}

bool DocumentA::StartCommand(CommandFunction function, CompletionCallback callback) {
    if (!database_ || database_->CurrentFloorId() == 0)
        return false;
    if (IsCommandThread()) {
        StartRequest request{this, function, callback, std::string()};
        CallOnViewThread(&DocumentA::StartRequested, reinterpret_cast<LPARAM>(&request));
        return true;
    }
    if (function) {
        const int mode = DisplayMode();
        if (mode == kDisplayRebar) {
            MessageBoxW(view_, L"请先关闭钢筋！", L"操作", MB_ICONWARNING);
            return false;
        }
        if (mode == kDisplayBuilding || mode == kDisplayAllBuildings) {
            MessageBoxW(view_, L"请先关闭整栋显示！", L"操作", MB_ICONWARNING);
            return false;
        }
    }
    if (stopping_) {
        // Asked for while this thread waits for the old command (the old command sent view
        // message 5): the start that is waiting takes this command instead.
        restart_ = {function, callback, true};
        return true;
    }
    AutoBackup();
    if (Application* app = AppInstance())
        app->ShowPrompt(nullptr);
    grips_.SetLocked(false);
    ShowTypingBox(false, 0);

    // The copies the new command's prompt "current" reads. They are put in place only once
    // the old command has ended, since its prompts may still read the present ones.
    std::vector<std::uint64_t> selectionCopy = selection_;
    const std::int32_t colorCopy = selectionColor_;

    abort_.store(true);
    SetTool(nullptr);
    editor_->SignalPendingPrompt();
    stopping_ = true;
    const bool ended = WaitForCommandThread(kStopWaitMs);
    stopping_ = false;
    if (!ended)
        abandonedThreadId_.store(commandThreadId_.load());
    abort_.store(false);
    SetTool(nullptr);
    if (restart_.asked) {
        function = restart_.function;
        callback = restart_.callback;
        restart_ = Restart();
    }

    if (!function)
        function = currentCommand_.load();
    if (!function)
        return false;
    currentCommand_.store(function);
    if (function == &__NetLoad) {
        // Never threaded and never repeated.
        currentCommand_.store(nullptr);
        hasQueuedCommand_ = false;
        function();
        return false;
    }
    if (!ended) {
        hasQueuedCommand_ = true;
        queuedPreSelection_ = std::move(selectionCopy);
        queuedPreSelectionColor_ = colorCopy;
        queuedCompletion_ = callback;
        return true;
    }
    hasQueuedCommand_ = false;
    abandonedThreadId_.store(0);
    preSelection_ = std::move(selectionCopy);
    preSelectionColor_ = colorCopy;
    completion_.store(callback);
    StartCommandThread();
    return true;
}

void DocumentA::StartCommandThread() {
    DWORD id = 0;
    commandThread_ = CreateThread(nullptr, 0, &DocumentA::CommandThread, this, 0, &id);
    if (!commandThread_) {
        completion_.store(nullptr);
        if (!currentTool_)
            SetTool(nullptr);
        return;
    }
    commandThreadId_.store(id);
}

bool DocumentA::WaitForCommandThread(DWORD timeoutMs) {
    if (!commandThread_)
        return true;
    const DWORD start = GetTickCount();
    for (;;) {
        if (WaitForSingleObject(commandThread_, 0) == WAIT_OBJECT_0) {
            CloseHandle(commandThread_);
            commandThread_ = nullptr;
            return true;
        }
        const DWORD spent = GetTickCount() - start;
        if (spent >= timeoutMs)
            return false;
        // The command may be blocked sending to the view: messages sent to this thread are
        // served, while input and posted messages stay queued for later.
        MsgWaitForMultipleObjects(1, &commandThread_, FALSE, timeoutMs - spent, QS_SENDMESSAGE);
        MSG msg;
        PeekMessageW(&msg, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1)), 0xFFFF, 0xFFFF, PM_NOREMOVE);
    }
}

void DocumentA::OnCommandThreadEnded(DWORD threadId) {
    if (!commandThread_ || threadId != commandThreadId_.load())
        return;
    // The thread posts this as its last step; its end is a matter of moments.
    if (WaitForSingleObject(commandThread_, kStopWaitMs) != WAIT_OBJECT_0)
        return;
    CloseHandle(commandThread_);
    commandThread_ = nullptr;
    abandonedThreadId_.store(0);
    if (!hasQueuedCommand_)
        return;
    hasQueuedCommand_ = false;
    if (!database_ || database_->CurrentFloorId() == 0 || !currentCommand_.load())
        return;
    preSelection_ = std::move(queuedPreSelection_);
    preSelectionColor_ = queuedPreSelectionColor_;
    completion_.store(queuedCompletion_);
    queuedCompletion_ = nullptr;
    StartCommandThread();
}

void DocumentA::StopThreads() {
    rubberCursor_ = nullptr;
    StopPickThread();
    if (commandThread_) {
        abort_.store(true);
        SetTool(nullptr);
        editor_->SignalPendingPrompt();
        stopping_ = true;
        const bool ended = WaitForCommandThread(kStopWaitMs);
        if (!ended) {
            abandonedThreadId_.store(commandThreadId_.load());
            // Freeing the document under a running command would corrupt memory: a command
            // that ignores every cancelled prompt keeps the frame from closing until it ends.
            WaitForCommandThread(INFINITE);
        }
        stopping_ = false;
        restart_ = Restart(); // nothing starts while the frame closes
        abandonedThreadId_.store(0);
        hasQueuedCommand_ = false;
        abort_.store(false);
    }
    SetTool(nullptr);
    rubberCursor_ = nullptr;
}

// ---- the command thread ----

DWORD WINAPI DocumentA::CommandThread(LPVOID parameter) {
    auto* document = static_cast<DocumentA*>(parameter);
    t_commandDocument = document;
    document->modelLock_.LockForCommand();
    const CommandFunction function = document->currentCommand_.load();
    {
        OpenLevelsGuard levels(document->database_.get());
        CallGuarded(function);
    }

    if (!document->IsAborting()) {
        // The hidden set and the selection belong to the UI thread: the entities hidden for
        // the command are shown again there.
        document->CallOnViewThread(&DocumentA::ShowHiddenAgain, reinterpret_cast<LPARAM>(document));
        document->SendViewMessage(kViewInstallTool, 0);
        if (CompletionCallback callback = document->completion_.exchange(nullptr)) {
            {
                OpenLevelsGuard levels(document->database_.get());
                CallGuarded(callback);
            }
            CommandFunction ran = function;
            document->currentCommand_.compare_exchange_strong(ran, nullptr);
        }
        document->SendViewMessage(kViewClearSelection, 0);
    }

    document->modelLock_.UnlockForCommand();
    t_commandDocument = nullptr;
    // Last: once the UI thread sees this it may start the command queued behind this one.
    PostMessageW(document->view_, DocumentIvokeMessage(), kViewCommandEnded,
                 static_cast<LPARAM>(GetCurrentThreadId()));
    return 0;
}

LRESULT DocumentA::ShowHiddenAgain(LPARAM document) {
    reinterpret_cast<DocumentA*>(document)->SetHiddenEntities(nullptr);
    return 1;
}

// ---- undo, redo and the change entry ----

bool DocumentA::Undo() {
    if (IsTyping())
        return false;
    ModelHold hold;
    if (!CanChangeModelFromView(hold))
        return false;
    SetTool(nullptr);
    const bool done = database_->Undo();
    AutoBackup();
    return done;
}

bool DocumentA::Redo() {
    if (IsTyping())
        return false;
    ModelHold hold;
    if (!CanChangeModelFromView(hold))
        return false;
    const bool done = database_->Redo();
    SetTool(nullptr);
    AutoBackup();
    return done;
}

void DocumentA::OnDatabaseChanged(std::uint32_t changeBits) {
    databaseChanges_.fetch_add(1, std::memory_order_relaxed);
    SendViewMessage(kViewDatabaseChanged, static_cast<LPARAM>(changeBits));
    // The display lists belong to the UI thread's GL context.
    if (GetCurrentThreadId() == uiThreadId_)
        AfterDatabaseChange();
    else
        CallOnViewThread(&DocumentA::AfterDatabaseChangeOnView, reinterpret_cast<LPARAM>(this));
}

LRESULT DocumentA::AfterDatabaseChangeOnView(LPARAM document) {
    reinterpret_cast<DocumentA*>(document)->AfterDatabaseChange();
    return 1;
}

void DocumentA::AfterDatabaseChange() {
    const int mode = DisplayMode();
    if (mode == kDisplayFloor3d) {
        RefreshBuildingList();
        Redraw();
    } else if (mode == kDisplayRebar && database_) {
        InBlockTable* floor = CurrentFloor();
        EntityTable* entry = floor ? floor->FindEntry(database_->LastModifiedId()) : nullptr;
        if (entry && (entry->flags & kEntryCached) && entry->displayList != 0) {
            DeleteEntryList(entry->displayList);
            Redraw();
        }
    }
}

} // namespace sys
