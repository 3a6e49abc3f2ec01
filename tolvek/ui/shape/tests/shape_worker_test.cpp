// The canvas's worker slot: a background thread that delivers snap records to the canvas and
// is stopped through its queue. Stopping waits for the thread to return by itself, also when
// it is still busy under a lock well past a second, so it never dies holding that lock.
// Every worker here gives up by itself after kGiveUp, so that no test can hang.
#include <atomic>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_monitor.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"

namespace {

using shapetest::Pump;
using shapetest::PumpUntil;

constexpr DWORD kGiveUp = 10000;

struct WorkerState {
    HWND canvas = nullptr;
    int postedKind = 0;      // a snap record posted to the canvas as soon as the worker runs
    DWORD busyAfterStop = 0; // how long the worker stays busy under its lock once asked to stop
    int sentKind = 0;        // a snap record sent (not posted) to the canvas while it waits
    std::mutex lock;
    std::atomic<bool> running{false};
    std::atomic<bool> askedToStop{false};
    std::atomic<bool> gaveUp{false};
    std::atomic<bool> finished{false}; // the worker ran its own ending
};

void Deliver(HWND canvas, int kind, bool send) {
    auto* record = new ui::ShapeControl::SnapRecord{kind, 12.5f, -3.0f};
    if (send) {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutW(canvas, ui::ShapeControl::InvokeMessage(), 1, reinterpret_cast<LPARAM>(record),
                            SMTO_NORMAL, kGiveUp, &ignored);
        return; // the canvas frees what reached it
    }
    if (!PostMessageW(canvas, ui::ShapeControl::InvokeMessage(), 1, reinterpret_cast<LPARAM>(record)))
        delete record;
}

DWORD WINAPI Worker(LPVOID parameter) {
    auto* state = static_cast<WorkerState*>(parameter);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); // the thread's queue
    state->running = true;
    if (state->postedKind != 0) Deliver(state->canvas, state->postedKind, false);
    const ULONGLONG start = GetTickCount64();
    while (!state->askedToStop) {
        if (GetTickCount64() - start > kGiveUp) {
            state->gaveUp = true;
            break;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            if (msg.message == ui::ShapeControl::InvokeMessage() && msg.wParam == 0)
                state->askedToStop = true;
    }
    {
        // Work in progress finishes under the lock before the thread may end.
        std::lock_guard<std::mutex> guard(state->lock);
        if (state->busyAfterStop != 0) Sleep(state->busyAfterStop);
        if (state->sentKind != 0) Deliver(state->canvas, state->sentKind, true);
    }
    state->finished = true;
    return 0;
}

// A list of one shape, so that the canvas has a document.
class Dot final : public ui::ShapeControl::Shape {
public:
    void Draw(ui::ShapeControl::Monitor* monitor) override {
        const ui::PointF c(0, 0);
        monitor->DrawCircle(&c, 10, 0, -1);
    }
};

class OneShape final : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return 1; }
    ui::ShapeControl::Shape* GetAt(int index) override { return index == 0 ? &dot : nullptr; }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}

    Dot dot;
};

class WorkerTest : public shapetest::ShapeTest {
protected:
    void SetUp() override {
        ShapeTest::SetUp();
        ShowCanvas(300, 200);
        canvas_.SetDocument(&list_, nullptr, 0xFFFFFF, 0);
        state_.canvas = canvas_.Hwnd();
    }
    void TearDown() override {
        canvas_.StopWorker();
        ShapeTest::TearDown();
    }
    // Starts the worker in the canvas's slot and waits until it runs.
    void StartWorker() {
        DWORD id = 0;
        HANDLE thread = CreateThread(nullptr, 0, &Worker, &state_, 0, &id);
        ASSERT_NE(thread, nullptr);
        canvas_.AttachWorker(thread, id);
        ASSERT_TRUE(PumpUntil([this] { return state_.running.load(); }));
    }

    OneShape list_;
    WorkerState state_;
};

TEST_F(WorkerTest, APostedSnapRecordShowsItsKindUntilTheWorkerStops) {
    struct Case {
        int kind;
        std::wstring text;
    };
    const Case cases[] = {{1, L"端点"}, {2, L"中点"},   {3, L"圆心"}, {4, L"垂足"},
                          {5, L"交点"}, {6, L"最近点"}, {7, L""},     {-1, L""}};
    for (const Case& c : cases) {
        state_.running = false;
        state_.askedToStop = false;
        state_.finished = false;
        state_.postedKind = c.kind;
        StartWorker();
        ASSERT_TRUE(PumpUntil([this] { return canvas_.SnapKind() != 0; })) << c.kind;
        EXPECT_EQ(canvas_.SnapKind(), c.kind);
        EXPECT_EQ(canvas_.SnapPosition().X, 12.5f);
        EXPECT_EQ(canvas_.SnapPosition().Y, -3.0f);
        EXPECT_EQ(canvas_.SnapText(), c.text) << c.kind;
        canvas_.StopWorker();
        EXPECT_TRUE(state_.finished) << c.kind;
        EXPECT_FALSE(state_.gaveUp) << c.kind;
        EXPECT_FALSE(canvas_.HasWorker());
        EXPECT_EQ(canvas_.SnapKind(), 0);
        EXPECT_TRUE(canvas_.SnapText().empty());
    }
}

TEST_F(WorkerTest, StoppingWaitsForAWorkerBusyUnderItsLockPastASecond) {
    state_.busyAfterStop = 1500;
    StartWorker();
    canvas_.StopWorker();
    // The worker was asked through its queue and ended by itself, its lock given back.
    EXPECT_TRUE(state_.askedToStop);
    EXPECT_FALSE(state_.gaveUp);
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(canvas_.HasWorker());
    std::unique_lock<std::mutex> probe(state_.lock, std::try_to_lock);
    EXPECT_TRUE(probe.owns_lock());
}

TEST_F(WorkerTest, AWorkerMaySendToTheCanvasWhileTheCanvasWaitsForIt) {
    state_.sentKind = 3;
    StartWorker();
    canvas_.StopWorker();
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(state_.gaveUp);
    // What arrived while stopping is cleared with the stop.
    EXPECT_EQ(canvas_.SnapKind(), 0);
    EXPECT_TRUE(canvas_.SnapText().empty());
}

TEST_F(WorkerTest, ANewDocumentOrMotionStopsTheWorker) {
    StartWorker();
    canvas_.SetMotion(nullptr);
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(canvas_.HasWorker());

    state_.running = false;
    state_.askedToStop = false;
    state_.finished = false;
    StartWorker();
    canvas_.SetDocument(&list_, nullptr, 0xFFFFFF, 0);
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(state_.gaveUp);
}

TEST_F(WorkerTest, DestroyingTheCanvasStopsTheWorker) {
    StartWorker();
    DestroyWindow(canvas_.Hwnd());
    Pump();
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(state_.gaveUp);
}

TEST_F(WorkerTest, AnObjectSnapThatFindsNothingLeavesTheWorkerToBeStopped) {
    StartWorker();
    // Far from the one dot: no snap, so the lookup ends by keeping the cursor for the worker.
    const ui::PointF far(500, 500);
    const ui::PointF at = canvas_.SnapPoint(far, nullptr, true);
    EXPECT_FLOAT_EQ(at.X, 500);
    EXPECT_FLOAT_EQ(at.Y, 500);
    EXPECT_TRUE(canvas_.HasWorker()) << "the worker is still the canvas's to stop";
    canvas_.SetMotion(nullptr);
    EXPECT_TRUE(state_.finished);
    EXPECT_FALSE(state_.gaveUp);
}

TEST_F(WorkerTest, StoppingWithoutAWorkerDoesNothing) {
    EXPECT_FALSE(canvas_.HasWorker());
    canvas_.StopWorker();
    EXPECT_FALSE(canvas_.HasWorker());
}

} // namespace
