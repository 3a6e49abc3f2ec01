// One line of text: background cell, glyphs, underline, strike-out and prefix marks.
#include "platform/gdi/text_draw.h"

#include <cwchar>

#include "platform/gdi/raster.h"
#include "platform/gdi/text_engine.h"

namespace platform::gdi {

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
    if (RectEmpty(limit)) return width;
    if (style.textVisible) {
        Coverage glyphs;
        if (style.advances) {
            for (std::size_t i = 0; i < text.size(); ++i) {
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
            if (i >= text.size()) continue;
            RECT r{ClampCoord(static_cast<long long>(x) + starts[i]), baseline + m.underlineOffset,
                   ClampCoord(static_cast<long long>(x) + starts[i + 1]), baseline + m.underlineOffset + 1};
            PaintRect(dc, IntersectRects(r, limit), ink, R2_COPYPEN);
        }
    }
    return width;
}

} // namespace platform::gdi
