// Byte-string writers for the XML parts of an xlsx package.
#pragma once

#include <cstdint>
#include <string>

// Appends the zero-terminated text as UTF-8 with the five XML special characters escaped.
void AppendXmlText(std::string& bytes, const wchar_t* text);
// Appends a printf-style formatted text of at most 254 bytes.
void AppendFormatted(std::string& bytes, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends the A1-style reference of a 0-based column and row; throws "err" for a column
// beyond XFD (16383).
void AppendCellReference(std::string& bytes, std::uint32_t column, std::uint32_t row);
