#include "tolvek/sys/plugin/settings_tree.h"

#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/xml/project_xml.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

namespace {

void Tell(const wchar_t** out, const wchar_t* reason) {
    if (out != nullptr) *out = reason;
}

} // namespace

SettingsTreeRead ReadSettingsTree(const std::wstring& path, XmlNode& root, const wchar_t** reason) {
    if (path.empty()) {
        root.Clear();
        return SettingsTreeRead::kMissing;
    }
    // Any root is a tree here: whose file it is, ReadSettingsFile decides.
    const wchar_t* why = nullptr;
    switch (ReadProjectXml(path.c_str(), &root, nullptr, &why)) {
    case ProjectXmlRead::kRead: return SettingsTreeRead::kRead;
    case ProjectXmlRead::kMissing: return SettingsTreeRead::kMissing;
    case ProjectXmlRead::kKept: return SettingsTreeRead::kKept;
    case ProjectXmlRead::kDamaged: break;
    }
    Tell(reason, why);
    // Without a root name to compare, the wrong header is a text that holds no element.
    return why == kDamageWrongHeader ? SettingsTreeRead::kNoElement : SettingsTreeRead::kBroken;
}

SettingsFileRead ReadSettingsFile(const std::wstring& path, XmlNode& root, const wchar_t* rootName,
                                  const wchar_t** reason) {
    switch (ReadSettingsTree(path, root, reason)) {
    case SettingsTreeRead::kMissing:
        return SettingsFileRead::kMissing;
    case SettingsTreeRead::kKept:
        return SettingsFileRead::kUnreadable;
    case SettingsTreeRead::kBroken:
    case SettingsTreeRead::kNoElement:
        return SettingsFileRead::kDamaged;
    case SettingsTreeRead::kRead:
        break;
    }
    if (rootName == nullptr || root.NameIs(rootName, true)) return SettingsFileRead::kLoaded;
    Tell(reason, kDamageWrongHeader);
    return SettingsFileRead::kDamaged;
}

SettingsFileRead ReadProjectSettingsFile(const std::wstring& path, XmlNode& root, const wchar_t* rootName) {
    const wchar_t* reason = nullptr;
    const SettingsFileRead read = ReadSettingsFile(path, root, rootName, &reason);
    if (read != SettingsFileRead::kDamaged) return read;
    root.Clear();
    return SetDamagedFileAside(path.c_str(), reason) ? SettingsFileRead::kDamaged : SettingsFileRead::kUnreadable;
}

SettingsSaveStart BeginSettingsSave(const std::wstring& path, XmlNode& stored, const wchar_t* rootName) {
    const wchar_t* reason = nullptr;
    switch (ReadSettingsFile(path, stored, rootName, &reason)) {
    case SettingsFileRead::kUnreadable:
        return SettingsSaveStart::kUnreadable;
    case SettingsFileRead::kDamaged:
        return SetDamagedFileAside(path.c_str(), reason) ? SettingsSaveStart::kWriteDamagedKeptAside
                                                         : SettingsSaveStart::kFailed;
    case SettingsFileRead::kMissing:
    case SettingsFileRead::kLoaded:
        break;
    }
    return SettingsSaveStart::kWrite;
}

} // namespace sys
