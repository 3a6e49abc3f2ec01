#include "tolvek/sys/app/app_instance.h"

#include <atomic>

#include "platform/module/module.h"
#include "tolvek/sys/app/application_hooks.h"

namespace sys {

namespace {

// Set on the UI thread at start-up and read from the command and pick threads afterwards.
std::atomic<Application*> g_application{nullptr};
std::atomic<HINSTANCE> g_moduleInstance{nullptr};

constexpr std::int32_t kInterfaceVersion = 48;

} // namespace

Application* AppInstance() { return g_application.load(std::memory_order_acquire); }

void SetAppInstance(Application* app) {
    g_application.store(app, std::memory_order_release);
    // The library's warnings and network requests reach the host through its hooks; in a
    // plug-in nothing else would ever set them.
    if (app != nullptr) SetHostHooksThroughApplication();
}

void SetModuleInstance(HINSTANCE instance) { g_moduleInstance.store(instance, std::memory_order_release); }

HINSTANCE ModuleInstance() {
    if (HINSTANCE stored = g_moduleInstance.load(std::memory_order_acquire))
        return stored;
    return GetModuleHandleW(nullptr);
}

std::int32_t VersionNumber() { return kInterfaceVersion; }

} // namespace sys
