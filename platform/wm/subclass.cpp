// Window subclassing: SetWindowSubclass, GetWindowSubclass, RemoveWindowSubclass and
// DefSubclassProc.
//
// A window with subclasses has the dispatcher below as its procedure; the chain remembers
// the procedure it replaced. Each message that enters the dispatcher opens a frame on the
// thread (window, sequence number of the subclass now running); DefSubclassProc finds the
// innermost frame of its window and calls the next live subclass below that number, so a
// subclass removed or added while messages run never breaks the walk. Removed entries stay
// (marked) while any message is in the chain and are dropped when the last one leaves.
#include <vector>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/message.h"
#include "platform/user/subclass.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

constexpr unsigned long long kTop = ~0ull;

struct ChainFrame {
    HWND hwnd;
    unsigned long long current; // sequence number of the subclass running in this frame
};

thread_local std::vector<ChainFrame> frames;

LRESULT CALLBACK SubclassDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

const SubclassEntry* NextLocked(const SubclassChain& chain, unsigned long long below) {
    const SubclassEntry* best = nullptr;
    for (const SubclassEntry& e : chain.entries)
        if (!e.removed && e.seq < below && (!best || e.seq > best->seq)) best = &e;
    return best;
}

// Lock held: drops removed entries once no message runs through the chain, and the whole
// chain (putting the window's own procedure back) when nothing is left in it.
void TidyLocked(Window& w) {
    SubclassChain* chain = w.subclass.get();
    if (!chain || chain->depth > 0) return;
    auto& entries = chain->entries;
    for (auto it = entries.begin(); it != entries.end();)
        it = it->removed ? entries.erase(it) : it + 1;
    if (!entries.empty()) return;
    if (w.proc == SubclassDispatch) w.proc = chain->original;
    w.subclass.reset();
}

int InnermostFrame(HWND hwnd) {
    for (int i = static_cast<int>(frames.size()) - 1; i >= 0; --i)
        if (frames[static_cast<std::size_t>(i)].hwnd == hwnd) return i;
    return -1;
}

// Runs the subclass below `below` in the chain of frame `frame` (or the window's procedure
// after the last one).
LRESULT CallBelow(int frame, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, unsigned long long below) {
    SUBCLASSPROC proc = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR refData = 0;
    unsigned long long seq = 0;
    WNDPROC original = nullptr;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || !w->subclass) return 0;
        if (const SubclassEntry* e = NextLocked(*w->subclass, below)) {
            proc = e->proc;
            id = e->id;
            refData = e->refData;
            seq = e->seq;
        } else {
            original = w->subclass->original;
        }
    }
    if (!proc) return original ? original(hwnd, message, wParam, lParam) : 0;
    const auto index = static_cast<std::size_t>(frame);
    const unsigned long long saved = frames[index].current;
    frames[index].current = seq;
    struct Restore {
        std::size_t index;
        unsigned long long saved;
        ~Restore() {
            if (index < frames.size()) frames[index].current = saved;
        }
    } restore{index, saved};
    return proc(hwnd, message, wParam, lParam, id, refData);
}

LRESULT CALLBACK SubclassDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || !w->subclass) return 0;
        ++w->subclass->depth;
    }
    frames.push_back(ChainFrame{hwnd, kTop});
    struct Leave {
        HWND hwnd;
        UINT message;
        ~Leave() {
            frames.pop_back();
            UserGuard lock(UserLock());
            Window* w = Find(hwnd);
            if (!w || !w->subclass) return;
            --w->subclass->depth;
            // After WM_NCDESTROY has passed every subclass, none is left to call.
            if (message == WM_NCDESTROY)
                for (SubclassEntry& e : w->subclass->entries)
                    e.removed = true;
            TidyLocked(*w);
        }
    } leave{hwnd, message};
    return CallBelow(static_cast<int>(frames.size()) - 1, hwnd, message, wParam, lParam, kTop);
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI SetWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass,
                                           DWORD_PTR dwRefData) {
    if (!pfnSubclass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DWORD me = GetCurrentThreadId();
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    if (IsDesktop(hWnd) || w->threadId != me) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return FALSE;
    }
    if (!w->subclass) {
        w->subclass = std::make_unique<SubclassChain>();
        w->subclass->original = w->proc;
        w->proc = SubclassDispatch;
    }
    for (SubclassEntry& e : w->subclass->entries) {
        if (!e.removed && e.proc == pfnSubclass && e.id == uIdSubclass) {
            e.refData = dwRefData;
            return TRUE;
        }
    }
    SubclassEntry entry;
    entry.proc = pfnSubclass;
    entry.id = uIdSubclass;
    entry.refData = dwRefData;
    entry.seq = w->subclass->nextSeq++;
    w->subclass->entries.push_back(entry);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass,
                                           DWORD_PTR* pdwRefData) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    if (w && w->subclass) {
        for (const SubclassEntry& e : w->subclass->entries) {
            if (!e.removed && e.proc == pfnSubclass && e.id == uIdSubclass) {
                if (pdwRefData) *pdwRefData = e.refData;
                return TRUE;
            }
        }
    }
    if (pdwRefData) *pdwRefData = 0;
    return FALSE;
}

PLATFORM_API BOOL WINAPI RemoveWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || !w->subclass) return FALSE;
    for (SubclassEntry& e : w->subclass->entries) {
        if (!e.removed && e.proc == pfnSubclass && e.id == uIdSubclass) {
            e.removed = true;
            TidyLocked(*w);
            return TRUE;
        }
    }
    return FALSE;
}

PLATFORM_API LRESULT WINAPI DefSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const int frame = InnermostFrame(hWnd);
    if (frame < 0) return 0;
    return CallBelow(frame, hWnd, uMsg, wParam, lParam, frames[static_cast<std::size_t>(frame)].current);
}
}
