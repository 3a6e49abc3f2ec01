#include "plugins/gravik/settings/slab_settings_file.h"

#include "platform/kernel/file.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"

namespace gravik {

namespace {

constexpr const wchar_t* kSlabSettingsFileRoot = L"板设置";
constexpr const wchar_t* kFolder = L"\\楼层";
constexpr const wchar_t* kFile = L"\\板设置.xml";

std::wstring ProjectFolderText() {
    std::wstring folder;
    return ProjectFolder(&folder) ? folder : std::wstring();
}

} // namespace

std::wstring SlabSettingsPath(const wchar_t* folder) {
    std::wstring path = folder != nullptr ? std::wstring(folder) : ProjectFolderText();
    // An empty folder would put the file at the root of the file system.
    if (path.empty()) return {};
    return path + kFolder + kFile;
}

SlabSettingsLoad LoadSlabSettingsFile(const wchar_t* path) {
    const std::wstring file = path != nullptr ? std::wstring(path) : SlabSettingsPath(nullptr);
    if (file.empty()) return SlabSettingsLoad::kMissing;
    sys::XmlNode root;
    // Settings take the copied road of damaged files (damaged_file.h): a file that does not
    // parse, or holds another file's tree, goes aside as "板设置.xml.damaged" at once, told
    // with the reason, and none of its values is taken. The strengthening-bar history still
    // gets the two notations an empty tree gives it, so that its list is not left bare.
    switch (sys::ReadProjectSettingsFile(file, root, kSlabSettingsFileRoot)) {
    case sys::SettingsFileRead::kMissing:
        return SlabSettingsLoad::kMissing;
    case sys::SettingsFileRead::kDamaged:
        ReadPageData(ModuleSlabRebarPageData(), sys::XmlNode());
        return SlabSettingsLoad::kDamaged;
    case sys::SettingsFileRead::kUnreadable:
        return SlabSettingsLoad::kUnreadable;
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    ReadProjectSettings(ModuleSlabProjectSettings(), root);
    ReadFloorSettings(ModuleSlabFloorSettings(), root);
    ReadSlabLayoutSettings(ModuleSlabLayoutSettings(), root);
    ReadPageData(ModuleSlabRebarPageData(), root);
    return SlabSettingsLoad::kLoaded;
}

void KeptSlabSettingsEdited() {
    const std::wstring file = SlabSettingsPath(nullptr);
    if (!file.empty()) sys::KeptContentEdited(file.c_str());
}

SlabSettingsSave SaveSlabSettingsFile() {
    const std::wstring project = ProjectFolderText();
    if (project.empty()) return SlabSettingsSave::kFailed;
    const std::wstring folder = project + kFolder;
    const std::wstring file = folder + kFile;
    // Marked when the project opened; a read now that works would not make up for what the
    // settings in memory lack. Only the user, asked once a settings page was applied, replaces
    // the file.
    if (!sys::MayReplaceKeptFile(file.c_str(), nullptr, 0)) return SlabSettingsSave::kKeptUnread;
    // The network store keeps a project's files by path: it has no folders to make.
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    if (sys::ParseNetworkPath(folder.c_str(), address, port) == 0 &&
        GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryW(folder.c_str(), nullptr))
        return SlabSettingsSave::kFailed;
    sys::XmlNode root(kSlabSettingsFileRoot);
    WriteProjectSettings(ModuleSlabProjectSettings(), root);
    WriteFloorSettings(ModuleSlabFloorSettings(), root);
    WriteSlabLayoutSettings(ModuleSlabLayoutSettings(), root);
    WritePageData(ModuleSlabRebarPageData(), root);
    return root.SaveFile(file.c_str()) ? SlabSettingsSave::kSaved : SlabSettingsSave::kFailed;
}

} // namespace gravik
