// The wall settings file "墙设置.xml" in the project's folder "墙" (code page 936):
//
//   <墙设置>
//     <工程设置 水平筋外侧弯钩="0.8*Lae" ... 翼墙弯钩="15d"/>   the 40 project settings
//     <楼层设置>
//       <Floor Name="1层" ID="4294967554" 低桩字符="..." 高桩字符="..." 拉勾弯钩="0"/>
//     </楼层设置>
//   </墙设置>
//
// Formulas are written as their text, integers with "%d", colours and 透明度 with "%u", the two
// switches as "True" or "False". Reading takes integers in decimal or after "0x" in
// hexadecimal, switches as true only for "True" in any case; a missing attribute leaves its
// setting as it was (the caller reset the record first). The key 转角樯方式 is spelt with 樯.
// Floor records are written for floors that still exist, in ascending id; their Name is
// written for people and never read.
#pragma once

#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/sys/plugin/settings_file_save.h"
#include "tolvek/sys/plugin/settings_tree.h"

namespace sys {
class XmlNode;
}

namespace durvane {

// Loaded, missing (also without a project), damaged (does not parse, or its root is not
// 墙设置: the project's own file went aside as "墙设置.xml.damaged", the user was told), or
// unreadable (the user was told; saves leave the file alone until the user, asked at a save
// after a settings page was applied, replaces it).
using WallSettingsLoad = sys::SettingsFileRead;
// Without a project the save counts as failed.
using WallSettingsSave = sys::SettingsFileSave;

// Every element "工程设置" of the root, in order, applied to the record.
void ReadWallProjectSettings(QiangSetting& settings, const sys::XmlNode& root);
// Appends the element "工程设置" with the 40 settings to the root.
void WriteWallProjectSettings(const QiangSetting& settings, sys::XmlNode& root);

// Reads "%s\墙\墙设置.xml" of the folder (null: the open project's) into the module's record
// and, with the flag, into its floor records.
WallSettingsLoad LoadWallSettingsXml(const wchar_t* folder, bool withFloorRecords);
// The user applied a settings page: a file that could not be read when the project opened is
// asked about at the next save (kept_file_replace.h).
void KeptSettingsEdited();
// Writes the module's record and its floor records to the open project's file.
WallSettingsSave SaveWallSettingsXml();

} // namespace durvane
