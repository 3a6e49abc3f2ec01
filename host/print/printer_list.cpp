/*
 * Reads the spooler's printer list and makes device contexts by printer name. The listing asks for
 * a byte count first and the records second, and keeps failure (nullopt) apart from an empty list.
 * A process-wide function pointer lets the listing be swapped; making a context does not depend on
 * it.
 */
#include "host/print/printer_list.h"

#include "platform/print/winspool.h"

namespace host::print {

std::optional<std::vector<std::wstring>> PrinterNames() {
    return PrinterNamesOf(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS);
}

std::optional<std::vector<std::wstring>> PrinterNamesOf(std::uint32_t flags) {
    DWORD needed = 0, count = 0;
    // A sizing call that succeeds found no printer; one that fails for want of room asks
    // for the bytes it needs.
    if (::EnumPrintersW(flags, nullptr, 5, nullptr, 0, &needed, &count)) return std::vector<std::wstring>();
    // Failure without a size is a real error, not a lack of room.
    if (needed == 0) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!::EnumPrintersW(flags, nullptr, 5, buffer.data(), needed, &needed, &count)) return std::nullopt;
    const auto* records = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data());
    std::vector<std::wstring> names;
    // Testing before decrementing keeps the unsigned index from wrapping: count 3 visits 2, 1, 0.
    // Names are copied because the records point into buffer.
    for (DWORD i = count; i-- > 0;)
        if (records[i].pPrinterName) names.emplace_back(records[i].pPrinterName);
    return names;
}

PrinterLister& PrinterNamesSource() {
    static PrinterLister source = &PrinterNames;
    return source;
}

} // namespace host::print

#include "platform/dialogs/devmode.h"

namespace host::print {

HDC CreatePrinterDC(const std::wstring& printer, int paperCode, int copies, int colourCode, int orientationCode,
                    bool informationOnly) {
    HANDLE handle = nullptr;
    // Opened only to learn whether the printer answers; the context is made by name.
    if (!::OpenPrinterW(const_cast<wchar_t*>(printer.c_str()), &handle, nullptr)) return nullptr;
    ::ClosePrinter(handle);
    // The printer's own defaults stand for every field not set here.
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_COLOR;
    mode.dmPaperSize = static_cast<short>(paperCode);
    mode.dmCopies = static_cast<short>(copies);
    mode.dmColor = static_cast<short>(colourCode);
    mode.dmOrientation = static_cast<short>(orientationCode);
    // The caller owns the returned context and must release it with DeleteDC.
    return informationOnly ? ::CreateICW(L"WINSPOOL", printer.c_str(), nullptr, &mode)
                           : ::CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, &mode);
}

} // namespace host::print
