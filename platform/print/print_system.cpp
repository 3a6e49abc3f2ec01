// Which print system the layer talks to: CUPS, or the stand-in a test installed.
#include "platform/print/print_system.h"

#include <atomic>

#include "platform/print/print_test_hooks.h"

namespace platform::print {

namespace {

std::atomic<PrintSystem*> standIn{nullptr};

} // namespace

PrintSystem& CurrentPrintSystem() {
    PrintSystem* system = standIn.load();
    return system ? *system : CupsPrintSystem();
}

} // namespace platform::print

PLATFORM_API void PlatformSetPrintSystem(platform::print::PrintSystem* system) {
    platform::print::standIn.store(system);
}
