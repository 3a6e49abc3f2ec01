// The process-wide file fault of PlatformSetFileFault and the step plan of
// PlatformSetFileFaultSteps.
#include "platform/kernel/file_fault.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "platform/kernel/file_fault_state.h"

namespace platform {
namespace {

// Keeps one process-wide fault setting that file operations consult before they act. Operations
// that fail whole ask FileFaultFails, while reads and writes ask FileFaultAllowance how many bytes
// may pass. Both try the step plan first through StepFails, so a failing step wins over the plain
// fault and leaves the byte budget untouched. The setters and the queries share one lock.
struct Fault {
    std::mutex lock;
    DWORD ops = 0;
    DWORD error = 0;
    ULONGLONG budget = 0;
    // The step plan.
    DWORD stepOps = 0;
    DWORD stepError = 0;
    ULONGLONG failingSteps = 0;
    bool kill = false;
    ULONGLONG steps = 0;
};

Fault& fault() {
    static Fault f;
    return f;
}

constexpr ULONGLONG kPlannedSteps = 64;

// Counts one step of `op` in the plan; true (with the code) when it is a failing step.
// Called with the lock held.
bool StepFails(Fault& f, DWORD op, DWORD* error) {
    if ((f.stepOps & op) == 0) return false;
    // Succeeding steps are counted too, so a run with no failing bit still yields the total.
    const ULONGLONG step = f.steps++;
    // The bound is tested before the shift, because shifting a 64-bit value by 64 or more is
    // undefined. With failing = 5 (binary 101), steps 0 and 2 fail and step 1 passes.
    if (step >= kPlannedSteps || (f.failingSteps & (1ull << step)) == 0) return false;
    if (f.kill) ::kill(::getpid(), SIGKILL);
    *error = f.stepError;
    return true;
}

} // namespace

bool FileFaultFails(DWORD op, DWORD* error) {
    Fault& f = fault();
    std::lock_guard<std::mutex> guard(f.lock);
    if (StepFails(f, op, error)) return true;
    if ((f.ops & op) == 0) return false;
    *error = f.error;
    return true;
}

DWORD FileFaultAllowance(DWORD op, DWORD wanted, DWORD* error) {
    Fault& f = fault();
    std::lock_guard<std::mutex> guard(f.lock);
    if (StepFails(f, op, error)) return 0;
    if ((f.ops & op) == 0) return wanted;
    // With a budget of 100, a first write of 60 passes whole and leaves 40, so a second write of
    // 60 is cut to 40.
    auto allowed = static_cast<DWORD>(std::min<ULONGLONG>(wanted, f.budget));
    f.budget -= allowed;
    *error = f.error;
    return allowed;
}

} // namespace platform

extern "C" PLATFORM_API void PlatformSetFileFault(DWORD ops, DWORD error, ULONGLONG budget) {
    platform::Fault& f = platform::fault();
    std::lock_guard<std::mutex> guard(f.lock);
    f.ops = ops;
    f.error = error;
    f.budget = ops == 0 ? 0 : budget;
    // The step counter is left alone, so the count stays readable after the faults are removed.
    if (ops == 0) {
        f.stepOps = 0;
        f.failingSteps = 0;
        f.kill = false;
    }
}

extern "C" PLATFORM_API void PlatformSetFileFaultSteps(DWORD ops, DWORD error, ULONGLONG failing, BOOL kill) {
    platform::Fault& f = platform::fault();
    std::lock_guard<std::mutex> guard(f.lock);
    f.stepOps = ops;
    f.stepError = error;
    f.failingSteps = ops == 0 ? 0 : failing;
    f.kill = ops != 0 && kill != FALSE;
    f.steps = 0;
}

extern "C" PLATFORM_API ULONGLONG PlatformFileFaultStepCount(void) {
    platform::Fault& f = platform::fault();
    std::lock_guard<std::mutex> guard(f.lock);
    return f.steps;
}
