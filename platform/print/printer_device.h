// The device under a printer DC: the printer's page geometry and device capabilities, the
// page being drawn and the print job the pages go to. Internal to the layer.
//
// Job states, with the calls that move between them:
//
//   Idle --StartDoc--> InDocument --StartPage--> InPage
//     ^                  |    ^                    |
//     |                  |    +------EndPage-------+
//     +--EndDoc/AbortDoc-+----------AbortDoc-------+
//
// EndPage leaves the job Idle (cancelled) when the abort procedure says so or the page cannot
// be written; EndDoc inside a page ends the page first. An information context stays Idle.
#pragma once

#include <memory>
#include <mutex>

#include "platform/gdi/dc_device.h"
#include "platform/print/page_surface.h"
#include "platform/print/pdf_document.h"
#include "platform/print/print_dc.h"
#include "platform/print/printer_catalog.h"

namespace platform::gdi {
class DeviceContext;
}

namespace platform::print {

class PrinterDevice : public gdi::DcDevice {
public:
    PrinterDevice(Printer printer, PrinterSettings settings, bool informationOnly);
    ~PrinterDevice() override;

    RECT Bounds() const override;
    gdi::PixelSurface* Page() override { return page_.get(); }
    void NoteText(std::wstring_view text, double x, double top, double height) override {
        if (page_) page_->NoteText(text, x, top, height);
    }

    // What GetDeviceCaps answers for the current settings.
    std::shared_ptr<const gdi::DeviceCapsTable> Caps() const;

    // The calls of print_dc.h; dc is the DC this device sits under.
    int StartDoc(const DOCINFOW& info);
    int StartPage(gdi::DeviceContext& dc);
    int EndPage(HDC hdc, gdi::DeviceContext& dc);
    int EndDoc(HDC hdc, gdi::DeviceContext& dc);
    int AbortDoc(gdi::DeviceContext& dc);
    bool Reset(gdi::DeviceContext& dc, const DEVMODEW& mode);
    void SetAbortProc(ABORTPROC proc);

private:
    enum class State { Idle, InDocument, InPage };

    // Takes the page away from the DC (under the GDI lock) and answers it.
    std::unique_ptr<PageSurface> TakePage(gdi::DeviceContext& dc);
    void Cancel(gdi::DeviceContext& dc);

    const Printer printer_;
    PrinterSettings settings_;
    PageGeometry geometry_; // of settings_; changed under the GDI lock
    const bool informationOnly_;
    std::unique_ptr<PageSurface> page_; // read by drawing under the GDI lock

    std::recursive_mutex jobMutex_;
    State state_ = State::Idle;
    std::unique_ptr<PdfDocument> document_;
    ABORTPROC abortProc_ = nullptr;
    int jobId_ = 0;
};

} // namespace platform::print
