// The slab settings file 板设置.xml in the project's folder 楼层 (code page 936, no declaration
// line):
//
//   <板设置>
//     <工程设置 字高="200" 起步距="S/2" ... 温度筋长度取整="100"/>     the 23 project values
//     <楼层设置><Floor ID="4294967554" 板厚="120"><底筋表数据><Row 编号="B1" 配筋="C8@200"/>
//       </底筋表数据></Floor></楼层设置>
//     <板布置设置 板厚="100" ... 满布="True"/>
//     <页面数据 面筋="True" ... 加强筋="2C16"/>
//     <底筋配筋数据><Row 配筋="C8@200"/></底筋配筋数据> ... and the other four histories
//   </板设置>
//
// The file is written whole at every save. A file whose text does not parse, or that holds
// another file's tree, goes aside as "板设置.xml.damaged" when it is read, and the user is
// told once with the reason; the save then writes the values in memory. A file that is there
// but cannot be read may hold what nothing in memory has: it is reported when the project
// opens and replaced only when the user, asked at a save after a settings page was applied,
// chooses so.
#pragma once

#include <string>

namespace gravik {

enum class SlabSettingsLoad {
    kLoaded,
    kMissing,    // no project, no file or an empty one: nothing read
    kDamaged,    // does not parse, or another root: no value changed, the file went aside (told)
    kUnreadable, // there but unreadable, or damaged and not to be set aside: no value changed
};

enum class SlabSettingsSave {
    kSaved,
    kFailed,     // the folder could not be made or the file not written
    kKeptUnread, // not written: the file there cannot be read and the user did not replace it
};

// folder + "\楼层\板设置.xml"; the open project's without a folder; empty without either.
std::wstring SlabSettingsPath(const wchar_t* folder);

// The file at the path, or the open project's one for null, into the module's values.
SlabSettingsLoad LoadSlabSettingsFile(const wchar_t* path);
// The user applied a settings page: a file that could not be read when the project opened is
// asked about at the next save.
void KeptSlabSettingsEdited();
// The module's values into the open project's file.
SlabSettingsSave SaveSlabSettingsFile();

} // namespace gravik
