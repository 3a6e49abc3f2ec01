// PRINTER_INFO_2W/4W/5W records packed into a caller's buffer, as EnumPrintersW and
// GetPrinterW hand them out. Internal to the layer.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/print/printer_catalog.h"

namespace platform::print {

// One printer to describe: the printer, the settings its level-2 device mode shows, and
// whether it is the default.
struct PrinterRecord {
    const Printer* printer = nullptr;
    PrinterSettings settings;
    bool isDefault = false;
};

bool KnownLevel(DWORD level);

// The bytes the records of `level` need: the records, then the device modes, then the texts.
std::size_t PackedSize(const std::vector<PrinterRecord>& records, DWORD level);
// Writes them into buffer, which holds PackedSize bytes; the pointers in the records point
// into the buffer.
void Pack(const std::vector<PrinterRecord>& records, DWORD level, BYTE* buffer);

} // namespace platform::print
