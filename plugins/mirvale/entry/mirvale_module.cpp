#include "plugins/mirvale/entry/mirvale_module.h"

#include <cstdint>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/entry/stair_registration.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace mirvale {

namespace {

enum Code : int {
    kAttach = 1,
    kModuleHandle = 3,
    kVersion = 6,
};

constexpr std::int32_t kInterfaceVersion = 48;

} // namespace

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case kAttach:
        // The first host kept wins; registration goes to it.
        if (sys::AppInstance() == nullptr) sys::SetAppInstance(static_cast<sys::Application*>(argument));
        if (sys::Application* host = Host()) RegisterStairModule(*host);
        break;
    case kModuleHandle:
        sys::SetModuleInstance(static_cast<HINSTANCE>(argument));
        break;
    case kVersion:
        if (argument != nullptr) *static_cast<std::int32_t*>(argument) = kInterfaceVersion;
        break;
    default:
        break;
    }
    return 1;
}

} // namespace mirvale
