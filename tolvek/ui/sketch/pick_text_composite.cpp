// Picking the value text or path piece of a sketch.
#include "tolvek/ui/sketch/pick_text_composite.h"

#include <algorithm>
#include <cmath>

#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace ui::SketchContext {

// Tests the pieces and texts of a sketch as they are drawn and keeps the first path piece and the
// first text that match. The caller sets box if path pieces count, draws the sketch into the
// object, then reads State and the public fields. SetTag names the text that follows, while path
// pieces bring their own tag. Without a dc there is no measure_, and point mode then finds no
// text.
PickText_Composite::PickText_Composite(HDC dc, SketchFont font, const float* point, int wantedTag, int mode)
    : font_(font), point_(point), wantedTag_(wantedTag), mode_(mode) {
    if (dc != nullptr) measure_ = std::make_unique<GdiPlusHelper>(dc);
}

// Defined here because the header has GdiPlusHelper as an incomplete type, which the unique_ptr
// could not delete.
PickText_Composite::~PickText_Composite() = default;

// Copies the characters, so the result outlives the caller's buffer. It overwrites any path state
// with kText, and it reads currentTag_, so it must run before that is cleared.
void PickText_Composite::Keep(const wchar_t* t, int length, std::uint32_t c, float ax, float ay, float a,
                              int al) {
    text.assign(t, static_cast<std::size_t>(length));
    colour = c;
    x = ax;
    y = ay;
    angle = a;
    align = al;
    tag = currentTag_;
    state_ = kText;
}

void PickText_Composite::DrawText(const wchar_t* t, int length, std::uint32_t c, SketchFont font, float ax,
                                  float ay, float a, int al) {
    if (state_ == kText) return;
    if (mode_ == kFindTag) {
        // Bits 8 to 23 must agree and the low byte may be higher: wanted 0x010203 accepts 0x010205
        // but not 0x010202.
        const bool match = length > 0 && (currentTag_ & 0xFFFF00) == (wantedTag_ & 0xFFFF00) &&
                           (currentTag_ & 0xFF) >= (wantedTag_ & 0xFF);
        if (!match) {
            // A miss uses up the tag, so a further text drawn without its own SetTag does not
            // inherit it.
            currentTag_ = 0;
            return;
        }
        Keep(t, length, c, ax, ay, a, al);
        wantedTag_ = currentTag_;
        return;
    }
    if (currentTag_ == 0 || measure_ == nullptr || point_ == nullptr) return;
    float w = 0;
    float h = 0;
    measure_->MeasureText(t, length, font_ != nullptr ? font_ : font, &w, &h);
    if (w == 0 || h == 0) return;
    float rx = point_[0] - ax;
    float ry = point_[1] - ay;
    const float radians = a / 57.29578f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    // Turns the point back by the text's angle, so the box can be tested unrotated. At 90 degrees
    // a point 10 below the anchor becomes 10 along the text.
    if (a != 0) {
        const float ux = rx * cs + ry * sn;
        const float uy = -rx * sn + ry * cs;
        rx = ux;
        ry = uy;
    }
    const int horizontal = al & 3;
    const int vertical = (al >> 2) & 3;
    const float ox = horizontal == 1 ? -w / 2 : (horizontal == 2 ? -w : 0);
    const float oy = vertical == 1 ? -h / 2 : (vertical == 2 ? -h : 0);
    if (rx < ox || rx > ox + w || ry < oy || ry > oy + h) {
        currentTag_ = 0;
        return;
    }
    Keep(t, length, c, ax, ay, a, al);
    wantedTag_ = currentTag_;
    const float box[4][2] = {{ox, oy}, {ox + w, oy}, {ox + w, oy + h}, {ox, oy + h}};
    for (int i = 0; i < 4; ++i)
        corners[i] = {ax + box[i][0] * cs - box[i][1] * sn, ay + box[i][0] * sn + box[i][1] * cs};
}

// The first piece met wins, because state_ then leaves kNothing. A piece with tag 0 or less gives
// kUnpickable and still blocks the pieces after it, though a text can replace it.
void PickText_Composite::PathLine(float x1, float y1, float x2, float y2, int pieceTag) {
    if ((mode_ & 2) == 0 || state_ != kNothing || box == nullptr) return;
    if (!SegmentMeetsBox(x1, y1, x2, y2, box)) return;
    state_ = pieceTag > 0 ? kLine : kUnpickable;
    tag = pieceTag;
    lineFrom = {x1, y1};
    lineTo = {x2, y2};
}

void PickText_Composite::PathArc(float cx, float cy, float r, float start, float sweep, int pieceTag) {
    if ((mode_ & 2) == 0 || state_ != kNothing || box == nullptr) return;
    if (!ArcMeetsBox(cx, cy, r, start, sweep, box)) return;
    state_ = pieceTag > 0 ? kArc : kUnpickable;
    tag = pieceTag;
    arc = {cx, cy, r, start, sweep};
}

bool PickText_Composite::SegmentMeetsBox(float x1, float y1, float x2, float y2, const float* b) {
    const float left = b[0], top = b[1], right = b[2], bottom = b[3];
    const bool xOverlap = (x1 < right && x2 > left) || (x2 < right && x1 > left);
    const bool yOverlap = (y1 < bottom && y2 > top) || (y2 < bottom && y1 > top);
    if (!xOverlap || !yOverlap) return false;
    // For a nearly level or upright segment the overlap of the extents is already enough.
    if (std::fabs(x1 - x2) < 1 || std::fabs(y1 - y2) < 1) return true;
    auto inside = [&](float px, float py) { return px > left && px < right && py > top && py < bottom; };
    if (inside(x1, y1) || inside(x2, y2)) return true;
    // A slanted segment crosses the box if the two corners on either side of its slope lie on
    // different sides of it. For (0,0) to (10,10) and box {2,4,6,8}, the corners (2,8) and (6,4)
    // give 60 and -20, so it meets.
    const bool sameWay = (x2 > x1) == (y2 > y1);
    const float c1x = left, c1y = sameWay ? bottom : top;
    const float c2x = right, c2y = sameWay ? top : bottom;
    auto side = [&](float cx, float cy) { return (x2 - x1) * (cy - y1) - (y2 - y1) * (cx - x1); };
    const float s1 = side(c1x, c1y);
    const float s2 = side(c2x, c2y);
    return (s1 < 0) != (s2 < 0);
}

// Rejects by the circle's extents first, then walks the arc as chords of 5 degrees, each tested by
// SegmentMeetsBox. A negative sweep walks backwards, and the last chord is shortened to end
// exactly at the sweep. At radius 100 a chord strays from the arc by less than 0.1.
bool PickText_Composite::ArcMeetsBox(float cx, float cy, float r, float start, float sweep, const float* b) {
    if (!(b[2] > cx - r && b[0] < cx + r && b[3] > cy - r && b[1] < cy + r)) return false;
    constexpr float kStep = 0.08726645f;
    const float direction = sweep < 0 ? -1.0f : 1.0f;
    // More than a full turn covers nothing more.
    const float total = std::min(std::fabs(sweep), 2 * kSketchPi);
    float done = 0;
    float px = cx + r * std::cos(start);
    float py = cy + r * std::sin(start);
    // The walk is bounded by the sweep; a sweep that is not a number walks nothing.
    while (done < total) {
        done = std::min(done + kStep, total);
        const float a = start + direction * done;
        const float qx = cx + r * std::cos(a);
        const float qy = cy + r * std::sin(a);
        if (SegmentMeetsBox(px, py, qx, qy, b)) return true;
        px = qx;
        py = qy;
    }
    return false;
}

} // namespace ui::SketchContext
