#include "tolvek/sys/plugin/settings_tree.h"

#include <memory>

#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/xml/project_xml.h"
#include "tolvek/sys/xml/xml_node.h"

namespace sys {

namespace {

// A text whose last mark is not the end of a tag was cut inside its tree.
const wchar_t* BrokenMarkupReason(const std::wstring& path) {
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path.c_str());
    if (bytes == nullptr) return kDamageBrokenMarkup;
    std::uint32_t end = bytes->Size();
    while (end > 0 && (bytes->Data()[end - 1] == ' ' || bytes->Data()[end - 1] == '\t' ||
                       bytes->Data()[end - 1] == '\r' || bytes->Data()[end - 1] == '\n'))
        --end;
    return end > 0 && bytes->Data()[end - 1] == '>' ? kDamageBrokenMarkup : kDamageCutShort;
}

void Tell(const wchar_t** out, const wchar_t* reason) {
    if (out != nullptr) *out = reason;
}

} // namespace

SettingsTreeRead ReadSettingsTree(const std::wstring& path, XmlNode& root, const wchar_t** reason) {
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
        Tell(reason, BrokenMarkupReason(path));
        return SettingsTreeRead::kBroken;
    }
    if (root.Name()[0] != L'\0') return SettingsTreeRead::kRead;
    // The reader empties the tree when the markup breaks off, and an empty file reads empty too.
    const std::unique_ptr<MemoryStream> bytes = MemoryStream::LoadFile(path.c_str());
    if (bytes == nullptr)
        return ProjectFileNotRead(path.c_str()) == ProjectFileRead::kKept ? SettingsTreeRead::kKept
                                                                          : SettingsTreeRead::kMissing;
    if (bytes->Size() == 0) return SettingsTreeRead::kMissing;
    Tell(reason, kDamageWrongHeader);
    return SettingsTreeRead::kNoElement;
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
