// Recording X errors. Xlib's default handler ends the process on any error; a window that
// another client destroyed, or a requestor that went away mid-transfer, must not do that.
#include "platform/drivers/x11/x11_errors.h"

#include <atomic>
#include <mutex>

#include "platform/drivers/x11/x11_headers.h"

namespace platform::drivers::x11 {

namespace {

std::atomic<unsigned long> errors{0};
std::atomic<int> lastCode{0};
std::atomic<int> lastRequest{0};

int Record(Display*, XErrorEvent* event) {
    lastCode.store(event->error_code, std::memory_order_relaxed);
    lastRequest.store(event->request_code, std::memory_order_relaxed);
    errors.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

} // namespace

void InstallErrorHandler() {
    static std::once_flag once;
    std::call_once(once, [] { XSetErrorHandler(&Record); });
}

unsigned long ErrorCount() {
    return errors.load(std::memory_order_relaxed);
}

int LastErrorCode() {
    return lastCode.load(std::memory_order_relaxed);
}

int LastErrorRequest() {
    return lastRequest.load(std::memory_order_relaxed);
}

} // namespace platform::drivers::x11
