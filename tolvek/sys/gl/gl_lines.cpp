// sys::GLContext: lines, circles and arcs, polylines with bands and construction lines,
// the flat bar, dimensions, hatches and 2D fills, vertex buffers.
//
// A "pair" at a point p with offset o is the two vertices p - o and p + o in that order (the
// right side first when o is a left normal); bands are quad strips of pairs. L(u) is the
// left normal (-u.y, u.x) of a direction.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include <GL/gl.h>
#include <GL/glu.h>

#include "tolvek/sys/draw/circle_outline.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

namespace {

// A quarter turn anticlockwise: (1, 0) gives (0, 1). The length is kept, so a unit direction
// multiplied by half the width gives a band's offset directly.
Point2d LeftNormal(const Point2d& u) {
    return u.Perpendicular();
}

// Calls glVertex2d directly, so it belongs between a BeginPrimitive without offsetVertices and
// glEnd. Successive pairs of one strip must keep the same side first, or the quad between them
// crosses itself.
void EmitPair(const Point2d& at, const Point2d& offset) {
    glVertex2d(at.x - offset.x, at.y - offset.y);
    glVertex2d(at.x + offset.x, at.y + offset.y);
}

// A pair remembered to close a band later.
struct Pair {
    // The corner of the path, on the band's centre line.
    Point2d at;
    // Already scaled to half the band's width, so that EmitPair can take it as it stands.
    Point2d offset;
};

// The steps of an arc drawn as pieces of at most max(10, radius / 10) mm: halving from one
// piece for the whole sweep, and never more than kMaxDrawSteps pieces.
int ArcPieces(double sweep, double radius, double* step) {
    // From a radius of 100 on the limit grows with the radius, so the number of pieces then
    // depends on the sweep alone.
    const double limit = std::max(10.0, radius / 10.0);
    double s = sweep;
    int count = 1;
    // With radius 100 and a quarter circle the arc is 157 long and the limit 10: halving gives
    // 78.5, 39.3, 19.6 and 9.8, thus 16 pieces. A sweep of 0 or below stays one piece.
    while (s * radius > limit && count < kMaxDrawSteps) {
        s /= 2.0;
        count *= 2;
    }
    *step = s;
    // count times *step is the whole sweep again, since each halving of the step doubles the
    // count; callers rely on this to end at the arc's end angle.
    return count;
}

} // namespace

// ---- lines, circles, arcs ------------------------------------------------------------------

void GLContext::DrawLine2d(const Point2d& a, const Point2d& b) {
    // While HashDrawing runs the call is only recorded. The test comes before any state switch, so
    // that the context is left as it was.
    if (streamHash_ != nullptr) return streamHash_->DrawLine2d(a, b);
    SetLighting(false);
    // Held, the segment lies in the plane z = 0, where glVertex2d would put it too. While a list
    // is compiled, with stippling on, or with a colour not known in whole bytes, the line is drawn
    // in immediate mode below.
    if (HoldsSegments()) return HoldSegment(a.x, a.y, 0.0, b.x, b.y, 0.0);
    // BeginPrimitive rather than glBegin: in a list being compiled it first brings in the noted
    // switches, colour and pushed translation, which glVertex2d does not add itself.
    BeginPrimitive(GL_LINES);
    glVertex2d(a.x, a.y);
    glVertex2d(b.x, b.y);
    glEnd();
}

void GLContext::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    // Recorded as an operation of its own, so the hash receives a different call from DrawLine2d's
    // although both draw the same line.
    if (streamHash_ != nullptr) return streamHash_->DrawLine2dAlt(a, b);
    DrawLine2d(a, b);
}

void GLContext::DrawLine3d(const Point3d& a, const Point3d& b) {
    if (streamHash_ != nullptr) return streamHash_->DrawLine3d(a, b);
    SetLighting(false);
    // Held and immediate segments both keep their z; the model-view matrix in force applies to
    // them.
    if (HoldsSegments()) return HoldSegment(a.x, a.y, a.z, b.x, b.y, b.z);
    BeginPrimitive(GL_LINES);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glEnd();
}

void GLContext::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    // The test is needed here although DrawLine3d has one too: without it the hash would receive
    // this call as a DrawLine3d.
    if (streamHash_ != nullptr) return streamHash_->DrawLine3dAlt(a, b);
    DrawLine3d(a, b);
}

// Held, the outline's chords are segments, as a held strip's are; otherwise it is the one
// primitive it always was.
class GLContext::CentredPen final : public DrawPen {
public:
    // Whether segments are held is asked once, so that one outline goes wholly to the batch or
    // wholly to OpenGL. The pen must therefore be made after SetLighting and just before the
    // outline is drawn.
    CentredPen(GLContext& gl, const Point3d& centre) : gl_(gl), centre_(centre), holds_(gl.HoldsSegments()) {}

    // The point given here is the outline's first vertex. It is remembered both as the start of
    // the next chord and as the point to which a loop returns.
    void Begin(int mode, double x, double y) override {
        first_ = last_ = At(x, y);
        if (holds_) return;
        // The second argument promises that the vertices come through EmitVertex, which adds a
        // pushed translation not yet compiled; glVertex3d here would lose it.
        gl_.BeginPrimitive(static_cast<unsigned>(mode), true);
        gl_.EmitVertex(first_.x, first_.y, first_.z);
    }
    // Each vertex after the first makes one chord from the vertex before it, so n vertices after
    // Begin give n held segments.
    void Vertex(double x, double y) override {
        const Point3d p = At(x, y);
        if (holds_)
            gl_.HoldSegment(last_.x, last_.y, last_.z, p.x, p.y, p.z);
        else
            gl_.EmitVertex(p.x, p.y, p.z);
        // Updated in both branches, though only the held one reads it.
        last_ = p;
    }
    // The mode must be the one given to Begin: held segments know nothing of loops, and it alone
    // tells whether a closing chord is due.
    void End(int mode, double, double) override {
        if (!holds_) {
            glEnd();
            return;
        }
        // OpenGL closes a GL_LINE_LOOP itself; in the batch the chord from the last vertex to the
        // first has to be added. A strip ends without one.
        if (mode == GL_LINE_LOOP) gl_.HoldSegment(last_.x, last_.y, last_.z, first_.x, first_.y, first_.z);
    }
    // The pen helpers see only the pen, so the view's pixel size has to be passed on through it.
    double PixelSize() override { return gl_.PixelSize(); }

private:
    // The helpers give points about (0, 0). With the centre (100, 50, 3) the pen's (5, 0) becomes
    // (105, 50, 3): the outline lies flat at the centre's z.
    Point3d At(double x, double y) const { return Point3d(centre_.x + x, centre_.y + y, centre_.z); }

    // Borrowed: the pen lives on the stack of one drawing call of this context.
    GLContext& gl_;
    const Point3d centre_;
    const bool holds_;
    Point3d first_, last_;
};

// PenDrawCircle knows only the radius and draws about the origin; CentredPen moves its vertices to
// the centre and chooses between batch and OpenGL.
void GLContext::DrawCircle(const Point3d& center, double radius) {
    if (streamHash_ != nullptr) return streamHash_->DrawCircle(center, radius);
    SetLighting(false);
    CentredPen pen(*this, center);
    PenDrawCircle(&pen, radius);
}

// Works as DrawCircle does, with the angles handed on unchanged.
void GLContext::DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) {
    if (streamHash_ != nullptr) return streamHash_->DrawArc(center, radius, startAngle, endAngle);
    SetLighting(false);
    CentredPen pen(*this, center);
    PenDrawArc(&pen, radius, startAngle, endAngle);
}

// ---- polylines -----------------------------------------------------------------------------

bool GLContext::MiterOffset(const Point2d& a, const Point2d& b, Point2d* offset) {
    // a is the reversed incoming direction, so a and b nearly alike means a path that folds back.
    // The limit also bounds the mitre: at 9 degrees between them it is 1 / sin(4.5 degrees), about
    // 12.7 half widths long.
    if (a.Dot(b) > 0.98768) return false; // turning back by more than about 171 degrees
    const Point2d m = a.Add(b);
    // Dividing by c sets both length and side. Going (1, 0) then (0, 1): a = (-1, 0), m = (-1, 1),
    // c = 1, offset (-1, 1), on the left and 1.41 long. For a right turn c is negative, which
    // turns m back to the left. On a straight run m and c are both 0, hence the left normal
    // instead.
    const double c = a.y * m.x - a.x * m.y;
    *offset = (c > -1e-8 && c < 1e-8) ? LeftNormal(b) : m.Divide(c);
    return true;
}

void GLContext::HoldOrDrawStrip(const Point2d* points, int count, bool closed) {
    // Segments in turn light the pixels of the strip (undashed, as held ones are: a dash
    // pattern runs on along a strip and starts again at every segment).
    if (HoldsSegments()) {
        // An open strip of n points gives n - 1 segments; a count of 0 or 1 gives none.
        for (int i = 0; i + 1 < count; ++i)
            HoldSegment(points[i].x, points[i].y, 0.0, points[i + 1].x, points[i + 1].y, 0.0);
        // The closing segment is added by hand, as GL_LINE_LOOP would do it: 4 points closed give
        // 4 segments.
        if (closed && count > 1)
            HoldSegment(points[count - 1].x, points[count - 1].y, 0.0, points[0].x, points[0].y, 0.0);
        return;
    }
    // The immediate way keeps the points in one primitive, so a dash pattern runs on through the
    // corners.
    BeginPrimitive(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (int i = 0; i < count; ++i)
        glVertex2d(points[i].x, points[i].y);
    glEnd();
}

// Cuts the endless line through p0 and p1 with the box spanned by two opposite corners of the
// viewport, and draws the piece between the two crossings. A line that misses the box draws
// nothing.
void GLContext::DrawConstructionLine(const Point2d& p0, const Point2d& p1, double width) {
    const Point2d d = p1.Subtract(p0).Normalized();
    // The dot product with m is the signed distance from the line, so a side of the box is crossed
    // where the distances of its two ends differ in sign.
    const Point2d m = LeftNormal(d);
    Point3d a, b;
    if (!Unproject(static_cast<float>(viewport_[0]), static_cast<float>(viewport_[1]), 0.5f, &a) ||
        !Unproject(static_cast<float>(viewport_[0] + viewport_[2]), static_cast<float>(viewport_[1] + viewport_[3]),
                   0.5f, &b))
        return;
    // The first corner is repeated at the end, so that side i runs from corner i to corner i + 1
    // for all four sides. Only x and y of the unprojected points are used.
    const Point2d corners[5] = {{a.x, a.y}, {a.x, b.y}, {b.x, b.y}, {b.x, a.y}, {a.x, a.y}};
    Point2d crossings[2];
    int found = 0;
    for (int i = 0; i < 4; ++i) {
        const double s0 = m.Dot(corners[i].Subtract(p0));
        const double s1 = m.Dot(corners[i + 1].Subtract(p0));
        // A distance of 0 counts as positive, so a line through a corner is not found on both
        // sides meeting there. It also keeps s0 - s1 from being 0 in the division below.
        if ((s0 < 0) == (s1 < 0)) continue;
        // The crossing lies at the fraction s0 / (s0 - s1) of the side: distances -2 and 6 give -2
        // / -8 = 0.25.
        crossings[found++] = corners[i].Add(corners[i + 1].Subtract(corners[i]).Multiply(s0 / (s0 - s1)));
        if (found == 2) {
            SetLineWidth(static_cast<float>(-width));
            DrawLine2d(crossings[0], crossings[1]);
            // Other lines rely on a width of 1, so it is set back before returning.
            SetLineWidth(1.0f);
            return;
        }
    }
}

// Draws the centre line and then, when the width shows on the screen, a band of quad strips over
// it. A negative width selects a construction line, which needs exactly two points; with more
// points nothing is drawn.
void GLContext::DrawPolyline(const Point2d* points, int count, double width, bool closed) {
    if (streamHash_ != nullptr) return streamHash_->DrawPolyline(points, count, width, closed);
    if (points == nullptr || count < 2) return;
    if (width < 0) {
        if (count == 2) DrawConstructionLine(points[0], points[1], width);
        return;
    }
    SetLighting(false);
    HoldOrDrawStrip(points, count, closed);
    if (!IsWide(width)) return;

    // Offsets reach half the width to each side, so the given points stay on the centre line.
    const double h = width / 2.0;
    bool open = false;
    // For a closed path, the pair at the first corner as the last edge must meet it; it is emitted
    // again at the very end.
    Pair closing;
    Point2d q;
    // The corners between two edges. An open path has none at its ends, which get square pairs of
    // their own.
    int first = 1, last = count - 2;
    if (!closed) {
        q = points[1].Subtract(points[0]).Normalized();
        BeginPrimitive(GL_QUAD_STRIP);
        open = true;
        EmitPair(points[0], LeftNormal(q).Multiply(h));
    } else {
        // The edge arriving at point 0 of a closed path comes from the last point, so the corner
        // at point 0 is handled like the others.
        q = points[0].Subtract(points[count - 1]).Normalized();
        first = 0;
        last = count - 1;
    }
    for (int k = first; k <= last; ++k) {
        const Point2d& p = points[k];
        // The modulo matters for a closed path, where the corner at the last point leads back to
        // point 0.
        const Point2d r = points[(k + 1) % count].Subtract(p).Normalized();
        Point2d o;
        // q points along the incoming edge, while MiterOffset wants the direction back along it.
        if (MiterOffset(q.Negated(), r, &o)) {
            if (!open) {
                BeginPrimitive(GL_QUAD_STRIP);
                open = true;
                // Reached at the first corner of a closed path. With a mitre there, the band
                // starts and ends with the same pair and shows no seam.
                closing = {p, o.Multiply(h)};
            }
            EmitPair(p, o.Multiply(h));
        } else {
            // Too sharp a turn for a mitre: end the strip square and start a new one.
            if (open) {
                // The old strip ends with the normal of the incoming edge and the new one starts
                // at the same point with that of the outgoing edge.
                EmitPair(p, LeftNormal(q).Multiply(h));
                glEnd();
            } else {
                // A sharp first corner of a closed path: the last edge must end here square to
                // itself, so its pair is stored from q and not from r.
                closing = {p, LeftNormal(q).Multiply(h)};
            }
            BeginPrimitive(GL_QUAD_STRIP);
            open = true;
            EmitPair(p, LeftNormal(r).Multiply(h));
        }
        // The outgoing direction becomes the incoming one of the next corner; after the loop q is
        // the direction of the last edge.
        q = r;
    }
    if (!closed)
        EmitPair(points[count - 1], LeftNormal(q).Multiply(h));
    else
        EmitPair(closing.at, closing.offset);
    glEnd();
}

void GLContext::DrawArcEdge(const Point2d& from, const Point2d& to, double bulge, double width) {
    // Equal ends have no direction and no chord to build an arc on.
    if (from.IsEqual(to)) return;
    SetLighting(false);
    Point2d p = from, q = to;
    // A negative bulge is the same arc run the other way: exchanging the ends lets the code below
    // work with a positive bulge and rising angles.
    if (bulge < 0) {
        std::swap(p, q);
        bulge = -bulge;
    }
    const bool wide = IsWide(width);
    Arc2d arc;
    // Without an arc the edge is drawn as its straight chord, with a square-ended band of its own.
    if (!Arc2d::FromBulge(p, q, bulge, arc)) {
        const Point2d ends[2] = {p, q};
        HoldOrDrawStrip(ends, 2, false);
        if (wide) {
            const Point2d o = LeftNormal(q.Subtract(p).Normalized()).Multiply(width / 2.0);
            BeginPrimitive(GL_QUAD_STRIP);
            EmitPair(p, o);
            EmitPair(q, o);
            glEnd();
        }
        return;
    }
    const double radius = arc.radius;
    double step = 0.0;
    const int count = ArcPieces(arc.Sweep(), radius, &step);
    const Point2d& c = arc.center;
    // The member vector is reused so that its storage serves many arcs. It must not be refilled
    // before HoldOrDrawStrip has read it.
    std::vector<Point2d>& strip = stripScratch_;
    strip.clear();
    strip.push_back(p);
    const Point2d start = p.Subtract(c);
    // Each point is turned from the start by k steps at once, so rounding does not add up. The
    // ends are the given points themselves, so that neighbouring edges meet the arc exactly.
    for (int k = 1; k < count; ++k) strip.push_back(c.Add(start.Rotated(k * step)));
    strip.push_back(q);
    HoldOrDrawStrip(strip.data(), static_cast<int>(strip.size()), false);
    if (wide) {
        const double inner = radius - width / 2.0, outer = radius + width / 2.0;
        BeginPrimitive(GL_QUAD_STRIP);
        // One pair more than pieces: 16 pieces need 17 pairs, the inner vertex first in each.
        for (int k = 0; k <= count; ++k) {
            const double a = arc.startAngle + k * step;
            const double cs = std::cos(a), sn = std::sin(a);
            glVertex2d(c.x + inner * cs, c.y + inner * sn);
            glVertex2d(c.x + outer * cs, c.y + outer * sn);
        }
        glEnd();
    }
}

// Draws the edges first and the bands of the straight edges after them. A negative width leaves
// out the edges, and with them the arcs and their bands, and draws only the straight bands at its
// absolute value.
void GLContext::DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) {
    if (streamHash_ != nullptr) return streamHash_->DrawBulgePolyline(vertices, count, width, closed);
    if (vertices == nullptr || count < 2) return;
    SetLighting(false);
    // An open path ignores the last vertex's bulge, since no edge leaves it.
    const int edges = closed ? count : count - 1;
    auto at = [&](int i) -> const Point2d& { return vertices[i % count].point; };
    // Adding edges before the modulo lets edge -1 stand for the last one, which the first corner
    // of a closed path asks for.
    auto straight = [&](int edge) { return vertices[(edge + edges) % edges].bulge == 0.0f; };
    if (width >= 0) {
        for (int i = 0; i < edges; ++i) {
            if (straight(i))
                DrawLine2d(at(i), at(i + 1));
            else
                DrawArcEdge(at(i), at(i + 1), vertices[i].bulge, width);
        }
    } else {
        width = -width; // only the band of the straight edges
    }
    if (!IsWide(width)) return;

    // The band of the straight edges; each arc edge drew its own in DrawArcEdge. Corner k
    // lies between edge k - 1 (incoming) and edge k (outgoing).
    const double h = width / 2.0;
    bool open = false;
    Pair closing;
    // The closing pair belongs to the first corner, so once stored it must not be replaced by a
    // later one.
    bool haveClosing = false;
    auto begin = [&] {
        BeginPrimitive(GL_QUAD_STRIP);
        open = true;
    };
    auto end = [&] {
        glEnd();
        open = false;
    };
    Point2d q;
    int first = 1, last = count - 2;
    if (!closed) {
        q = at(1).Subtract(at(0)).Normalized();
        // When the first edge is an arc no strip is open yet; one starts at the first straight
        // edge after it.
        if (straight(0)) {
            begin();
            EmitPair(at(0), LeftNormal(q).Multiply(h));
        }
    } else {
        q = at(0).Subtract(at(count - 1)).Normalized();
        first = 0;
        last = count - 1;
    }
    for (int k = first; k <= last; ++k) {
        const Point2d& p = at(k);
        const Point2d next = at(k + 1);
        const Point2d r = next.Subtract(p).Normalized();
        if (!straight(k)) {
            // The outgoing arc draws its own band: the strip ends square here.
            if (open) {
                EmitPair(p, LeftNormal(q).Multiply(h));
                end();
            } else if (!haveClosing) {
                // No strip is open, so at the first corner of a closed path this is where the last
                // edge, if straight, has to end square.
                closing = {p, LeftNormal(q).Multiply(h)};
                haveClosing = true;
            }
        } else if (!straight(k - 1)) {
            // After an arc a new strip starts square.
            if (open) end();
            begin();
            EmitPair(p, LeftNormal(r).Multiply(h));
        } else {
            Point2d o;
            // A mitre is also refused when the outgoing edge is no longer than half the width.
            // With a width of 10, an edge of 4 gets a square end and a new strip instead.
            if (MiterOffset(q.Negated(), r, &o) && next.Subtract(p).Length() > h) {
                if (!open) {
                    begin();
                    if (!haveClosing) {
                        closing = {p, o.Multiply(h)};
                        haveClosing = true;
                    }
                }
                EmitPair(p, o.Multiply(h));
            } else {
                if (open) {
                    EmitPair(p, LeftNormal(q).Multiply(h));
                    end();
                } else if (!haveClosing) {
                    closing = {p, LeftNormal(q).Multiply(h)};
                    haveClosing = true;
                }
                begin();
                EmitPair(p, LeftNormal(r).Multiply(h));
            }
        }
        q = r;
    }
    // If the last edge is an arc, its band is drawn already and there is nothing to close.
    // Otherwise the loop left a strip open that still lacks its final pair.
    if (straight(edges - 1)) {
        if (!closed)
            EmitPair(at(count - 1), LeftNormal(q).Multiply(h));
        else if (haveClosing)
            EmitPair(closing.at, closing.offset);
    }
    if (open) end();
}

// ---- the flat bar --------------------------------------------------------------------------

void GLContext::BarSegmentCallback(const Point2d& start, const Point2d& end, const Point2d& direction,
                                   double d) {
    // The centre line goes first as a primitive of its own, then the band over the same two
    // points.
    BeginPrimitive(GL_LINES);
    glVertex2d(start.x, start.y);
    glVertex2d(end.x, end.y);
    glEnd();
    // d is the full width of the band: d = 8 puts its edges 4 to each side.
    const Point2d o = LeftNormal(direction).Multiply(d / 2.0);
    BeginPrimitive(GL_QUAD_STRIP);
    EmitPair(start, o);
    EmitPair(end, o);
    glEnd();
}

void GLContext::BarArcCallback(const Point2d& centre, double radius, double startAngle, double sweep,
                               double d) {
    // DrawArcBandStrip steps upwards from the start angle, so a negative sweep has its ends
    // exchanged: start 1.5 with sweep -1.0 becomes 0.5 to 1.5.
    const double from = sweep > 0 ? startAngle : startAngle + sweep;
    const double to = sweep > 0 ? startAngle + sweep : startAngle;
    Arc2d arc;
    arc.center = centre;
    arc.radius = radius;
    arc.startAngle = from;
    arc.endAngle = to;
    DrawArcBandStrip(arc, d);
}

void GLContext::DrawArcBandStrip(const Arc2d& arc, double d) {
    const double sweep = arc.Sweep();
    const double r = arc.radius;
    // About 5 pixels of arc a step.
    int count = StepCount(sweep * (r / View().pixelSize) / 5.0);
    // A tiny or strongly zoomed-out arc could give no step; one is the least that avoids a
    // division by 0.
    if (count < 1) count = 1;
    const double step = sweep / count;
    // The vertices are computed about (0, 0) and moved by the pushed translation. They must go
    // through EmitVertex, since in a list compiled in batches that translation is added there.
    PushMatrix();
    Translate(arc.center.x, arc.center.y, 0.0);
    const double inner = r - d / 2.0, outer = r + d / 2.0;
    BeginPrimitive(GL_QUAD_STRIP, true);
    for (int k = 0; k <= count; ++k) {
        const double a = arc.startAngle + k * step;
        const double c = std::cos(a), s = std::sin(a);
        EmitVertex(inner * c, inner * s);
        EmitVertex(outer * c, outer * s);
    }
    glEnd();
    // After glEnd, since OpenGL takes no matrix call inside a primitive.
    PopMatrix();
}

void GLContext::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                    double innerBendRadius, int startHook, int endHook, bool tagParts) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawStrokedPolyline(vertices, count, barDiameter, innerBendRadius, startHook,
                                                endHook, tagParts);
    SetLighting(false);
    RebarPathDrawer drawer;
    // The drawer works out the path and hands its pieces back through these two callbacks. The
    // cast to GLContext holds because Draw is given this context as its sink.
    drawer.arc = [](WorldDraw* sink, const Point2d& centre, double radius, double start, double sweep,
                    double d) { static_cast<GLContext*>(sink)->BarArcCallback(centre, radius, start, sweep, d); };
    drawer.segment = [](WorldDraw* sink, const Point2d& start, const Point2d& end, const Point2d& direction,
                        double d) { static_cast<GLContext*>(sink)->BarSegmentCallback(start, end, direction, d); };
    drawer.Draw(vertices, count, startHook, endHook, innerBendRadius, barDiameter, this);
}

// ---- dimensions ----------------------------------------------------------------------------

void GLContext::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                              double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                              double textOffset, std::int32_t color, double scale) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawDimension(p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight,
                                          textOffset, color, scale);
    // The text's colour is for the text only.
    float saved[4];
    // Saved and restored around the whole dimension; a return added between the two would leave
    // the pushed attribute behind.
    SaveColour(saved);
    DrawLinearDimension(this, p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight, textOffset, color,
                        scale);
    RestoreColour(saved);
}

void GLContext::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                double textHeight, double textOffset, std::int32_t color, double scale) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawDimensionEx(p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate,
                                            textHeight, textOffset, color, scale);
    // The same pairing as in DrawDimension: the hash branch above returns before anything is
    // pushed.
    float saved[4];
    SaveColour(saved);
    DrawRotatedDimension(this, p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate, textHeight,
                         textOffset, color, scale);
    RestoreColour(saved);
}

// ---- 2D fills ------------------------------------------------------------------------------

namespace {

// The tessellator's primitives taken apart into the triangles OpenGL would draw of them.
struct HeldFill {
    // Borrowed from the context. FillSolid fills this struct by position, so the order of the
    // fields matters.
    PrimitiveBatch* batch;
    float colour[4];
    GLenum mode = GL_TRIANGLES;
    // Points of the caller's array, not copies; they are read in End, while FillSolid still runs.
    std::vector<const Point2d*> vertices;

    // The tessellator may emit several primitives for one polygon, so mode and vertices start
    // afresh at each.
    static void Begin(GLenum mode, void* data) {
        auto* fill = static_cast<HeldFill*>(data);
        fill->mode = mode;
        fill->vertices.clear();
    }
    static void Vertex(void* vertex, void* data) {
        static_cast<HeldFill*>(data)->vertices.push_back(static_cast<const Point2d*>(vertex));
    }
    static void End(void* data) {
        auto* fill = static_cast<HeldFill*>(data);
        const std::vector<const Point2d*>& v = fill->vertices;
        const auto add = [fill](const Point2d* a, const Point2d* b, const Point2d* c) {
            fill->batch->AddTriangle(*a, *b, *c, fill->colour);
        };
        if (fill->mode == GL_TRIANGLE_FAN) {
            // Every triangle shares vertex 0: five vertices give 0-1-2, 0-2-3 and 0-3-4.
            for (std::size_t i = 2; i < v.size(); ++i) add(v[0], v[i - 1], v[i]);
        } else if (fill->mode == GL_TRIANGLE_STRIP) {
            // Every second triangle exchanges its first two vertices, to keep all of them turning
            // the same way: 0-1-2, then 2-1-3.
            for (std::size_t i = 2; i < v.size(); ++i) {
                if (i % 2 == 0)
                    add(v[i - 2], v[i - 1], v[i]);
                else
                    add(v[i - 1], v[i - 2], v[i]);
            }
        } else {
            // Independent triangles: i stands at the third vertex of each, 2, 5, 8 and so on, so
            // an incomplete last one is left out.
            for (std::size_t i = 2; i < v.size(); i += 3) add(v[i - 2], v[i - 1], v[i]);
        }
        fill->vertices.clear();
    }
};

// Whether the outline turns the same way at every corner and goes round once: its fan from
// the first point covers each pixel inside it once, as the tessellator's triangles do, so the
// fill is the same without the tessellator's work (most members' outlines are rectangles).
// Corners where the outline stays put are passed over; a straight corner, a turn back, a
// second time round or a coordinate that is not a number makes it not convex.
bool IsConvexOutline(const Point2d* points, int count) {
    if (count < 3) return false;
    const auto edge = [&](int k, double* ex, double* ey) {
        const Point2d& a = points[k];
        const Point2d& b = points[(k + 1) % count];
        *ex = b.x - a.x;
        *ey = b.y - a.y;
        // Not-a-number differs from 0 and so passes as an edge here; the loop below rejects it.
        return *ex != 0.0 || *ey != 0.0;
    };
    int first = 0;
    double px = 0.0, py = 0.0;
    while (first < count && !edge(first, &px, &py)) ++first;
    // All points coincide, so there is no edge to compare with.
    if (first == count) return false;
    int turn = 0;     // +1 left, -1 right
    int xSign = 0;    // the sign of the last dx that was not 0
    int firstXSign = 0;
    int xChanges = 0; // how often the edges' dx changed sign going round
    // Runs one step past the last edge, back to the first one, so that the corner where the
    // outline closes is tested too.
    for (int j = 0; j <= count; ++j) {
        const int k = (first + j) % count;
        double ex = 0.0, ey = 0.0;
        if (!edge(k, &ex, &ey)) continue;
        if (!(std::isfinite(ex) && std::isfinite(ey))) return false;
        if (j > 0) {
            // The cross product of successive edges: positive for a left turn, negative for a
            // right turn, 0 for a straight corner or a turn back.
            const double cross = px * ey - py * ex;
            const int side = cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
            if (side == 0 || (turn != 0 && side != turn)) return false;
            turn = side;
        }
        // The repeated first edge is left out, or its sign would be counted twice.
        if (j < count && ex != 0.0) {
            const int sign = ex > 0.0 ? 1 : -1;
            if (xSign != 0 && sign != xSign) ++xChanges;
            if (firstXSign == 0) firstXSign = sign;
            xSign = sign;
        }
        px = ex;
        py = ey;
    }
    if (firstXSign != xSign) ++xChanges; // the last edge's dx against the first one's
    // Going round once, dx changes sign twice: a rectangle's dx runs +, 0, -, 0, one change on the
    // way and one at the closing. A five-pointed star turns one way at each corner too, but goes
    // round twice and has four changes.
    return turn != 0 && xChanges <= 2;
}

} // namespace

void GLContext::FillSolid(const Point2d* points, int count) {
    // BeginHeldFill comes last since it acts on the batch: it is asked only when the fill can be
    // held at all. If it refuses, the immediate way below draws the fill.
    if (HoldsFills() && count > 0 && BeginHeldFill(Bound2d(points, count))) {
        if (IsConvexOutline(points, count)) {
            const float colour[4] = {glColor_[0], glColor_[1], glColor_[2], glColor_[3]};
            for (int i = 2; i < count; ++i) held_.AddTriangle(points[0], points[i - 1], points[i], colour);
            // Asked after the whole fill, so the batch may pass its mark by the triangles of one
            // outline.
            if (held_.Full()) DrawHeld();
            return;
        }
        GLUtesselator* tess = gluNewTess();
        if (tess == nullptr) return;
        // The colour is copied now, since the triangles are drawn later, when another colour may
        // be in force.
        HeldFill fill{&held_, {glColor_[0], glColor_[1], glColor_[2], glColor_[3]}, GL_TRIANGLES, {}};
        gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<void (*)()>(&HeldFill::Begin));
        gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<void (*)()>(&HeldFill::Vertex));
        gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<void (*)()>(&HeldFill::End));
        // Giving the normal spares the tessellator from deriving one, and fixes the side from
        // which the triangles turn anticlockwise.
        gluTessNormal(tess, 0.0, 0.0, 1.0);
        // Sized once before the loop, so that the addresses handed to the tessellator stay put
        // until the polygon ends.
        std::vector<std::array<GLdouble, 3>> coords(static_cast<std::size_t>(count));
        gluTessBeginPolygon(tess, &fill);
        gluTessBeginContour(tess);
        for (int i = 0; i < count; ++i) {
            coords[i] = {points[i].x, points[i].y, 0.0};
            // The second pointer gives the position to tessellate, the third comes back in
            // HeldFill::Vertex. The const is cast away for GLU's signature only; the callback
            // reads the point as const.
            gluTessVertex(tess, coords[i].data(), const_cast<Point2d*>(&points[i]));
        }
        gluTessEndContour(tess);
        gluTessEndPolygon(tess);
        gluDeleteTess(tess);
        if (held_.Full()) DrawHeld();
        return;
    }
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return;
    // The vertex data is the caller's point itself: x and y, which glVertex2dv reads.
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void (*)()>(&glBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void (*)()>(&glEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void (*)()>(&glVertex2dv));
    gluTessNormal(tess, 0.0, 0.0, 1.0);
    std::vector<std::array<GLdouble, 3>> coords(static_cast<std::size_t>(count));
    // The tessellator begins its primitives itself.
    DrawHeld();
    // No BeginPrimitive runs here, so the noted switches and colour have to enter the list now.
    // glVertex2dv adds no translation, hence a pushed one is compiled as well when it is in force.
    if (Compiling()) SyncList(true, Frames::IfMoved);
    gluTessBeginPolygon(tess, nullptr);
    gluTessBeginContour(tess);
    for (int i = 0; i < count; ++i) {
        coords[i] = {points[i].x, points[i].y, 0.0};
        gluTessVertex(tess, coords[i].data(), const_cast<Point2d*>(&points[i]));
    }
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

void GLContext::FillPolygon2d(const Point2d* points, int count, int fillType, double value) {
    if (streamHash_ != nullptr) return streamHash_->FillPolygon2d(points, count, fillType, value);
    if (points == nullptr || count < 1) return;
    // The box is in model coordinates, and so are the points only while no matrix is pushed;
    // deeper down the fill is drawn without the test.
    if (viewBox != nullptr && matrixDepth_ == 0 && !viewBox->Intersects(Bound2d(points, count))) return;
    SetLighting(false);
    // When HatchFill answers true the solid fill is left out; otherwise the same value serves as
    // the opacity.
    if (HatchFill(points, count, fillType, value)) return;
    // The answer must reach EndTranslucent, which switches blending off only if it was switched on
    // here.
    const bool blended = BeginTranslucent(value);
    FillSolid(points, count);
    EndTranslucent(blended);
}

void GLContext::DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) {
    if (streamHash_ != nullptr) return streamHash_->DrawPolyline2d(vertices, count, fillType, opacity);
    if (vertices == nullptr || count < 2) return;
    if (viewBox != nullptr && matrixDepth_ == 0) {
        Bound2d box;
        for (int i = 0; i < count; ++i) {
            box.Extend(vertices[i].point);
            Arc2d arc;
            // An arc can reach beyond its end points, so its own box is added; without it a fill
            // could be dropped while its curved edge is still in view. The last vertex's bulge
            // leads back to the first.
            if (vertices[i].bulge != 0.0f &&
                Arc2d::FromBulge(vertices[i].point, vertices[(i + 1) % count].point, vertices[i].bulge, arc))
                box.ExtendBox(arc.BoundingBox());
        }
        if (!viewBox->Intersects(box)) return;
    }
    if (fillType == 0 && count == 2 && vertices[0].bulge == vertices[1].bulge && vertices[0].bulge != 0.0f) {
        // Two half circles: a full disc.
        const Point2d c = vertices[0].point.Add(vertices[1].point).Multiply(0.5);
        const double r = vertices[1].point.Subtract(vertices[0].point).Length() / 2.0;
        const bool blended = BeginTranslucent(opacity);
        // An angle in radians that gives 50 units of arc a step: 0.25 for a radius of 200.
        const double step = 50.0 / r;
        BeginPrimitive(GL_TRIANGLE_FAN);
        glVertex2d(c.x, c.y);
        glVertex2d(c.x + r, c.y);
        // Runs down from the full turn. With radius 200 the loop adds 25 points, and the vertex
        // after it closes the disc exactly at its starting point.
        double a = kTwoPi;
        for (int i = 0; a > step && i < kMaxDrawSteps; ++i) {
            a -= step;
            glVertex2d(c.x + r * std::cos(a), c.y + r * std::sin(a));
        }
        glVertex2d(c.x + r, c.y);
        glEnd();
        EndTranslucent(blended);
        return;
    }
    std::vector<Point2d> points;
    // The outline becomes plain points, arcs included, and goes on as a polygon; the closed flag
    // takes in the edge from the last vertex to the first.
    TessellateBulgePolyline(vertices, count, true, points);
    if (!points.empty()) FillPolygon2d(points.data(), static_cast<int>(points.size()), fillType, opacity);
}

void GLContext::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width,
                              float reserved, double opacity) {
    if (streamHash_ != nullptr) return streamHash_->DrawArcBand2d(p1, p2, bulge, width, reserved, opacity);
    // Written as a negation so that a width that is not a number is refused too.
    if (!(width > 1.0)) return;
    const double h = width / 2.0;
    const bool blended = BeginTranslucent(opacity);
    Arc2d arc;
    if (bulge != 0.0 && Arc2d::FromBulge(p1, p2, bulge, arc)) {
        const double r = arc.radius, step = 50.0 / r;
        double a = arc.startAngle, remaining = arc.Sweep();
        BeginPrimitive(GL_QUAD_STRIP);
        auto pair = [&](double angle) {
            const double c = std::cos(angle), s = std::sin(angle);
            glVertex2d(arc.center.x + (r - h) * c, arc.center.y + (r - h) * s);
            glVertex2d(arc.center.x + (r + h) * c, arc.center.y + (r + h) * s);
        };
        // With radius 100 the step is 0.5; a quarter circle of 1.571 gets pairs at 0, 0.5 and 1.0
        // from its start, and the pair after the loop at 1.571.
        for (int i = 0; remaining > step && i < kMaxDrawSteps; ++i) {
            pair(a);
            a += step;
            remaining -= step;
        }
        // Computed afresh from the arc and not from the running angle, so the band ends at the
        // arc's end whatever the last step was.
        pair(arc.startAngle + arc.Sweep());
        glEnd();
    } else {
        const Point2d o = LeftNormal(p2.Subtract(p1).Normalized()).Multiply(h);
        BeginPrimitive(GL_QUAD_STRIP);
        EmitPair(p1, o);
        EmitPair(p2, o);
        glEnd();
    }
    EndTranslucent(blended);
}

void GLContext::DrawVertexBuffer(const PatternFill& fill) {
    if (streamHash_ != nullptr) return streamHash_->DrawVertexBuffer(fill);
    if (fill.points == nullptr || fill.count <= 0) return;
    // count is the number of points, not of primitives: taken in twos as lines for a pattern, in
    // threes as triangles without one.
    BeginPrimitive(fill.pattern != 0 ? GL_LINES : GL_TRIANGLES);
    for (int i = 0; i < fill.count; ++i)
        glVertex2d(fill.points[i].x, fill.points[i].y);
    glEnd();
}

} // namespace sys
