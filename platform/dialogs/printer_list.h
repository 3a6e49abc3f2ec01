// The printers print setup offers: CUPS's destinations (lpstat) and the "PDF" target.
// Internal to the layer.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::dialogs {

struct PrinterList {
    std::vector<std::wstring> names; // CUPS destinations in lpstat's order, then "PDF"
    std::wstring defaultName;        // CUPS's default destination, else the first name
};

// The name of the target that is always there.
constexpr const wchar_t* kPdfPrinter = L"PDF";

// Reads the output of `lpstat -e` (one destination a line) and `lpstat -d` ("system default
// destination: NAME"). Lines that are no plausible destination name (blanks, '/', control
// characters, longer than 127 bytes) are left out; at most 256 destinations are taken.
// Exported for the tests.
PLATFORM_API PrinterList ReadPrinterList(const std::string& destinations, const std::string& defaultLine);

// Asks CUPS (lpstat, run without a shell, in the C locale, for at most two seconds each);
// without CUPS the list holds "PDF" alone.
PLATFORM_API PrinterList ListPrinters(); // exported for the tests

} // namespace platform::dialogs
