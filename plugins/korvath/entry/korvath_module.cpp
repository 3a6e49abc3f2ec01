#include "plugins/korvath/entry/korvath_module.h"

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/beam/beam_continues_at.h"
#include "plugins/korvath/beamcalc/calculated_span_ends.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/register_beam_calculation.h"
#include "plugins/korvath/editor/open_beam_editor.h"
#include "plugins/korvath/entry/display_filters.h"
#include "plugins/korvath/entry/module_panels.h"
#include "plugins/korvath/entry/plugin_classes.h"
#include "plugins/korvath/entry/published_variables.h"
#include "plugins/korvath/entry/ribbon_items.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/beam_settings_file.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/roof_slab_settings_file.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "plugins/korvath/supports/support_list.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"

namespace korvath {

namespace {

bool g_formworkEdition = false;

constexpr const wchar_t* kFoundationFile = L"基础设置";

void ReportFoundation(const wchar_t* text)
{
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(text, kFoundationFile, MB_OK | MB_ICONWARNING);
}

constexpr const wchar_t* kRoofSlabFile = L"屋面板设置";

void ReportRoofSlab(const wchar_t* text)
{
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(text, kRoofSlabFile, MB_OK | MB_ICONWARNING);
}

} // namespace

void SetApplication(sys::Application* app)
{
    if (sys::AppInstance() == nullptr) sys::SetAppInstance(app);
}

bool FormworkEdition()
{
    return g_formworkEdition;
}

void OnPluginLoad(sys::Application* app)
{
    SetApplication(app);
    sys::Application* host = sys::AppInstance();
    if (host == nullptr) return;
    g_formworkEdition = (host->GetEditionTag() & 0xFF) == 'm';
    RegisterDisplayFilters(*host, g_formworkEdition);
    RegisterPluginClasses(*host);
    // The end-support search asks the found beams whether they run on past the end.
    SupportList::continuesBeamAt = &BeamContinuesAt;
    // The beams' formwork drawing asks their calculation for the columns at the span ends.
    HandSpanEndColumnsToBeams();
    // The members' calculations and the beam's editing form sit above the members, which
    // reach them through what is handed over here.
    RegisterBeamCalculation();
    RegisterFootingCalculations();
    RegisterBeamEditor();
    RegisterRibbonItems(*host, g_formworkEdition);
    RegisterPublishedVariables(*host);
    BuildStaticFormLayouts();
}

void OnPluginUnload()
{
    DeleteModulePanels();
    DropModuleCaches();
    SupportList::continuesBeamAt = nullptr;
}

void DropModuleCaches()
{
    // The per-floor calculation caches, the roof and cover-bar geometry cache, the supporting
    // members per floor and the rebar-group geometry are emptied here, in that order, as each
    // of them lands with its code; the haunch cache comes last. The floor caches point at the
    // members of the project open before: a floor of the next one may have the same id.
    ClearFloorCalcCaches();
    ClearRoofMemberCache();
    ClearRoofFaceCache();
    ResetSupportCache();
}

void ReloadSettings(const std::wstring* folder)
{
    DropModuleCaches();
    // Every setting starts from its default, so that nothing of the project open before
    // survives into this one.
    ModuleBeamSettings() = BeamSettings();
    FloorBeamSettingsOfModule().Clear();
    ModuleRoofSlabSettings() = RoofSlabSettings();

    const wchar_t* folderText = folder != nullptr ? folder->c_str() : nullptr;
    // A file that does not read or is damaged is told of by the library, with the reason.
    LoadBeamSettings(folderText);
    LoadRoofSlabSettings(folderText);

    FoundationOptions loaded;
    const std::wstring foundationPath = SettingsXmlPath(kFoundationFile, folderText);
    // This load decides anew whether the file is kept from the saves; the library tells the
    // user of one that could not be read.
    if (!foundationPath.empty()) sys::ReplaceKeptFile(foundationPath.c_str());
    LoadFoundationOptionsFile(foundationPath, &loaded);
    // Assigned in place: the published variables keep their addresses.
    FoundationOptionsOfModule().Assign(loaded);
}

bool SaveSettings()
{
    bool beamKept = false;
    bool saved = SaveBeamSettings(&beamKept) || beamKept;
    // The project's save says in one message which files it could not write: each names its file.
    if (const std::wstring roof = SettingsXmlPath(kRoofSlabFile, nullptr); !roof.empty() && !SaveRoofSlabSettings()) {
        ReportRoofSlab((L"屋面板设置保存失败。\n" + roof).c_str());
        saved = false;
    }

    const std::wstring path = SettingsXmlPath(kFoundationFile, nullptr);
    if (path.empty()) return saved;
    // A file not read when the project opened (told then) is replaced only where the user
    // applied a settings page and, asked now, chose so.
    if (!sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) return saved;
    switch (SaveFoundationOptionsFile(path, FoundationOptionsOfModule())) {
    case FoundationFileSave::kSaved:
    case FoundationFileSave::kSavedDamagedKeptAside: // told once, where the damage was met
        break;
    case FoundationFileSave::kFailed:
        ReportFoundation((L"基础设置保存失败，原文件未改动。\n" + path).c_str());
        saved = false;
        break;
    case FoundationFileSave::kUnreadable: // the library told the user when the read failed
        break;
    }
    return saved;
}

} // namespace korvath
