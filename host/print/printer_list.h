// The printers of this machine as the print forms list them: local and connected printers,
// from the last one enumerated to the first.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host::print {

// None when the enumeration fails; the forms then say so instead of throwing out of a
// window's handler.
std::optional<std::vector<std::wstring>> PrinterNames();

// Shown when the printers cannot be listed (the forms still offer their other outputs).
inline constexpr const wchar_t* kNoPrinterList = L"无法读取打印机列表！";

} // namespace host::print
