#include "plugins/durvane/entry/durvane_module.h"

#include <string>
#include <utility>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/table_save_report.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/entry/member_services.h"
#include "plugins/durvane/entry/wall_registration.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/settings/wall_settings_file.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/plugin_message.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace durvane {

namespace {

constexpr const wchar_t* kCaption = L"Quarnel3D模板";

void SetHostApplication(sys::Application* app) {
    if (sys::AppInstance() == nullptr) sys::SetAppInstance(app);
}

void Report(const std::wstring& text) {
    ShowModuleMessage(text, kCaption, MB_OK | MB_ICONWARNING);
}

void DeleteForms(bool placementToo) {
    ModuleForms& forms = ModuleWallForms();
    forms.wallTableForm.reset();
    forms.sectionForm.reset();
    if (placementToo) forms.placementForm.reset();
}

} // namespace

void OnProjectOpened() {
    // The files of the project before are no longer kept; these are read anew.
    sys::ForgetKeptFiles();
    ForgetFloorClassIndexes();
    // An error of a reader ends up here as a report, never thrown back to the host.
    // A file that does not read or is refused is told of by the library, with the reason.
    try {
        ClearSectionTable();
        LoadSectionTable();
    } catch (...) {
        ClearSectionTable();
        sys::KeepDamagedFile(WallFilePath(nullptr, L"墙剖面.f").c_str(), sys::kDamageUnknownRecord);
    }
    ClearWallTable();
    ModuleWallFloorRecords().clear();
    ModuleWallSettings() = MakeDefaultWallSettings();
    try {
        LoadWallSettingsXml(nullptr, true);
    } catch (...) {
        // The save writes the defaults: what the file held goes aside first.
        ModuleWallSettings() = MakeDefaultWallSettings();
        sys::SetDamagedFileAside(WallFilePath(nullptr, L"墙设置.xml").c_str(), sys::kDamageUnknownRecord);
    }
    try {
        LoadWallTable();
    } catch (...) {
        ClearWallTable();
        sys::KeepDamagedFile(WallFilePath(nullptr, L"墙表.f").c_str(), sys::kDamageUnknownRecord);
    }
    ModuleForms& forms = ModuleWallForms();
    forms.sectionForm.reset();
    forms.wallTableForm.reset();
}

bool OnProjectSaved() {
    bool saved = true;
    switch (SaveWallSettingsXml()) {
    case WallSettingsSave::kSaved:
    case WallSettingsSave::kUnreadable:
    case WallSettingsSave::kSavedDamagedKeptAside: // told once, where the damage was met
        break;
    case WallSettingsSave::kNoProject:
    case WallSettingsSave::kFailed:
        Report(L"保存文件失败!\n" + WallFilePath(nullptr, L"墙设置.xml"));
        saved = false;
        break;
    }
    // A kept table was told of when the project opened; the project's saves say it once only.
    for (const auto& [outcome, file] : {std::pair{SaveWallTable(), L"墙表.f"}, std::pair{SaveSectionTable(), L"墙剖面.f"}}) {
        if (outcome != SaveOutcome::kKeptUnread) ReportTableSave(outcome, file);
        saved = saved && (outcome == SaveOutcome::kSaved || outcome == SaveOutcome::kKeptUnread);
    }
    return saved;
}

void OnSettingsImported(const wchar_t* folder) {
    ModuleWallSettings() = MakeDefaultWallSettings();
    try {
        LoadWallSettingsXml(folder, false);
    } catch (...) {
        ModuleWallSettings() = MakeDefaultWallSettings();
    }
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        SetHostApplication(static_cast<sys::Application*>(argument));
        InstallMemberServices();
        if (sys::Application* host = Host()) RegisterWallModule(*host);
        break;
    case sys::kPluginDetach:
        DeleteForms(true);
        ForgetFloorClassIndexes();
        break;
    case sys::kPluginProjectOpened:
        OnProjectOpened();
        break;
    case sys::kPluginProjectSaved:
        // The host's save learns that a file of the module could not be written.
        if (!OnProjectSaved()) return 0;
        break;
    case sys::kPluginSettingsImported:
        OnSettingsImported(static_cast<const wchar_t*>(argument));
        break;
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace durvane
