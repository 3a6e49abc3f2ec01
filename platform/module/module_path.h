// How module paths are spelled: wide names to UTF-8 file paths and back, the program's
// own path, and where a module name points (beside the program unless absolute).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform::module_detail {

// UTF-8 of a wide text; empty optional when it holds a value that is no code point.
std::optional<std::string> WideToUtf8(LPCWSTR text);
// Wide text of UTF-8; a malformed sequence becomes U+FFFD.
std::wstring Utf8ToWide(std::string_view text);
// The program's file, from /proc/self/exe; empty when that cannot be read.
std::string ProgramPath();
// The file a module name names: '\\' becomes '/'; an absolute path stays; anything else is
// taken relative to the program's folder; then the letter case of its names is taken from
// the disk. Empty optional for an empty or malformed name.
std::optional<std::string> ResolveModulePath(LPCWSTR name);

} // namespace platform::module_detail
