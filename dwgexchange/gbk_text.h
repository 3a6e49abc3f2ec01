// Texts written into a DXF file of the 2000 format, whose code page the file names
// ($DWGCODEPAGE ANSI_936): UTF-8 as GBK, the characters GBK lacks as "\U+XXXX" escapes.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

inline constexpr char kDxfCodePage[] = "ANSI_936";

std::string GbkWithEscapes(std::string_view utf8);

} // namespace exchange
