// ui::SketchEditControl::Sketch (sketch_edit_sketch.h): drawing, hit tests, grips, the
// preview of a move and the move itself. Distances in pixels are sketch distances times the
// view's scale.
#include "tolvek/ui/sketch/editor/sketch_edit_sketch.h"

#include <algorithm>
#include <cstring>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/pick_text_composite.h"

namespace ui {

namespace {

// Edits one vertex array in which a segment's bulge and value sit on the vertex where it starts.
// Painting and picking run the same DrawRebarSketch into different composites, so a hit matches
// what is drawn and brings back its tag. CollectGrips gives each grip a code: a vertex index,
// kArcGrip plus a segment's first vertex, or one of two extension codes. DrawDrag and ApplyDrag
// decode these alike and share MoveVertex, BulgeThrough and PlaceValueText, the first on a copy of
// the vertices, the second on the array itself.
constexpr float kSnapPixels = 10;
// In sketch units, unlike the snap distance: whether vertices merge does not depend on the zoom.
constexpr float kMergeUnits = 10;
constexpr float kExtensionUnits = 20;
// Flags that travel with a bar end: the end type (bits 3-6) and the hook side (bit 7).
constexpr std::uint16_t kEndBits = 0xF8;

SketchVertex ZeroVertex() {
    SketchVertex v;
    // An added vertex thus starts with bulge 0 and no flags until the caller sets them.
    std::memset(&v, 0, sizeof v);
    return v;
}

Vec2f At(const SketchVertex& v) {
    return {v.x, v.y};
}

} // namespace

SketchEditControl::Hit SketchEditControl::Sketch::MakeGrip(Element* element, int code, float x, float y,
                                                           bool fixed) {
    Hit grip;
    grip.kind = Hit::kGrip;
    grip.element = element;
    grip.code = code;
    grip.fixed = fixed;
    grip.geometry[0] = grip.geometry[2] = x;
    grip.geometry[1] = grip.geometry[3] = y;
    return grip;
}

// ---- drawing and hit tests ----

void SketchEditControl::Sketch::Draw(GdiPlusHelper* painter) {
    const ValueEdit& edit = control_->Edit();
    // The text being edited is left out of the drawing, as the open editor shows it in its place.
    const int hidden = edit.element == this ? edit.tag : 0;
    SketchContext::GDI_Composite composite(painter, hidden);
    painter->SetPen(0, 2);
    const Hit& hover = control_->Hover();
    // An inert piece under the cursor: the bar is stroked hollow to say it cannot be edited.
    if (hover.kind == Hit::kInert && hover.element == this) painter->SetPenDashStyle(6);
    sys::DrawRebarSketch(&composite, colour, width, font, vertices.data(), Count(), decimals, 0);
}

bool SketchEditControl::Sketch::HitTest(HDC dc, float x, float y, const float box[4], Hit* out) {
    const float point[2] = {x, y};
    SketchContext::PickText_Composite pick(dc, font, point, 0,
                                           SketchContext::PickText_Composite::kPointAndPath);
    pick.box = box;
    // Tag byte 0 leaves kind and vertex index in the code, so the low byte alone gives the vertex
    // when a text is moved.
    sys::DrawRebarSketch(&pick, colour, width, font, vertices.data(), Count(), decimals, 0);
    const int state = pick.State();
    // Returns before out is touched; the caller relies on a cleared hit staying cleared.
    if (state == SketchContext::PickText_Composite::kNothing) return false;
    *out = Hit();
    out->element = this;
    // The pick's state values must stay equal to those of Hit::Kind, since they are cast without a
    // table.
    out->kind = static_cast<std::int8_t>(state);
    out->code = pick.tag;
    float* g = out->geometry;
    if (state == SketchContext::PickText_Composite::kText) {
        for (int i = 0; i < 4; ++i) {
            g[2 * i] = pick.corners[i].x;
            g[2 * i + 1] = pick.corners[i].y;
        }
    } else if (state == SketchContext::PickText_Composite::kArc) {
        g[0] = pick.arc.cx;
        g[1] = pick.arc.cy;
        g[2] = pick.arc.radius;
        g[3] = pick.arc.start;
        g[4] = pick.arc.sweep;
        // Hit::Draw halves this, so the highlight is 1 unit wide.
        g[5] = 2;
    } else {
        g[0] = pick.lineFrom.x;
        g[1] = pick.lineFrom.y;
        g[2] = pick.lineTo.x;
        g[3] = pick.lineTo.y;
        g[4] = 2;
    }
    return true;
}

// ---- grips ----

void SketchEditControl::Sketch::CollectGrips(std::vector<Hit>* grips) {
    const int count = Count();
    const SketchVertex* v = vertices.data();
    int i = 0;
    while (i < count) {
        grips->push_back(MakeGrip(this, i, v[i].x, v[i].y, v[i].IsJoint()));
        // d becomes the next real vertex, or count when only joints follow. With joints 1 and 2
        // between real vertices 0 and 3, n = 3 and the joints sit at 1/3 and 2/3 of the run.
        int d = i + 1;
        while (d < count && v[d].IsJoint())
            ++d;
        const int n = d - i;
        // Joints without a real vertex after them fall through and get their grips one by one at
        // their stored positions.
        if (n > 1 && d < count) {
            SketchArc arc;
            if (v[i].bulge != 0 && ArcFromVertices(v[i], v[d], &arc)) {
                for (int j = 1; j < n; ++j) {
                    const Vec2f p =
                        Vec2f{arc.cx, arc.cy} +
                        Vec2f::FromAngle(arc.start + arc.sweep * static_cast<float>(j) / n) * arc.radius;
                    // Joint grips are fixed: a joint's place follows from the run's ends, so
                    // dragging it would have no lasting effect.
                    grips->push_back(MakeGrip(this, i + j, p.x, p.y, true));
                }
                // The bulge grip sits at half the sweep. With n = 2 it coincides with the joint's
                // grip; that one is fixed, so a click passes over it.
                const Vec2f m =
                    Vec2f{arc.cx, arc.cy} + Vec2f::FromAngle(arc.start + arc.sweep / 2) * arc.radius;
                grips->push_back(MakeGrip(this, kArcGrip + i, m.x, m.y, false));
            } else {
                for (int j = 1; j < n; ++j) {
                    const Vec2f p = At(v[i]) + (At(v[d]) - At(v[i])) * (static_cast<float>(j) / n);
                    grips->push_back(MakeGrip(this, i + j, p.x, p.y, true));
                }
            }
            // Not d + 1: the vertex that closes this run opens the next and still needs its own
            // grip.
            i = d;
            continue;
        }
        // The last vertex starts no segment. A straight segment without joints gets no middle
        // grip.
        if (n == 1 && i != count - 1) {
            SketchArc arc;
            if (v[i].bulge != 0 && ArcFromVertices(v[i], v[i + 1], &arc)) {
                const Vec2f m =
                    Vec2f{arc.cx, arc.cy} + Vec2f::FromAngle(arc.start + arc.sweep / 2) * arc.radius;
                grips->push_back(MakeGrip(this, kArcGrip + i, m.x, m.y, false));
            }
        }
        ++i;
    }
    if (count < 2) return;
    // The extension grips lie beyond the bar's ends in the direction of the end segments: for (0,
    // 0) followed by (100, 0) the start grip is at (-20, 0). A segment of length 0 has no
    // direction and gets none.
    Vec2f along = At(v[0]) - At(v[1]);
    float length = along.Length();
    if (length > 0) {
        const Vec2f p = At(v[0]) + along / length * kExtensionUnits;
        grips->push_back(MakeGrip(this, kStartGrip, p.x, p.y, false));
    }
    along = At(v[count - 1]) - At(v[count - 2]);
    length = along.Length();
    if (length > 0) {
        const Vec2f p = At(v[count - 1]) + along / length * kExtensionUnits;
        grips->push_back(MakeGrip(this, kEndGrip, p.x, p.y, false));
    }
}

// ---- geometry of moves ----

void SketchEditControl::Sketch::MoveVertex(SketchVertex* v, int count, int index, Vec2f target) const {
    if (count < 2 || index < 0 || index >= count) return;
    const bool hasPrev = index >= 1;
    const bool hasNext = index < count - 1;
    // Joints are skipped because drawing places them anew; the real neighbours determine the
    // alignment.
    const int prev = hasPrev ? PrevRealVertex(v, index - 1, 0) : -1;
    const int next = hasNext ? NextRealVertex(v, index + 1, count - 1) : -1;
    float xc = 0;
    float yc = 0;
    if (hasPrev && hasNext) {
        const SketchVertex& p = v[prev];
        const SketchVertex& n = v[next];
        const SketchVertex& old = v[index];
        // Each axis picks its neighbour by the vertex's old position, not the target, which keeps
        // the alignment it nearly had. With neighbours (0, 0) and (100, 200) and the old vertex at
        // (100, 4), the candidates are x = 100 and y = 0.
        xc = std::fabs(p.x - old.x) < std::fabs(n.x - old.x) ? p.x : n.x;
        yc = std::fabs(p.y - old.y) < std::fabs(n.y - old.y) ? p.y : n.y;
    } else {
        // A bar end has one neighbour, so the zero position of a newly added vertex is not
        // consulted.
        const SketchVertex& only = v[hasPrev ? prev : next];
        xc = only.x;
        yc = only.y;
    }
    const float s = control_->Scale();
    // Snapping is decided per axis in pixels. With candidates 100 and 0, the target (103, 7)
    // becomes (100, 0) at scale 1, but (100, 7) at scale 2, where 7 units are 14 pixels.
    v[index].x = std::fabs(target.x - xc) * s < kSnapPixels ? xc : target.x;
    v[index].y = std::fabs(target.y - yc) * s < kSnapPixels ? yc : target.y;
}

float SketchEditControl::Sketch::BulgeThrough(const SketchVertex& a, const SketchVertex& b, Vec2f q) const {
    const Vec2f ab = At(b) - At(a);
    const float length = ab.Length();
    if (length == 0) return 0;
    // Signed distance of q from the chord; where q lies along the chord plays no part.
    const float h = (-ab.y * (q.x - a.x) + ab.x * (q.y - a.y)) / length;
    if (std::fabs(h) * control_->Scale() < kSnapPixels) return 0;
    // The height over half the chord, sign reversed: from (0, 0) to (100, 0) with q at (30, 25), h
    // = 25 and the bulge is -0.5. Heights under the snap distance have already given a straight
    // segment.
    return -2 * h / length;
}

SketchEditControl::Sketch::TextPlace
SketchEditControl::Sketch::PlaceValueText(const SketchVertex& a, const SketchVertex& b, Vec2f c, Vec2f t) {
    TextPlace place;
    Vec2f u = At(b) - At(a);
    const float length = u.Length();
    // Too short a segment leaves the place unset; written negated so that a NaN length is refused
    // too.
    if (!(length >= 10)) return place;
    u = u / length;
    const Vec2f m = (At(a) + At(b)) / 2;
    const Vec2f n = u.Perp();
    // The position counts in half lengths from the middle: on a segment of 100, a text 25 past the
    // middle gets 0.5. The clamp limits it to -2 to 2, where 1 is the segment's end.
    const float along = std::clamp(u.Dot(t - m), -length, length);
    place.position = along / (length / 2);
    const float dc = n.Dot(c - At(a));
    const float dt = n.Dot(t - At(a));
    // Only the side follows the pointer, not the distance: with dc = -8 and dt = 3 the text flips
    // and its centre lies at +8, not at 3.
    place.flipped = (dc > 0) != (dt > 0);
    place.centre = m + u * along + n * (place.flipped ? -dc : dc);
    place.placed = true;
    return place;
}

// ---- preview and move ----

void SketchEditControl::Sketch::DrawDrag(const Hit* moving, const float delta[2], GdiPlusHelper* painter) {
    const int count = Count();
    if (moving == nullptr || count < 2) return;
    if (moving->kind == Hit::kText) {
        const int v = moving->code & 0xFF;
        const float* g = moving->geometry;
        // Corners 0 and 2 are opposite, so their middle is the centre even of a rotated box.
        const Vec2f c{(g[0] + g[4]) / 2, (g[1] + g[5]) / 2};
        const Vec2f t = c + Vec2f{delta[0], delta[1]};
        // Without a usable segment the frame simply follows the pointer.
        Vec2f n = t;
        if (v + 1 < count) {
            const TextPlace place = PlaceValueText(vertices[v], vertices[v + 1], c, t);
            if (place.placed) n = place.centre;
        }
        // A copy is shifted, because the original is the control's hover and the next paint
        // measures from it again.
        Hit moved = *moving;
        for (int i = 0; i < 4; ++i) {
            moved.geometry[2 * i] += n.x - c.x;
            moved.geometry[2 * i + 1] += n.y - c.y;
        }
        moved.Draw(painter, *control_);
        return;
    }
    if (moving->kind != Hit::kGrip) return;
    // The whole preview works on this copy; the vertices stay as they are if the move is dropped.
    std::vector<SketchVertex> copy(vertices);
    const Vec2f q{moving->geometry[0] + delta[0], moving->geometry[1] + delta[1]};
    const int code = moving->code;
    // The low byte holds the segment's first vertex, which fits because a sketch has at most 250
    // vertices.
    if ((code & ~0xFF) == kArcGrip) {
        const int i = code & 0xFF;
        if (i >= count - 1) return;
        copy[i].bulge = BulgeThrough(copy[i], copy[NextRealVertex(copy.data(), i + 1, count - 1)], q);
    } else if (code == kEndGrip) {
        SketchVertex added = ZeroVertex();
        added.flags = copy.back().flags & kEndBits;
        // The added vertex gets index count, so MoveVertex must be told of count + 1 vertices.
        copy.push_back(added);
        MoveVertex(copy.data(), count + 1, count, q);
    } else if (code == kStartGrip) {
        SketchVertex added = ZeroVertex();
        added.flags = copy.front().flags & kEndBits;
        copy.insert(copy.begin(), added);
        MoveVertex(copy.data(), count + 1, 0, q);
    } else {
        MoveVertex(copy.data(), count, code, q);
    }
    // Values are hidden in the preview, and the half-width red stroke leaves the unchanged bar
    // visible beneath.
    SketchContext::GDI_Composite composite(painter, SketchContext::GDI_Composite::kHideAllTexts);
    sys::DrawRebarSketch(&composite, 0xFF0000, width / 2, font, copy.data(), static_cast<int>(copy.size()),
                         decimals, 0);
}

void SketchEditControl::Sketch::ApplyDrag(const Hit* moving, const float delta[2]) {
    const int count = Count();
    if (moving == nullptr || count < 2) return;
    if (moving->kind == Hit::kText) {
        const int v = moving->code & 0xFF;
        if (v + 1 >= count) return;
        const float* g = moving->geometry;
        const Vec2f c{(g[0] + g[4]) / 2, (g[1] + g[5]) / 2};
        const TextPlace place =
            PlaceValueText(vertices[v], vertices[v + 1], c, c + Vec2f{delta[0], delta[1]});
        vertices[v].labelPos = place.position;
        // Toggled, not set: flipped is relative to the side on which the text stands now.
        if (place.flipped) vertices[v].flags ^= 0x100;
        return;
    }
    if (moving->kind != Hit::kGrip) return;
    const Vec2f q{moving->geometry[0] + delta[0], moving->geometry[1] + delta[1]};
    const int code = moving->code;
    const int last = count - 1;
    if ((code & ~0xFF) == kArcGrip) {
        const int i = code & 0xFF;
        if (i >= last) return;
        // The bulge is stored at the segment's first vertex but measured against its real end,
        // past any joints.
        vertices[i].bulge =
            BulgeThrough(vertices[i], vertices[NextRealVertex(vertices.data(), i + 1, last)], q);
        return;
    }
    if (code == kEndGrip) {
        // The drawer cuts longer arrays, so a vertex past the limit would not be shown.
        if (count >= kMaxSketchVertices) return;
        SketchVertex added = ZeroVertex();
        // Copied before the old end loses these bits below, so the hook moves to the new end.
        // Flags 0x1B give 0x18 to the new vertex and leave 0x03 on the old one.
        added.flags = vertices[last].flags & kEndBits;
        // The new segment inherits the value of the one before it.
        vertices[last].SetValue64(vertices[last - 1].Value64());
        vertices[last].flags &= static_cast<std::uint16_t>(~kEndBits);
        vertices.push_back(added);
        MoveVertex(vertices.data(), count + 1, count, q);
        return;
    }
    if (code == kStartGrip) {
        if (count >= kMaxSketchVertices) return;
        SketchVertex added = ZeroVertex();
        // At this end the new vertex itself starts the new segment, so it carries the inherited
        // value.
        added.SetValue64(vertices[0].Value64());
        added.flags = vertices[0].flags & kEndBits;
        vertices[0].flags &= static_cast<std::uint16_t>(~kEndBits);
        // This shifts each old vertex up by one, so existing grip codes are stale until EndMove
        // refreshes the grips.
        vertices.insert(vertices.begin(), added);
        MoveVertex(vertices.data(), count + 1, 0, q);
        return;
    }
    const int v = code;
    if (v < 0 || v > last) return;
    MoveVertex(vertices.data(), count, v, q);
    // Merging goes by the snapped position, which can differ from where the pointer was released.
    const Vec2f p = At(vertices[v]);
    // Squared: the limit of 10000 below stands for a pointer travel of 100 units.
    const float travelled = delta[0] * delta[0] + delta[1] * delta[1];
    if (v > 0) {
        const int r = PrevRealVertex(vertices.data(), v - 1, 0);
        const Vec2f toR = p - At(vertices[r]);
        if (toR.Length() < kMergeUnits) {
            if (v == last) {
                // A bar end dropped onto its neighbour: undone after a long way, else set off.
                if (travelled > 10000) {
                    vertices[v].x = moving->geometry[0];
                    vertices[v].y = moving->geometry[1];
                } else {
                    vertices[v].x = vertices[r].x + 100;
                }
            } else {
                // Removes the dragged vertex and the joints before it, while r stays with its
                // value and bulge. With r = 1 and v = 3, vertices 2 and 3 go and the old 4 becomes
                // 2.
                vertices.erase(vertices.begin() + r + 1, vertices.begin() + v + 1);
            }
            return;
        }
    }
    // The last vertex has no following neighbour to merge with.
    if (v == last) return;
    const int s = NextRealVertex(vertices.data(), v + 1, last);
    if ((p - At(vertices[s])).Length() >= kMergeUnits) return;
    // Just one real segment is left here; merging would reduce the bar to a single vertex, so the
    // start is put back or set off to the left instead.
    if (v == 0 && s == last) {
        if (travelled > 10000) {
            vertices[v].x = moving->geometry[0];
            vertices[v].y = moving->geometry[1];
        } else {
            vertices[v].x = vertices[s].x - 100;
        }
        return;
    }
    // Here the following vertex survives, and the dragged one goes with the joints after it. With
    // v = 2 and s = 4, vertices 2 and 3 go and the old 4 takes index 2.
    vertices.erase(vertices.begin() + v, vertices.begin() + s);
}

} // namespace ui
