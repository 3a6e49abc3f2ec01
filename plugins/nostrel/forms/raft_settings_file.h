// 基础筏板设置.xml in the project's folder 楼层: the raft panel's values (code page 936, no
// declaration line, empty attributes left out):
//
//   <设置 version="1">
//     <基础筏板 编号="B1+" 板厚="700" 底标高="0" 面筋=".." 中筋=".." 底筋=".."/>
//     <加筋 编号="BJ1+" 配筋="C16@200" 类型="面加筋" 起步距=".." 保护层=".."/>
//     <集水坑 编号="JSK1+" 坑深="1500" 角度="45" 坑口筋=".." 底筋=".."/>
//     <下柱墩 名称="柱墩-1+" 识别规格="否" X向=".." Y向=".." 宽 长 坑深 坡宽1..坡宽4/>
//     <基础倒角 宽="400" 斜宽="0" 角度="45" 高="400"/>
//   </设置>
//
// The root's name is not compared, element and attribute names are matched ignoring case,
// and an absent attribute takes its default. A file that does not parse changes no value: it
// goes aside as "基础筏板设置.xml.damaged" when read, told with the reason, and the save
// writes the panel's values. One that cannot be read changes no value either and is replaced
// only when the user, asked at a save after the values were edited, chooses so.
#pragma once

#include <string>

namespace sys {
class XmlNode;
}

namespace nostrel {

struct RaftPanelSettings;

enum class RaftSettingsLoad {
    kLoaded,
    kMissing,    // no project folder, no file or an empty one: nothing read
    kDamaged,    // does not parse: no value changed, the file went aside (the user was told)
    kUnreadable, // there but cannot be read (told), or a damaged one that could not go aside
};

enum class RaftSettingsSave {
    kSaved,
    kFailed,     // no project folder, or the file could not be written whole
    kKeptUnread, // not written: the file there cannot be read, and the user did not replace it
};

// folder + "\楼层\基础筏板设置.xml"; empty for an empty folder.
std::wstring RaftSettingsPath(const std::wstring& projectFolder);

// The tree's elements into settings (the panel's reading of the file).
void ReadRaftSettings(const sys::XmlNode& root, RaftPanelSettings& settings);
// The settings as the file's tree (root "设置").
void WriteRaftSettings(const RaftPanelSettings& settings, sys::XmlNode& root);

RaftSettingsLoad LoadRaftSettingsFile(const std::wstring& path, RaftPanelSettings& settings);
RaftSettingsSave SaveRaftSettingsFile(const std::wstring& path, const RaftPanelSettings& settings);

} // namespace nostrel
