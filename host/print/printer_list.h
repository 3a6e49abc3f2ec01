// The printers of this machine as the print forms list them: local and connected printers,
// from the last one enumerated to the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host::print {

// None when the enumeration fails; the forms then say so instead of throwing out of a
// window's handler.
std::optional<std::vector<std::wstring>> PrinterNames();
// The same of the printers the enumeration flags name (PRINTER_ENUM_LOCAL, ...).
std::optional<std::vector<std::wstring>> PrinterNamesOf(std::uint32_t flags);

// Where the forms take their list from: PrinterNames unless a test puts another in, since
// this machine's spooler always lists at least its PDF printer.
using PrinterLister = std::optional<std::vector<std::wstring>> (*)();
PrinterLister& PrinterNamesSource();

// Shown when the printers cannot be listed (the forms still offer their other outputs).
inline constexpr const wchar_t* kNoPrinterList = L"无法读取打印机列表！";

} // namespace host::print

#include "platform/windows.h"

namespace host::print {

// A device context on the printer with these settings (paper code 9 A4 or 8 A3, colour 1
// black and white or 2 colour, orientation 2 landscape or 1 portrait), or an information
// context; null when the printer cannot be opened.
HDC CreatePrinterDC(const std::wstring& printer, int paperCode, int copies, int colourCode, int orientationCode,
                    bool informationOnly);

} // namespace host::print
