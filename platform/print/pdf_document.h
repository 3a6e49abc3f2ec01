// A print job's document: a PDF written through cairo into a document output, one page per
// printed page, each of its own paper size. Internal to the layer.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "platform/print/document_output.h"
#include "platform/print/page_surface.h"

namespace platform::print {

class PdfDocument {
public:
    // Null when cairo cannot start the document.
    static std::unique_ptr<PdfDocument> Start(std::unique_ptr<DocumentOutput> output,
                                              const std::string& title);
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Adds the page's picture at the paper's size. False when the document can no longer be
    // written (it is then only good for Abort).
    bool AddPage(PageSurface& page);
    // Writes the rest of the document and hands it on. False (last error set) on failure.
    bool Finish();
    // Drops the document: nothing more is written and the output is discarded.
    void Abort();
    // Why writing failed (a Win32 code), 0 while nothing has.
    DWORD Error() const { return output_ ? output_->Error() : 0; }

private:
    explicit PdfDocument(std::unique_ptr<DocumentOutput> output);
    static cairo_status_t WriteBytes(void* closure, const unsigned char* data, unsigned int length);

    std::unique_ptr<DocumentOutput> output_;
    cairo_surface_t* pdf_ = nullptr;
    bool dropping_ = false;
    int pages_ = 0;
};

} // namespace platform::print
