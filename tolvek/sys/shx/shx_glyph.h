// sys::ShxGlyph: the shape bytes of one SHX character and their interpreter;
// sys::DefaultShxGlyph, the question mark drawn for characters no font holds.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/shx/shx_draw.h"

namespace sys {

struct ShxFont;

class ShxGlyph {
public:
    // A glyph over static bytes that it does not own, without font (the default glyph).
    constexpr ShxGlyph(const std::uint8_t* bytes, int length) : bytes_(bytes), length_(length) {}
    // A glyph of a loaded font; it keeps its own copy of the bytes.
    ShxGlyph(const std::vector<std::uint8_t>& bytes, const ShxFont* font);
    ShxGlyph(const ShxGlyph&) = delete;
    ShxGlyph& operator=(const ShxGlyph&) = delete;

    // Runs the shape bytes. With a sink the strokes go to it in output coordinates, the
    // glyph's origin at (originX, originY) and one font unit scaled by the font's scale
    // factor times `height` (times `widthFactor` across), and the answer is 0; without a
    // sink nothing is drawn and the answer is how far right the glyph reaches (its
    // extent). Throws "Unknown shx shape command" at code 15, after ending the stroke in
    // progress; the strokes sent before it stay sent.
    float Draw(ShxDraw* sink, float originX, float originY, float height, float widthFactor);
    // The advance in text heights: the extent at height 1, computed on first use.
    float Advance();

    const std::uint8_t* Bytes() const { return bytes_; }
    int Length() const { return length_; }
    const ShxFont* Font() const { return font_; }

private:
    std::unique_ptr<std::uint8_t[]> owned_;
    const std::uint8_t* bytes_ = nullptr;
    int length_ = 0;
    // Pick and snap threads measure texts while the UI thread draws them; the one-time
    // store of the advance is the only write they share.
    std::atomic<float> advance_{-1.0f};
    const ShxFont* font_ = nullptr;
};

// 55 static bytes drawing a question mark, 18 font units wide, run at the scale 1/25.
extern constinit ShxGlyph DefaultShxGlyph;

} // namespace sys
