// The beam settings file 梁设置.xml of a project's folder 楼层: the module's BeamSettings
// and the per-floor records, written whole at every project save and read when a project
// opens or settings are imported. The layout is described in beam_settings_file.cpp.
#pragma once

#include <string>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace sys {
class XmlNode;
}

namespace korvath {

class BeamRuleHost;

enum class SettingsLoad {
    kLoaded,
    // No file (or no project): nothing changed.
    kMissing,
    // The file is not an XML tree: nothing changed; the file was copied aside (".damaged")
    // so that the next save, which writes the settings in memory, cannot lose it.
    kDamaged,
    // The file is there but could not be read (a device or permission error), or it is
    // damaged and could not be copied aside: nothing changed, and the settings in memory
    // must not be written over it.
    kUnreadable,
};

// The element tree of the file: the root 梁设置 with its children in their written order.
// Floor records are written only for ids that `host` names as floors of the project.
void WriteBeamSettingsTree(const BeamSettings& settings, const FloorBeamSettingsStore& floors, BeamRuleHost& host,
                           sys::XmlNode* root);
// Reads a root element into the settings and the floor records (a record read replaces the
// one of its floor id; records of other floors stay).
void ReadBeamSettingsTree(const sys::XmlNode& root, BeamSettings* settings, FloorBeamSettingsStore* floors);

// False when the file could not be written whole; the old file then stays as it was.
bool SaveBeamSettingsFile(const std::wstring& path, const BeamSettings& settings, const FloorBeamSettingsStore& floors,
                          BeamRuleHost& host);
SettingsLoad LoadBeamSettingsFile(const std::wstring& path, BeamSettings* settings, FloorBeamSettingsStore* floors);

// The module's settings and floor records into the open project's file. A failed save is
// told to the user and answered false; so is a save over the file that the last load found
// unreadable, which is not written (the settings in memory are not what it holds): `kept`,
// when given, is then set, for that is no failure to write.
bool SaveBeamSettings(bool* kept = nullptr);
// The file of `projectFolder`, or of the open project when null, into the module's settings
// and floor records. The caller resets the settings to their defaults first. A damaged or
// unreadable file is told to the user.
SettingsLoad LoadBeamSettings(const wchar_t* projectFolder);

} // namespace korvath
