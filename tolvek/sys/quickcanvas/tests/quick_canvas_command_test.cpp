// Commands on the canvas's command thread and the hover search on its own thread: prompts for
// points and items, a dimension drawn from two picked points with undo, and stopping either
// thread, also while it holds a lock. Every wait here is bounded.
#include <atomic>
#include <mutex>

#include <gtest/gtest.h>

#include "tolvek/sys/quickcanvas/tests/canvas_fixture.h"

namespace {

using quicktest::Bar;
using quicktest::CanvasTest;
using quicktest::DimensionItem;
using quicktest::Pump;
using quicktest::PumpUntil;
using sys::Point2d;
using sys::QuickDraw;

// What the command functions below report; they cannot take arguments.
struct CommandLog {
    std::atomic<int> stage{0};
    std::atomic<int> status{-1};
    std::atomic<int> secondStatus{-1};
    Point2d point;
    std::wstring text;
    QuickDraw::IShape* shape = nullptr;
    std::vector<QuickDraw::IShape*> shapes;
    std::mutex lock;
    std::atomic<bool> holdLock{false};
    std::atomic<bool> inLock{false};
    std::atomic<bool> leftLock{false};
};

CommandLog* g_log = nullptr;

// Asks for two points and draws a dimension between them, 50 units above, as one undo step.
void DimensionCommand(QuickDraw* canvas) {
    Point2d p1;
    Point2d p2;
    g_log->status = canvas->GetPoint(L"第一点", &p1, nullptr);
    if (g_log->status != 1) return;
    g_log->stage = 1;
    g_log->secondStatus = canvas->GetPointWithBase(L"第二点", p1, &p2, nullptr);
    if (g_log->secondStatus != 1) return;
    // Items are added on the canvas's own thread.
    std::function<void()> add = [canvas, p1, p2] {
        canvas->BeginRecord();
        canvas->AddShape(new DimensionItem(p1, p2, p2 + Point2d(0, -50)));
        canvas->EndRecord();
        canvas->Redraw();
    };
    SendMessageW(canvas->Window(), quicktest::kRunOnCanvasThread, 0, reinterpret_cast<LPARAM>(&add));
    g_log->stage = 2;
}

void PointCommand(QuickDraw* canvas) {
    Point2d p(-1, -1);
    std::wstring text;
    const int status = canvas->GetPoint(L"点", &p, &text);
    g_log->point = p;
    g_log->text = text;
    // Last: a test reads the point and the text once it sees the status.
    g_log->status = status;
    // A second prompt after a stop answers 0 at once.
    g_log->secondStatus = canvas->GetPoint(L"点", &p, &text);
    if (g_log->holdLock) {
        std::lock_guard<std::mutex> guard(g_log->lock);
        g_log->inLock = true;
        Sleep(1500);
        g_log->leftLock = true;
    }
    g_log->stage = 9;
}

bool NotFirst(QuickDraw::IShape* shape) {
    return static_cast<Bar*>(shape)->label != L"first";
}

void ShapeCommand(QuickDraw* canvas) {
    QuickDraw::IShape* shape = nullptr;
    g_log->status = canvas->GetShape(L"选择", &NotFirst, &shape, nullptr, nullptr);
    g_log->shape = shape;
    g_log->stage = 9;
}

void ShapesCommand(QuickDraw* canvas) {
    std::vector<QuickDraw::IShape*> list;
    int status = canvas->GetShapes(nullptr, nullptr, &list, nullptr, nullptr);
    if (status == 0) status = canvas->GetShapes(L"选择", nullptr, &list, nullptr, nullptr);
    g_log->status = status;
    g_log->shapes = list;
    g_log->stage = 9;
}

class CommandTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        canvas.StopCommand();
        CanvasTest::TearDown();
        g_log = nullptr;
    }
    bool WaitForPrompt() {
        return PumpUntil([this] { return canvas.action != nullptr; });
    }

    CommandLog log;
};

TEST_F(CommandTest, TwoPickedPointsDrawADimensionThatUndoRemoves) {
    Attach();
    canvas.RunCommand(&DimensionCommand, true);
    ASSERT_TRUE(WaitForPrompt());
    EXPECT_FALSE(canvas.tipImage.Empty()); // the prompt follows the cursor
    Click(100, 200);
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 1 && canvas.action != nullptr; }));
    EXPECT_NE(canvas.jig, nullptr); // the line from the first point
    Click(350, 210);                // within 20 pixels of the first point's y: aligned with it
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 2; }));
    ASSERT_TRUE(PumpUntil([this] { return !canvas.CommandRunning(); }));
    ASSERT_EQ(canvas.shapes.size(), 1u);
    auto* dim = static_cast<DimensionItem*>(canvas.shapes[0]->shape);
    EXPECT_DOUBLE_EQ(dim->p1.x, 100);
    EXPECT_DOUBLE_EQ(dim->p2.x, 350);
    EXPECT_DOUBLE_EQ(dim->p2.y, 200);
    EXPECT_EQ(canvas.action, nullptr);
    EXPECT_TRUE(canvas.tipImage.Empty());
    canvas.Redraw();
    EXPECT_TRUE(Drawn(L"250"));

    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(canvas.shapes[0]->flags, QuickDraw::kRemoved);
    EXPECT_FALSE(Drawn(L"250"));
    ASSERT_TRUE(canvas.Redo());
    EXPECT_TRUE(Drawn(L"250"));

    // A right click with the default tool runs the command again.
    Click(500, 300, VK_RBUTTON);
    ASSERT_TRUE(WaitForPrompt());
    Key(VK_ESCAPE);
    EXPECT_FALSE(canvas.CommandRunning());
}

TEST_F(CommandTest, TypedDigitsAnswerAPointPromptWithTwo) {
    Attach();
    canvas.RunCommand(&PointCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Type(L"\r"); // nothing typed: nothing happens
    EXPECT_EQ(log.status, -1);
    Type(L"1250\r");
    ASSERT_TRUE(PumpUntil([this] { return log.status != -1; }));
    EXPECT_EQ(log.status, 2);
    ASSERT_TRUE(WaitForPrompt());
    Key(VK_LEFT); // an arrow key with nothing typed arrives as one character
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 9; }));
    EXPECT_EQ(log.text, L"1250");
    EXPECT_DOUBLE_EQ(log.point.x, -1); // the point output is left alone
    EXPECT_EQ(log.secondStatus, 2);
}

TEST_F(CommandTest, RightClickCancelsAPointPrompt) {
    Attach();
    canvas.RunCommand(&PointCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Click(100, 100, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return log.status != -1; }));
    EXPECT_EQ(log.status, 0);
}

// Esc stops the command: the waiting prompt answers 0, so does every later one, and the
// thread returns by itself; a command busy under a lock is waited for, not cut off.
TEST_F(CommandTest, EscapeEndsTheCommandThreadWithoutCuttingItOff) {
    for (bool holdLock : {false, true}) {
        Attach();
        log.stage = 0;
        log.status = -1;
        log.holdLock = holdLock;
        canvas.RunCommand(&PointCommand, false);
        ASSERT_TRUE(WaitForPrompt());
        Key(VK_ESCAPE); // returns once the thread has ended
        EXPECT_FALSE(canvas.CommandRunning());
        EXPECT_EQ(log.stage, 9);
        EXPECT_EQ(log.status, 0);
        EXPECT_EQ(log.secondStatus, 0);
        EXPECT_EQ(canvas.action, nullptr);
        EXPECT_EQ(log.leftLock.load(), holdLock);
        ASSERT_TRUE(log.lock.try_lock());
        log.lock.unlock();
        canvas.Clear();
        canvas.Detach();
    }
}

TEST_F(CommandTest, SingleItemPromptIgnoresEmptySpaceAndRefusedItems) {
    Attach();
    AddBar({100, 100}, {300, 100}, L"first");
    Bar* second = AddBar({100, 200}, {300, 200}, L"second");
    canvas.RunCommand(&ShapeCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Click(200, 300);
    Click(150, 100);
    Pump();
    EXPECT_EQ(log.stage, 0);
    Click(150, 200);
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 9; }));
    EXPECT_EQ(log.status, 1);
    EXPECT_EQ(log.shape, second);
    EXPECT_TRUE(canvas.selection.empty());
}

TEST_F(CommandTest, MultiItemPromptCollectsUntilARightClick) {
    Attach();
    Bar* first = AddBar({100, 100}, {300, 100});
    Bar* second = AddBar({100, 200}, {300, 200});
    canvas.RunCommand(&ShapesCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Click(150, 100);
    Click(150, 200);
    Click(500, 350, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 9; }));
    EXPECT_EQ(log.status, 1);
    EXPECT_EQ(log.shapes, (std::vector<QuickDraw::IShape*>{first, second}));
}

TEST_F(CommandTest, MultiItemPromptWithNothingSelectedAnswersZero) {
    Attach();
    canvas.RunCommand(&ShapesCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Click(500, 350, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 9; }));
    EXPECT_EQ(log.status, 0);
}

TEST_F(CommandTest, ACommandTakesOverWhatTheUserSelectedBefore) {
    Attach();
    Bar* bar = AddBar({100, 100}, {300, 100});
    Click(200, 100);
    ASSERT_TRUE(Selected(bar));
    canvas.RunCommand(&ShapesCommand, false);
    ASSERT_TRUE(PumpUntil([this] { return log.stage == 9; }));
    EXPECT_EQ(log.status, 1);
    EXPECT_EQ(log.shapes, (std::vector<QuickDraw::IShape*>{bar}));
    EXPECT_TRUE(canvas.preselection.empty());
}

TEST_F(CommandTest, PromptOutsideACommandAnswersZero) {
    Attach();
    Point2d p;
    EXPECT_EQ(canvas.GetPoint(L"点", &p, nullptr), 0);
    QuickDraw::IShape* shape = nullptr;
    EXPECT_EQ(canvas.GetShape(L"选", nullptr, &shape, nullptr, nullptr), 0);
}

// The hover search reads its stop message between two items.
TEST_F(CommandTest, HoverThreadStopsOnItsPostedMessage) {
    Attach();
    for (int i = 0; i < 200; ++i)
        AddBar({1000, 1000}, {1100, 1000.0 + i});
    std::atomic<int> drawn{0};
    renderer.onPickDraw = [&drawn] {
        ++drawn;
        Sleep(5);
    };
    Move(50, 50);
    canvas.StartHoverThread();
    ASSERT_TRUE(PumpUntil([&drawn] { return drawn > 3; }));
    canvas.StopHoverThread();
    EXPECT_FALSE(canvas.HoverRunning());
    EXPECT_EQ(canvas.hoverThread.handle, nullptr);
    EXPECT_LT(drawn.load(), 200);
    EXPECT_EQ(canvas.hover.kind, 0);
}

TEST_F(CommandTest, HoverThreadHoldingALockIsWaitedFor) {
    Attach();
    AddBar({1000, 1000}, {1100, 1000});
    std::mutex lock;
    std::atomic<bool> entered{false};
    std::atomic<bool> left{false};
    renderer.onPickDraw = [&] {
        std::lock_guard<std::mutex> guard(lock);
        entered = true;
        Sleep(1500);
        left = true;
    };
    Move(50, 50);
    canvas.StartHoverThread();
    ASSERT_TRUE(PumpUntil([&entered] { return entered.load(); }));
    canvas.StopHoverThread();
    EXPECT_TRUE(left);
    ASSERT_TRUE(lock.try_lock());
    lock.unlock();
}

TEST_F(CommandTest, HoverSnapIsPostedAndUsedByTheNextPoint) {
    Attach();
    AddBar({100, 100}, {300, 100});
    canvas.RunCommand(&PointCommand, false);
    ASSERT_TRUE(WaitForPrompt());
    Move(103, 103); // the point prompt starts the search; the bar's end lies in the pick box
    ASSERT_TRUE(PumpUntil([this] { return canvas.hover.kind != 0; }));
    EXPECT_EQ(canvas.hover.kind, 1);
    EXPECT_DOUBLE_EQ(canvas.hover.point.x, 100);
    Button(VK_LBUTTON, true);
    Button(VK_LBUTTON, false);
    ASSERT_TRUE(PumpUntil([this] { return log.status != -1; }));
    EXPECT_EQ(log.status, 1);
    EXPECT_DOUBLE_EQ(log.point.x, 100);
    EXPECT_DOUBLE_EQ(log.point.y, 100);
}

// The search finished and posted the bar's end, then was stopped before the canvas read it, as
// a move on or a new prompt stops it: that end was found for where the cursor was.
TEST_F(CommandTest, ASnapPostedByAStoppedSearchIsNotShown) {
    Attach();
    AddBar({100, 100}, {300, 100});
    Move(103, 103);
    canvas.StartHoverThread();
    // Waited for without pumping, so that its answer stays in the queue.
    const ULONGLONG started = GetTickCount64();
    while (canvas.HoverRunning() && GetTickCount64() - started < 5000)
        Sleep(1);
    ASSERT_FALSE(canvas.HoverRunning());
    canvas.StopHoverThread();
    Pump();
    EXPECT_EQ(canvas.hover.kind, 0);

    canvas.StartHoverThread();
    ASSERT_TRUE(PumpUntil([this] { return canvas.hover.kind != 0; })) << "a search left to end is shown";
    EXPECT_DOUBLE_EQ(canvas.hover.point.x, 100);
}

// A snap shown for an earlier place of the cursor (the search for the new one not yet done) is
// not where a click lands when the click is away from it; near it, it is.
TEST_F(CommandTest, AClickTakesTheShownSnapOnlyNearIt) {
    struct Case {
        int x, y;
        Point2d expected;
    } cases[] = {{103, 103, {100, 100}}, {112, 88, {100, 100}}, {113, 100, {113, 100}}, {160, 140, {160, 140}}};
    for (const Case& c : cases) {
        Attach();
        AddBar({100, 100}, {300, 100});
        log.status = -1;
        canvas.RunCommand(&PointCommand, false);
        ASSERT_TRUE(WaitForPrompt());
        Move(c.x, c.y);
        canvas.StopHoverThread();
        canvas.hover = QuickDraw::HoverResult{1, {100, 100}};
        Button(VK_LBUTTON, true);
        Button(VK_LBUTTON, false);
        ASSERT_TRUE(PumpUntil([this] { return log.status != -1; }));
        EXPECT_EQ(log.status, 1);
        EXPECT_DOUBLE_EQ(log.point.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(log.point.y, c.expected.y) << c.x << "," << c.y;
        canvas.StopCommand();
        canvas.Clear();
        canvas.Detach();
    }
}

} // namespace
