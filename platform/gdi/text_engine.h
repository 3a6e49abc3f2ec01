// Text through pango: GDI's context on the shared font map, realised fonts and their metrics,
// measuring and rendering one line of text, line-break opportunities. Internal to the layer;
// callers hold the GDI lock (pango is not thread-safe).
#pragma once

#include <memory>
#include <pango/pangocairo.h>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/font_object.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {

struct RealizedFont {
    PangoFontDescription* desc = nullptr;
    PangoLayout* layout = nullptr; // one line at a time
    std::string text;              // what the layout holds now (UTF-8)
    FontMetrics metrics;
    bool underline = false;
    bool strikeOut = false;

    RealizedFont() = default;
    RealizedFont(const RealizedFont&) = delete;
    RealizedFont& operator=(const RealizedFont&) = delete;
    ~RealizedFont();
};

std::unique_ptr<RealizedFont> RealizeFont(const LOGFONTW& lf);

// One line of text in a realised font. Control characters take no room.
class TextLine {
public:
    TextLine(RealizedFont& font, std::wstring_view text);
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    std::size_t Size() const { return offsets_.size(); }
    // Advance width of the whole line, in pixels.
    int Width();
    // Pixels from the line's start to where code point i begins (i == Size(): Width()).
    int XAt(std::size_t i);
    // XAt of every i from 0 to Size(), in one pass over the glyphs where it can.
    std::vector<int> Starts();
    // The glyphs as coverage, the line starting at x with its baseline at `baseline`
    // (surface coordinates), within `limit`.
    void Render(LONG x, LONG baseline, const RECT& limit, Coverage& out);
    // The same laid out at (x, baseline) in logical coordinates and mapped to the surface by the
    // affine transform m (m11, m12, m21, m22, dx, dy, as XFORM orders them).
    void RenderTransformed(const double m[6], double x, double baseline, const RECT& limit, Coverage& out);

private:
    PangoLayoutLine* line();

    RealizedFont& font_;
    std::string utf8_;
    std::vector<int> offsets_; // byte offset of each code point
};

// result[i]: a line may break before code point i (result has text.size() + 1 entries).
std::vector<bool> BreakOpportunities(std::wstring_view text);

} // namespace platform::gdi
