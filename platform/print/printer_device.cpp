// The device of a printer DC and its print job.
#include "platform/print/printer_device.h"

#include <atomic>
#include <cmath>

#include "platform/dialogs/common_dialogs.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dc_object.h"
#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"
#include "platform/print/winspool.h"
#include "platform/user/input.h"

namespace platform::print {

namespace {

// Carries a print job from StartDoc to EndDoc. The calls check and move one state under jobMutex_,
// and a page drawn through the DC goes into a PdfDocument that writes to a file or a queue.
// Drawing reaches the open page through page_, so putting it in place and taking it away also need
// the GDI lock, which is taken after the job's lock. Cancel is the shared way back to Idle for
// AbortDoc, for a refusal by the abort procedure and for a page that cannot be written. The
// counter below numbers the jobs of all devices.
std::atomic<int> lastJobId{0};

// The options a queue gets with a document.
PrintOptions QueueOptions(const PrinterSettings& s) {
    // Orientation is left out because GeometryOf has already turned the page. Three monochrome
    // copies on A3 give media=iso_a3_297x420mm, print-color-mode=monochrome and copies=3; a single
    // copy adds no copies option.
    PrintOptions options;
    options.emplace_back("media", CupsMediaOf(s.paper));
    options.emplace_back("print-color-mode", s.color == DMCOLOR_MONOCHROME ? "monochrome" : "color");
    if (s.copies > 1) options.emplace_back("copies", std::to_string(s.copies));
    return options;
}

// A file name made of the document's name: characters no file name may hold become '_'.
std::wstring FileNameOf(const std::wstring& docName) {
    // "a/b: c" becomes "a_b_ c.pdf". The cut at 200 comes before the ending is added, so ".pdf"
    // survives and the result has at most 204 characters.
    std::wstring name;
    for (wchar_t c : docName)
        name += (c < 0x20 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) ? L'_' : c;
    if (name.empty()) name = L"document";
    if (name.size() > 200) name.resize(200);
    return name + L".pdf";
}

// The PDF file printer asks where the document goes; empty when the user cancels.
std::wstring AskForFile(const std::wstring& docName, DWORD* error) {
    std::wstring path = FileNameOf(docName);
    // The dialog reads the proposed name from this buffer and writes the chosen path over it, so
    // the string is stretched with NULs to make room for a longer path.
    path.resize(MAX_PATH * 4, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = L"PDF 文件 (*.pdf)\0*.pdf\0";
    ofn.lpstrFile = path.data();
    ofn.nMaxFile = static_cast<DWORD>(path.size());
    ofn.lpstrTitle = L"打印输出另存为";
    // Owned by the window that prints (the active one): an unowned dialog goes behind the
    // windows of the program at their next activation, and the program waits on it unseen.
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrDefExt = L"pdf";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
    // A zero from CommDlgExtendedError means the user closed the dialog. StartDoc makes the code
    // chosen here the last error.
    if (!GetSaveFileNameW(&ofn)) {
        *error = CommDlgExtendedError() ? ERROR_GEN_FAILURE : ERROR_CANCELLED;
        return {};
    }
    // Going through c_str() ends the text at its first NUL; path itself still has the full buffer
    // length.
    return std::wstring(path.c_str());
}

} // namespace

// geometry_ is derived from the settings here and again in Reset; the two must change together.
PrinterDevice::PrinterDevice(Printer printer, PrinterSettings settings, bool informationOnly)
    : printer_(std::move(printer)), settings_(settings), geometry_(GeometryOf(settings)),
      informationOnly_(informationOnly) {}

PrinterDevice::~PrinterDevice() {
    // A DC deleted in the middle of a job drops the job.
    if (document_) document_->Abort();
}

RECT PrinterDevice::Bounds() const {
    return RECT{0, 0, geometry_.width, geometry_.height};
}

// Builds a new table on each call, so one handed out earlier keeps its values and Reset has to
// give the DC the new one. A4 portrait at 600 dots per inch gives HORZRES 4961, VERTRES 7016 and
// ASPECTXY 849, the rounded diagonal of 600 by 600.
std::shared_ptr<const gdi::DeviceCapsTable> PrinterDevice::Caps() const {
    auto table = std::make_shared<gdi::DeviceCapsTable>();
    const PageGeometry& g = geometry_;
    auto set = [&](int index, int value) { table->values[static_cast<std::size_t>(index)] = value; };
    set(TECHNOLOGY, DT_RASPRINTER);
    set(HORZSIZE, static_cast<int>(std::lround(g.widthMm)));
    set(VERTSIZE, static_cast<int>(std::lround(g.heightMm)));
    set(HORZRES, g.width);
    set(VERTRES, g.height);
    set(DESKTOPHORZRES, g.width);
    set(DESKTOPVERTRES, g.height);
    set(BITSPIXEL, 24);
    set(PLANES, 1);
    set(NUMCOLORS, -1);
    set(CLIPCAPS, 1);
    set(RASTERCAPS, RC_BITBLT | RC_BITMAP64 | RC_GDI20_OUTPUT | RC_DI_BITMAP | RC_DIBTODEV | RC_BIGFONT |
                        RC_STRETCHBLT | RC_STRETCHDIB);
    // A pixel's width is as its neighbours across are many.
    set(ASPECTX, g.dpiY);
    set(ASPECTY, g.dpiX);
    set(ASPECTXY, static_cast<int>(std::lround(std::hypot(g.dpiX, g.dpiY))));
    set(LOGPIXELSX, g.dpiX);
    set(LOGPIXELSY, g.dpiY);
    // The whole sheet is printable: what a printer cannot reach, CUPS fits the page into.
    set(PHYSICALWIDTH, g.width);
    set(PHYSICALHEIGHT, g.height);
    set(PHYSICALOFFSETX, 0);
    set(PHYSICALOFFSETY, 0);
    return table;
}

// A file named by the caller comes first, even for a queue's printer; then the PDF printer asks
// for one; otherwise the queue gets the document. Failures return before state_ changes, so the
// job stays Idle and StartDoc can be tried again.
int PrinterDevice::StartDoc(const DOCINFOW& info) {
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    if (informationOnly_) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return SP_ERROR;
    }
    if (state_ != State::Idle) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    const std::wstring docName = info.lpszDocName ? info.lpszDocName : L"";
    const std::string title = ToUtf8(docName);
    std::unique_ptr<DocumentOutput> output;
    if (info.lpszOutput && info.lpszOutput[0]) {
        output = OpenFileOutput(info.lpszOutput);
    } else if (printer_.IsFilePrinter()) {
        DWORD error = 0;
        const std::wstring path = AskForFile(docName, &error);
        if (path.empty()) {
            SetLastError(error);
            return SP_ERROR;
        }
        output = OpenFileOutput(path);
    } else {
        output = OpenQueueOutput(printer_.queue, title, QueueOptions(settings_));
    }
    if (!output) return SP_ERROR; // the output set the last error
    document_ = PdfDocument::Start(std::move(output), title);
    if (!document_) return SP_ERROR; // the document set the last error
    state_ = State::InDocument;
    // Atomic because jobMutex_ guards one device, and two devices can start jobs at the same time.
    jobId_ = ++lastJobId;
    return jobId_;
}

int PrinterDevice::StartPage(gdi::DeviceContext& dc) {
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    if (state_ != State::InDocument) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    // Made before the GDI lock is taken, so drawing does not wait for the allocation, and a
    // failure leaves the job InDocument.
    std::unique_ptr<PageSurface> page = PageSurface::Make(geometry_);
    if (!page) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return SP_ERROR;
    }
    {
        gdi::GdiGuard guard(gdi::GdiLock());
        page_ = std::move(page);
        dc.ClipChanged();
    }
    state_ = State::InPage;
    return 1;
}

// Once page_ is emptied under the GDI lock, drawing cannot reach the page, and the caller may
// write or destroy it without that lock. Gives null when no page is open.
std::unique_ptr<PageSurface> PrinterDevice::TakePage(gdi::DeviceContext& dc) {
    gdi::GdiGuard guard(gdi::GdiLock());
    std::unique_ptr<PageSurface> page = std::move(page_);
    dc.ClipChanged();
    return page;
}

// The caller holds jobMutex_. Works with or without an open page.
void PrinterDevice::Cancel(gdi::DeviceContext& dc) {
    TakePage(dc);
    if (document_) document_->Abort();
    document_.reset();
    state_ = State::Idle;
}

int PrinterDevice::EndPage(HDC hdc, gdi::DeviceContext& dc) {
    ABORTPROC proc;
    {
        std::lock_guard<std::recursive_mutex> lock(jobMutex_);
        if (state_ != State::InPage) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return SP_ERROR;
        }
        // Copied under the lock, since SetAbortProc may replace the member once the lock is
        // released.
        proc = abortProc_;
    }
    // Asked without the job's lock held: the procedure may pump messages or abort the job.
    const bool goOn = !proc || proc(hdc, 0);
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    if (state_ != State::InPage) return SP_APPABORT; // the procedure ended the job itself
    if (!goOn) {
        Cancel(dc);
        return SP_APPABORT;
    }
    std::unique_ptr<PageSurface> page = TakePage(dc);
    if (!document_->AddPage(*page)) {
        // Read before Cancel, which frees the document, and set as the last error after it, so
        // that nothing done in the clean-up replaces it.
        const DWORD error = document_->Error() ? document_->Error() : ERROR_WRITE_FAULT;
        Cancel(dc);
        SetLastError(error);
        return SP_ERROR;
    }
    state_ = State::InDocument;
    return 1;
}

int PrinterDevice::EndDoc(HDC hdc, gdi::DeviceContext& dc) {
    {
        std::lock_guard<std::recursive_mutex> lock(jobMutex_);
        if (state_ == State::Idle) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return SP_ERROR;
        }
    }
    // No lock may be held across EndPage: jobMutex_ is recursive, so EndPage's own unlocking would
    // not free it, and the abort procedure would run with the job locked.
    bool inPage;
    {
        std::lock_guard<std::recursive_mutex> lock(jobMutex_);
        inPage = state_ == State::InPage;
    }
    if (inPage) {
        const int ended = EndPage(hdc, dc);
        if (ended <= 0) return ended;
    }
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    // Checked again because the job may have been ended while the lock was free.
    if (state_ != State::InDocument) return SP_ERROR;
    // The device gives up the document and goes Idle before Finish, so a new job can start whether
    // or not Finish succeeds.
    std::unique_ptr<PdfDocument> document = std::move(document_);
    state_ = State::Idle;
    return document->Finish() ? 1 : SP_ERROR;
}

int PrinterDevice::AbortDoc(gdi::DeviceContext& dc) {
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    if (state_ == State::Idle) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SP_ERROR;
    }
    Cancel(dc);
    return 1;
}

// Refused inside a page, whose surface was made with the old geometry. Between pages it is allowed
// and shapes the surface of the next StartPage.
bool PrinterDevice::Reset(gdi::DeviceContext& dc, const DEVMODEW& mode) {
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    if (state_ == State::InPage) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    PrinterSettings next = settings_;
    ApplyDevMode(next, mode);
    gdi::GdiGuard guard(gdi::GdiLock());
    settings_ = next;
    geometry_ = GeometryOf(next);
    // Caps reads geometry_, so this has to follow the assignment above.
    dc.caps = Caps();
    dc.ClipChanged();
    return true;
}

void PrinterDevice::SetAbortProc(ABORTPROC proc) {
    std::lock_guard<std::recursive_mutex> lock(jobMutex_);
    abortProc_ = proc;
}

} // namespace platform::print
