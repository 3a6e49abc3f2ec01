// SaveSettingsFile: the whole-file save of a module's settings file, which writes a new tree
// over the file unless that would lose what only the old file holds.
#pragma once

#include <functional>
#include <string>

namespace sys {

class XmlNode;

enum class SettingsFileSave {
    kSaved,
    kNoProject,             // no path: nothing to save into
    kSavedDamagedKeptAside, // the file there did not parse: it went aside (".damaged") first
    kUnreadable,            // the file there cannot be read and may hold what nothing has: not replaced
    kFailed,                // the damaged file could not be kept aside, or the write failed
};

// BeginSettingsSave for `path` under `rootName`, then a tree of that root that `write` fills
// goes over the file. A kept file is first asked about where its settings were edited
// (MayReplaceKeptFile), and is kUnreadable unless the user chose to replace it. The old file
// stays as it was on every outcome but the two saved ones.
SettingsFileSave SaveSettingsFile(const std::wstring& path, const wchar_t* rootName,
                                  const std::function<void(XmlNode& root)>& write);

} // namespace sys
