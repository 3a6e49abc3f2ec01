// A text laid out in a layout rectangle as DrawString, MeasureString and
// MeasureCharacterRanges all see it: one pango layout, its lines placed by the string
// format's alignments, so that what is measured is where it is drawn. Internal to the layer.
//
// The layout is made at the engine's fixed em size and scaled to the world, k layout units
// to a world unit. Without wrapping (NoWrap, or no width) each paragraph is one line; with a
// width, lines break at words, else at characters. The default (not typographic) format
// pads each line by a sixth of the em on both sides. Trailing spaces count only with
// MeasureTrailingSpaces. LineLimit shows only lines that fit the height whole; otherwise
// lines that start inside the height show (all of them without a height). Lines are one
// line spacing of the font apart, the baseline its ascent below the top. Unless NoClip,
// drawing is clipped to a layout rectangle that has both a width and a height.
#pragma once

#include <string>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/gdiplus/font.h"
#include "platform/gdiplus/string_format.h"

namespace platform::gdiplus {

class TextLayout {
public:
    TextLayout(const wchar_t* text, int length, const Gdiplus::Font& font, double emWorld,
               const Gdiplus::RectF& rect, const Gdiplus::StringFormat& format, bool antialias);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    bool Ok() const { return layout_ != nullptr; }
    Gdiplus::RectF Bounds() const;
    int CodepointsFitted() const { return fitted_; }
    int LinesFilled() const { return visibleLines_; }
    // Draws with cr's source; cr's user space is the world.
    void Draw(cairo_t* cr) const;
    // The ink may stray beyond the boxes: a generous box for what drawing changes.
    Gdiplus::RectF InkBounds() const;
    // The boxes of the characters first .. first + count - 1, one per line.
    std::vector<Gdiplus::RectF> RangeBoxes(int first, int count) const;
    int Length() const { return static_cast<int>(byteOf_.size()) - 1; }

private:
    struct Line {
        PangoLayoutLine* line;
        int start, length; // bytes
        double top, height, baseline, width, dx;
    };

    Gdiplus::RectF ToWorld(double x, double y, double w, double h) const;

    PangoLayout* layout_ = nullptr;
    std::vector<int> byteOf_;
    std::vector<Line> lines_;
    Gdiplus::RectF rect_;
    double k_ = 1;
    double pad_ = 0;
    double dy_ = 0;
    bool clip_ = false;
    bool antialias_ = true;
    int visibleLines_ = 0;
    int fitted_ = 0;
};

} // namespace platform::gdiplus
