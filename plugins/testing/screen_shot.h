// The whole screen saved as an image file, by ImageMagick's import, for a look at what a
// test saw.
#pragma once

#include <string>

namespace plugintest {

// True when import ran and saved the file.
bool SaveScreen(const std::string& path);

} // namespace plugintest
