// Font bytes from memory as files that only this process can read, for fontconfig, which
// loads fonts from files. Shared by GDI (AddFontMemResourceEx) and GDI+ (private font
// collections). Internal to the layer.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform::gdi {

// Writes the bytes to a new file of mode 0600 in a folder of mode 0700 (under
// $XDG_RUNTIME_DIR when it is the user's own, else /tmp); nothing for empty or absurdly large
// data (over 64 MiB) or when the disk refuses. Files left at exit are removed then.
std::optional<std::string> WritePrivateFontFile(const void* data, std::size_t size);
// Removes a file WritePrivateFontFile made.
void RemovePrivateFontFile(const std::string& path);

} // namespace platform::gdi
