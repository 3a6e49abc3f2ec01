// Font: construction by family, by name with the generic fallback, and from GDI fonts.
#include "platform/gdiplus/font.h"

#include <cmath>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdiplus/font_engine.h"
#include "platform/gdiplus/graphics.h"

namespace Gdiplus {

// Builds a GDI+ font from a family, a face name or a GDI font, and turns its size into pixels and
// line heights. The constructors given an em size store size, style and unit as passed; the GDI
// ones go through FromLogFont, which works out a size in pixels. A refused argument does not stop
// construction: it is left in lastStatus_, which GetLastStatus returns once and resets. Heights
// are the em times the per-em line spacing from MetricsOf.
Font::Font(const FontFamily* family, REAL emSize, INT style, Unit unit) : size_(emSize), style_(style), unit_(unit) {
    // The negated comparison also refuses NaN, for which emSize > 0 is false; isfinite is there
    // for infinity.
    if (!family || !family->IsAvailable() || !(emSize > 0) || !std::isfinite(emSize) || unit == UnitDisplay) {
        lastStatus_ = InvalidParameter;
        return;
    }
    family_ = *family;
}

Font::Font(const WCHAR* familyName, REAL emSize, INT style, Unit unit, const FontCollection* fontCollection)
    : size_(emSize), style_(style), unit_(unit) {
    // An unknown name is no error here: the failure status stays in the local f, and lastStatus_
    // reports only a bad size or unit.
    FontFamily f(familyName, fontCollection);
    family_ = f.IsAvailable() ? f : *FontFamily::GenericSansSerif();
    if (!(emSize > 0) || !std::isfinite(emSize) || unit == UnitDisplay)
        lastStatus_ = InvalidParameter;
}

Font::Font(HDC hdc, const LOGFONTW* logfont) { FromLogFont(hdc, logfont); }

Font::Font(HDC hdc, HFONT hfont) {
    LOGFONTW lf{};
    // GetObjectW returns the bytes it wrote, so anything but a full LOGFONTW counts as failure.
    // The font then still gets a family and a size of 12 pixels.
    if (!hfont || GetObjectW(hfont, sizeof lf, &lf) != static_cast<int>(sizeof lf)) {
        lastStatus_ = InvalidParameter;
        family_ = *FontFamily::GenericSansSerif();
        size_ = 12;
        unit_ = UnitPixel;
        return;
    }
    FromLogFont(hdc, &lf);
}

Font::Font(HDC hdc) : Font(hdc, static_cast<HFONT>(GetCurrentObject(hdc, OBJ_FONT))) {}

Font::~Font() = default;

void Font::FromLogFont(HDC hdc, const LOGFONTW* lf) {
    unit_ = UnitPixel;
    if (!lf) {
        lastStatus_ = InvalidParameter;
        family_ = *FontFamily::GenericSansSerif();
        size_ = 12;
        return;
    }
    std::wstring face;
    // The bound matters because a name filling all LF_FACESIZE characters has no terminator.
    for (int i = 0; i < LF_FACESIZE && lf->lfFaceName[i]; ++i)
        face.push_back(lf->lfFaceName[i]);
    FontFamily f(face.c_str());
    family_ = f.IsAvailable() ? f : *FontFamily::GenericSansSerif();
    // A negative height is the em; a positive one the cell, ascent plus descent.
    double h = std::abs(static_cast<double>(lf->lfHeight));
    // The family has to be settled before this step, which needs its metrics. A cell of 24 with
    // ascent 0.9 and descent 0.3 gives an em of 24 / 1.2 = 20.
    if (lf->lfHeight > 0) {
        platform::gdiplus::FamilyMetrics m = platform::gdiplus::MetricsOf(family_.Face(), 0);
        double cell = m.ascent + m.descent;
        if (cell > 0)
            h /= cell;
    }
    // Height zero asks for a default of 12 points: 12 * 96 / 72 = 16 pixels at 96 dpi, which is
    // also assumed without a DC.
    if (h == 0) {
        int dpi = hdc ? GetDeviceCaps(hdc, LOGPIXELSY) : 96;
        h = 12.0 * (dpi > 0 ? dpi : 96) / 72.0;
    }
    size_ = static_cast<REAL>(h);
    // Weights below FW_BOLD (700) become regular, so a semi-bold 600 loses its weight.
    style_ = (lf->lfWeight >= FW_BOLD ? FontStyleBold : 0) | (lf->lfItalic ? FontStyleItalic : 0) |
             (lf->lfUnderline ? FontStyleUnderline : 0) | (lf->lfStrikeOut ? FontStyleStrikeout : 0);
}

Status Font::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status Font::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Font* Font::Clone() const { return new Font(*this); }

Status Font::GetFamily(FontFamily* family) const {
    if (!family)
        return SetStatus(InvalidParameter);
    *family = family_;
    return Ok;
}

// Converts through inches: 12 points at 96 dpi are 16 pixels. Units without a case, pixel and
// world among them, return the size unscaled.
double Font::EmPixels(double dpi) const {
    switch (unit_) {
    case UnitPoint:
        return size_ * dpi / 72.0;
    case UnitInch:
        return size_ * dpi;
    case UnitDocument:
        return size_ * dpi / 300.0;
    case UnitMillimeter:
        return size_ * dpi / 25.4;
    default:
        return size_;
    }
}

REAL Font::GetHeight(REAL dpi) const {
    if (!family_.IsAvailable())
        return 0;
    return static_cast<REAL>(EmPixels(dpi) * platform::gdiplus::MetricsOf(family_.Face(), style_).lineSpacing);
}

REAL Font::GetHeight(const Graphics* graphics) const {
    if (!graphics || !family_.IsAvailable())
        return 0;
    // The graphics supplies the em in its own units, so no resolution enters here, unlike in the
    // overload above.
    double em = graphics->FontEmWorld(*this);
    return static_cast<REAL>(em * platform::gdiplus::MetricsOf(family_.Face(), style_).lineSpacing);
}

} // namespace Gdiplus
