// The canvas's command thread, its hover search and the prompts made from a command.
#include <cstdlib>
#include <memory>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quickcanvas/quick_jigs.h"
#include "tolvek/sys/quickcanvas/tool_default.h"
#include "tolvek/sys/quickcanvas/tool_get_entity.h"
#include "tolvek/sys/quickcanvas/tool_get_point.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

namespace {

// How long one wait of a stop lasts before the thread is asked again.
constexpr DWORD kStopWaitSlice = 50;

DWORD WINAPI QuickDrawCommandThreadProc(LPVOID parameter) {
    auto* canvas = static_cast<QuickDraw*>(parameter);
    const QuickDraw::CommandFunction fn = canvas->command.load();
    // A command that throws must not take the process with it; it simply ends.
    try {
        if (fn != nullptr) fn(canvas);
    } catch (...) {
    }
    return 0;
}

DWORD WINAPI QuickDrawHoverThreadProc(LPVOID parameter) {
    auto* canvas = static_cast<QuickDraw*>(parameter);
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); // makes the queue that a stop posts to
    canvas->HoverSearch();
    return 0;
}

// A result on its way to the canvas's thread, with the search that found it.
struct PostedHover {
    QuickDraw::HoverResult found;
    std::uint32_t search = 0;
};

void PostHover(HWND window, std::uint32_t search, int kind, const Point2d& point) {
    auto result = std::make_unique<PostedHover>(PostedHover{{kind, point}, search});
    if (PostMessageW(window, QuickDraw::InvokeMessage(), 2, reinterpret_cast<LPARAM>(result.get()))) result.release();
}

} // namespace

bool QuickDraw::WorkerThread::Running() const {
    if (handle == nullptr) return false;
    DWORD code = 0;
    return GetExitCodeThread(handle, &code) && code == STILL_ACTIVE;
}

void QuickDraw::WorkerThread::Stop(UINT message) {
    const DWORD threadId = id.exchange(0);
    stopWanted = true;
    if (handle == nullptr) return;
    if (message != 0 && threadId != 0) PostThreadMessageW(threadId, message, 0, 0);
    // The thread is waited for, never cut off: it may hold a lock or be half-way through a
    // result. Messages sent to this thread run meanwhile, so a thread that sends to the
    // canvas cannot hold the stop up.
    for (;;) {
        const DWORD woke = MsgWaitForMultipleObjects(1, &handle, FALSE, kStopWaitSlice, QS_SENDMESSAGE);
        if (woke == WAIT_OBJECT_0) break;
        if (woke == WAIT_OBJECT_0 + 1) {
            MSG ignored;
            PeekMessageW(&ignored, nullptr, 0, 0, PM_NOREMOVE);
            continue;
        }
        DWORD code = 0;
        if (woke == WAIT_FAILED || !GetExitCodeThread(handle, &code) || code != STILL_ACTIVE) break;
        if (message != 0 && threadId != 0) PostThreadMessageW(threadId, message, 0, 0);
    }
    CloseHandle(handle);
    handle = nullptr;
}

// ---- commands ----

void QuickDraw::RunCommand(CommandFunction fn, bool repeatable) {
    StopCommand();
    ResetInput();
    preselection.clear();
    if (userSelection) preselection = selection;
    ClearSelection();
    Redraw();
    command = fn;
    repeatCommand = repeatable ? fn : nullptr;
    if (fn == nullptr) return;
    commandThread.stopWanted = false;
    DWORD threadId = 0;
    commandThread.handle = CreateThread(nullptr, 0, &QuickDrawCommandThreadProc, this, 0, &threadId);
    commandThread.id = threadId;
}

void QuickDraw::StopCommand() {
    command = nullptr;
    // A prompt waiting for its answer wakes and answers 0; later prompts answer 0 at once.
    if (HANDLE event = promptEvent.load()) SetEvent(event);
    commandThread.Stop(0);
    action = nullptr;
    StopHoverThread();
    hover = HoverResult{};
}

// ---- hover search ----

void QuickDraw::StartHoverThread() {
    if (window == nullptr || renderer == nullptr) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    if (hover.kind != 0) {
        const POINT at = WorldToScreen(hover.point);
        const int keep = hover.kind == 32 ? 2 : tolerance;
        if (std::abs(at.x - cursor.x) <= keep && std::abs(at.y - cursor.y) <= keep) return;
    }
    hover = HoverResult{};
    StopHoverThread();
    hoverThread.stopWanted = false;
    DWORD threadId = 0;
    hoverThread.handle = CreateThread(nullptr, 0, &QuickDrawHoverThreadProc, this, 0, &threadId);
    hoverThread.id = threadId;
}

void QuickDraw::StopHoverThread() {
    hoverThread.Stop(kStopHoverMessage);
    // What the stopped search posted may still be in the queue, found for where the cursor
    // was: shown after the cursor moved on, a click there would take it.
    ++hoverSearch;
}

bool QuickDraw::TakeHover(LPARAM posted) {
    const std::unique_ptr<PostedHover> result(reinterpret_cast<PostedHover*>(posted));
    if (!result || result->search != hoverSearch) return false;
    hover = result->found;
    return true;
}

bool QuickDraw::HoverStopWanted() {
    if (hoverThread.stopWanted) return true;
    MSG msg;
    return PeekMessageW(&msg, nullptr, kStopHoverMessage, kStopHoverMessage, PM_REMOVE) != 0;
}

void QuickDraw::HoverSearch() {
    IRender* windowRenderer = renderer;
    if (windowRenderer == nullptr || window == nullptr) return;
    // Counted up only once this thread has ended (StopHoverThread waits for it).
    const std::uint32_t search = hoverSearch;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(window, &cursor);
    Point2d world(cursor.x, cursor.y);
    windowRenderer->Command(10, &world);
    quick::PickRecord box{cursor.x - pickHalfSize, cursor.y - pickHalfSize, cursor.x + pickHalfSize,
                          cursor.y + pickHalfSize, 5};
    auto* pick = reinterpret_cast<IRender*>(windowRenderer->Command(6, &box));
    if (pick == nullptr) return;
    pick->Command(4, &world);
    if (DrawJig* current = jig) {
        if (const Point2d* base = current->BasePoint()) {
            Point2d basePoint = *base;
            pick->Command(5, &basePoint);
        }
    }
    Point2d point;
    DrawOver(pick, false);
    int kind = static_cast<int>(pick->Command(1, &point));
    if (kind >= 1 && kind <= 31) {
        PostHover(window, search, kind, point);
        windowRenderer->Command(7, pick);
        return;
    }
    const Grip* grip = draggedGrip;
    const IShape* skipped = grip != nullptr && !grip->lineOnly ? grip->owner : nullptr;
    for (std::size_t i = shapes.size(); i-- > 0;) {
        if (HoverStopWanted()) {
            windowRenderer->Command(7, pick);
            return;
        }
        ShapeEntry* entry = shapes[i].get();
        if ((entry->flags & (kHidden | kRemoved)) != 0 || entry->shape == skipped) continue;
        entry->shape->Draw(pick, (entry->flags & kSelected) != 0);
        kind = static_cast<int>(pick->Command(1, &point));
        if (kind >= 1 && kind <= 31) {
            PostHover(window, search, kind, point);
            windowRenderer->Command(7, pick);
            return;
        }
    }
    DrawUnder(pick, false);
    kind = static_cast<int>(pick->Command(1, &point));
    if (kind != 0) PostHover(window, search, kind, point);
    windowRenderer->Command(7, pick);
}

// ---- prompts (command thread) ----

std::intptr_t QuickDraw::Invoke(int wParam, void* lParam) {
    return SendMessageW(window, InvokeMessage(), static_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(lParam));
}

namespace {

// Installs the action, waits for its answer and uninstalls it. False when the command was
// stopped before the wait could start.
template <class Action>
void AskAndWait(QuickDraw* canvas, Action& action, HANDLE event) {
    canvas->promptEvent = event;
    if (canvas->command.load() != nullptr) {
        canvas->Invoke(1, &action);
        WaitForSingleObject(event, INFINITE);
    }
    canvas->promptEvent = nullptr;
    canvas->Invoke(1, nullptr);
    CloseHandle(event);
}

} // namespace

int QuickDraw::GetPointWithJig(const wchar_t* prompt, DrawJig* withJig, Point2d* out, std::wstring* outText) {
    if (out == nullptr || window == nullptr || !IsWindow(window) || command.load() == nullptr) return 0;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    Tool_GetPoint tool(this, event, prompt, withJig, out, outText);
    AskAndWait(this, tool, event);
    return tool.status;
}

int QuickDraw::GetPoint(const wchar_t* prompt, Point2d* out, std::wstring* outText) {
    return GetPointWithJig(prompt, nullptr, out, outText);
}

int QuickDraw::GetPointWithBase(const wchar_t* prompt, const Point2d& base, Point2d* out, std::wstring* outText) {
    GetPoint_JIG baseJig(base);
    return GetPointWithJig(prompt, &baseJig, out, outText);
}

int QuickDraw::GetShape(const wchar_t* prompt, Filter filter, IShape** out, Point2d* outPoint,
                        std::wstring* outText) {
    if (out == nullptr || window == nullptr || !IsWindow(window) || command.load() == nullptr) return 0;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    Tool_GetEntity tool(this);
    tool.SetUp(event, prompt, filter, out, outPoint, nullptr, outText, nullptr);
    AskAndWait(this, tool, event);
    return tool.status;
}

int QuickDraw::GetShapes(const wchar_t* prompt, Filter filter, std::vector<IShape*>* out, std::wstring* outText,
                         Bound2d* outBox) {
    if (out == nullptr || window == nullptr || !IsWindow(window) || command.load() == nullptr) return 0;
    if (!preselection.empty()) {
        bool taken = false;
        if (prompt == nullptr) {
            for (ShapeEntry* entry : preselection) {
                if ((entry->flags & kRemoved) != 0 || (filter != nullptr && !filter(entry->shape))) continue;
                out->push_back(entry->shape);
                taken = true;
            }
        }
        preselection.clear();
        if (taken) {
            InvalidateRect(window, nullptr, FALSE);
            return 1;
        }
    }
    if (prompt == nullptr) return 0;
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    Tool_GetEntity tool(this);
    tool.SetUp(event, prompt, filter, nullptr, nullptr, out, outText, outBox);
    AskAndWait(this, tool, event);
    return tool.status;
}

} // namespace sys
