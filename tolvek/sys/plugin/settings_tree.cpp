#include "tolvek/sys/plugin/settings_tree.h"

#include <memory>

#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/project_xml.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

SettingsTreeRead ReadSettingsTree(const std::wstring& path, XmlNode& root) {
    if (path.empty()) {
        root.Clear();
        return SettingsTreeRead::kMissing;
    }
    try {
        switch (LoadProjectXml(path.c_str(), &root)) {
        case ProjectFileRead::kMissing:
            return SettingsTreeRead::kMissing;
        case ProjectFileRead::kKept:
            return SettingsTreeRead::kKept;
        case ProjectFileRead::kRead:
            break;
        }
    } catch (...) {
        // The reader stops where the markup breaks (or memory runs out on an oversized file):
        // what it built so far is no file's tree.
        root.Clear();
        return SettingsTreeRead::kBroken;
    }
    if (root.Name()[0] != L'\0') return SettingsTreeRead::kRead;
    // The reader empties the tree when the markup breaks off, and an empty file reads empty too.
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path.c_str());
    if (bytes == nullptr)
        return ProjectFileNotRead(path.c_str()) == ProjectFileRead::kKept ? SettingsTreeRead::kKept
                                                                          : SettingsTreeRead::kMissing;
    return bytes->Size() > 0 ? SettingsTreeRead::kNoElement : SettingsTreeRead::kMissing;
}

SettingsFileRead ReadSettingsFile(const std::wstring& path, XmlNode& root, const wchar_t* rootName) {
    switch (ReadSettingsTree(path, root)) {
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
    return rootName == nullptr || root.NameIs(rootName, true) ? SettingsFileRead::kLoaded
                                                              : SettingsFileRead::kDamaged;
}

bool KeepDamagedCopy(const std::wstring& path) {
    if (path.empty()) return false;
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path.c_str());
    return bytes != nullptr && bytes->SaveFile((path + L".damaged").c_str());
}

SettingsSaveStart BeginSettingsSave(const std::wstring& path, XmlNode& stored, const wchar_t* rootName) {
    switch (ReadSettingsFile(path, stored, rootName)) {
    case SettingsFileRead::kUnreadable:
        return SettingsSaveStart::kUnreadable;
    case SettingsFileRead::kDamaged:
        return KeepDamagedCopy(path) ? SettingsSaveStart::kWriteDamagedKeptAside : SettingsSaveStart::kFailed;
    case SettingsFileRead::kMissing:
    case SettingsFileRead::kLoaded:
        break;
    }
    return SettingsSaveStart::kWrite;
}

} // namespace sys
