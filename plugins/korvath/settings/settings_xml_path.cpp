#include "plugins/korvath/settings/settings_xml_path.h"

#include "plugins/korvath/rules/beam_rule_host.h"

namespace korvath {

std::wstring SettingsXmlPath(std::wstring_view baseName, const wchar_t* projectFolder)
{
    std::wstring path;
    if (projectFolder != nullptr) path = projectFolder;
    else if (!RuleHost().ProjectFolder(&path)) return {};
    // An empty folder would put the file at the root of the file system.
    if (path.empty()) return {};
    path += L"\\楼层\\";
    path += baseName;
    path += L".xml";
    return path;
}

} // namespace korvath
