// The PDF document of a print job.
#include "platform/print/pdf_document.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <vector>

#include <cairo-pdf.h>

#include "platform/kernel/error.h"

namespace platform::print {

namespace {

constexpr double kPointsPerInch = 72.0;

} // namespace

PdfDocument::PdfDocument(std::unique_ptr<DocumentOutput> output) : output_(std::move(output)) {}

// cairo keeps the raw pointer to the document for WriteBytes, so the object must stay at one
// address until the surface is destroyed.
std::unique_ptr<PdfDocument> PdfDocument::Start(std::unique_ptr<DocumentOutput> output,
                                                const std::string& title) {
    std::unique_ptr<PdfDocument> doc(new PdfDocument(std::move(output)));
    // The size is set again for every page before anything is drawn on it.
    doc->pdf_ = cairo_pdf_surface_create_for_stream(&PdfDocument::WriteBytes, doc.get(), 595, 842);
    if (cairo_surface_status(doc->pdf_) != CAIRO_STATUS_SUCCESS) {
        // Read before Abort, and set as the last error after it, since discarding the output may
        // change that.
        const DWORD error = doc->Error();
        doc->Abort();
        SetLastError(error ? error : ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    cairo_pdf_surface_set_metadata(doc->pdf_, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(doc->pdf_, CAIRO_PDF_METADATA_CREATOR, "Quarnel3D");
    return doc;
}

PdfDocument::~PdfDocument() {
    Abort();
}

cairo_status_t PdfDocument::WriteBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* doc = static_cast<PdfDocument*>(closure);
    // Destroying an unfinished surface makes cairo write the rest of the PDF. While dropping,
    // those bytes are swallowed and reported as written.
    if (doc->dropping_) return CAIRO_STATUS_SUCCESS;
    return doc->output_->Write(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

namespace {

void DrawTexts(cairo_t* cr, const std::vector<PageSurface::Text>& texts) {
    if (texts.empty()) return;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const PageSurface::Text& t : texts) {
        // The negated comparison also skips a height that is NaN, which `t.height <= 0` would let
        // through.
        if (!(t.height > 0) || !std::isfinite(t.x) || !std::isfinite(t.top)) continue;
        pango_font_description_set_absolute_size(font, t.height * 0.8 * PANGO_SCALE);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_text(layout, t.utf8.c_str(), static_cast<int>(t.utf8.size()));
        cairo_move_to(cr, t.x, t.top);
        pango_cairo_show_layout(cr, layout);
    }
    pango_font_description_free(font);
    g_object_unref(layout);
}

} // namespace

bool PdfDocument::AddPage(PageSurface& page) {
    if (!pdf_) return false;
    const PageGeometry& g = page.Geometry();
    // Pixels become points: 4960 pixels at 600 dpi are 4960 * 72 / 600 = 595.2 points. cairo
    // applies a size only to a page that has no drawing on it yet.
    cairo_pdf_surface_set_size(pdf_, g.width * kPointsPerInch / g.dpiX, g.height * kPointsPerInch / g.dpiY);
    cairo_t* cr = cairo_create(pdf_);
    // From here one user unit is one page pixel, so both the texts and the picture use device
    // coordinates unchanged, even when dpiX and dpiY differ.
    cairo_scale(cr, kPointsPerInch / g.dpiX, kPointsPerInch / g.dpiY);
    // The page's words go beneath its picture, which hides them: a reader of the document
    // finds and copies them where they are seen.
    DrawTexts(cr, page.Texts());
    cairo_set_source_surface(cr, page.Picture(), 0, 0);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    ++pages_;
    return cairo_surface_status(pdf_) == CAIRO_STATUS_SUCCESS;
}

// Ends the PDF, then commits or discards the output. With pdf_ cleared, further AddPage and Finish
// calls return false.
bool PdfDocument::Finish() {
    if (!pdf_) return false;
    // Finishing writes the closing parts of the PDF, so a write error can first show up here and
    // the status is read afterwards.
    cairo_surface_finish(pdf_);
    const bool written = cairo_surface_status(pdf_) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf_);
    pdf_ = nullptr;
    if (!written) {
        const DWORD error = output_->Error();
        output_->Discard();
        SetLastError(error ? error : ERROR_WRITE_FAULT);
        return false;
    }
    return output_->Commit(pages_ > 0);
}

// May be called repeatedly and also runs from the destructor after Finish, so every step tolerates
// work already done. dropping_ must be set before the surface is destroyed, or the tail of the PDF
// would reach the output.
void PdfDocument::Abort() {
    if (pdf_) {
        dropping_ = true;
        cairo_surface_destroy(pdf_);
        pdf_ = nullptr;
    }
    if (output_) output_->Discard();
}

} // namespace platform::print
