// ui::PackMonitor (pack_monitor.h).
//
// Every drawing operation does nothing once a result was found (done). The counters of a
// run say how many primitives lay wholly outside the rectangle, crossed it, or lay inside
// it; a segment that crosses counts as inside, circles, arcs, rectangles and texts have a
// crossing count of their own.
#include "tolvek/ui/shape/pack_monitor.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "tolvek/sys/shx/text_type_interface.h"
#include "tolvek/ui/shape/arc_from_bulge.h"
#include "tolvek/ui/shape/bar/bar_line.h"
#include "tolvek/ui/shape/dimension_drawing.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_fonts.h"

namespace ui {

namespace {

// Examines a shape by letting it draw itself into a sink that measures instead of painting. Run
// clears the tallies, calls the shape's Draw and turns what the drawing methods left behind into
// an answer; mode_ decides which primitives matter and how. Straight segments and SHX strokes end
// in MoveTo and LineTo, which share current_. In kExtents the points widen rect_, while the other
// modes compare with a fixed rect_. The counters serve crossing and window selection, record_
// holds a picked text or check box, and snapPoint_ the snap. SetTextId has to come before the item
// it belongs to.
constexpr float kBig = 3.40282e38f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

PointF PackMonitorAdd(PointF a, PointF b) { return PointF(a.X + b.X, a.Y + b.Y); }
PointF PackMonitorSub(PointF a, PointF b) { return PointF(a.X - b.X, a.Y - b.Y); }
PointF PackMonitorScale(PointF a, float s) { return PointF(a.X * s, a.Y * s); }
float PackMonitorDot(PointF a, PointF b) { return a.X * b.X + a.Y * b.Y; }

PointF Unit(PointF a) {
    const float l = std::sqrt(a.X * a.X + a.Y * a.Y);
    // Written this way round to catch NaN as well as 0. DrawLine relies on the zero vector: a
    // segment without length gives t = 0 and so no foot point.
    if (!(l > 0)) return PointF(0, 0);
    return PointF(a.X / l, a.Y / l);
}

int Sign(float v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// trunc as an int, with the ends of the range for values beyond it (and 0 for NaN).
int PixelInt(float v) {
    if (std::isnan(v)) return 0;
    // As a float this constant rounds up to 2147483648, the first value an int cannot hold, so >=
    // is needed; the cast below would be undefined for it.
    if (v >= 2147483647.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

PackMonitor::PackMonitor(HDC dc, const float* transform, bool yUp, const float* rect, int mode)
    : transform_(transform), yUp_(yUp), mode_(mode) {
    // Without a device context there is no graphics_, MeasureText answers 0 by 0, and a GDI+ text
    // shrinks to its anchor point.
    if (dc != nullptr) graphics_ = std::make_unique<Gdiplus::Graphics>(dc);
    // For extents the box starts inside out, so that the first point replaces all four limits.
    if (mode_ == kExtents || rect == nullptr)
        rect_ = {kBig, kBig, -kBig, -kBig};
    else
        rect_ = {rect[0], rect[1], rect[2], rect[3]};
}

PackMonitor::~PackMonitor() = default;

// Tests one shape. The two pick modes answer whether a record was taken; kExtents and kSnap return
// false and leave their result in rect_ and in snapPoint_ with snapKind_. Those are not cleared
// here, so extents add up and a snap carries over from shape to shape.
bool PackMonitor::Run(ShapeControl::Shape* shape) {
    counters_[0] = counters_[1] = counters_[2] = 0;
    textId_ = 0;
    part_ = 0;
    hitPart_ = 0;
    done_ = false;
    // PickText and DrawShxText count up before they use the number, so the first text gets 0.
    textCounter_ = -1;
    if (shape != nullptr) shape->Draw(this);
    bool result = false;
    switch (mode_) {
    case kValuePick:
    case kCheckBoxPick:
        return done_;
    case kCrossing:
        result = counters_[kCrossingCount] >= 1 || counters_[kInside] >= 1;
        break;
    case kWindow:
        // Something must lie inside and nothing outside or crossing. A shape that drew nothing has
        // three zero counters and is not selected.
        result = counters_[kOutside] == 0 && counters_[kCrossingCount] == 0 && counters_[kInside] > 0;
        break;
    default:
        break;
    }
    counters_[0] = counters_[1] = counters_[2] = 0;
    done_ = false;
    return result;
}

// If no point was added in kExtents, the box is still inside out, with kBig as minimum and -kBig
// as maximum; a caller has to check for that before using it.
void PackMonitor::Bounds(float out[4]) const {
    out[0] = rect_.minX;
    out[1] = rect_.minY;
    out[2] = rect_.maxX;
    out[3] = rect_.maxY;
}

// ---- pen primitives ----

void PackMonitor::MoveTo(PointF p) {
    current_ = p;
    if (mode_ != kExtents) return;
    // NaN coordinates leave the box alone.
    if (p.X < rect_.minX) rect_.minX = p.X;
    // Not an else branch: the first point, say X = 5, has to become both minX and maxX.
    if (p.X > rect_.maxX) rect_.maxX = p.X;
    if (p.Y < rect_.minY) rect_.minY = p.Y;
    if (p.Y > rect_.maxY) rect_.maxY = p.Y;
}

// Tests the segment from current_ to p, then moves current_ to p. The result is 2 when the segment
// was counted as inside and 0 otherwise; in kSnap, DrawLine uses it to drop segments that miss
// rect_ before it compares pixels.
int PackMonitor::LineTo(PointF p) {
    if (mode_ == kExtents) {
        MoveTo(p);
        return 0;
    }
    int result = 0;
    if (mode_ == kCrossing || mode_ == kWindow || mode_ == kSnap) {
        const float x0 = std::min(current_.X, p.X), x1 = std::max(current_.X, p.X);
        const float y0 = std::min(current_.Y, p.Y), y1 = std::max(current_.Y, p.Y);
        if (pick::BoxInside(rect_, x0, y0, x1, y1)) {
            ++counters_[kInside];
            result = 2;
        } else if (pick::BoxApart(rect_, x0, y0, x1, y1)) {
            ++counters_[kOutside];
        } else if (x0 == x1 || y0 == y1) {
            // A horizontal or vertical segment fills its own bounding box, so boxes that are not
            // apart already prove that it reaches the rectangle.
            ++counters_[kInside];
            result = 2;
        } else {
            const float ex = p.X - current_.X;
            const float ey = p.Y - current_.Y;
            PointF k1, k2;
            // A slanted segment is judged by the two corners that lie farthest to either side of
            // its direction. With a rectangle from 0 to 10 and a segment from (-5, 6) to (5, 16),
            // the corners (0, 10) and (10, 0) give -10 and -210: same side, so it passes by. From
            // (-5, 0) to (5, 10) they give 50 and -150, so it cuts through.
            if ((p.X < current_.X) == (p.Y < current_.Y)) {
                k1 = PointF(rect_.minX, rect_.maxY);
                k2 = PointF(rect_.maxX, rect_.minY);
            } else {
                k1 = PointF(rect_.minX, rect_.minY);
                k2 = PointF(rect_.maxX, rect_.maxY);
            }
            const int s1 = Sign(ex * (k1.Y - current_.Y) - ey * (k1.X - current_.X));
            const int s2 = Sign(ex * (k2.Y - current_.Y) - ey * (k2.X - current_.X));
            // A line through just one of the corners gives 0 for it, which differs from the other
            // sign, so a touch counts as inside.
            if (s1 == s2) {
                ++counters_[kOutside];
            } else {
                ++counters_[kInside];
                result = 2;
            }
        }
    }
    current_ = p;
    if (result != 0) hitPart_ = part_;
    return result;
}

// Compares in whole pixels, so the catch distance is the same at any zoom: at most 6 pixels in x
// and in y. With scale 2 and offset 100, X = 10 lands on pixel 120; a cursor at 126 is near, one
// at 127 is not. In y-up mode y is negated before the transform.
bool PackMonitor::IsNearCursor(PointF p) const {
    const float y = yUp_ ? -p.Y : p.Y;
    // PixelInt may return either end of the int range, and the difference of the two ends needs
    // more than 32 bits.
    const long long px = PixelInt(p.X * transform_[0] + transform_[4]);
    const long long py = PixelInt(y * transform_[3] + transform_[5]);
    const long long cx = PixelInt(cursorPixel_.X);
    const long long cy = PixelInt(cursorPixel_.Y);
    return std::llabs(px - cx) < 7 && std::llabs(py - cy) < 7;
}

// Colours with 0x01 in the top byte, such as 0x01FF0000, are passed over by crossing and window
// selection only; the same primitive still adds to the extents and can be snapped to.
bool PackMonitor::Unselectable(std::uint32_t colour) const {
    return (mode_ == kCrossing || mode_ == kWindow) && (colour >> 24) == 0x01;
}

void PackMonitor::TakeSnap(PointF p, int kind) {
    snapPoint_ = p;
    snapKind_ = kind;
    // Kind 6, the foot point on a segment, is provisional: the run goes on, and a line end near
    // the cursor that comes later replaces it. Other kinds end the run.
    if (kind != 6) done_ = true;
}

// Shared by FillRect and DrawImage, which pass the area in world coordinates with the smaller
// values first. In kExtents two opposite corners are enough to widen the box.
void PackMonitor::AreaTest(float x0, float y0, float x1, float y1) {
    if (mode_ == kExtents) {
        MoveTo(PointF(x0, y0));
        MoveTo(PointF(x1, y1));
        return;
    }
    if (mode_ != kCrossing && mode_ != kWindow) return;
    if (pick::BoxInside(rect_, x0, y0, x1, y1))
        ++counters_[kInside];
    else if (pick::BoxApart(rect_, x0, y0, x1, y1))
        ++counters_[kOutside];
    else
        ++counters_[kCrossingCount];
}

// ---- lines ----

int PackMonitor::GetFont(const wchar_t* family, float height) {
    return ShapeGetFont(family, height);
}

void PackMonitor::DrawLine(const PointF* from, const PointF* to, std::uint32_t colour, float) {
    if (done_ || from == nullptr || to == nullptr) return;
    if (mode_ == kValuePick || mode_ == kCheckBoxPick || Unselectable(colour)) return;
    const PointF a = *from;
    const PointF b = *to;
    MoveTo(a);
    const int r = LineTo(b);
    if (mode_ != kSnap || r == 0) return;
    if (IsNearCursor(a)) {
        TakeSnap(a, 1);
    } else if (IsNearCursor(b)) {
        TakeSnap(b, 1);
    } else if (snapKind_ == 0 || snapKind_ > 4) {
        // Drops a perpendicular from the cursor onto the segment; t is the distance from a to its
        // foot. For a = (0, 0), b = (10, 0) and the cursor at (4, 1), t is 4 and the foot (4, 0).
        // Feet at or beyond the ends are refused, since the ends had their own test above.
        const PointF u = Unit(PackMonitorSub(b, a));
        const float t = PackMonitorDot(u, PackMonitorSub(cursorWorld_, a));
        const PointF foot = PackMonitorAdd(a, PackMonitorScale(u, t));
        if (t > 0 && t < PackMonitorDot(u, PackMonitorSub(b, a)) && IsNearCursor(foot)) TakeSnap(foot, 6);
    }
}

void PackMonitor::DrawBulgePolyline(const BulgeVertex* vertices, std::uint32_t count, std::uint32_t colour,
                                    float, bool closed) {
    if (done_ || mode_ == kValuePick || mode_ == kCheckBoxPick || Unselectable(colour)) return;
    if (vertices == nullptr || count < 2) return;
    // Each step draws the segment that ends at vertex i, using the bulge stored in the vertex
    // before it. A closed polyline starts at 0, where the vertex before is the last one: three
    // vertices give 2-0, 0-1, 1-2, an open one just 0-1, 1-2.
    for (std::uint32_t i = closed ? 0 : 1; i < count && !done_; ++i) {
        const BulgeVertex& prev = vertices[i == 0 ? count - 1 : i - 1];
        const BulgeVertex& cur = vertices[i];
        const PointF a(prev.x, prev.y);
        const PointF b(cur.x, cur.y);
        if (prev.bulge == 0)
            DrawLine(&a, &b, colour, 1.0f);
        else
            DrawBulgeArc(&a, &b, prev.bulge, 0, 0);
    }
}

void PackMonitor::DrawPolyline(const PointF* points, std::uint32_t count, std::uint32_t colour, float,
                               bool closed) {
    if (done_ || mode_ == kValuePick || mode_ == kCheckBoxPick || Unselectable(colour)) return;
    if (points == nullptr || count == 0) return;
    // LineTo only counts; the end and foot tests are in DrawLine, so snapping has to go through
    // it, one segment at a time, stopping at the first final snap.
    if (mode_ == kSnap) {
        for (std::uint32_t i = 1; i < count && !done_; ++i)
            DrawLine(&points[i - 1], &points[i], colour, 1.0f);
        if (closed && count > 1 && !done_) DrawLine(&points[count - 1], &points[0], colour, 1.0f);
        return;
    }
    MoveTo(points[0]);
    for (std::uint32_t i = 1; i < count; ++i)
        LineTo(points[i]);
    if (closed) LineTo(points[0]);
}

// ---- arcs and circles ----

void PackMonitor::DrawBulgeArc(const PointF* from, const PointF* to, float bulge, std::uint32_t colour,
                               float width) {
    if (done_ || mode_ == kValuePick || mode_ == kCheckBoxPick) return;
    // Bulge 0 is a straight segment, which has no centre or finite radius; DrawBulgePolyline sends
    // those to DrawLine.
    if (from == nullptr || to == nullptr || bulge == 0) return;
    const BulgeArc arc = ArcFromBulge(*from, *to, bulge);
    DrawArc(&arc.centre, arc.radius, arc.start, arc.sweep, colour, width);
}

void PackMonitor::DrawArc(const PointF* centre, float radius, float start, float sweep, std::uint32_t colour,
                          float) {
    if (done_ || centre == nullptr || mode_ == kValuePick || mode_ == kCheckBoxPick || Unselectable(colour))
        return;
    const PointF c = *centre;
    if (mode_ == kCrossing || mode_ == kWindow) {
        const float x0 = c.X - radius, x1 = c.X + radius, y0 = c.Y - radius, y1 = c.Y + radius;
        if (pick::BoxApart(rect_, x0, y0, x1, y1)) {
            ++counters_[kOutside];
            return;
        }
        if (pick::BoxInside(rect_, x0, y0, x1, y1)) {
            ++counters_[kInside];
            hitPart_ = part_;
            return;
        }
        // Puts the two angles in rising order for the edge tests: start 2 with sweep -0.5 becomes
        // 1.5 to 2.
        const float a0 = sweep < 0 ? start + sweep : start;
        const float a1 = sweep < 0 ? start : start + sweep;
        const PointF edges[4][2] = {{PointF(rect_.minX, rect_.minY), PointF(rect_.maxX, rect_.minY)},
                                    {PointF(rect_.maxX, rect_.minY), PointF(rect_.maxX, rect_.maxY)},
                                    {PointF(rect_.maxX, rect_.maxY), PointF(rect_.minX, rect_.maxY)},
                                    {PointF(rect_.minX, rect_.maxY), PointF(rect_.minX, rect_.minY)}};
        bool meets = false;
        // The whole circle is tried first, so the four edges are searched only when its outline
        // meets the rectangle; one edge met by the arc is enough.
        if (pick::CircleCrossesRect(rect_, c, radius))
            for (const auto& edge : edges)
                if (pick::ArcMeetsEdge(edge[0], edge[1], c, radius, a0, a1)) {
                    meets = true;
                    break;
                }
        if (meets) {
            ++counters_[kCrossingCount];
            hitPart_ = part_;
        } else {
            ++counters_[kOutside];
        }
        return;
    }
    if (mode_ == kExtents) {
        float a0 = sweep < 0 ? start + sweep : start;
        float a1 = sweep < 0 ? start : start + sweep;
        if (!std::isfinite(a0) || !std::isfinite(a1)) return;
        // Whole turns are added to both angles, so the sweep is unchanged and the start is no
        // longer negative: -0.5 to 1 becomes about 5.78 to 7.28.
        if (a0 < 0) {
            const float turns = std::ceil(-a0 / kTwoPi);
            a0 += turns * kTwoPi;
            a1 += turns * kTwoPi;
        }
        float q = 0;
        for (float quadrant : {kHalfPi, 2 * kHalfPi, 3 * kHalfPi})
            if (quadrant <= a0) q = quadrant;
        // Cuts the arc at the quadrant boundaries. Within one quadrant sine and cosine only rise
        // or only fall, so the end points of each piece bound it. From 0.5 to 2.5 the points are
        // at 0.5, 1.57 and 2.5, and the middle one supplies the greatest y. Four pieces suffice
        // for up to one turn: what is left then lies between the last boundary and the start
        // point, both already in the box.
        for (int step = 0; step < 4; ++step) {
            const float lo = std::max(q, a0);
            const float hi = std::min(q + kHalfPi, a1);
            if (hi <= lo) break;
            if (step == 0) MoveTo(PackMonitorAdd(c, PackMonitorScale(PointF(std::cos(lo), std::sin(lo)), radius)));
            MoveTo(PackMonitorAdd(c, PackMonitorScale(PointF(std::cos(hi), std::sin(hi)), radius)));
            q += kHalfPi;
        }
        return;
    }
    if (mode_ == kSnap) {
        // The snap points are the centre, then the start, the end and the middle of the arc; the
        // first one near the cursor wins.
        const float angles[3] = {start, start + sweep, start + sweep / 2};
        PointF points[4] = {c};
        for (int i = 0; i < 3; ++i)
            points[i + 1] = PackMonitorAdd(c, PackMonitorScale(PointF(std::cos(angles[i]), std::sin(angles[i])), radius));
        for (const PointF& p : points)
            if (snapKind_ < 2 && IsNearCursor(p)) {
                TakeSnap(p, 1);
                return;
            }
    }
}

void PackMonitor::DrawCircle(const PointF* centre, float radius, std::uint32_t colour, float) {
    if (done_ || centre == nullptr || mode_ == kValuePick || mode_ == kCheckBoxPick || Unselectable(colour))
        return;
    const PointF c = *centre;
    const float x0 = c.X - radius, x1 = c.X + radius, y0 = c.Y - radius, y1 = c.Y + radius;
    if (mode_ == kCrossing || mode_ == kWindow) {
        if (pick::BoxApart(rect_, x0, y0, x1, y1)) {
            ++counters_[kOutside];
        } else if (pick::BoxInside(rect_, x0, y0, x1, y1)) {
            ++counters_[kInside];
            hitPart_ = part_;
        } else if (pick::CircleCrossesRect(rect_, c, radius)) {
            ++counters_[kCrossingCount];
            hitPart_ = part_;
        }
    } else if (mode_ == kExtents) {
        MoveTo(PointF(x0, y0));
        MoveTo(PointF(x1, y1));
    } else if (mode_ == kSnap) {
        // Only the centre is a snap point of a circle; the outline has none.
        if (snapKind_ < 2 && IsNearCursor(c)) TakeSnap(c, 1);
    }
}

void PackMonitor::FillCircle(const PointF* centre, float radius, std::uint32_t) {
    if (done_ || centre == nullptr) return;
    if (mode_ == kValuePick || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    const PointF c = *centre;
    const float x0 = c.X - radius, x1 = c.X + radius, y0 = c.Y - radius, y1 = c.Y + radius;
    if (mode_ == kExtents) {
        MoveTo(PointF(x0, y0));
        MoveTo(PointF(x1, y1));
        return;
    }
    if (pick::BoxApart(rect_, x0, y0, x1, y1)) {
        ++counters_[kOutside];
    } else if (pick::BoxInside(rect_, x0, y0, x1, y1)) {
        ++counters_[kInside];
        hitPart_ = part_;
    } else if (pick::DiscTouchesRect(rect_, c, radius)) {
        // A filled circle is hit anywhere on its area, so it is tested as a disc, where DrawCircle
        // tests the outline.
        ++counters_[kCrossingCount];
        hitPart_ = part_;
    }
}

// The painting sink puts a rectangle at (x, -y) in y-up mode, covering world y from y - h to
// y; the pick sink tests the same area, so what is seen is what is picked.
void PackMonitor::FillRect(float x, float y, float w, float h, std::uint32_t) {
    if (done_ || mode_ == kValuePick || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    if (yUp_)
        AreaTest(x, y - h, x + w, y);
    else
        AreaTest(x, y, x + w, y + h);
}

// Images are painted at (x, y, w, h) as given, without the y flip: in y-up mode they cover
// world y from -y - h to -y.
void PackMonitor::DrawImage(Gdiplus::Image*, float x, float y, float w, float h) {
    if (done_ || mode_ == kValuePick || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    if (yUp_)
        AreaTest(x, -y - h, x + w, -y);
    else
        AreaTest(x, y, x + w, y + h);
}

// ---- texts ----

void PackMonitor::MeasureText(const wchar_t* text, int length, int font, float* size) {
    if (size == nullptr) return;
    size[0] = 0;
    size[1] = 0;
    if (graphics_ != nullptr) ShapeMeasureText(*graphics_, text, length, font, size);
}

// The id is meant for the next text or check box alone: the methods that test one set it back to 0
// afterwards. Once a result was found it is left alone.
void PackMonitor::SetTextId(int id) {
    if (!done_) textId_ = id;
}

void PackMonitor::PickText(const wchar_t* text, int length, const PointF* anchor, int font, float angle,
                           int align, std::uint32_t colour, float widthFactor, int source) {
    if (done_ || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    // Numbers the text before any test can turn it away, so texts that cannot be picked still take
    // a number.
    if (mode_ == kValuePick) ++textCounter_;
    if (font < 1 || text == nullptr || anchor == nullptr) {
        textId_ = 0;
        return;
    }
    // Only a text announced with a nonzero id can be picked as a value.
    if (mode_ == kValuePick && textId_ == 0) return;
    float size[2] = {};
    MeasureText(text, length, font, size);
    const float w = size[0] * widthFactor;
    const float h = size[1];
    // The corners are laid out in world coordinates around the anchor, so the vertical bits need
    // no exchange for y-up as they do in GdiMonitor::DrawText. With align 6 and a text of 40 by
    // 10, x0 is -40 and y0 is -5, giving a box from (-40, -5) to (0, 5) before rotation.
    const float x0 = (align & 1) != 0 ? -w / 2 : (align & 2) != 0 ? -w : 0;
    const float y0 = (align & 4) != 0 ? -h / 2 : (align & 8) != 0 ? -h : 0;
    PointF quad[4] = {PointF(x0, y0), PointF(x0 + w, y0), PointF(x0 + w, y0 + h), PointF(x0, y0 + h)};
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    for (PointF& p : quad) {
        if (angle != 0) p = PointF(p.X * c - p.Y * s, p.X * s + p.Y * c);
        p = PackMonitorAdd(p, *anchor);
    }
    if (mode_ == kExtents) {
        for (const PointF& p : quad)
            MoveTo(p);
        textId_ = 0;
        return;
    }
    // The answer serves twice: as an index into counters_ and, when it is not 0, as a hit.
    const int g = pick::QuadVsRect(rect_, quad);
    if (mode_ == kValuePick && g != 0) {
        // Starts from a fresh record, so that fields not set below, such as shxHeight, keep
        // nothing from an earlier pick.
        record_ = PickRecord{};
        record_.text.assign(text, static_cast<std::size_t>(std::max(length, 0)));
        record_.anchor = *anchor;
        record_.font = font;
        record_.angle = angle;
        record_.align = align;
        record_.colour = colour;
        record_.widthFactor = widthFactor;
        record_.source = source;
        record_.textNumber = textCounter_;
        record_.valueId = textId_;
        done_ = true;
        return;
    }
    textId_ = 0;
    ++counters_[g];
    if (g != 0) hitPart_ = part_;
}

void PackMonitor::DrawText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                           std::uint32_t colour, float widthFactor) {
    // A negative length would make the record's copy run wild: such a text is empty.
    PickText(text, std::max(length, 0), anchor, font, angle, align, colour, widthFactor, 0);
}

void PackMonitor::DrawString(const wchar_t* text, const PointF* anchor, int font, float angle, int align,
                             std::uint32_t colour, float widthFactor) {
    // Capped before the cast, because a length beyond INT_MAX would not fit the int that PickText
    // takes.
    const int length = text != nullptr ? static_cast<int>(std::min<std::size_t>(std::wcslen(text), INT_MAX)) : 0;
    PickText(text, length, anchor, font, angle, align, colour, widthFactor, 1);
}

void PackMonitor::DrawShxText(const wchar_t* text, float height, const PointF* anchor, float angle, int align,
                              std::uint32_t colour, float widthFactor) {
    if (done_ || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    if (mode_ == kValuePick) {
        ++textCounter_;
        if (textId_ == 0) return;
    }
    if (text == nullptr || anchor == nullptr) return;
    TextTypeInterface* style = GetHostTextStyle();
    if (style == nullptr) return;
    // The strokes are counted one by one in the counters that earlier primitives also use; only
    // the growth from here on tells how this text lies.
    const int crossingBefore = counters_[kCrossingCount];
    const int insideBefore = counters_[kInside];
    const int savedMode = mode_;
    // LineTo counts nothing in kValuePick, so the strokes are tested as a crossing selection. The
    // real mode has to be back before the checks that follow the drawing.
    if (mode_ == kValuePick) mode_ = kCrossing;
    Shx_Draw strokes(this, *anchor, angle);
    const unsigned alignment = align < 0 ? (align == INT_MIN ? 0u : static_cast<unsigned>(-align))
                                         : static_cast<unsigned>(align);
    style->DrawText(&strokes, text, height, alignment, widthFactor, true);
    mode_ = savedMode;
    if (mode_ == kExtents) {
        textId_ = 0;
        return;
    }
    const int outcome = counters_[kCrossingCount] > crossingBefore ? 1 : counters_[kInside] > insideBefore ? 2 : 0;
    if (mode_ == kValuePick && outcome != 0) {
        record_ = PickRecord{};
        record_.text = text;
        record_.anchor = *anchor;
        // PickText turns away fonts below 1, so a record with font 0 comes from an SHX text and
        // has its size in shxHeight. The align stored below keeps its sign, unlike the value used
        // for drawing.
        record_.font = 0;
        record_.shxHeight = height;
        record_.angle = angle;
        record_.align = align;
        record_.colour = colour;
        record_.widthFactor = widthFactor;
        record_.source = 0;
        record_.textNumber = textCounter_;
        record_.valueId = textId_;
        done_ = true;
        return;
    }
    textId_ = 0;
    if (outcome != 0) hitPart_ = part_;
}

PackMonitor::Shx_Draw::Shx_Draw(PackMonitor* monitor, PointF anchor, float angle)
    : monitor_(monitor), anchor_(anchor), cos_(std::cos(angle)), sin_(std::sin(angle)) {}

// Turns a glyph point about the origin, then moves it to the anchor; the sine and cosine are
// computed once per text. With anchor (100, 50) and a quarter turn, (10, 0) lands on (100, 60).
PointF PackMonitor::Shx_Draw::Place(float x, float y) const {
    return PointF(anchor_.X + x * cos_ - y * sin_, anchor_.Y + x * sin_ + y * cos_);
}

// Moves current_ without testing a segment; otherwise the next LineTo would join this stroke to
// the end of the previous one.
void PackMonitor::Shx_Draw::BeginStroke(float x, float y) {
    monitor_->MoveTo(Place(x, y));
}

void PackMonitor::Shx_Draw::LineTo(float x, float y) {
    monitor_->LineTo(Place(x, y));
}

// ---- bars, dimensions, check boxes, view ----

void PackMonitor::DrawWidePolyline(const BulgeVertex* vertices, std::uint32_t count, int startHook, int endHook,
                                   float gap, std::uint32_t colour, float width) {
    if (done_ || mode_ == kValuePick || mode_ == kCheckBoxPick) return;
    if (vertices == nullptr || count <= 1) return;
    if (mode_ == kSnap) {
        // Snapping sees only the line through the vertices, not the outline of the bar.
        DrawBulgePolyline(vertices, count, colour, width, false);
        return;
    }
    // A negative width is given in pixels and is converted to world units: -3 at scale 2 becomes
    // 1.5.
    if (width < 0) width = -width / transform_[0];
    gap = std::clamp(gap, 8.0f, 20.0f);
    const int n = static_cast<int>(std::min<std::uint32_t>(count, INT_MAX));
    const BarLine line(vertices, n, startHook, endHook, gap, width / 2, false);
    line.DrawToMonitor(this);
}

void PackMonitor::DrawDimension(const PointF* p1, const PointF* p2, const PointF* onLine, float angle,
                                const wchar_t* format, int font, const ShapeControl::DimStyle* style) {
    if (done_ || mode_ == kSnap || mode_ == kCheckBoxPick) return;
    DrawDimensionThrough(this, p1, p2, onLine, angle, format, font, style);
}

void PackMonitor::DrawCheckBox(const PointF* corner, float size, bool checked) {
    // Without an id a check box is ignored in every mode, the extents included.
    if (done_ || mode_ == kSnap || textId_ == 0 || corner == nullptr) return;
    // A value pick does not take check boxes, but the id has to be cleared, or the next text would
    // inherit it. The negated comparison also refuses a NaN size.
    if (mode_ == kValuePick || !(size > 0)) {
        textId_ = 0;
        return;
    }
    const float x0 = corner->X, y0 = corner->Y, x1 = corner->X + size, y1 = corner->Y + size;
    if (mode_ == kExtents) {
        MoveTo(PointF(x0, y0));
        MoveTo(PointF(x1, y1));
        textId_ = 0;
        return;
    }
    if (pick::BoxApart(rect_, x0, y0, x1, y1))
        ++counters_[kOutside];
    else if (pick::BoxInside(rect_, x0, y0, x1, y1))
        ++counters_[kInside];
    else
        ++counters_[kCrossingCount];
    // The other drawing methods return early in this mode and an earlier hit would have set done_,
    // so a nonzero counter can only come from this box.
    if (mode_ == kCheckBoxPick && (counters_[kCrossingCount] != 0 || counters_[kInside] != 0)) {
        record_ = PickRecord{};
        // The record carries the state as text; apart from it only valueId is set.
        record_.text = checked ? L"CheckBox:True" : L"CheckBox:False";
        record_.valueId = textId_;
        done_ = true;
        return;
    }
    textId_ = 0;
}

// The pick sink sees no window: the visible area it answers is the area it looks at, so a
// shape that leaves out what lies outside the view still draws what can be hit.
void PackMonitor::GetViewBounds(PointF* min, PointF* max) {
    if (min == nullptr || max == nullptr) return;
    // Here rect_ is still growing and may be inside out, so it cannot serve as the view; the
    // widest range keeps shapes from leaving out parts that belong to the extents.
    if (mode_ == kExtents) {
        *min = PointF(-kBig, -kBig);
        *max = PointF(kBig, kBig);
        return;
    }
    *min = PointF(rect_.minX, rect_.minY);
    *max = PointF(rect_.maxX, rect_.maxY);
}

} // namespace ui
