// Frames of the UI thread while a command works on the model: a frame never reads the model
// while the command changes it (entities being added, the open transaction's pending list
// growing); it is drawn while the command waits in a prompt (with the pending entities) or
// is blocked in a send to the view, and one left out is drawn once the command lets go; the
// view's paint meanwhile owes one too.
#include <new>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"

namespace {

using namespace doctest;
using CommandThread = DocumentTest;

sys::DocumentA& Doc() { return *DocumentTest::CurrentDocument(); }

bool Idle(sys::DocumentA& doc) { return !doc.IsCommandRunning(); }

sys::InBlockTable& FloorOf(sys::DocumentA& document) {
    sys::InDatabase* db = document.GetInDatabase();
    return *static_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()));
}

// Set by the command around its changes of the model, outside any send or prompt.
std::atomic<bool> g_changing{false};
std::atomic<int> g_draws{0};
std::atomic<int> g_drawsWhileChanging{0};

// An entity that counts the frames it is drawn in on the screen, and every drawing of it (a
// frame's measure of its plan box too) while the command was changing the model.
class WatchedEntity : public TestEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) WatchedEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        if (draw->Kind() == sys::kDrawKindScreen)
            ++g_draws;
        if (g_changing)
            ++g_drawsWhileChanging;
        draw->DrawLine2d(sys::Point2d(value, 0.0), sys::Point2d(value + 100.0, 100.0));
    }
};

const sys::ClassDescriptor WatchedEntity::ClassDesc = {"DocTestWatchedEntity", &TestEntity::ClassDesc,
                                                       &WatchedEntity::Create};

void AddWatched(sys::Transaction* t, double value) {
    WatchedEntity entity;
    entity.value = value;
    t->AddObject(&entity);
    FloorOf(Doc()).AppendEntity(&entity);
}

// Waits until some frame has drawn an entity, or for a while.
void WaitForAFrame() {
    const int seen = g_draws;
    const ULONGLONG start = GetTickCount64();
    while (g_draws == seen && GetTickCount64() - start < 300)
        Sleep(1);
}

// Rounds of: open a transaction, add entities (the floor's list and the pending list grow),
// wait for a point, commit.
constexpr int kRounds = 3;
constexpr int kAddsPerRound = 40;
std::atomic<int> g_roundsDone{0};

void CmdAddsBetweenPrompts() {
    for (int round = 0; round < kRounds; ++round) {
        sys::Transaction* t = Doc().GetInDatabase()->BeginTransaction();
        // Half the entities, then a pause in the middle of the changes as long as a frame
        // takes to be drawn (in vain when frames keep off the model), then the rest.
        g_changing = true;
        for (int k = 0; k < kAddsPerRound; ++k) {
            AddWatched(t, round * 1000.0 + k);
            if (k == kAddsPerRound / 2)
                WaitForAFrame();
        }
        g_changing = false;
        const int status = TestPrompt(Doc());
        t->Commit();
        g_roundsDone = round + 1;
        if (status != 1)
            return;
    }
}

// Works on the model (holds it) until released, has the view draw a frame while it is
// blocked in the send, and works again until released once more.
std::atomic<int> g_phase{0};
std::atomic<int> g_released{0};
std::atomic<int> g_drawsInSend{-1};

LRESULT DrawNow(LPARAM) {
    const int before = g_draws;
    Doc().Redraw();
    return g_draws - before;
}

void WorkUntilReleased(int phase) {
    g_phase = phase;
    const ULONGLONG start = GetTickCount64();
    while (g_released < phase && GetTickCount64() - start < kBound)
        Sleep(2);
}

void CmdWorksTwice() {
    WorkUntilReleased(1);
    g_drawsInSend = static_cast<int>(Doc().CallOnViewThread(&DrawNow, 0));
    WorkUntilReleased(2);
}

// Waits a moment for messages (the loop would take the command's processor otherwise) and
// runs those that came.
void RunQueuedMessages() {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool IsPromptTool(sys::ToolBase* tool) { return tool && tool->TypeTag() == &TestPromptTool::kTag; }

TEST_F(CommandThread, FramesNeverReadTheModelWhileACommandChangesIt) {
    if (!document_->Context()) GTEST_SKIP() << "no GL context for the view window";
    g_changing = false;
    g_draws = 0;
    g_drawsWhileChanging = 0;
    g_roundsDone = 0;
    // The view holds every round's entities (two metres and more from the origin): the plan
    // draws only what meets the view.
    document_->View()->scale = 10.0;
    document_->RunCommand(&CmdAddsBetweenPrompts);

    // The UI thread draws as fast as it can, as mouse moves over the view would make it, and
    // answers each prompt once it has drawn a frame in it.
    int promptFrames = 0;
    int framesWithPending = 0;
    // Bounded more loosely than the other waits: every round draws several frames, which
    // take their time under the thread checker.
    const ULONGLONG start = GetTickCount64();
    while (!(g_roundsDone == kRounds && Idle(*document_)) && GetTickCount64() - start < 3 * kBound) {
        const int before = g_draws;
        document_->Redraw();
        sys::ToolBase* tool = document_->CurrentTool();
        if (IsPromptTool(tool) && g_draws > before) {
            // In the prompt the transaction is open: its entities are drawn all the same, once
            // as entries of the floor and once more as pending ones.
            ++promptFrames;
            if (g_draws - before == (g_roundsDone + 2) * kAddsPerRound)
                ++framesWithPending;
            tool->OnButtonDown(MK_LBUTTON, 10, 10);
        }
        RunQueuedMessages();
    }
    ASSERT_EQ(g_roundsDone.load(), kRounds);
    ASSERT_TRUE(PumpUntil([&] { return Idle(*document_); }));
    EXPECT_EQ(g_drawsWhileChanging.load(), 0);
    EXPECT_GE(promptFrames, kRounds);
    EXPECT_GE(framesWithPending, kRounds);
    EXPECT_EQ(FloorOf(*document_).Entries().size(), static_cast<std::size_t>(kRounds * kAddsPerRound));
    EXPECT_EQ(document_->GetInDatabase()->UndoRecords().Count(), kRounds);
}

TEST_F(CommandThread, AFrameLeftOutWhileACommandWorksIsDrawnOnceItLetsGo) {
    if (!document_->Context()) GTEST_SKIP() << "no GL context for the view window";
    sys::Transaction* t = document_->GetInDatabase()->BeginTransaction();
    AddWatched(t, 1.0);
    t->Commit();
    g_phase = 0;
    g_released = 0;
    g_drawsInSend = -1;
    document_->RunCommand(&CmdWorksTwice);

    for (int phase : {1, 2}) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(PumpUntil([&] { return g_phase == phase; }));
        g_draws = 0;
        document_->Redraw();
        EXPECT_EQ(g_draws.load(), 0) << "the command works on the model";
        EXPECT_TRUE(document_->RedrawOwed());
        g_released = phase;
        if (phase == 1) {
            // Blocked in its send the command works on nothing: the view draws.
            ASSERT_TRUE(PumpUntil([&] { return g_drawsInSend >= 0; }));
            EXPECT_GT(g_drawsInSend.load(), 0);
        } else {
            // Once the command has ended, the frame owed is drawn without being asked again.
            ASSERT_TRUE(PumpUntil([&] { return Idle(*document_) && !document_->RedrawOwed(); }));
            EXPECT_GT(g_draws.load(), 0);
        }
    }

    // Nothing runs: every frame is drawn.
    g_draws = 0;
    document_->Redraw();
    EXPECT_GT(g_draws.load(), 0);
    EXPECT_FALSE(document_->RedrawOwed());
}

// The view's paint while a command works: the frame kept is not shown (the model may have
// changed since it was drawn), nothing reads the model, and a frame is owed; drawn once the
// command ends, it is the one a paint then shows again without drawing the model.
TEST_F(CommandThread, APaintWhileACommandWorksOwesAFrame) {
    if (!document_->Context()) GTEST_SKIP() << "no GL context for the view window";
    sys::Transaction* t = document_->GetInDatabase()->BeginTransaction();
    AddWatched(t, 1.0);
    t->Commit();
    document_->Redraw();
    g_phase = 0;
    g_released = 1; // no stop in the first phase's send
    g_drawsInSend = -1;
    document_->RunCommand(&CmdWorksTwice);
    ASSERT_TRUE(PumpUntil([&] { return g_phase == 2; }));
    g_draws = 0;
    document_->Repaint();
    EXPECT_EQ(g_draws.load(), 0);
    EXPECT_TRUE(document_->RedrawOwed());
    g_released = 2;
    ASSERT_TRUE(PumpUntil([&] { return Idle(*document_) && !document_->RedrawOwed(); }));
    EXPECT_GT(g_draws.load(), 0);
    g_draws = 0;
    document_->Repaint();
    EXPECT_EQ(g_draws.load(), 0);
}

TEST_F(CommandThread, AChangeOfTheViewStillRedrawsUnderItsOwnHold) {
    if (!document_->Context()) GTEST_SKIP() << "no GL context for the view window";
    sys::Transaction* t = document_->GetInDatabase()->BeginTransaction();
    AddWatched(t, 1.0);
    t->Commit();
    // Undo holds the model for its change; the change's notice redraws inside that hold.
    g_draws = 0;
    ASSERT_TRUE(document_->Undo());
    EXPECT_FALSE(document_->RedrawOwed());
    ASSERT_TRUE(document_->Redo());
    EXPECT_GT(g_draws.load(), 0);
    EXPECT_FALSE(document_->RedrawOwed());
}

} // namespace
