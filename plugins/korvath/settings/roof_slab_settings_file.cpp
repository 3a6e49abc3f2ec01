#include "plugins/korvath/settings/roof_slab_settings_file.h"

#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/plugin/settings_children.h"
#include "tolvek/sys/plugin/settings_tree.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

namespace {

constexpr const wchar_t* kFileName = L"屋面板设置";

} // namespace

RoofSlabSettingsLoad LoadRoofSlabSettingsFile(const std::wstring& path, RoofSlabSettings* settings) {
    if (path.empty() || settings == nullptr) return RoofSlabSettingsLoad::kMissing;
    sys::XmlNode root;
    // Settings take the copied road of damaged files (damaged_file.h): a save would write the
    // defaults over what the file held, so it goes aside at once, told with the reason, or
    // where that cannot be done it is kept from the saves.
    switch (sys::ReadProjectSettingsFile(path, root)) {
    case sys::SettingsFileRead::kMissing:
        return RoofSlabSettingsLoad::kMissing;
    case sys::SettingsFileRead::kUnreadable:
        return RoofSlabSettingsLoad::kUnreadable;
    case sys::SettingsFileRead::kDamaged:
        return RoofSlabSettingsLoad::kDamaged;
    case sys::SettingsFileRead::kLoaded:
        break;
    }
    sys::ReadSettingsChildren(
        root,
        {{L"项目设置", [settings](const sys::XmlNode& child) { settings->project.ReadXml(child); }},
         {L"面筋", [settings](const sys::XmlNode& child) { settings->topBars.ReadXml(child, false); }},
         {L"底筋", [settings](const sys::XmlNode& child) { settings->bottomBars.ReadXml(child, true); }},
         {L"盖筋", [settings](const sys::XmlNode& child) { settings->coverBars.ReadXml(child); }}});
    return RoofSlabSettingsLoad::kLoaded;
}

bool SaveRoofSlabSettingsFile(const std::wstring& path, const RoofSlabSettings& settings) {
    if (path.empty()) return false;
    sys::XmlNode root;
    root.SetName(L"设置");
    root.SetAttribute(L"version", L"1");
    settings.project.WriteXml(*root.AddChild(L"项目设置"));
    settings.topBars.WriteXml(*root.AddChild(L"面筋"), false);
    settings.bottomBars.WriteXml(*root.AddChild(L"底筋"), true);
    settings.coverBars.WriteXml(*root.AddChild(L"盖筋"));
    return root.SaveFile(path.c_str());
}

RoofSlabSettingsLoad LoadRoofSlabSettings(const wchar_t* projectFolder) {
    // This load decides anew whether the file is kept from the saves.
    const std::wstring path = SettingsXmlPath(kFileName, projectFolder);
    if (!path.empty()) sys::ReplaceKeptFile(path.c_str());
    return LoadRoofSlabSettingsFile(path, &ModuleRoofSlabSettings());
}

bool SaveRoofSlabSettings() {
    const std::wstring path = SettingsXmlPath(kFileName, nullptr);
    // A file not read when the project opened is replaced only where the user applied a
    // settings page and, asked now, chose so; leaving it is no failed save.
    if (!path.empty() && !sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) return true;
    return SaveRoofSlabSettingsFile(path, ModuleRoofSlabSettings());
}

} // namespace korvath
