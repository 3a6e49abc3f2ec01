// The printers the layer offers: the print system's queues and the PDF file printer, with
// the default printer and each printer's description and default settings. Internal to the
// layer.
#pragma once

#include <string>
#include <vector>

#include "platform/print/print_system.h"
#include "platform/print/printer_settings.h"
#include "platform/types.h"

namespace platform::print {

// The printer that writes PDF files, always there. CUPS queue names hold no spaces, so no
// queue can take its name.
inline constexpr const wchar_t* kPdfPrinterName = L"Quarnel PDF";

struct Printer {
    std::wstring name;
    std::string queue; // the print system's name (UTF-8); empty for the PDF file printer
    bool remote = false;
    bool stopped = false;
    std::wstring comment;
    std::wstring location;
    std::wstring driver;
    PrinterSettings defaults;

    bool IsFilePrinter() const { return queue.empty(); }
};

struct PLATFORM_API PrinterCatalog {
    std::vector<Printer> printers; // the queues in the print system's order, then the PDF printer
    std::wstring defaultName;      // the system's default queue, else the first printer

    // By name, without regard to case (as CUPS and Windows compare printer names); null
    // when there is none.
    const Printer* Find(const std::wstring& name) const;
};

// The catalog of the queues a print system describes. Queues whose names are no plausible
// queue name (empty, longer than 127 bytes, blanks, '/', '\', '#', control characters) or
// repeat an earlier name are left out, and at most 256 are taken; their texts are cut at
// 255 characters.
PLATFORM_API PrinterCatalog CatalogOf(const std::vector<Queue>& queues); // exported for the tests

// Asks the print system in use.
PLATFORM_API PrinterCatalog CurrentCatalog(); // exported for the tests

} // namespace platform::print
