#include "host/print/printer_list.h"

#include "platform/print/winspool.h"

namespace host::print {

std::optional<std::vector<std::wstring>> PrinterNames() {
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD needed = 0, count = 0;
    ::EnumPrintersW(flags, nullptr, 5, nullptr, 0, &needed, &count);
    if (needed == 0) return std::nullopt;
    std::vector<BYTE> buffer(needed);
    if (!::EnumPrintersW(flags, nullptr, 5, buffer.data(), needed, &needed, &count)) return std::nullopt;
    const auto* records = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data());
    std::vector<std::wstring> names;
    for (DWORD i = count; i-- > 0;)
        if (records[i].pPrinterName) names.emplace_back(records[i].pPrinterName);
    return names;
}

} // namespace host::print
