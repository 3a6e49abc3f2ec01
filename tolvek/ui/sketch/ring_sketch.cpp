// The one-vertex sketch: a welded or lapped ring, or a spiral.
#include "tolvek/ui/sketch/sketch_annotations.h"

#include <algorithm>

namespace ui {
namespace {

// Draws a ring or a spiral from a single vertex, whose x and y hold the width and height of the
// space to fill rather than a position. DrawRingSketch unpacks the numbers from the vertex value,
// picks the figure by IsJoint and EndType, and has DrawDiameterDimension add the measure at the
// left. The figure is sized by the space alone; the numbers appear just as text.
constexpr float kDegrees20 = 0.3490658f;
constexpr float kDegrees40 = 0.6981317f;

} // namespace

// Draws the dimension to the left of x, its arrowheads pointing out to cy - r and cy + r. Align 6
// right-aligns the text and centres it on cy, so it ends 12 units left of x.
void DrawDiameterDimension(SketchContext::Composite* t, SketchFont font, float x, float cy, float r, int d) {
    t->DrawLine(0, 1, x - 5, cy - r, x - 15, cy - r);
    t->DrawLine(0, 1, x - 5, cy + r, x - 15, cy + r);
    t->DrawLine(0, 1, x - 10, cy - r, x - 10, cy + r);
    t->DrawLine(0, 1, x - 10, cy - r, x - 13, cy - r + 5);
    t->DrawLine(0, 1, x - 10, cy - r, x - 7, cy - r + 5);
    t->DrawLine(0, 1, x - 10, cy + r, x - 13, cy + r - 5);
    t->DrawLine(0, 1, x - 10, cy + r, x - 7, cy + r - 5);
    wchar_t text[50];
    const int length = FormatInt(text, "%d", d);
    t->DrawText(text, length, 0, font, x - 12, cy, 0, 6);
}

void DrawRingSketch(SketchContext::Composite* t, std::uint32_t colour, float width, SketchFont font,
                    const SketchVertex* vertex, int /*decimals*/, int /*tagByte*/) {
    if (t == nullptr || vertex == nullptr) return;
    const float w = vertex->x;
    const float h = vertex->y;
    // The negated form also refuses values that are not numbers. A height of at least 10 gives r
    // of at least 4, so r - 3 and r - 4 below do not go negative.
    if (!(w >= 10 && h >= 10)) return;
    const float cx = w / 2;
    const float cy = h / 2;
    const float r = 0.8f * cy;
    // Three 16-bit fields from the bottom up: 0x0064000A01F4 gives d 500, m 10 and pitch 100.
    const std::uint64_t word = vertex->Value64();
    const int d = static_cast<int>(word & 0xFFFF);
    const int m = static_cast<int>((word >> 16) & 0xFFFF);
    const int pitch = static_cast<int>((word >> 32) & 0xFFFF);
    // The ring's texts are no values of the bar: nothing in them is picked for editing.
    t->SetTag(0);
    wchar_t text[50];
    if (!vertex->IsJoint()) {
        t->DrawArc(colour, width, cx + r, cy + r, r, 0, 2 * kSketchPi);
        if (vertex->EndType() == 0) {
            // The centre stays at cx, cy; the smaller radius puts a second arc 3 units inside the
            // ring.
            t->DrawArc(colour, width, cx + r - 3, cy + r - 3, r - 3, -kDegrees20, kDegrees40);
        } else {
            // The factors are the cosine and sine of 20 degrees. The small circles are centred at
            // r - 4 from the middle, so each half turn starts on the ring and bends inward.
            const float e = (r - 4) * 0.9396926f;
            const float f = (r - 4) * 0.34202f;
            t->DrawArc(colour, width, cx + e + 4, cy - f + 4, 4, -kDegrees20, -3.14159f);
            t->DrawArc(colour, width, cx + e + 4, cy + f + 4, 4, kDegrees20, 3.14159f);
        }
        DrawDiameterDimension(t, font, cx - r, cy, r, d);
        // Both words have two characters, the length passed below.
        const wchar_t* kind = vertex->EndType() == 0 ? L"焊接" : L"搭接";
        t->DrawText(kind, 2, 0, font, cx + r + 6, cy, 0, 8);
        const int length = FormatInt(text, "%d", m);
        t->DrawText(text, length, 0, font, cx + r + 6, cy, 0, 0);
        return;
    }
    // Spiral: seen end-on at the right, from the side as a zigzag of step 8 at the left.
    constexpr float kStep = 8;
    // The figure is 6.2 r wide: a zigzag of about 4 r, a gap, and the circle centred at 5.2 r.
    // With w 300 and r 40, x0 is 26 and xc 234, leaving 26 free at both sides.
    const float x0 = (w - 6.2f * r) / 2;
    const float xc = x0 + 5.2f * r;
    t->DrawArc(colour, width, xc + r, cy + r, r, 0, 2 * kSketchPi);
    t->BeginPath();
    // Tag 0 makes these pieces unpickable in PickText_Composite.
    t->PathLine(x0, cy - r, x0, cy + r, 0);
    // A box no cell could hold is cut short rather than walked for ever.
    const int strokes = static_cast<int>(std::min(4 * r, 1.0e6f)) / 8;
    float x = x0;
    float y = cy + r;
    bool up = true;
    for (int i = 0; i < strokes; ++i) {
        const float previous = x;
        x += kStep;
        const float to = up ? cy - r : cy + r;
        t->PathLine(previous + 1, y, x - 1, to, 0);
        y = to;
        up = !up;
    }
    t->PathLine(x + 1, y, x + 1, y < cy ? cy + r : cy - r, 0);
    t->StrokePath(colour, width);
    DrawDiameterDimension(t, font, x0, cy, r, d);
    int length = FormatInt(text, "%d", m);
    text[length++] = L'圈';
    text[length] = 0;
    t->DrawText(text, length, 0, font, xc, cy, 0, 5);
    length = FormatInt(text, "%d", pitch);
    // The 0x80 top byte has GDI_Composite put white behind the number, which lies over the zigzag
    // stroked before.
    t->DrawText(text, length, 0x80000000, font, (x + x0) / 2, cy, 0, 5);
}

} // namespace ui
