// The secondary wall's reinforcement templates (".zqmb"): XML in code page 936 whose root
// "ZQMB" holds one "ZPJ" element per bar item, each stored by its anchors so that a template
// fits walls of other lengths and heights. The tie item and the openings are not part of it.
#pragma once

#include <string>
#include <vector>

namespace sys {
class XmlNode;
}

namespace durvane {

class ErCiCGGQiangGj;
class ErCiXYJ;

// Appends the item's "ZPJ" element to the root. The item must belong to its wall.
void WriteTemplateItem(const ErCiXYJ& item, sys::XmlNode& root);
// Reads the item from a "ZPJ" element (any case); another element leaves it as it was. The
// item must belong to the wall it is read for, whose path and levels are set.
void ReadTemplateItem(ErCiXYJ& item, const sys::XmlNode& element);

// Writes the items as a template at the path; false when the file could not be written whole
// (the old file, if any, is then unchanged).
bool SaveSecondaryWallTemplate(const std::vector<const ErCiXYJ*>& items, const std::wstring& path);

enum class TemplateLoad {
    kLoaded,     // also an empty file: the template of a wall without bar rows
    kUnreadable, // missing, locked or unreadable (the library told the user of the last)
    kDamaged,    // markup that breaks off, or a root other than ZQMB: `reason` says which
};

// Appends the template's items to the wall's bar items, each pointing at the wall; a template
// that does not read leaves the wall as it was. `reason` (when given) gets what was wrong with
// a damaged one (damaged_file.h).
TemplateLoad LoadSecondaryWallTemplate(ErCiCGGQiangGj& wall, const std::wstring& path, const wchar_t** reason);

// The templates of the open project's folder "墙\ErCi", full paths, in the order listed; none
// without a project or the folder.
void ListWallTemplates(std::vector<std::wstring>& out);

} // namespace durvane
