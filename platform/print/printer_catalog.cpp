// The printers the layer offers.
#include "platform/print/printer_catalog.h"

#include "platform/kernel/unicode_text.h"

namespace platform::print {

namespace {

constexpr std::size_t kMaxNameBytes = 127;
constexpr std::size_t kMaxPrinters = 256;
constexpr std::size_t kMaxText = 255;

// The limit counts UTF-8 bytes, not characters. Reading them as unsigned char lets bytes from 0x80
// up pass; as negative values they would fall under the test for spaces and control characters.
bool PlausibleName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes) return false;
    for (unsigned char c : name)
        if (c <= 0x20 || c == 0x7F || c == '/' || c == '\\' || c == '#') return false;
    return true;
}

std::wstring Text(const std::string& utf8) {
    std::wstring text = FromUtf8(utf8);
    // Cut after the conversion, so no UTF-8 sequence is split.
    if (text.size() > kMaxText) text.resize(kMaxText);
    return text;
}

bool SameName(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

} // namespace

// Names match whatever their case. The pointer goes into the printers vector and is invalid once
// that grows or the catalog is destroyed.
const Printer* PrinterCatalog::Find(const std::wstring& name) const {
    for (const Printer& p : printers)
        if (SameName(p.name, name)) return &p;
    return nullptr;
}

PrinterCatalog CatalogOf(const std::vector<Queue>& queues) {
    PrinterCatalog catalog;
    for (const Queue& q : queues) {
        // The limit is for queues; the PDF printer added below can make it 257 entries.
        if (catalog.printers.size() >= kMaxPrinters) break;
        if (!PlausibleName(q.name)) continue;
        Printer p;
        p.name = FromUtf8(q.name);
        // The first of two names differing only in case wins: after "Office", "OFFICE" is left
        // out, since Find could not reach it.
        if (catalog.Find(p.name)) continue;
        p.queue = q.name;
        p.remote = q.remote;
        p.stopped = q.stopped;
        p.comment = Text(q.info);
        p.location = Text(q.location);
        p.driver = q.makeModel.empty() ? L"CUPS" : Text(q.makeModel);
        if (!q.media.empty()) p.defaults.paper = PaperOfCupsMedia(q.media);
        // Only a queue that got this far can be the default, and the first one marked wins.
        if (q.isDefault && catalog.defaultName.empty()) catalog.defaultName = p.name;
        catalog.printers.push_back(std::move(p));
    }
    Printer pdf;
    pdf.name = kPdfPrinterName;
    pdf.driver = kPdfPrinterName;
    pdf.comment = L"PDF";
    catalog.printers.push_back(std::move(pdf));
    // front() is valid even without queues, because the PDF printer was just added; it is then the
    // default.
    if (catalog.defaultName.empty()) catalog.defaultName = catalog.printers.front().name;
    return catalog;
}

PrinterCatalog CurrentCatalog() {
    return CatalogOf(CurrentPrintSystem().Queues());
}

} // namespace platform::print
