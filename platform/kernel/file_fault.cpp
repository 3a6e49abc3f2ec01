// The process-wide file fault of PlatformSetFileFault.
#include "platform/kernel/file_fault.h"

#include <algorithm>
#include <mutex>

#include "platform/kernel/file_fault_state.h"

namespace platform {
namespace {

struct Fault {
    std::mutex lock;
    DWORD ops = 0;
    DWORD error = 0;
    ULONGLONG budget = 0;
};

Fault& fault() {
    static Fault f;
    return f;
}

} // namespace

bool FileFaultFails(DWORD op, DWORD* error) {
    Fault& f = fault();
    std::lock_guard<std::mutex> guard(f.lock);
    if ((f.ops & op) == 0) return false;
    *error = f.error;
    return true;
}

DWORD FileFaultAllowance(DWORD op, DWORD wanted, DWORD* error) {
    Fault& f = fault();
    std::lock_guard<std::mutex> guard(f.lock);
    if ((f.ops & op) == 0) return wanted;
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
}
