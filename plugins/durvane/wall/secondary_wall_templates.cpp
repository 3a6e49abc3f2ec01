/*
 * Builds a template's path from folder and name, and cuts the name back out of such a path, by
 * text work alone without touching the disk.
 */
#include "plugins/durvane/wall/secondary_wall_templates.h"

namespace durvane {

std::wstring SecondaryWallTemplatePath(const std::wstring& projectFolder, const std::wstring& name) {
    return projectFolder + L"\\墙\\ErCi\\" + name + L".zqmb";
}

std::wstring SecondaryWallTemplateName(const std::wstring& path) {
    const std::size_t slash = path.rfind(L'\\');
    const std::size_t from = slash == std::wstring::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind(L'.');
    // A dot before the last backslash belongs to a folder, so "a.b\Q1" still gives "Q1".
    if (dot == std::wstring::npos || dot < from) return path.substr(from);
    return path.substr(from, dot - from);
}

} // namespace durvane
