// Byte-string writers for the XML parts of an xlsx package.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Appends the zero-terminated text as UTF-8 with the five XML special characters escaped.
// Characters that XML 1.0 cannot carry (controls other than tab, line feed and carriage
// return; U+FFFE and U+FFFF) are dropped: one of them would make the part unreadable.
void AppendXmlText(std::string& bytes, const wchar_t* text);

// The most characters (UTF-16 units) a spreadsheet cell holds.
inline constexpr std::size_t kXlsxCellTextLimit = 32767;
// The note that ends a text cut to the cell limit.
inline constexpr wchar_t kXlsxCutNote[] = L"…（已截断）";
// Appends a cell's text for a shared string: a text beyond the cell limit is cut to end with
// kXlsxCutNote within it; a character that XML cannot carry, and a carriage return (which an
// XML reader would give back as a line feed), is escaped as the format allows, "_x" + four
// hexadecimal digits + "_", and a "_" that would itself read as the start of such an escape
// is written "_x005F_"; the rest as AppendXmlText writes it.
void AppendCellText(std::string& bytes, const wchar_t* text);
// Appends a printf-style formatted text of at most 254 bytes.
void AppendFormatted(std::string& bytes, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends the decimal digits of a whole number, as "%lld" writes them, without the locale
// and format parsing of printf (a sheet writes several for every cell).
void AppendDecimal(std::string& bytes, long long value);
// Appends the A1-style reference of a 0-based column and row; throws "err" for a column
// beyond XFD (16383).
void AppendCellReference(std::string& bytes, std::uint32_t column, std::uint32_t row);
