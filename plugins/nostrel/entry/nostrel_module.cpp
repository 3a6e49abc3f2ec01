#include "plugins/nostrel/entry/nostrel_module.h"

#include <cstdint>

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/entry/module_state.h"
#include "plugins/nostrel/entry/raft_registration.h"
#include "tolvek/sys/app/app_instance.h"

namespace nostrel {

namespace {

enum Code : int {
    kAttach = 1,
    kDetach = 2,
    kModuleHandle = 3,
    kProjectOpened = 4,
    kProjectSaved = 5,
    kVersion = 6,
    kSettingsImported = 7,
    kCalculationBegins = 10,
};

constexpr std::int32_t kInterfaceVersion = 48;

// STUB: the raft floor caches of the raft rebar object come with that object's work; the
// stored foundation models ("楼层\basemsolid.data") are loaded at code 4 and saved at code 5
// by the foundation model file; the calculation of code 10 is the second raft-module issue's
// (Nostrel II).
void ClearRaftCaches() {}
void LoadRaftSolids(const wchar_t*) {}
void SaveRaftSolids(const wchar_t*) {}
void ComputeRaftQuantities(void*) {}

} // namespace

void OnProjectOpened(const wchar_t* folder) {
    LoadRaftSolids(folder);
    ResetTogglesForProject();
    ClearRaftCaches();
    ReadKorvathVariables(Host());
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case kAttach:
        RegisterRaftCommands(argument);
        break;
    case kDetach:
        ClearRaftCaches();
        break;
    case kModuleHandle:
        sys::SetModuleInstance(static_cast<HINSTANCE>(argument));
        break;
    case kProjectOpened:
        OnProjectOpened(static_cast<const wchar_t*>(argument));
        break;
    case kProjectSaved:
        SaveRaftSolids(static_cast<const wchar_t*>(argument));
        break;
    case kVersion:
        if (argument != nullptr) *static_cast<std::int32_t*>(argument) = kInterfaceVersion;
        break;
    case kCalculationBegins:
        ComputeRaftQuantities(argument);
        break;
    case kSettingsImported:
    default:
        break;
    }
    return 1;
}

} // namespace nostrel
