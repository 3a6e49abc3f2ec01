// The spooler's calls: listing printers, printer handles, the default printer and device
// modes.
#include "platform/print/winspool.h"

#include <cstring>

#include "platform/dialogs/dialog.h"
#include "platform/kernel/error.h"
#include "platform/kernel/handle_table.h"
#include "platform/print/printer_records.h"

using namespace platform::print;

namespace {

// What OpenPrinterW hands out: the printer as it was when opened, with the settings the
// opener gave.
class PrinterHandle : public platform::KernelObject {
public:
    Printer printer;
    PrinterSettings settings;
    bool isDefault = false;
};

std::shared_ptr<PrinterHandle> HandleOf(HANDLE h) {
    auto handle = platform::LookupHandleAs<PrinterHandle>(h);
    if (!handle) SetLastError(ERROR_INVALID_HANDLE);
    return handle;
}

// Answers the records in the caller's buffer, or how many bytes they need.
BOOL Answer(const std::vector<PrinterRecord>& records, DWORD level, BYTE* buffer, DWORD size,
            LPDWORD needed) {
    const std::size_t bytes = PackedSize(records, level);
    if (bytes > 0xFFFFFFFFu) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    *needed = static_cast<DWORD>(bytes);
    if (bytes > size || (bytes > 0 && !buffer)) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    Pack(records, level, buffer);
    return TRUE;
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI EnumPrintersW(DWORD Flags, LPWSTR Name, DWORD Level, BYTE* pPrinterEnum, DWORD cbBuf,
                                       LPDWORD pcbNeeded, LPDWORD pcReturned) {
    if (!pcbNeeded || !pcReturned) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *pcbNeeded = 0;
    *pcReturned = 0;
    if (Name && Name[0]) {
        SetLastError(ERROR_INVALID_NAME); // printers of other machines are CUPS's own business
        return FALSE;
    }
    if (!KnownLevel(Level)) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    const PrinterCatalog catalog = CurrentCatalog();
    const bool local = (Flags & (PRINTER_ENUM_LOCAL | PRINTER_ENUM_NAME)) != 0;
    const bool connections = (Flags & (PRINTER_ENUM_CONNECTIONS | PRINTER_ENUM_NAME)) != 0;
    std::vector<PrinterRecord> records;
    for (const Printer& p : catalog.printers) {
        const bool isDefault = p.name == catalog.defaultName;
        const bool wanted = (Flags & PRINTER_ENUM_DEFAULT) ? isDefault : (p.remote ? connections : local);
        if (wanted) records.push_back(PrinterRecord{&p, p.defaults, isDefault});
    }
    if (!Answer(records, Level, pPrinterEnum, cbBuf, pcbNeeded)) return FALSE;
    *pcReturned = static_cast<DWORD>(records.size());
    return TRUE;
}

PLATFORM_API BOOL WINAPI OpenPrinterW(LPWSTR pPrinterName, HANDLE* phPrinter, LPPRINTER_DEFAULTSW pDefault) {
    if (!phPrinter) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *phPrinter = nullptr;
    if (!pPrinterName) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    const PrinterCatalog catalog = CurrentCatalog();
    const Printer* printer = catalog.Find(pPrinterName);
    if (!printer) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    auto handle = std::make_shared<PrinterHandle>();
    handle->printer = *printer;
    handle->settings = printer->defaults;
    handle->isDefault = printer->name == catalog.defaultName;
    if (pDefault && pDefault->pDevMode) {
        if (!UsableDevMode(pDefault->pDevMode)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        ApplyDevMode(handle->settings, *pDefault->pDevMode);
    }
    *phPrinter = platform::InsertHandle(handle);
    return TRUE;
}

PLATFORM_API BOOL WINAPI ClosePrinter(HANDLE hPrinter) {
    if (!HandleOf(hPrinter)) return FALSE;
    platform::RemoveHandle(hPrinter);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetPrinterW(HANDLE hPrinter, DWORD Level, BYTE* pPrinter, DWORD cbBuf,
                                     LPDWORD pcbNeeded) {
    auto handle = HandleOf(hPrinter);
    if (!handle) return FALSE;
    if (!pcbNeeded) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *pcbNeeded = 0;
    if (!KnownLevel(Level)) {
        SetLastError(ERROR_INVALID_LEVEL);
        return FALSE;
    }
    return Answer({PrinterRecord{&handle->printer, handle->settings, handle->isDefault}}, Level, pPrinter,
                  cbBuf, pcbNeeded);
}

PLATFORM_API BOOL WINAPI GetDefaultPrinterW(LPWSTR pszBuffer, LPDWORD pcchBuffer) {
    if (!pcchBuffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::wstring name = CurrentCatalog().defaultName;
    const DWORD needed = static_cast<DWORD>(name.size() + 1);
    if (!pszBuffer || *pcchBuffer < needed) {
        *pcchBuffer = needed;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(pszBuffer, name.c_str(), needed * sizeof(wchar_t));
    *pcchBuffer = needed;
    return TRUE;
}

PLATFORM_API LONG WINAPI DocumentPropertiesW(HWND hWnd, HANDLE hPrinter, LPWSTR pDeviceName,
                                             DEVMODEW* pDevModeOutput, DEVMODEW* pDevModeInput, DWORD fMode) {
    (void)hWnd;
    (void)pDeviceName; // the handle names the printer
    auto handle = HandleOf(hPrinter);
    if (!handle) return -1;
    if (fMode == 0) return static_cast<LONG>(sizeof(DEVMODEW));
    if (fMode & DM_IN_PROMPT) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return -1;
    }
    PrinterSettings settings = handle->settings;
    if (fMode & DM_IN_BUFFER) {
        if (!UsableDevMode(pDevModeInput)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return -1;
        }
        ApplyDevMode(settings, *pDevModeInput);
    }
    if (fMode & DM_OUT_BUFFER) {
        if (!pDevModeOutput) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return -1;
        }
        DEVMODEW mode;
        FillDevMode(mode, settings, handle->printer.name);
        std::memcpy(pDevModeOutput, &mode, sizeof mode);
    }
    return IDOK;
}

} // extern "C"
