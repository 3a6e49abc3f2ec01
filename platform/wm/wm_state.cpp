// The window manager's state, window lookup, the per-thread queues (made on first use and
// tidied when their thread ends), and waking and waiting on a queue.
#include "platform/wm/wm_state.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/thread.h"
#include "platform/kernel/timing.h"
#include "platform/wm/driver.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

std::mutex& UserLock() {
    static std::mutex* lock = new std::mutex; // never destroyed, like the state it guards
    return *lock;
}

// The first call builds the state inside the initializer of a function-local static, which runs
// once even when threads race for it. Handles start at 0x10020 and step by 0x10, so the desktop
// gets 0x10020, the message root 0x10030 and the next window 0x10040.
State& S() {
    static State* state = [] {
        auto* s = new State;
        auto desktop = std::make_shared<Window>();
        desktop->hwnd = reinterpret_cast<HWND>(s->nextHandle);
        s->nextHandle += 0x10;
        desktop->cls = std::make_shared<WindowClass>();
        desktop->cls->name = L"#32769";
        desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        const ScreenInfo screen;
        desktop->window = RECT{0, 0, screen.width, screen.height};
        desktop->client = desktop->window;
        // The handle is saved before the record is moved into the map, because the local pointer
        // is empty after that.
        s->desktop = desktop->hwnd;
        s->windows.emplace(reinterpret_cast<UINT_PTR>(desktop->hwnd), std::move(desktop));
        auto messages = std::make_shared<Window>();
        messages->hwnd = reinterpret_cast<HWND>(s->nextHandle);
        s->nextHandle += 0x10;
        messages->cls = std::make_shared<WindowClass>();
        messages->cls->name = L"Message";
        messages->style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS; // never WS_VISIBLE
        s->messageRoot = messages->hwnd;
        s->windows.emplace(reinterpret_cast<UINT_PTR>(messages->hwnd), std::move(messages));
        return s;
    }();
    return *state;
}

Window* Find(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& windows = S().windows;
    auto it = windows.find(reinterpret_cast<UINT_PTR>(hwnd));
    return it == windows.end() ? nullptr : it->second.get();
}

// The returned pointer shares ownership, so the record outlives an unlock even if the window
// leaves the map meanwhile. A raw pointer from Find() holds nothing and is good only while the map
// keeps the record.
std::shared_ptr<Window> FindShared(HWND hwnd) {
    if (!hwnd) return nullptr;
    auto& windows = S().windows;
    auto it = windows.find(reinterpret_cast<UINT_PTR>(hwnd));
    return it == windows.end() ? nullptr : it->second;
}

Window* FindOrFail(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

Window* Desktop() {
    return Find(S().desktop);
}

bool IsDesktop(HWND hwnd) {
    return hwnd != nullptr && hwnd == S().desktop;
}

Window* MessageRoot() {
    return Find(S().messageRoot);
}

bool IsMessageRoot(HWND hwnd) {
    return hwnd != nullptr && hwnd == S().messageRoot;
}

Window* ParentOf(const Window& w) {
    return w.parent ? Find(w.parent) : nullptr;
}

bool IsTopLevel(const Window& w) {
    return w.parent == S().desktop;
}

// Climbs until the window is the desktop, a child of the desktop or a child of the message root.
// If a parent handle no longer resolves, the last window reached is the answer; the message root,
// which has no parent, thus returns itself.
Window* RootOf(Window* w) {
    while (w && !IsDesktop(w->hwnd) && !IsTopLevel(*w) && !IsMessageRoot(w->parent)) {
        Window* parent = ParentOf(*w);
        if (!parent) break;
        w = parent;
    }
    return w;
}

// Strict: a window is not its own descendant. The ancestor is compared by handle only and is not
// looked up.
bool IsDescendant(HWND ancestor, HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->parent) {
        if (w->parent == ancestor) return true;
        w = Find(w->parent);
    }
    return false;
}

// The climb has to end at the desktop. A message-only window fails at the message root, which
// lacks WS_VISIBLE, and a chain with a lost parent ends in null and counts as hidden.
bool IsVisibleLocked(const Window& w) {
    const Window* cur = &w;
    while (cur && !IsDesktop(cur->hwnd)) {
        if (!(cur->style & WS_VISIBLE)) return false;
        cur = ParentOf(*cur);
    }
    return cur != nullptr;
}

unsigned long long Now64() {
    return GetTickCount64();
}

DWORD Now32() {
    return GetTickCount();
}

namespace {

// Owns the thread's queue; when the thread ends its windows are taken down without
// messages (no procedure can run on a thread that is ending), and whoever waits for an
// answer from it gets 0.
struct QueueHolder {
    std::shared_ptr<Queue> queue;
    ~QueueHolder() {
        if (!queue) return;
        DestroyThreadWindows(queue->threadId);
        HANDLE wakeEvent = nullptr;
        {
            UserGuard lock(UserLock());
            queue->alive = false;
            auto it = S().queues.find(queue->threadId);
            // CurrentQueue() overwrites whatever entry its thread id has, so the entry is removed
            // only if it still refers to this queue.
            if (it != S().queues.end() && it->second == queue) S().queues.erase(it);
            for (auto& sent : queue->incoming) {
                // The answer is stored before the wake, so the sender finds it when it looks
                // again. The 0 wakes it without recording any new bits.
                sent->replied = true;
                sent->result = 0;
                if (sent->sender) WakeLocked(*sent->sender, 0);
            }
            queue->incoming.clear();
            queue->posted.clear();
            queue->input.clear();
            queue->timers.clear();
            // The handle is taken out under the lock, so WakeLocked() can no longer signal it, and
            // is closed once the lock is released.
            wakeEvent = queue->wakeEvent;
            queue->wakeEvent = nullptr;
            // Closed and set to -1 in the same locked stretch: WakeLocked() tests the descriptor
            // under this lock and so cannot write to a number the system has since given to
            // something else.
            if (queue->wakeFd >= 0) close(queue->wakeFd);
            queue->wakeFd = -1;
        }
        if (wakeEvent) CloseHandle(wakeEvent);
        ActiveDriver().ThreadDetach();
    }
};

thread_local QueueHolder holder;

} // namespace

// Call it without the lock: the first use on a thread takes it, and the mutex is not recursive.
// Later calls return the thread's own pointer and need no lock.
std::shared_ptr<Queue> CurrentQueue() {
    if (holder.queue) return holder.queue;
    auto queue = std::make_shared<Queue>();
    queue->threadId = GetCurrentThreadId();
    // Non-blocking, so that the draining loop in WaitLocked() ends when the counter is empty. A
    // failed call leaves -1, which wakes and waits both test for.
    queue->wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    {
        UserGuard lock(UserLock());
        S().queues[queue->threadId] = queue;
    }
    holder.queue = queue;
    return queue;
}

Queue* QueueOfThread(DWORD threadId) {
    auto& queues = S().queues;
    auto it = queues.find(threadId);
    return it == queues.end() ? nullptr : it->second.get();
}

void WakeLocked(Queue& q, DWORD bits) {
    // The bits are recorded even when nobody waits, so a thread that checks them later still sees
    // the arrival.
    q.changedBits |= bits;
    if (q.waitingFd && q.wakeFd >= 0) {
        // Clearing the flag makes further wakes skip the write until the thread waits again.
        q.waitingFd = false;
        const std::uint64_t one = 1;
        // A full counter still leaves the descriptor readable, which is all a wake needs.
        [[maybe_unused]] ssize_t written = write(q.wakeFd, &one, sizeof one);
    }
    if (q.waitingEvent && q.wakeEvent) {
        q.waitingEvent = false;
        SetEvent(q.wakeEvent);
    }
}

void PollDescriptor(int fd, DWORD timeout) {
    pollfd p{fd, POLLIN, 0};
    // poll() takes a signed count where a negative value means no limit. A timeout of 3000000000
    // ms is therefore cut to 2147483647 instead of turning negative.
    const int ms = timeout == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(timeout, 0x7FFFFFFF));
    while (poll(&p, 1, ms) < 0 && errno == EINTR) {
    }
}

void WaitLocked(UserGuard& lock, Queue& q, DWORD timeout, bool throughDriver) {
    // Set before the lock is released. A wake that comes between the unlock and the poll then
    // still writes to the descriptor, and the poll returns at once instead of missing it. Nothing
    // tells the caller whether a wake or the timeout ended the wait, so it must check its
    // condition again.
    q.waitingFd = true;
    const int fd = q.wakeFd;
    lock.unlock();
    if (fd >= 0) {
        if (throughDriver)
            ActiveDriver().WaitForEvents(fd, timeout);
        else
            PollDescriptor(fd, timeout);
        std::uint64_t value;
        // One read resets the counter and the next fails because it is empty. A count left behind
        // would end the next wait immediately.
        while (read(fd, &value, sizeof value) > 0) {
        }
    }
    lock.lock();
    // After a timeout the flag is still set; clearing it keeps later wakes from writing to a
    // descriptor nobody waits on.
    q.waitingFd = false;
}

} // namespace platform::wm
