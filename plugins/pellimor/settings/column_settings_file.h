// The column settings file "柱\柱设置.xml" of a project (code page 936, no declaration):
//
//   <柱设置>
//     <工程设置 柱弯钩="max(6d,150)" ... 核心区拉勾="True"/>   the 45 project settings
//     <人防设置 防护内="50" ... 两端="50"/>                     the civil-air-defence covers
//     <楼层设置>
//       <Floor Name="1F" ID="4294967554" 上加密="..." 下加密="..." 箍筋数量调整="True" 箍筋数量="<200,0,2,0>"/>
//     </楼层设置>
//   </柱设置>
//
// Texts are written as they stand (an empty one not at all), integers with "%d", colours and
// 透明度 with "%u", switches as "True"/"False". A missing attribute keeps the field's value
// (the caller reset the records first). Floors are written in ascending id while they still
// exist; Name is for people and never read.
//
// The whole file is one save: a file that does not parse (or has another root) is kept
// beside itself as "柱设置.xml.damaged" when it is read (or at the latest before it is
// replaced), and one that is there but cannot be read is replaced only when the user, asked at
// a save after a settings page was applied, chooses so.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/plugin/settings_file_save.h"
#include "tolvek/sys/plugin/settings_tree.h"

namespace sys {
class XmlNode;
}

namespace pellimor {

// Loaded, missing (also without a project), damaged (does not parse, or its root is not
// 柱设置), or unreadable (there but cannot be read: no save replaces it).
using ColumnSettingsLoad = sys::SettingsFileRead;
using ColumnSettingsSave = sys::SettingsFileSave;

// The file of the folder (null: the open project's); empty without one.
std::wstring ColumnSettingsPath(const wchar_t* folder);

// Every "工程设置" child of a root named 柱设置 (any case), in order, applied to the record.
void ReadProjectColumnSettings(ColumnProjectSettings& settings, const sys::XmlNode& root);
// Appends "工程设置" with the 45 settings to the root.
void WriteProjectColumnSettings(const ColumnProjectSettings& settings, sys::XmlNode& root);
// Every "人防设置" child of a root named 柱设置, applied to the covers.
void ReadRenFangSettings(RenFangSettings& covers, const sys::XmlNode& root);
// Every "Floor" of every "楼层设置" of a root named 柱设置: an entry per id (0 skipped), made
// with the floor defaults when new; the stirrup-count lists are appended to.
void ReadFloorSettings(FloorSettingsTable& table, const sys::XmlNode& root);
void WriteRenFangSettings(const RenFangSettings& covers, sys::XmlNode& root);

// Unsigned attributes: the default when absent (the name matched ignoring case), the parse
// function's answer when one is given, else hexadecimal after "0x"/"0X" or decimal, the
// leading digits (0 when there are none).
std::uint32_t GetUIntAttribute(const sys::XmlNode& element, const wchar_t* key, std::uint32_t defaultValue,
                               std::uint32_t (*parse)(const wchar_t*) = nullptr);
std::uint64_t GetUInt64Attribute(const sys::XmlNode& element, const wchar_t* key, std::uint64_t defaultValue,
                                 std::uint64_t (*parse)(const wchar_t*) = nullptr);

// Reads the file into the current project record and covers and, with the flag, into the
// floor table. Never throws for what the file holds.
ColumnSettingsLoad ReadColumnSettingsXml(const wchar_t* folder, bool withFloors);
// Writes the current records into the open project's file.
ColumnSettingsSave WriteColumnSettingsXml();

} // namespace pellimor
