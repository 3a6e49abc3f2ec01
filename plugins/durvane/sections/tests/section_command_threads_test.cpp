// The section form's commands run on the canvas's command thread while its window's thread
// draws the shapes: each command hands its change of the shapes (and the counter and the undo
// record) over to the window's thread and waits, so that nothing of it happens on the command
// thread itself.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/sections/pou_mian_tu_list.h"
#include "plugins/durvane/forms/section_commands.h"

namespace durvane {
namespace {

using sys::Point2d;
using sys::QuickDraw;

// Every prompt answered at once: the point given, the section given.
class AnsweringPrompts final : public ErciCommandPrompts {
public:
    int GetPointWithJig(QuickDraw&, const wchar_t*, QuickDraw::DrawJig*, Point2d* out, std::wstring*) override {
        *out = point;
        return 1;
    }
    int GetShape(QuickDraw&, const wchar_t*, QuickDraw::Filter, QuickDraw::IShape** out, Point2d* at,
                 std::wstring*) override {
        *out = shape;
        // The point is optional: null leaves it out.
        if (at != nullptr) *at = point;
        return 1;
    }
    int GetShapes(QuickDraw&, const wchar_t*, QuickDraw::Filter, std::vector<QuickDraw::IShape*>* out,
                  std::wstring*, sys::Bound2d*) override {
        out->push_back(shape);
        return 1;
    }
    void GetSelection(QuickDraw&, QuickDraw::Filter, std::vector<QuickDraw::IShape*>* out) override {
        out->push_back(shape);
    }
    Point2d point;
    QuickDraw::IShape* shape = nullptr;
};

// What the commands change, seen from the window's thread.
struct CanvasState {
    std::size_t shapes = 0;
    std::int32_t changes = 0;
    std::size_t records = 0;
    std::wstring upperText;
    int copingKind = 0;
    // Compares every field, so a field added here joins all the checks below at once.
    bool operator==(const CanvasState&) const = default;
};

// The test's own thread plays the window's thread: it creates the host window, so messages sent to
// that window run in HostProc on this thread, and only while it pumps.
class SectionCommandThreads : public ::testing::Test {
protected:
    void SetUp() override {
        previous = InstalledErciPrompts();
        InstalledErciPrompts() = &prompts;
        current = this;
        // The static registers the class once per process; SetUp() runs again for each case, and
        // RegisterClassW fails for a name already registered.
        static const bool registered = [] {
            WNDCLASSW wc{};
            wc.lpfnWndProc = &HostProc;
            wc.lpszClassName = L"SectionCommandThreadsHost";
            return RegisterClassW(&wc) != 0;
        }();
        ASSERT_TRUE(registered);
        window = CreateWindowExW(0, L"SectionCommandThreadsHost", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        canvas.window = window;
        canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3000}};
        auto made = std::make_unique<Q_TuYuan>();
        item = made.get();
        item->canvas = &canvas;
        item->x = 1000;
        item->record.bottom = 0;
        item->record.top = 6000;
        // Needs bottom and top set first: 0 to 6000 over the two floors gives two levels, and
        // State() reads levels[1] without a check.
        item->record.ResetLevels(canvas.floors);
        canvas.AddShape(made.release());
        prompts.shape = item;
    }
    void TearDown() override {
        // Cleared before the window goes, so the canvas does not keep the handle of a destroyed
        // window.
        canvas.window = nullptr;
        if (window != nullptr) DestroyWindow(window);
        InstalledErciPrompts() = previous;
        current = nullptr;
    }

    CanvasState State() const {
        CanvasState s;
        // Shapes flagged kRemoved can still be in the list; a plain size() would count them as
        // well.
        for (const auto& entry : canvas.shapes)
            if ((entry->flags & QuickDraw::kRemoved) == 0) ++s.shapes;
        s.changes = canvas.changeCount;
        s.records = canvas.undoStack.Size();
        s.upperText = item->record.levels[1].topParts[0].upperText;
        s.copingKind = static_cast<int>(item->record.levels[1].coping.Kind());
        return s;
    }

    // Runs the command on a thread of its own while this one, the window's, pumps its messages.
    void RunOnCommandThread(void (*command)(QuickDraw*)) {
        std::atomic<bool> done{false};
        std::thread commandThread([&] {
            command(&canvas);
            done = true;
        });
        const ULONGLONG start = GetTickCount64();
        while (!done && GetTickCount64() - start < 20000) {
            MSG msg;
            // PeekMessageW also delivers messages sent from other threads, which is how a command
            // that waits for its hand-over gets on.
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            // Setting done wakes nobody, so the wait is bounded at 5 ms and the loop then looks at
            // the flag again.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
        }
        commandThread.join();
    }

    static LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == PouMianTu_List::kRunOnCanvasMessage && lParam != 0 && current != nullptr) {
            // A snapshot on either side of the handed-over function lets the test tell its changes
            // from those made outside it. lParam points to the sender's function object, which has
            // to live until this returns 0.
            current->seen.push_back(current->State());
            (*reinterpret_cast<const std::function<void()>*>(lParam))();
            current->seen.push_back(current->State());
            return 0;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    // A window procedure is a plain function without a fixture, so it finds the running one here;
    // null sends messages to DefWindowProcW.
    static SectionCommandThreads* current;
    AnsweringPrompts prompts;
    ErciCommandPrompts* previous = nullptr;
    HWND window = nullptr;
    PouMianTu_List canvas;
    Q_TuYuan* item = nullptr;
    // The state at the start and at the end of each function the window's thread ran.
    std::vector<CanvasState> seen;
};

SectionCommandThreads* SectionCommandThreads::current = nullptr;

TEST_F(SectionCommandThreads, EveryCommandChangesTheCanvasOnlyOnTheWindowsThread) {
    struct Case {
        const char* name;
        void (*command)(QuickDraw*);
        Point2d point;
    };
    // The y of 4500 lies in the second floor, 3000 to 6000, whose level State() reads for upper
    // text and coping kind.
    const Case cases[] = {
        {"sample section", &qiang_pmt::CmdAddSampleSection, {6000, 1500}},
        {"copy", &qiang_pmt::CmdCopySection, {9000, 1500}},
        {"delete sections", &qiang_pmt::CmdDeleteSections, {}},
        {"delete selected", &qiang_pmt::CmdDeleteSelected, {}},
        {"strengthening bars", &qiang_pmt::CmdAddStrengtheningBars, {1500, 4500}},
        {"coping bars", &qiang_pmt::CmdAddCopingBars, {1500, 4500}},
        {"coping beam", &qiang_pmt::CmdAddCopingBeam, {1500, 4500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before SetUp(): otherwise SetUp() would save the fixture's own prompts as the
        // previous ones and lose the handle of the open window.
        TearDown();
        canvas.Clear();
        canvas.undoStack.Clear();
        canvas.changeCount = 0;
        seen.clear();
        SetUp();
        prompts.point = c.point;
        // Taken after SetUp(), as the item and its levels are new in each case.
        const CanvasState before = State();
        RunOnCommandThread(c.command);
        const CanvasState after = State();
        EXPECT_EQ(after.changes, 1);
        EXPECT_FALSE(after == before) << "the command changed the canvas";
        if (seen.empty()) {
            ADD_FAILURE() << "nothing was handed to the window's thread";
            // front() and back() need at least one snapshot.
            continue;
        }
        // Equal states here mean the command had changed nothing before its first hand-over; the
        // next check means that nothing changed after the last one ended.
        EXPECT_TRUE(seen.front() == before) << "changed on the command thread before the hand-over";
        EXPECT_TRUE(seen.back() == after) << "changed on the command thread after the hand-over";
    }
}

} // namespace
} // namespace durvane
