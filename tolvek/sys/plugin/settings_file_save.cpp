#include "tolvek/sys/plugin/settings_file_save.h"

#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

SettingsFileSave SaveSettingsFile(const std::wstring& path, const wchar_t* rootName,
                                  const std::function<void(XmlNode& root)>& write) {
    if (path.empty()) return SettingsFileSave::kNoProject;
    // A kept file is replaced only when its settings were edited and the user says so.
    if (!MayReplaceKeptFile(path.c_str(), nullptr, 0)) return SettingsFileSave::kUnreadable;
    XmlNode old;
    const SettingsSaveStart start = BeginSettingsSave(path, old, rootName);
    if (start == SettingsSaveStart::kUnreadable) return SettingsFileSave::kUnreadable;
    if (start == SettingsSaveStart::kFailed) return SettingsFileSave::kFailed;
    XmlNode root(rootName);
    write(root);
    if (!root.SaveFile(path.c_str())) return SettingsFileSave::kFailed;
    return start == SettingsSaveStart::kWriteDamagedKeptAside ? SettingsFileSave::kSavedDamagedKeptAside
                                                              : SettingsFileSave::kSaved;
}

} // namespace sys
