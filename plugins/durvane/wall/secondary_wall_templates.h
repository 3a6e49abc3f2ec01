// Where the reinforcement templates of secondary-structure walls live (the project folder, then
// "墙", "ErCi" and "<name>.zqmb", joined by backslashes), and a template's name as the list
// shows it. Names and paths of any length.
#pragma once

#include <string>

namespace durvane {

std::wstring SecondaryWallTemplatePath(const std::wstring& projectFolder, const std::wstring& name);

// The part of a template file's path between its last "\" and its last ".".
std::wstring SecondaryWallTemplateName(const std::wstring& path);

} // namespace durvane
