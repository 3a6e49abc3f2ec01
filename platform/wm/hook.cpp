// Thread hooks: the WH_CBT chains of the threads, SetWindowsHookExW and its friends.
//
// Every hook gets a sequence number that its handle carries; a chain is a thread's hooks
// from the newest down. As on Windows, CallNextHookEx passes the call on from the hook that
// runs on the thread now, whatever handle it is given (null included), so a procedure that
// unhooks itself may still pass the call on; outside a hook it goes by the handle.
#include "platform/wm/hook_chain.h"

#include <map>
#include <mutex>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/hook.h"

namespace platform::wm {

namespace {

constexpr UINT_PTR kHookBase = 0x0B000000;

struct Hook {
    DWORD thread;
    int id;
    HOOKPROC proc;
};

struct HookList {
    std::mutex lock;
    std::map<UINT_PTR, Hook> bySeq; // by sequence number
    UINT_PTR next = 1;
};

HookList& TheHooks() {
    static HookList* hooks = new HookList; // threads may end (and drop their hooks) during exit
    return *hooks;
}

UINT_PTR SeqOf(HHOOK hook) {
    const auto value = reinterpret_cast<UINT_PTR>(hook);
    return value > kHookBase && (value - kHookBase) % 4 == 0 ? (value - kHookBase) / 4 : 0;
}

HHOOK HandleOf(UINT_PTR seq) {
    return reinterpret_cast<HHOOK>(kHookBase + seq * 4);
}

// The newest hook of the thread's chain older than `below` (0: the newest of all).
HOOKPROC NextLocked(HookList& h, DWORD thread, int id, UINT_PTR below, UINT_PTR* seq) {
    auto it = below ? h.bySeq.lower_bound(below) : h.bySeq.end();
    while (it != h.bySeq.begin()) {
        --it;
        if (it->second.thread == thread && it->second.id == id) {
            *seq = it->first;
            return it->second.proc;
        }
    }
    return nullptr;
}

// Drops a thread's hooks when it ends.
struct ThreadHooks {
    DWORD thread = 0;
    ~ThreadHooks() {
        if (!thread) return;
        HookList& h = TheHooks();
        std::lock_guard guard(h.lock);
        for (auto it = h.bySeq.begin(); it != h.bySeq.end();)
            it = it->second.thread == thread ? h.bySeq.erase(it) : std::next(it);
    }
};

thread_local ThreadHooks threadHooks;
thread_local UINT_PTR runningHook = 0; // the sequence number of the hook running on this thread

// Runs the thread's next hook older than `below` (0: its newest); 0 when there is none.
LRESULT RunFrom(UINT_PTR below, int code, WPARAM wParam, LPARAM lParam) {
    HookList& h = TheHooks();
    HOOKPROC proc;
    UINT_PTR seq = 0;
    {
        std::lock_guard guard(h.lock);
        proc = NextLocked(h, GetCurrentThreadId(), WH_CBT, below, &seq);
    }
    if (!proc) return 0;
    threadHooks.thread = GetCurrentThreadId(); // hooks set from another thread go with this one
    // Put back however the procedure leaves (an exception from the program's code included),
    // so that later calls outside it go by their handle again.
    struct Running {
        UINT_PTR outer = runningHook;
        explicit Running(UINT_PTR now) { runningHook = now; }
        ~Running() { runningHook = outer; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(seq);
    return proc(code, wParam, lParam);
}

} // namespace

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    return RunFrom(0, code, wParam, lParam);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HHOOK WINAPI SetWindowsHookExW(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD dwThreadId) {
    if (idHook != WH_CBT) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    if (dwThreadId == 0) {
        SetLastError(ERROR_GLOBAL_ONLY_HOOK);
        return nullptr;
    }
    if (!lpfn) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (dwThreadId == GetCurrentThreadId()) threadHooks.thread = dwThreadId;
    HookList& h = TheHooks();
    std::lock_guard guard(h.lock);
    const UINT_PTR seq = h.next++;
    h.bySeq.emplace(seq, Hook{dwThreadId, idHook, lpfn});
    return HandleOf(seq);
}

PLATFORM_API BOOL WINAPI UnhookWindowsHookEx(HHOOK hhk) {
    HookList& h = TheHooks();
    std::lock_guard guard(h.lock);
    if (!h.bySeq.erase(SeqOf(hhk))) {
        SetLastError(ERROR_INVALID_HOOK_HANDLE);
        return FALSE;
    }
    return TRUE;
}

PLATFORM_API LRESULT WINAPI CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    const UINT_PTR below = runningHook ? runningHook : SeqOf(hhk);
    return below ? RunFrom(below, nCode, wParam, lParam) : 0;
}
}
