// Printer settings, device modes and page geometry.
#include "platform/print/printer_settings.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform::print {

namespace {

// Converts printer settings to and from the forms others use: a DEVMODEW, a page in pixels and a
// CUPS media name. What is known about paper sits in one table, searched by paper code or by name.
// ApplyDevMode merges a device mode into settings already held, and FillDevMode writes settings
// out as one. GeometryOf derives the page from the settings, so it has to be run again after they
// change.
struct Paper {
    short code;
    double widthMm;
    double heightMm;
    const char16_t* form;
    const char* cups;
};
// The first entry is what PaperOf falls back to, so A4 must stay in front. The CUPS names must be
// lower case, because PaperOfCupsMedia lowers its input before comparing.
constexpr Paper kPapers[] = {
    {DMPAPER_A4, 210, 297, u"A4", "iso_a4_210x297mm"},
    {DMPAPER_A3, 297, 420, u"A3", "iso_a3_297x420mm"},
    {DMPAPER_LETTER, 215.9, 279.4, u"Letter", "na_letter_8.5x11in"},
};

const Paper& PaperOf(short code) {
    for (const Paper& p : kPapers)
        if (p.code == code) return p;
    return kPapers[0];
}

// 1200 becomes 600 and 50 becomes 72.
int ClampDpi(long dpi) {
    return static_cast<int>(std::clamp<long>(dpi, kMinDpi, kMaxDpi));
}

// The resolutions the DMRES_ codes (negative print qualities) stand for.
int DpiOfQuality(short quality) {
    // The default covers DMRES_HIGH and also zero, which ApplyDevMode lets through.
    switch (quality) {
    case DMRES_DRAFT:
        return 150;
    case DMRES_LOW:
    case DMRES_MEDIUM:
        return 300;
    default:
        return 600;
    }
}

} // namespace

bool UsableDevMode(const DEVMODEW* mode) {
    return mode && mode->dmSize >= kMinDevModeSize;
}

void ApplyDevMode(PrinterSettings& s, const DEVMODEW& m) {
    const DWORD f = m.dmFields;
    if ((f & DM_ORIENTATION) &&
        (m.dmOrientation == DMORIENT_PORTRAIT || m.dmOrientation == DMORIENT_LANDSCAPE))
        s.orientation = m.dmOrientation;
    if (f & DM_PAPERSIZE)
        for (const Paper& p : kPapers)
            if (p.code == m.dmPaperSize) s.paper = p.code;
    // Zero and negative counts leave the old value; 20000 becomes 9999.
    if ((f & DM_COPIES) && m.dmCopies > 0)
        s.copies = static_cast<short>(std::min<int>(m.dmCopies, kMaxCopies));
    if ((f & DM_COLOR) && (m.dmColor == DMCOLOR_MONOCHROME || m.dmColor == DMCOLOR_COLOR))
        s.color = m.dmColor;
    // A positive quality is the resolution across and, without a usable dmYResolution, down as
    // well: 300 alone gives 300 by 300, and 300 with a dmYResolution of 1200 gives 300 by 600.
    // Negative values below DMRES_HIGH change nothing.
    if (f & DM_PRINTQUALITY) {
        if (m.dmPrintQuality > 0) {
            s.dpiX = ClampDpi(m.dmPrintQuality);
            s.dpiY = (f & DM_YRESOLUTION) && m.dmYResolution > 0 ? ClampDpi(m.dmYResolution) : s.dpiX;
        } else if (m.dmPrintQuality >= DMRES_HIGH) {
            s.dpiX = s.dpiY = DpiOfQuality(m.dmPrintQuality);
        }
    } else if ((f & DM_YRESOLUTION) && m.dmYResolution > 0) {
        // With no quality named, the Y resolution changes by itself and dpiX stays.
        s.dpiY = ClampDpi(m.dmYResolution);
    }
}

void FillDevMode(DEVMODEW& m, const PrinterSettings& s, const std::wstring& printerName) {
    // Clearing the structure first also ends both names: the loops below stop one short of the
    // arrays and write no terminator.
    m = DEVMODEW{};
    const std::size_t n = std::min<std::size_t>(printerName.size(), CCHDEVICENAME - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<std::uint32_t>(printerName[i]);
        // A character beyond 0xFFFF does not fit one 16-bit unit and becomes a single '?', so
        // positions in the name still match.
        m.dmDeviceName[i] = c > 0xFFFF ? u'?' : static_cast<char16_t>(c);
    }
    m.dmSpecVersion = DM_SPECVERSION;
    m.dmDriverVersion = 0x0100;
    m.dmSize = sizeof(DEVMODEW);
    m.dmDriverExtra = 0;
    m.dmFields =
        DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION | DM_FORMNAME;
    m.dmOrientation = s.orientation;
    m.dmPaperSize = s.paper;
    m.dmCopies = s.copies;
    m.dmPrintQuality = static_cast<short>(s.dpiX);
    m.dmYResolution = static_cast<short>(s.dpiY);
    m.dmColor = s.color;
    const char16_t* form = PaperOf(s.paper).form;
    for (std::size_t i = 0; form[i] && i < CCHFORMNAME - 1; ++i)
        m.dmFormName[i] = form[i];
}

PageGeometry GeometryOf(const PrinterSettings& s) {
    const Paper& p = PaperOf(s.paper);
    PageGeometry g;
    const bool landscape = s.orientation == DMORIENT_LANDSCAPE;
    g.widthMm = landscape ? p.heightMm : p.widthMm;
    g.heightMm = landscape ? p.widthMm : p.heightMm;
    // Turning the paper turns the device's axes with it.
    g.dpiX = landscape ? s.dpiY : s.dpiX;
    g.dpiY = landscape ? s.dpiX : s.dpiY;
    // A4 portrait at 600 dots per inch: 210 / 25.4 * 600 = 4960.6, so 4961 pixels. In landscape
    // with dpiX 300 and dpiY 600, the page is 7016 wide at 600 and 2480 high at 300.
    g.width = static_cast<int>(std::lround(g.widthMm / 25.4 * g.dpiX));
    g.height = static_cast<int>(std::lround(g.heightMm / 25.4 * g.dpiY));
    return g;
}

std::string CupsMediaOf(short paper) {
    return PaperOf(paper).cups;
}

// Accepts the full CUPS name or the bare form name in either case: "A3" and "ISO_A3_297x420mm"
// both give DMPAPER_A3.
short PaperOfCupsMedia(const std::string& media) {
    std::string m;
    for (char c : media)
        m += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const Paper& p : kPapers) {
        std::string form;
        for (const char16_t* c = p.form; *c; ++c)
            form += static_cast<char>(*c >= u'A' && *c <= u'Z' ? *c - u'A' + u'a' : *c);
        if (m == p.cups || m == form) return p.code;
    }
    return DMPAPER_A4;
}

} // namespace platform::print
