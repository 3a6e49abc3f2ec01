#include "plugins/pellimor/entry/pellimor_module.h"

#include "plugins/pellimor/caps/window/form_fz_zm.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/entry/module_state.h"
#include "plugins/pellimor/forms/form_da_yang_bian_ji.h"
#include "plugins/pellimor/node/window/form_fz_zx.h"
#include "plugins/pellimor/renfang/window/form_fz_mk.h"
#include "plugins/pellimor/renfang/window/form_ren_fang_da_yang.h"
#include "plugins/pellimor/entry/registration.h"
#include "plugins/pellimor/library/window/form_da_yang_ceng.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/floor_class_indexes.h"
#include "tolvek/sys/plugin/plugin_message.h"
#include "tolvek/sys/stream/kept_file.h"

namespace pellimor {

namespace {

void ResetSettings() {
    InitProjectColumnDefaults(CurrentColumnSettings());
    InitRenFangDefaults(CurrentRenFangSettings());
}

void ReportSettingsSave(ColumnSettingsSave save) {
    const std::wstring path = ColumnSettingsPath(nullptr);
    switch (save) {
    case ColumnSettingsSave::kSaved:
    case ColumnSettingsSave::kNoProject:
        return;
    case ColumnSettingsSave::kSavedDamagedKeptAside: // told once, where the damage was met
    case ColumnSettingsSave::kUnreadable:            // told when the project opened
        return;
    case ColumnSettingsSave::kFailed:
        ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
        return;
    }
}

void ProjectOpened() {
    // The files of the project before are no longer kept; this one's are read anew.
    sys::ForgetKeptFiles();
    // A floor of this project may have the id of one before.
    sys::ForgetFloorClassIndexes();
    ModuleState& state = Module();
    CurrentFloorSettingsTable().clear();
    ResetSettings();
    // A damaged or unreadable file is told of by the library, with the reason.
    ReadColumnSettingsXml(nullptr, true);

    DetailLibraries& libraries = Libraries();
    libraries.ProjectOpened();
    ResetColumnLibraryWindow(true);
    ClearConnectionSchematics();
    LoadConnectionSchematics();
    ResetRenFangLibraryWindow(true);
    if (state.NodeLibraryWindow == nullptr) state.NodeLibraryWindow = CreateNodeLibraryWindow();
    state.NodeLibraryWindow->Reset(true);
    // The column-cap window stays: it shows nothing of one project.
    DestroyConnectionSchematicWindow();
    state.Form_DaYang_Ceng.reset();
    state.Form_FZ_MK.reset();
    state.Form_FZ_ZX.reset();
}

bool ProjectSaved() {
    const ColumnSettingsSave settings = WriteColumnSettingsXml();
    ReportSettingsSave(settings);
    DetailLibraries& libraries = Libraries();
    // Each file is saved whatever the one before did; each that failed has said so.
    bool saved = settings != ColumnSettingsSave::kFailed;
    saved = SaveColumnDetailDb(libraries.ColumnDetailDb, false) && saved;
    saved = SaveConnectionSchematics() && saved;
    if (libraries.RenFangDetailDb != nullptr) saved = SaveRenFangDetailDb(*libraries.RenFangDetailDb) && saved;
    saved = SaveNodeDetailDb(libraries.NodeDetailDb) && saved;
    return saved;
}

void SettingsImported(const wchar_t* folder) {
    ResetSettings();
    ReadColumnSettingsXml(folder, false);
}

void Detached() {
    sys::ForgetFloorClassIndexes();
    ModuleState& state = Module();
    DetailLibraries& libraries = Libraries();
    state.Form_ZhuDaYang.reset();
    libraries.ColumnDetailDb.Clear();
    state.Form_DaYang_Ceng.reset();
    libraries.RenFangDetailDb.reset();
    state.Form_FZ_MK.reset();
    state.Form_RenFangDaYang.reset();
    libraries.NodeDetailDb.Clear();
    state.Form_FZ_ZX.reset();
    DestroyConnectionSchematicWindow();
    state.Form_FZ_ZM.reset();
    state.Form_DaYang_BianJi.reset();
}

} // namespace

std::int32_t GetPluginVersion() {
    return sys::VersionNumber();
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        // Only the first host is kept; a later attach registers with that one.
        if (sys::AppInstance() == nullptr) sys::SetAppInstance(static_cast<sys::Application*>(argument));
        OnPluginLoad();
        // The door detail library and ZY's in-place editor live as long as the module; their
        // windows are made at each show.
        if (Module().Form_RenFangDaYang == nullptr) Module().Form_RenFangDaYang = std::make_unique<Form_RenFangDaYang>();
        if (Module().Form_DaYang_BianJi == nullptr) Module().Form_DaYang_BianJi = std::make_unique<Form_DaYang_BianJi>();
        break;
    case sys::kPluginProjectOpened:
        ProjectOpened();
        break;
    case sys::kPluginProjectSaved:
        // The host's save learns that a file of the module could not be written.
        if (!ProjectSaved()) return 0;
        break;
    case sys::kPluginSettingsImported:
        SettingsImported(static_cast<const wchar_t*>(argument));
        break;
    case sys::kPluginDetach:
        Detached();
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace pellimor
