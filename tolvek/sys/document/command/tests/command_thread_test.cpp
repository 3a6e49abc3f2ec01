// The command thread: commands run by name on a thread of their own, a new command stops
// the one waiting in a prompt, a command that ignores the stop is left to finish while the
// UI goes on, failures thrown by commands, commands started from a command, completion
// callbacks, undo refused while the model is in use, and the view messages commands send.
#include <cwchar>
#include <thread>

#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using namespace doctest;
using CommandThread = DocumentTest;

sys::DocumentA& ThreadDoc() { return *DocumentTest::CurrentDocument(); }

sys::InBlockTable& FloorOf(sys::DocumentA& document) {
    sys::InDatabase* db = document.GetInDatabase();
    return *static_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()));
}

// A new entity on the current floor, inside the transaction the caller opened.
void AddInTransaction(sys::Transaction* t, double value) {
    TestEntity entity;
    entity.value = value;
    t->AddObject(&entity);
    FloorOf(ThreadDoc()).AppendEntity(&entity);
}

// ---- the commands of these tests, with what they record

std::atomic<DWORD> g_ranOn{0};
std::atomic<int> g_runs{0};
void CmdRecordThread() {
    g_ranOn = GetCurrentThreadId();
    ++g_runs;
}

std::atomic<int> g_firstStatus{-2};
std::atomic<bool> g_firstEnded{false};
void CmdPrompting() {
    g_firstStatus = TestPrompt(ThreadDoc());
    g_firstEnded = true;
}

std::atomic<bool> g_secondRan{false};
std::atomic<bool> g_secondSawFirstEnded{false};
void CmdSecond() {
    g_secondSawFirstEnded = g_firstEnded.load();
    g_secondRan = true;
}

std::atomic<bool> g_release{false};
std::atomic<int> g_immediatePrompts{0};
std::atomic<DWORD> g_loopThread{0};
// Ignores the cancelled prompt and goes on until the test releases it (bounded).
void CmdLoop() {
    g_loopThread = GetCurrentThreadId();
    TestPrompt(ThreadDoc());
    const ULONGLONG start = GetTickCount64();
    while (!g_release && GetTickCount64() - start < kBound) {
        if (TestPrompt(ThreadDoc()) == 0)
            ++g_immediatePrompts;
        Sleep(2);
    }
}

std::atomic<sys::DocumentA*> g_hideIn{nullptr};
std::atomic<std::uint64_t> g_hideHandle{0};
LRESULT HideOne(LPARAM) {
    sys::DocumentA& doc = ThreadDoc();
    auto* entity = static_cast<sys::Entity*>(doc.GetInDatabase()->GetObject(g_hideHandle));
    std::vector<sys::Entity*> list{entity};
    doc.SetHiddenEntities(&list);
    return 1;
}

// Hides an entity for the command, adds one in an open transaction, and fails.
void CmdThrowsInTransaction() {
    ThreadDoc().CallOnViewThread(&HideOne, 0);
    sys::Transaction* t = ThreadDoc().GetInDatabase()->BeginTransaction();
    AddInTransaction(t, 7.0);
    throw "err";
}

// Reads a description whose markup is broken: the reader throws its text.
void CmdReadsBrokenMarkup() {
    sys::XmlNode node;
    node.Parse(L"<r><c>&bad;</c></r>");
}

void CmdCommits() {
    sys::Transaction* t = ThreadDoc().GetInDatabase()->BeginTransaction();
    AddInTransaction(t, 8.0);
    t->Commit();
}

std::atomic<bool> g_askerReturned{false};
std::atomic<bool> g_nextRan{false};
std::atomic<bool> g_nextSawAskerDone{false};
void CmdNext() {
    g_nextSawAskerDone = g_askerReturned.load();
    g_nextRan = true;
}
// Starts another command through view message 5 and goes on afterwards.
void CmdAsksByMessage() {
    ThreadDoc().SendViewMessage(sys::kViewRunCommand, reinterpret_cast<LPARAM>(&CmdNext));
    g_askerReturned = true;
}
// Starts another command by calling the document directly.
void CmdAsksDirectly() {
    ThreadDoc().RunCommand(&CmdNext);
    g_askerReturned = true;
}

std::atomic<int> g_command_thread_callbacks{0};
std::atomic<DWORD> g_callbackThread{0};
void CommandThreadCallback() {
    g_callbackThread = GetCurrentThreadId();
    ++g_command_thread_callbacks;
}

std::atomic<int> g_changeBits{0};
std::atomic<DWORD> g_changeThread{0};
void OnChange(int bits) {
    g_changeBits = bits;
    g_changeThread = GetCurrentThreadId();
}

std::atomic<DWORD> g_functionThread{0};
LRESULT Triple(LPARAM value) {
    g_functionThread = GetCurrentThreadId();
    return value * 3;
}

std::atomic<LRESULT> g_tripled{0};
std::atomic<bool> g_messagesDone{false};
// Reaches the UI thread in the three ways a command or the pick thread does.
std::atomic<bool> g_snapShown{false};

LRESULT SnapKind(LPARAM) {
    return ThreadDoc().Snap().kind;
}

void CmdViewMessages() {
    sys::DocumentA& doc = ThreadDoc();
    doc.SendViewMessage(sys::kViewDatabaseChanged, 0x10);
    g_tripled = doc.CallOnViewThread(&Triple, 14);
    auto record = std::make_unique<sys::SnapRecord>();
    record->kind = 7;
    record->point = sys::Point3d(1.0, 2.0, 3.0);
    if (PostMessageW(doc.ViewWindow(), sys::DocumentIvokeMessage(), sys::kViewMessageOwnsRecord | sys::kViewShowSnap,
                     reinterpret_cast<LPARAM>(record.get())))
        record.release(); // the view frees it
    // The posted record is shown once the UI thread takes it; the end of the command (its
    // tool installation) clears the snap again.
    for (int i = 0; i < 2000 && doc.CallOnViewThread(&SnapKind, 0) != 7; ++i)
        Sleep(5);
    g_snapShown = doc.CallOnViewThread(&SnapKind, 0) == 7;
    g_messagesDone = true;
}

bool CommandThreadIdle(sys::DocumentA& doc) { return !doc.IsCommandRunning(); }

// ---- tests

TEST_F(CommandThread, ByNameRunsOnAThreadOfItsOwnAndEndsWithTheDefaultTool) {
    Register("DocTestWhere", &CmdRecordThread);
    g_ranOn = 0;
    document_->RunCommandByName("doctestwhere");
    ASSERT_TRUE(PumpUntil([&] { return g_ranOn != 0 && CommandThreadIdle(*document_); }));
    EXPECT_NE(g_ranOn.load(), GetCurrentThreadId());
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
    EXPECT_EQ(document_->CurrentCommand(), &CmdRecordThread); // what a repeat runs

    // A repeat runs it again; an unknown name and "Refresh" start nothing.
    const int runs = g_runs;
    document_->RunCommand(nullptr);
    ASSERT_TRUE(PumpUntil([&] { return g_runs == runs + 1 && CommandThreadIdle(*document_); }));
    document_->RunCommandByName("NoSuchDocTestCommand");
    document_->RunCommandByName("rEfReSh");
    PumpFor(20);
    EXPECT_EQ(g_runs.load(), runs + 1);
}

// A name typed at the default tool runs its command; a name of no command, and a text that
// is no name (other characters than ASCII letters and digits), run nothing and say nothing.
TEST_F(CommandThread, ATypedNameRunsItsCommandAndAnyOtherTextNothing) {
    Register("DocTestTyped", &CmdRecordThread);
    g_ranOn = 0;
    struct Case {
        const wchar_t* typed;
        bool runs;
        const wchar_t* said; // null: nothing
    };
    const Case cases[] = {
        {L"doctesttyped", true, nullptr},
        {L"Refresh", false, nullptr},
        {L"NoSuchDocTestCommand", false, nullptr},
        {L"画线", false, nullptr},
        {L"doc testtyped", false, nullptr},
    };
    for (const Case& c : cases) {
        const std::size_t saidBefore = App().Prompts().size();
        const int runs = g_runs;
        document_->DefaultTool()->OnText(c.typed);
        PumpUntil([&] { return g_runs != runs && CommandThreadIdle(*document_); }, c.runs ? 5000 : 50);
        EXPECT_EQ(g_runs != runs, c.runs) << std::string(c.typed, c.typed + std::wcslen(c.typed));
        const std::vector<std::wstring> said = App().Prompts();
        const std::vector<std::wstring> added(said.begin() + static_cast<std::ptrdiff_t>(saidBefore),
                                              said.end());
        EXPECT_EQ(added, c.said ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << std::string(c.typed, c.typed + std::wcslen(c.typed));
    }
}

TEST_F(CommandThread, ASecondCommandEndsTheFirstWaitingInAPrompt) {
    g_firstStatus = -2;
    g_firstEnded = false;
    g_secondRan = false;
    document_->RunCommand(&CmdPrompting);
    ASSERT_TRUE(PumpUntil([&] {
        TestPromptTool* tool = CurrentPromptTool();
        return tool && document_->CurrentTool() == tool;
    }));

    document_->RunCommand(&CmdSecond);
    // The start waited for the first command: its prompt was cancelled and it has ended,
    // within the wait, so nothing is left running.
    EXPECT_TRUE(g_firstEnded);
    EXPECT_EQ(g_firstStatus.load(), 0);
    EXPECT_FALSE(document_->CommandLeftRunning());
    ASSERT_TRUE(PumpUntil([&] { return g_secondRan && CommandThreadIdle(*document_); }));
    EXPECT_TRUE(g_secondSawFirstEnded);
}

TEST_F(CommandThread, ACommandIgnoringTheStopIsLeftToFinishWhileTheUiGoesOn) {
    g_release = false;
    g_immediatePrompts = 0;
    g_ranOn = 0;
    const std::uint64_t entity = AddEntity(1.0);
    (void)entity;
    document_->RunCommand(&CmdLoop);
    ASSERT_TRUE(PumpUntil([&] { return CurrentPromptTool() != nullptr; }));

    document_->RunCommand(&CmdRecordThread);
    // After the bounded wait the looping command runs on by itself; the new command waits
    // for it, and the view is back with its default tool.
    EXPECT_TRUE(document_->CommandLeftRunning());
    EXPECT_EQ(g_ranOn.load(), 0u);
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
    // Its prompts return status 0 at once: it cannot take the view again.
    ASSERT_TRUE(PumpUntil([&] { return g_immediatePrompts > 3; }));
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
    // The model is still the command's: undo is refused.
    EXPECT_FALSE(document_->Undo());

    // The UI thread answers other threads meanwhile.
    std::atomic<bool> answered{false};
    DWORD_PTR result = 0;
    std::thread asker([&] {
        SendMessageTimeoutW(document_->ViewWindow(), sys::DocumentIvoke2Message(),
                            reinterpret_cast<WPARAM>(&Triple), 14, SMTO_NORMAL, kBound, &result);
        answered = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return answered.load(); }));
    asker.join();
    EXPECT_EQ(result, 42u);

    // Once it returns, the queued command starts on a new thread.
    g_release = true;
    ASSERT_TRUE(PumpUntil([&] { return g_ranOn != 0 && CommandThreadIdle(*document_); }));
    EXPECT_NE(g_ranOn.load(), g_loopThread.load());
    EXPECT_FALSE(document_->CommandLeftRunning());
    EXPECT_TRUE(document_->Undo()); // the entity added before
}

TEST_F(CommandThread, AFailureInsideATransactionIsReportedAndTheTransactionCommitted) {
    sys::InDatabase* db = document_->GetInDatabase();
    g_hideHandle = AddEntity(1.0);
    const int undoBefore = db->UndoRecords().Count();
    const std::size_t promptsBefore = App().Prompts().size();

    document_->RunCommand(&CmdThrowsInTransaction);
    ASSERT_TRUE(PumpUntil([&] { return App().Prompts().size() > promptsBefore && CommandThreadIdle(*document_); }));
    EXPECT_EQ(App().Prompts().back(), L"!err");
    EXPECT_EQ(db->CurrentTransaction().NestingCount(), 0);
    EXPECT_EQ(db->UndoRecords().Count(), undoBefore + 1); // the guard's commit
    EXPECT_EQ(Entry(g_hideHandle)->flags & sys::kEntryHidden, 0); // the end steps ran
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());

    document_->RunCommand(&CmdCommits);
    ASSERT_TRUE(PumpUntil([&] { return CommandThreadIdle(*document_); }));
    EXPECT_EQ(db->UndoRecords().Count(), undoBefore + 2);
}

// The reader's text reaches the prompt line readable: it is thrown in the encoding that the
// command's guard reads every thrown text in.
TEST_F(CommandThread, BrokenMarkupReadByACommandIsSaidInItsReadersWords) {
    const std::size_t promptsBefore = App().Prompts().size();
    document_->RunCommand(&CmdReadsBrokenMarkup);
    ASSERT_TRUE(PumpUntil([&] { return App().Prompts().size() > promptsBefore && CommandThreadIdle(*document_); }));
    EXPECT_EQ(App().Prompts().back(), L"!错误");
}

TEST_F(CommandThread, ACommandStartingAnotherUnwindsFirst) {
    for (sys::CommandFunction asker : {&CmdAsksByMessage, &CmdAsksDirectly}) {
        g_askerReturned = false;
        g_nextRan = false;
        g_nextSawAskerDone = false;
        document_->RunCommand(asker);
        ASSERT_TRUE(PumpUntil([&] { return g_nextRan && CommandThreadIdle(*document_); }));
        EXPECT_TRUE(g_nextSawAskerDone);
        EXPECT_FALSE(document_->CommandLeftRunning());
    }
}

TEST_F(CommandThread, ACompletionCallbackRunsOnlyAfterItsOwnCommand) {
    // Run after its command, on the command thread; such a command is not repeated.
    g_command_thread_callbacks = 0;
    document_->RunCommandThen(&CmdRecordThread, &CommandThreadCallback);
    ASSERT_TRUE(PumpUntil([&] { return g_command_thread_callbacks == 1 && CommandThreadIdle(*document_); }));
    EXPECT_EQ(g_callbackThread.load(), g_ranOn.load());
    EXPECT_EQ(document_->CurrentCommand(), nullptr);

    // "NetLoad" runs on the UI thread and is never repeated; its callback is dropped.
    document_->RunCommandThen(&sys::__NetLoad, &CommandThreadCallback);
    EXPECT_EQ(document_->CurrentCommand(), nullptr);
    // So is the callback of a command stopped in its prompt.
    g_firstEnded = false;
    document_->RunCommandThen(&CmdPrompting, &CommandThreadCallback);
    ASSERT_TRUE(PumpUntil([&] { return CurrentPromptTool() != nullptr; }));
    g_secondRan = false;
    document_->RunCommand(&CmdSecond);
    ASSERT_TRUE(PumpUntil([&] { return g_secondRan && CommandThreadIdle(*document_); }));
    PumpFor(20);
    EXPECT_EQ(g_command_thread_callbacks.load(), 1);
}

TEST_F(CommandThread, UndoRefusedWhileATransactionIsOpen) {
    sys::InDatabase* db = document_->GetInDatabase();
    const std::uint64_t a = AddEntity(1.0);
    const std::uint64_t b = AddEntity(2.0);
    sys::Transaction* t = db->BeginTransaction();
    EXPECT_FALSE(document_->Undo());
    EXPECT_FALSE(document_->Redo());
    // The Delete key's erase is refused the same way.
    document_->SelectEntities(&a, 1);
    document_->ClearSelection(true);
    EXPECT_NE(db->GetObject(a), nullptr);
    EXPECT_EQ(document_->SelectionCount(), 1u);
    t->Commit();

    EXPECT_TRUE(document_->Undo());
    EXPECT_EQ(db->GetObject(b), nullptr);
    EXPECT_TRUE(document_->Redo());
    EXPECT_NE(db->GetObject(b), nullptr);
}

TEST_F(CommandThread, ViewMessagesFromTheCommandThreadAreHandledOnTheUiThread) {
    g_changeBits = 0;
    g_messagesDone = false;
    document_->SetChangeCallback(&OnChange);
    document_->RunCommand(&CmdViewMessages);
    g_snapShown = false;
    ASSERT_TRUE(PumpUntil([&] { return g_messagesDone && CommandThreadIdle(*document_); }));
    EXPECT_TRUE(g_snapShown.load());
    EXPECT_EQ(g_changeBits.load(), 0x10);
    EXPECT_EQ(g_changeThread.load(), GetCurrentThreadId());
    EXPECT_TRUE(document_->ChangedSinceBackup());
    EXPECT_EQ(g_tripled.load(), 42);
    EXPECT_EQ(g_functionThread.load(), GetCurrentThreadId());
    EXPECT_EQ(document_->Snap().point.z, 3.0);
}

TEST_F(CommandThread, StopThreadsEndsACommandWaitingInAPrompt) {
    g_firstEnded = false;
    g_firstStatus = -2;
    document_->RunCommand(&CmdPrompting);
    ASSERT_TRUE(PumpUntil([&] { return CurrentPromptTool() != nullptr; }));
    document_->StopThreads();
    EXPECT_TRUE(g_firstEnded);
    EXPECT_EQ(g_firstStatus.load(), 0);
    EXPECT_FALSE(document_->IsCommandRunning());
    EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool());
}

TEST_F(CommandThread, APromptOnTheUiThreadAnswersAtOnce) { EXPECT_EQ(TestPrompt(*document_), 0); }

} // namespace
