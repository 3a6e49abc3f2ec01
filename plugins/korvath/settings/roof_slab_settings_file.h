// The roof-slab settings file 屋面板设置.xml of a project's folder 楼层: root 设置
// (version="1") with the children 项目设置, 面筋, 底筋 and 盖筋.
#pragma once

#include <string>

namespace korvath {

struct RoofSlabSettings;

enum class RoofSlabSettingsLoad {
    kLoaded,
    // No file or no project: the settings keep their values.
    kMissing,
    // The file does not parse: nothing read; it was copied beside itself (".damaged") so
    // that the next save does not lose what it held.
    kDamaged,
    // The file is there but cannot be read, or a damaged one could not be kept aside:
    // nothing read.
    kUnreadable,
};

RoofSlabSettingsLoad LoadRoofSlabSettingsFile(const std::wstring& path, RoofSlabSettings* settings);
// False when nothing was written (no path, or the write failed).
bool SaveRoofSlabSettingsFile(const std::wstring& path, const RoofSlabSettings& settings);

// The module's settings from the project folder's file (the open project's without one),
// and to the open project's file.
RoofSlabSettingsLoad LoadRoofSlabSettings(const wchar_t* projectFolder);
bool SaveRoofSlabSettings();

} // namespace korvath
