// The SHX glyph interpreter: runs one glyph's shape bytes as a pen program.
//
// Shape bytes, one command after another (dx, dy and bulge are signed bytes, all other
// operands unsigned; a command whose operands pass the glyph's end ends the glyph):
//   code   operands                 effect
//   0      -                        end of shape: pen up; the bytes after it still run
//   1      -                        pen down
//   2      -                        pen up
//   3      n                        scale factor / n (n = 0 leaves it)
//   4      n                        scale factor * n
//   5, 6   -                        push, pop the position (pop on an empty stack: nothing)
//   7      shape number             subshape: passed over, nothing drawn
//   8      dx dy                    move
//   9      (dx dy)... 0 0           moves
//   10     radius, octant byte      octant arc: start octant bits 4-6, count bits 0-2
//                                   (0 = 8), clockwise when bit 7 is set
//   11     start offset, end offset, radius high, radius low, octant byte
//                                   fractional arc (offsets in 256ths of an octant)
//   12     dx dy bulge              arc to (dx, dy), bulge / 127 = tan(quarter angle)
//   13     (dx dy bulge)... 0 0     arcs
//   14     -                        the next command is for vertical text only: skipped
//   15     -                        error "Unknown shx shape command"
//   16-255 -                        vector: length in the high four bits, one of 16
//                                   directions in the low four
// Every command but 7 and 14 consumes a pending skip; a skipped command passes over its
// operands. Arcs are cut into 10-degree chords.
#include "tolvek/sys/shx/shx_glyph.h"

#include <cstring>

#include "tolvek/sys/shx/shx_font.h"
#include "tolvek/sys/shx/shx_pen.h"

namespace sys {

namespace {

const std::uint8_t kDefaultGlyphBytes[55] = {
    0x02, 0x0e, 0x03, 0x02, 0x0e, 0x08, 0xf5, 0xd6, 0x0e, 0x04, 0x02, 0x08, 0x01, 0x11,
    0x01, 0x1e, 0x1a, 0x16, 0x14, 0x23, 0x12, 0x21, 0x30, 0x08, 0x03, 0xff, 0x2d, 0x2c,
    0x2b, 0x1a, 0x29, 0x2a, 0x3c, 0x02, 0x5c, 0x01, 0x1a, 0x1e, 0x12, 0x16, 0x02, 0x08,
    0x0d, 0xfe, 0x0e, 0x03, 0x02, 0x0e, 0x08, 0xe7, 0xeb, 0x0e, 0x04, 0x02, 0x00,
};

// A glyph without a font is drawn at 1/25 of the text height per font unit.
constexpr float kNoFontScale = 0.04f;

// The 16 directions of the one-byte vector codes, indexed by the low four bits.
const float kDirections[16][2] = {
    {1.0f, 0.0f},  {1.0f, 0.5f},  {1.0f, 1.0f},  {0.5f, 1.0f},   {0.0f, 1.0f},   {-0.5f, 1.0f},
    {-1.0f, 1.0f}, {-1.0f, 0.5f}, {-1.0f, 0.0f}, {-1.0f, -0.5f}, {-1.0f, -1.0f}, {-0.5f, -1.0f},
    {0.0f, -1.0f}, {0.5f, -1.0f}, {1.0f, -1.0f}, {1.0f, -0.5f},
};

float Signed(std::uint8_t b) {
    return static_cast<float>(static_cast<std::int8_t>(b));
}

} // namespace

constinit ShxGlyph DefaultShxGlyph(kDefaultGlyphBytes, 55);

ShxGlyph::ShxGlyph(const std::vector<std::uint8_t>& bytes, const ShxFont* font)
    : owned_(std::make_unique<std::uint8_t[]>(bytes.size())), length_(static_cast<int>(bytes.size())),
      font_(font) {
    if (!bytes.empty()) std::memcpy(owned_.get(), bytes.data(), bytes.size());
    bytes_ = owned_.get();
}

float ShxGlyph::Draw(ShxDraw* sink, float originX, float originY, float height, float widthFactor) {
    const float s = (font_ != nullptr ? font_->scaleFactor : kNoFontScale) * height;
    ShxPen pen(sink, originX, originY, widthFactor * s, s);
    const std::uint8_t* b = bytes_;
    const int n = length_;
    int i = 0;
    // Operands never reach past the glyph: a command whose operands are cut off ends it.
    auto has = [&](int count) { return i + count <= n; };
    while (i < n && !pen.Stopped()) {
        const std::uint8_t code = b[i++];
        if (code == 7) { // a subshape: its number is passed over and nothing is drawn
            if (!has(1)) break;
            ++i;
            continue;
        }
        if (code == 14) {
            pen.SkipNext();
            continue;
        }
        const bool run = pen.TakeCommand();
        switch (code) {
        case 0:
        case 2:
            if (run) pen.PenUp();
            break;
        case 1:
            if (run) pen.PenDown();
            break;
        case 3:
        case 4:
            if (!has(1)) {
                i = n;
                break;
            }
            if (run && code == 3) pen.DivideScale(b[i]);
            if (run && code == 4) pen.MultiplyScale(b[i]);
            ++i;
            break;
        case 5:
            if (run) pen.Push();
            break;
        case 6:
            if (run) pen.Pop();
            break;
        case 8:
            if (!has(2)) {
                i = n;
                break;
            }
            if (run) pen.MoveBy(Signed(b[i]), Signed(b[i + 1]));
            i += 2;
            break;
        case 9:
            // Pairs up to (0, 0); a glyph that ends first ends the list and the glyph.
            for (;;) {
                if (!has(2)) {
                    i = n;
                    break;
                }
                const std::uint8_t dx = b[i], dy = b[i + 1];
                i += 2;
                if (dx == 0 && dy == 0) break;
                if (run) pen.MoveBy(Signed(dx), Signed(dy));
                if (pen.Stopped()) break;
            }
            break;
        case 10:
            if (!has(2)) {
                i = n;
                break;
            }
            if (run) pen.OctantArc(b[i], b[i + 1]);
            i += 2;
            break;
        case 11:
            if (!has(5)) {
                i = n;
                break;
            }
            if (run) pen.FractionalArc(b[i], b[i + 1], b[i + 2] * 256 + b[i + 3], b[i + 4]);
            i += 5;
            break;
        case 12:
            if (!has(3)) {
                i = n;
                break;
            }
            if (run) pen.BulgeBy(Signed(b[i]), Signed(b[i + 1]), static_cast<std::int8_t>(b[i + 2]));
            i += 3;
            break;
        case 13:
            // Triples up to the pair (0, 0), which has no bulge byte.
            for (;;) {
                if (!has(2)) {
                    i = n;
                    break;
                }
                const std::uint8_t dx = b[i], dy = b[i + 1];
                if (dx == 0 && dy == 0) {
                    i += 2;
                    break;
                }
                if (!has(3)) {
                    i = n;
                    break;
                }
                if (run) pen.BulgeBy(Signed(dx), Signed(dy), static_cast<std::int8_t>(b[i + 2]));
                i += 3;
                if (pen.Stopped()) break;
            }
            break;
        case 15:
            if (run) {
                pen.Finish();
                throw "Unknown shx shape command";
            }
            break;
        default: { // a vector: length in the high four bits, direction in the low four
            if (!run) break;
            const float length = static_cast<float>(code >> 4);
            const float* d = kDirections[code & 15];
            pen.MoveBy(length * d[0], length * d[1]);
            break;
        }
        }
    }
    pen.Finish();
    return sink != nullptr ? 0.0f : pen.Extent();
}

float ShxGlyph::Advance() {
    float a = advance_.load(std::memory_order_relaxed);
    if (a < 0.0f) {
        a = Draw(nullptr, 0.0f, 0.0f, 1.0f, 1.0f);
        advance_.store(a, std::memory_order_relaxed);
    }
    return a;
}

} // namespace sys
