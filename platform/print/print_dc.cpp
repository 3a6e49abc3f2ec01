// Printer DCs and the job calls on them.
#include "platform/print/print_dc.h"

#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"
#include "platform/print/printer_device.h"
#include "platform/print/winspool.h"

using namespace platform;
using namespace platform::print;

namespace {

bool IsDisplay(LPCWSTR driver) {
    if (!driver) return false;
    const std::wstring_view name(driver);
    const std::wstring_view display = L"display";
    // Equal lengths make the indexing of both names below valid. Only the caller's name is folded,
    // so "DISPLAY" matches as long as FoldCase yields lower case.
    if (name.size() != display.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (FoldCase(name[i]) != display[i]) return false;
    return true;
}

// Shared by CreateDCW and CreateICW, which differ only in informationOnly. Each refusal sets the
// last error and returns before a DC exists, so there is nothing to undo.
HDC CreatePrinterDc(LPCWSTR driver, LPCWSTR device, const DEVMODEW* pdm, bool informationOnly) {
    if (IsDisplay(driver)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    if (!device || !device[0]) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    // The found printer points into this catalog, which therefore has to outlive its use below.
    const PrinterCatalog catalog = CurrentCatalog();
    const Printer* printer = catalog.Find(device);
    if (!printer) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    // A copy of the printer's defaults, which the device mode then changes for this DC alone. A
    // null pdm leaves them as they are.
    PrinterSettings settings = printer->defaults;
    if (pdm) {
        if (!UsableDevMode(pdm)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        ApplyDevMode(settings, *pdm);
    }
    auto printerDevice = std::make_shared<PrinterDevice>(*printer, settings, informationOnly);
    // Taken only now because listing the printers may wait seconds for a print server, and the GDI
    // lock would hold up other threads meanwhile.
    gdi::GdiGuard guard(gdi::GdiLock());
    auto dc = std::make_shared<gdi::DeviceContext>(gdi::DeviceContext::Type::Device);
    // The capabilities are read before the pointer is moved into the DC.
    dc->caps = printerDevice->Caps();
    dc->device = std::move(printerDevice);
    return static_cast<HDC>(gdi::InsertObject(dc));
}

// What Find returns. The shared pointers keep the DC and its device alive after the GDI lock is
// released, even if the handle is deleted meanwhile.
struct PrinterDc {
    std::shared_ptr<gdi::DeviceContext> dc;
    std::shared_ptr<PrinterDevice> device;
    explicit operator bool() const { return device != nullptr; }
};

PrinterDc Find(HDC hdc) {
    gdi::GdiGuard guard(gdi::GdiLock());
    PrinterDc found;
    found.dc = gdi::LookupDc(hdc);
    // The cast gives null for a DC without a device or with another kind of device, so screen and
    // memory DCs are refused like unknown handles.
    if (found.dc) found.device = std::dynamic_pointer_cast<PrinterDevice>(found.dc->device);
    if (!found.device) SetLastError(ERROR_INVALID_HANDLE);
    return found;
}

} // namespace

extern "C" {

PLATFORM_API HDC WINAPI CreateDCW(LPCWSTR lpszDriver, LPCWSTR lpszDevice, LPCWSTR lpszPort,
                                  const DEVMODEW* pdm) {
    (void)lpszPort;
    return CreatePrinterDc(lpszDriver, lpszDevice, pdm, false);
}

PLATFORM_API HDC WINAPI CreateICW(LPCWSTR lpszDriver, LPCWSTR lpszDevice, LPCWSTR lpszPort,
                                  const DEVMODEW* pdm) {
    (void)lpszPort;
    return CreatePrinterDc(lpszDriver, lpszDevice, pdm, true);
}

PLATFORM_API HDC WINAPI ResetDCW(HDC hdc, const DEVMODEW* lpdm) {
    PrinterDc p = Find(hdc);
    if (!p) return nullptr;
    if (!UsableDevMode(lpdm)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Success returns the same handle, not a new one; the DC is changed in place.
    return p.device->Reset(*p.dc, *lpdm) ? hdc : nullptr;
}

PLATFORM_API int WINAPI StartDocW(HDC hdc, const DOCINFOW* lpdi) {
    PrinterDc p = Find(hdc);
    if (!p) return SP_ERROR;
    // A structure larger than DOCINFOW passes. The cast keeps the comparison signed, so a negative
    // cbSize is refused instead of counting as huge.
    if (!lpdi || lpdi->cbSize < static_cast<int>(sizeof(DOCINFOW))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    return p.device->StartDoc(*lpdi);
}

PLATFORM_API int WINAPI StartPage(HDC hdc) {
    PrinterDc p = Find(hdc);
    // Find has already set the last error when it comes back empty, so here and in the calls below
    // SP_ERROR is enough.
    return p ? p.device->StartPage(*p.dc) : SP_ERROR;
}

PLATFORM_API int WINAPI EndPage(HDC hdc) {
    PrinterDc p = Find(hdc);
    return p ? p.device->EndPage(hdc, *p.dc) : SP_ERROR;
}

PLATFORM_API int WINAPI EndDoc(HDC hdc) {
    PrinterDc p = Find(hdc);
    return p ? p.device->EndDoc(hdc, *p.dc) : SP_ERROR;
}

PLATFORM_API int WINAPI AbortDoc(HDC hdc) {
    PrinterDc p = Find(hdc);
    return p ? p.device->AbortDoc(*p.dc) : SP_ERROR;
}

PLATFORM_API int WINAPI SetAbortProc(HDC hdc, ABORTPROC proc) {
    PrinterDc p = Find(hdc);
    if (!p) return SP_ERROR;
    p.device->SetAbortProc(proc);
    return 1;
}

} // extern "C"
