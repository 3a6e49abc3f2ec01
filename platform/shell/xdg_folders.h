// The user's XDG base folders and private folder creation. Internal to the layer.
#pragma once

#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config; empty when there is no home.
std::string ConfigHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share; empty when there is no home.
std::string DataHome();
// Creates every missing folder of the absolute path, each new one with mode 0700 as the XDG
// base directory rules ask; true when the path is a folder afterwards.
bool MakeFolders(const std::string& path);

} // namespace platform
