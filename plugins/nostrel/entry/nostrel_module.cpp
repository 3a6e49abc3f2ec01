#include "plugins/nostrel/entry/nostrel_module.h"

#include <string>

#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/raft_floor_caches.h"
#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/register_added_bars_calculation.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/entry/raft_registration.h"
#include "plugins/nostrel/raft/foundation_model_regeneration.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/raft_solids_file.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/plugin/plugin_message.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace nostrel {

namespace {

constexpr const wchar_t* kCaption = L"保存文件";

void Report(const std::wstring& text) {
    if (sys::Application* app = Host()) app->ShowMessage(text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

// The raft member of the open document under a handle.
ZrdBase* OpenMember(std::uint64_t handle) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    sys::HandledObject* object = database != nullptr ? database->GetObject(handle) : nullptr;
    return object != nullptr && object->IsKindOf(&ZrdBase::ClassDesc) ? static_cast<ZrdBase*>(object) : nullptr;
}

void LoadModels(const wchar_t* folder) {
    // A file that does not read or is refused is told of by the library, with the reason, and
    // kept; nothing is thrown back to the host.
    try {
        LoadRaftSolids(folder, OpenMember);
    } catch (...) {
        ModuleRaftModelStore().clear();
        sys::KeepDamagedFile(RaftSolidsPath(folder).c_str(), sys::kDamageUnknownRecord);
    }
}

bool SaveModels(const wchar_t* folder) {
    const std::wstring path = RaftSolidsPath(folder);
    switch (SaveRaftSolids(folder, OpenMember)) {
    case RaftSolidsSave::kSaved:
        return true;
    case RaftSolidsSave::kNotWritten:
        Report(L"保存文件失败!\n" + path);
        return false;
    case RaftSolidsSave::kKeptUnread: // told when the project opened
        return true;
    }
    return false;
}

} // namespace

void OnProjectOpened(const wchar_t* folder) {
    // The files of the project before are no longer kept; this one's are read anew.
    sys::ForgetKeptFiles();
    SetRaftFormProjectFolder(folder);
    LoadModels(folder);
    RaftOwnerList().clear();
    ResetTogglesForProject();
    ClearRaftCaches();
    ReadKorvathVariables(Host());
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        SetFoundationModelBuilder(&RebuildFloorModel);
        RegisterAddedBarsCalculation();
        RegisterRaftCommands(argument);
        break;
    case sys::kPluginDetach:
        // The panel's window (and its save) not beyond the unload call.
        DeleteModuleRaftForm();
        ClearRaftCaches();
        break;
    case sys::kPluginProjectOpened:
        OnProjectOpened(static_cast<const wchar_t*>(argument));
        break;
    case sys::kPluginProjectSaved:
        // The host's save learns that a file of the module could not be written.
        if (!SaveModels(static_cast<const wchar_t*>(argument))) return 0;
        break;
    case sys::kPluginCalculationBegins:
        // Nothing is caught: a failure reaches the host's batch, which reports it for the module.
        ComputeRaftQuantities(static_cast<sys::CalculationBatchRecord*>(argument));
        break;
    case sys::kPluginSettingsImported:
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace nostrel
