// Fonts added from memory for this process (AddFontMemResourceEx). Internal to the layer;
// callers hold the GDI lock.
#pragma once

#include <string>

namespace platform::gdi {

// Whether a font file is one of them (font enumeration leaves them out).
bool IsMemoryFontFile(const std::string& path);

} // namespace platform::gdi
