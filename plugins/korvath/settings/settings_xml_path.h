// SettingsXmlPath: where the module keeps a settings file: <project folder>\楼层\<name>.xml,
// for 梁设置, 屋面板设置 and 基础设置. Every reader and writer of these files builds the
// path here, so they all agree.
#pragma once

#include <string>
#include <string_view>

namespace korvath {

// The path of the settings file `baseName` (no extension) of `projectFolder`, or of the open
// project when no folder is given; empty when there is no folder (none given and no project
// open, or an empty one).
// The folder is used as it is: a trailing separator gives a doubled one, and nothing is
// created or checked. The path grows as long as its parts need.
std::wstring SettingsXmlPath(std::wstring_view baseName, const wchar_t* projectFolder);

} // namespace korvath
