// One line of text: background cell, glyphs, underline, strike-out and prefix marks.
#include "platform/gdi/text_draw.h"

#include <cwchar>

#include "platform/gdi/raster.h"
#include "platform/gdi/region_shapes.h"
#include "platform/gdi/text_engine.h"

namespace platform::gdi {

// Draws a line of text in layers: the opaque background cell, then the glyphs with their underline
// and strike-out, then the prefix marks. DrawTextLineAt takes logical coordinates; under an
// identity world transform it converts the corner to surface pixels and hands over to
// DrawTextLine, otherwise it sends glyphs and rectangles through a matrix. Both confine painting
// to the DC's draw box and style.clip, and both answer the advance width, or 0 without a font.
// TextOf turns a pointer and count into the view that they take, empty for a null pointer.
std::wstring_view TextOf(LPCWSTR text, int count) {
    if (text == nullptr || count == 0) return {};
    if (count < 0) return std::wstring_view(text, std::wcslen(text));
    return std::wstring_view(text, static_cast<std::size_t>(count));
}

int TextWidth(DeviceContext& dc, std::wstring_view text) {
    if (!dc.state.font || text.empty()) return 0;
    TextLine line(dc.state.font->Realized(), text);
    return line.Width();
}

int DrawTextLine(DeviceContext& dc, std::wstring_view text, LONG x, LONG top, const TextLineStyle& style) {
    if (!dc.state.font) return 0;
    RealizedFont& rf = dc.state.font->Realized();
    const FontMetrics& m = rf.metrics;
    RECT limit = dc.DrawBox();
    if (style.clip) limit = IntersectRects(limit, *style.clip);

    // Where each code point starts (needed for explicit advances and prefix marks only).
    TextLine line(rf, text);
    std::vector<LONG> starts;
    int width = 0;
    if (style.advances) {
        // One entry more than there are code points, so that starts[i + 1] is the right edge of
        // code point i. Advances 7 and 9 give 0, 7, 16 and a width of 16. The sum runs in 64 bits
        // and is clamped only when stored, so large advances do not overflow it.
        starts.resize(text.size() + 1);
        long long pos = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            starts[i] = ClampCoord(pos);
            pos += style.advances[i];
        }
        starts[text.size()] = ClampCoord(pos);
        width = static_cast<int>(starts[text.size()]);
    } else {
        width = line.Width();
        if (style.marked) {
            starts.resize(text.size() + 1);
            for (std::size_t i = 0; i <= text.size(); ++i)
                starts[i] = line.XAt(i);
        }
    }
    LONG baseline = ClampCoord(static_cast<long long>(top) + m.ascent);
    PaintSource ink = SolidSource(dc.state.textColor);

    if (style.opaqueCell && width > 0) {
        RECT cell{x, top, ClampCoord(static_cast<long long>(x) + width),
                  ClampCoord(static_cast<long long>(top) + m.height)};
        PaintRect(dc, IntersectRects(cell, limit), SolidSource(dc.state.bkColor), R2_COPYPEN);
    }
    // Comes after the width is known, so the caller gets the advance even when the text is clipped
    // away entirely.
    if (RectEmpty(limit)) return width;
    if (style.textVisible) {
        Coverage glyphs;
        if (style.advances) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                // With explicit advances each code point is laid out alone, so neighbours neither
                // kern nor join. The one Coverage serves all of them because Render resets it
                // first.
                TextLine one(rf, text.substr(i, 1));
                one.Render(ClampCoord(static_cast<long long>(x) + starts[i]), baseline, limit, glyphs);
                PaintCoverage(dc, glyphs, ink, R2_COPYPEN);
            }
        } else {
            line.Render(x, baseline, limit, glyphs);
            PaintCoverage(dc, glyphs, ink, R2_COPYPEN);
        }
        auto bar = [&](LONG x0, LONG x1, LONG y, int thickness) {
            RECT r{x0, y, x1, ClampCoord(static_cast<long long>(y) + thickness)};
            PaintRect(dc, IntersectRects(r, limit), ink, R2_COPYPEN);
        };
        if (rf.underline) bar(x, x + width, baseline + m.underlineOffset, m.underlineThickness);
        if (rf.strikeOut) bar(x, x + width, baseline - m.strikeOffset, m.underlineThickness);
    }
    if (style.marked) {
        for (std::size_t i : *style.marked) {
            // Skips marks past the end of the text, which also keeps starts[i + 1] within the
            // vector.
            if (i >= text.size()) continue;
            RECT r{ClampCoord(static_cast<long long>(x) + starts[i]), baseline + m.underlineOffset,
                   ClampCoord(static_cast<long long>(x) + starts[i + 1]), baseline + m.underlineOffset + 1};
            PaintRect(dc, IntersectRects(r, limit), ink, R2_COPYPEN);
        }
    }
    return width;
}

namespace {

// A logical rectangle through the transform m, filled.
void paintTransformedRect(DeviceContext& dc, const double m[6], double l, double t, double r, double b,
                          const PaintSource& src, const RECT& limit) {
    // For a quarter turn, m = {0, 1, -1, 0, 100, 0}, the rectangle (0, 0)-(10, 2) gets the corners
    // (100, 0), (100, 10), (98, 10) and (98, 0): 10 wide and 2 high becomes 2 wide and 10 high.
    auto map = [&](double x, double y) {
        return PointF{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
    };
    // The corners go round the outline in order; swapping two neighbours would make the polygon
    // cross itself.
    std::vector<PointF> quad{map(l, t), map(r, t), map(r, b), map(l, b)};
    Coverage c;
    CoverageOf(PolygonRegion({quad}, false, &limit), limit, c);
    PaintCoverage(dc, c, src, R2_COPYPEN);
}

} // namespace

int DrawTextLineAt(DeviceContext& dc, std::wstring_view text, LONG x, LONG top, const TextLineStyle& style) {
    // A printed page keeps its words beside its pixels, so that its document can be searched.
    if (dc.type == DeviceContext::Type::Device && dc.device && style.textVisible && !text.empty() &&
        dc.state.font) {
        // Done before the two drawing paths part, so the words are noted once whichever path is
        // taken. Code that calls DrawTextLine directly notes nothing.
        const PointF at = dc.ToDeviceF(x, top);
        dc.device->NoteText(text, at.x, at.y, dc.state.font->Metrics().height * dc.WorldScale());
    }
    if (dc.WorldIdentity()) {
        POINT p = dc.ToDevice(x, top);
        return DrawTextLine(dc, text, dc.SurfaceX(p.x), dc.SurfaceY(p.y), style);
    }
    if (!dc.state.font) return 0;
    RealizedFont& rf = dc.state.font->Realized();
    const FontMetrics& m = rf.metrics;
    RECT limit = dc.DrawBox();
    if (style.clip) limit = IntersectRects(limit, *style.clip);
    PointF origin = dc.ToSurfaceF(0, 0);
    const XFORM& w = dc.state.world;
    // The linear part comes from the world transform, the translation from where logical (0, 0)
    // lands on the surface. Text positions therefore stay logical below, and only the matrix turns
    // them into pixels.
    const double tm[6] = {w.eM11, w.eM12, w.eM21, w.eM22, origin.x, origin.y};

    TextLine line(rf, text);
    std::vector<double> starts(text.size() + 1);
    double pos = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (style.advances) {
            // Advances are not scaled here: under a world scale of 2, an advance of 10 covers 20
            // pixels once the matrix is applied.
            starts[i] = pos;
            if (i < text.size()) pos += style.advances[i];
        } else {
            starts[i] = line.XAt(i);
        }
    }
    // The width is in logical units, unlike the surface pixels of DrawTextLine. The starts are
    // sums of whole numbers, so the cast drops no fraction.
    int width = static_cast<int>(starts[text.size()]);
    double left = x, baseline = static_cast<double>(top) + m.ascent;
    PaintSource ink = SolidSource(dc.state.textColor);
    if (style.opaqueCell && width > 0)
        paintTransformedRect(dc, tm, left, top, left + width, static_cast<double>(top) + m.height,
                             SolidSource(dc.state.bkColor), limit);
    if (RectEmpty(limit)) return width;
    if (style.textVisible) {
        Coverage glyphs;
        if (style.advances) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                TextLine one(rf, text.substr(i, 1));
                one.RenderTransformed(tm, left + starts[i], baseline, limit, glyphs);
                PaintCoverage(dc, glyphs, ink, R2_COPYPEN);
            }
        } else {
            line.RenderTransformed(tm, left, baseline, limit, glyphs);
            PaintCoverage(dc, glyphs, ink, R2_COPYPEN);
        }
        if (rf.underline)
            paintTransformedRect(dc, tm, left, baseline + m.underlineOffset, left + width,
                                 baseline + m.underlineOffset + m.underlineThickness, ink, limit);
        if (rf.strikeOut)
            paintTransformedRect(dc, tm, left, baseline - m.strikeOffset, left + width,
                                 baseline - m.strikeOffset + m.underlineThickness, ink, limit);
    }
    // A mark is one logical unit high here and grows with the scale, whereas DrawTextLine draws it
    // one pixel high.
    if (style.marked)
        for (std::size_t i : *style.marked)
            if (i < text.size())
                paintTransformedRect(dc, tm, left + starts[i], baseline + m.underlineOffset,
                                     left + starts[i + 1], baseline + m.underlineOffset + 1, ink, limit);
    return width;
}

} // namespace platform::gdi
