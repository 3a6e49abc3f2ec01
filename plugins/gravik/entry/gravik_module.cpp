#include "plugins/gravik/entry/gravik_module.h"

#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/entry/registration.h"
#include "plugins/gravik/settings/slab_settings_file.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/host_edition.h"
#include "tolvek/sys/plugin/plugin_message.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace gravik {

namespace {

void Report(const std::wstring& text) {
    ShowModuleMessage(text, MB_OK | MB_ICONWARNING);
}

void Load(const wchar_t* path, const std::wstring& shown) {
    // A file that does not read or is damaged is told of by the library, with the reason. A
    // reader's error ends here, never thrown back to the host: what the file held goes aside
    // before the save writes the values in memory over it.
    try {
        LoadSlabSettingsFile(path);
    } catch (...) {
        sys::SetDamagedFileAside(shown.c_str(), sys::kDamageUnknownRecord);
    }
}

} // namespace

void OnProjectOpened() {
    // The files of the project before are no longer kept; this one's are read anew.
    sys::ForgetKeptFiles();
    Load(nullptr, SlabSettingsPath(nullptr));
}

bool OnProjectSaved() {
    const std::wstring path = SlabSettingsPath(nullptr);
    SlabSettingsSave save = SlabSettingsSave::kFailed;
    try {
        save = SaveSlabSettingsFile();
    } catch (...) {
        save = SlabSettingsSave::kFailed;
    }
    switch (save) {
    case SlabSettingsSave::kSaved:
        return true;
    case SlabSettingsSave::kFailed:
        Report(L"保存文件失败!\n" + path);
        return false;
    case SlabSettingsSave::kKeptUnread: // told when the project opened
        return true;
    }
    return false;
}

void OnSettingsImported(const wchar_t* folder) {
    if (folder == nullptr) return;
    const std::wstring path = SlabSettingsPath(folder);
    Load(path.c_str(), path);
}

int OnPluginMessage(int code, void* argument) {
    switch (code) {
    case sys::kPluginAttach:
        sys::KeepFirstHostApplication(static_cast<sys::Application*>(argument));
        if (sys::Application* host = Host()) {
            // The host refuses registrations once its registration is closed by throwing.
            try {
                RegisterSlabCommands(*host);
            } catch (...) {
            }
        }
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
    case sys::kPluginDetach:
    default:
        sys::AnswerCommonPluginMessage(code, argument);
        break;
    }
    return 1;
}

} // namespace gravik
