/*
 * Runs one load, edit and save round over the open project's foundation settings and turns a
 * refused round into a warning box. The model lives only for the call, so `edit` must not keep the
 * reference it gets. After a missing or damaged file `edit` starts from the model's defaults, and
 * the round still goes on to the save.
 */
#include "plugins/korvath/settings/foundation_sections_save.h"

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath {

namespace {

constexpr const wchar_t* kNotSaved = L"基础设置文件无法读取，基础设置未保存，原文件未改动。";

void ReportSave(const wchar_t* text) {
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(text, L"基础设置", MB_OK | MB_ICONWARNING);
}

} // namespace

FoundationFileSave SaveFoundationSections(const std::function<void(FoundationSettings&)>& edit) {
    FoundationSettings settings;
    // A file that cannot be read is not written over with only the form's sections.
    if (LoadFoundationSettings(&settings, nullptr) == FoundationSettingsLoad::kUnreadable) {
        ReportSave(kNotSaved);
        return FoundationFileSave::kUnreadable;
    }
    edit(settings);
    const FoundationFileSave saved = SaveFoundationSettings(settings);
    switch (saved) {
    case FoundationFileSave::kSavedDamagedKeptAside: // told once, where the damage was met
        break;
    // The save reads the stored file again, so it can refuse even though the load above succeeded.
    case FoundationFileSave::kUnreadable:
        ReportSave(kNotSaved);
        break;
    case FoundationFileSave::kFailed:
        // An empty path also comes back as kFailed; that case stays silent.
        if (!SettingsXmlPath(L"基础设置", nullptr).empty()) ReportSave(L"基础设置保存失败，原文件未改动。");
        break;
    case FoundationFileSave::kSaved:
        break;
    }
    return saved;
}

} // namespace korvath
