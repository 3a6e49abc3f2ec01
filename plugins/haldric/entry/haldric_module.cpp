#include "plugins/haldric/entry/haldric_module.h"

#include <cstdint>

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/common/pile_display.h"
#include "plugins/haldric/dialog/form_fz_ct.h"
#include "plugins/haldric/entry/pile_cap_registration.h"
#include "tolvek/sys/app/app_instance.h"

namespace haldric {

namespace {

enum Code : int {
    kAttach = 1,
    kDetach = 2,
    kModuleHandle = 3,
    kVersion = 6,
    kModulesLoaded = 8,
};

constexpr std::int32_t kInterfaceVersion = 48;

} // namespace

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case kAttach:
        SetHostApplication(static_cast<sys::Application*>(argument));
        RegisterPileCapModule();
        break;
    case kDetach:
        ClosePlacementForm();
        break;
    case kModuleHandle:
        sys::SetModuleInstance(static_cast<HINSTANCE>(argument));
        break;
    case kVersion:
        if (argument != nullptr) *static_cast<std::int32_t*>(argument) = kInterfaceVersion;
        break;
    case kModulesLoaded:
        ReadPileDisplay(Host());
        break;
    default:
        break;
    }
    return 1;
}

} // namespace haldric
