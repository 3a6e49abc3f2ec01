// sys::Quick_GL_Draw: the transform stack, colour, lines, arcs, circles and bulged
// polylines, as immediate-mode OpenGL inside a frame. Curves follow the tessellation shared
// with the pick renderer, so that what is picked is what is drawn.
#include "tolvek/sys/quickgl/quick_gl_draw.h"

#include <vector>

#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/quick/quick_tessellation.h"
#include "tolvek/sys/quickgl/quick_path_band.h"

namespace sys {

namespace {

// Call between glBegin and glEnd. OpenGL refuses matrix calls inside such a pair, so Translate and
// its like must come before glBegin.
void ShapeVertex(const Point2d& p) {
    glVertex2d(p.x, p.y);
}

} // namespace

// ---- transforms and colour -------------------------------------------------------------

void Quick_GL_Draw::PushMatrix() {
    glPushMatrix();
}

void Quick_GL_Draw::PopMatrix() {
    glPopMatrix();
}

// Acts on the points drawn after it, inside the transforms already in force: Translate then Rotate
// turns a shape about the translated origin. Bracket it with PushMatrix and PopMatrix to keep it
// from later shapes.
void Quick_GL_Draw::Translate(double dx, double dy) {
    glTranslated(dx, dy, 0.0);
}

void Quick_GL_Draw::Rotate(double angle) {
    // Matrix44 keeps its translation in row 3, elements 12 and 13 in memory, which is where
    // OpenGL's column order expects it, so the matrix goes over without a transpose.
    const Matrix44 r = Matrix44::Rotation(0.0, 0.0, 1.0, angle);
    glMultMatrixd(&r.m[0][0]);
}

void Quick_GL_Draw::Scale(double sx, double sy) {
    glScaled(sx, sy, 1.0);
}

void Quick_GL_Draw::SetColor(int color) {
    // Unsigned, so that the shifts are plain for a negative colour too; the GLubyte casts then
    // keep 8 bits each. 0x12345678 gives red 0x34, green 0x56, blue 0x78, and the top byte is
    // dropped. glColor3ub also sets alpha to 1.
    const auto c = static_cast<std::uint32_t>(color);
    glColor3ub(static_cast<GLubyte>(c >> 16), static_cast<GLubyte>(c >> 8), static_cast<GLubyte>(c));
}

void Quick_GL_Draw::SetItem(const void*) {}

// ---- lines, arcs and circles -----------------------------------------------------------

void Quick_GL_Draw::DrawLine(const Point2d& a, const Point2d& b) {
    glBegin(GL_LINES);
    ShapeVertex(a);
    ShapeVertex(b);
    glEnd();
}

void Quick_GL_Draw::DrawCircle(const Point2d& centre, double radius) {
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0.0)) return;
    PushMatrix();
    Translate(centre.x, centre.y);
    // The loop primitive joins the last point to the first by itself, so point 0 is not sent
    // twice.
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < quick::kCirclePoints; ++i)
        ShapeVertex(quick::CirclePoint(radius, i));
    glEnd();
    PopMatrix();
}

void Quick_GL_Draw::FillCircle(const Point2d& centre, double radius) {
    if (!(radius > 0.0)) return;
    PushMatrix();
    Translate(centre.x, centre.y);
    glBegin(GL_TRIANGLE_FAN);
    glVertex2d(0.0, 0.0);
    for (int i = 0; i < quick::kCirclePoints; ++i)
        ShapeVertex(quick::CirclePoint(radius, i));
    // Unlike a line loop, a fan does not close itself: without point 0 again the last wedge would
    // stay empty.
    ShapeVertex(quick::CirclePoint(radius, 0));
    glEnd();
    PopMatrix();
}

void Quick_GL_Draw::DrawArc(const Point2d& centre, double radius, double startAngle, double sweep,
                            double width) {
    if (!(radius > 0.0)) return;
    const int n = quick::ArcStepCount(sweep);
    const double step = sweep / n;
    auto at = [&](double r, int i) { return Point2d(r, 0.0).Rotated(startAngle + i * step); };
    PushMatrix();
    Translate(centre.x, centre.y);
    glBegin(GL_LINE_STRIP);
    // n steps have n + 1 points, hence the <=; the last one lies at startAngle + sweep.
    for (int i = 0; i <= n; ++i)
        ShapeVertex(at(radius, i));
    glEnd();
    if (width > 1.0) {
        const double h = width / 2.0;
        // Each inner and outer pair forms a quad with the pair before it. Both edges use the
        // angles of the centre line, so the band bends where the line does.
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= n; ++i) {
            ShapeVertex(at(radius - h, i));
            ShapeVertex(at(radius + h, i));
        }
        glEnd();
    }
    PopMatrix();
}

void Quick_GL_Draw::DrawBulgeSegment(const Point2d& a, const Point2d& b, double bulge, double width) {
    // Equal ends give no direction to normalize and no chord for an arc.
    if (a == b) return;
    const double h = width / 2.0;
    quick::BulgeArcPoints arc;
    if (!quick::SubdivideBulgeArc(a, b, bulge, arc)) {
        glBegin(GL_LINE_STRIP);
        ShapeVertex(a);
        ShapeVertex(b);
        glEnd();
        if (width > 1.0) {
            // The unit normal scaled to half the width. From (0, 0) to (10, 0) with width 4, h is
            // 2 and the band lies between y = -2 and y = 2.
            const Point2d n = b.Subtract(a).Normalized().Perpendicular().Multiply(h);
            glBegin(GL_QUAD_STRIP);
            ShapeVertex(a - n);
            ShapeVertex(a + n);
            ShapeVertex(b - n);
            ShapeVertex(b + n);
            glEnd();
        }
        return;
    }
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < arc.count; ++i)
        ShapeVertex(arc.points[i]);
    glEnd();
    if (width > 1.0) {
        // A point less the centre is already radius long, so this factor makes it h long without
        // normalizing. With radius 10 and width 4 it is 0.2, and the band runs from radius 8 to
        // 12.
        const double scale = h / arc.arc.radius;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i < arc.count; ++i) {
            const Point2d s = arc.points[i].Subtract(arc.arc.center).Multiply(scale);
            ShapeVertex(arc.points[i] - s);
            ShapeVertex(arc.points[i] + s);
        }
        glEnd();
    }
}

// ---- polylines and paths ---------------------------------------------------------------

void Quick_GL_Draw::DrawPolyline(const Point2d* points, int count, double width, bool closed) {
    if (points == nullptr || count <= 1) return;
    glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (int i = 0; i < count; ++i)
        ShapeVertex(points[i]);
    glEnd();
    if (!(width > 1.0)) return;

    // The band: quad strips of (right side, left side) pairs, restarted at every bevel.
    struct Strips final : quick::PathBandSink {
        void Begin() override { glBegin(GL_QUAD_STRIP); }
        void Pair(const Point2d& right, const Point2d& left) override {
            ShapeVertex(right);
            ShapeVertex(left);
        }
        void End() override { glEnd(); }
    } strips;
    quick::BuildPathBand(points, count, width / 2.0, closed, strips);
}

void Quick_GL_Draw::DrawBulgePolyline(const PolyVertex* vertices, int count, double width,
                                      bool closed) {
    if (vertices == nullptr || count <= 0) return;
    auto point = [&](int i) { return Point2d(vertices[i].point.x, vertices[i].point.y); };
    // Vertex i carries the bulge of the segment from i to i + 1. An open path has no segment after
    // its last vertex, so that bulge draws nothing; a closed one wraps to vertex 0.
    const int segments = closed ? count : count - 1;
    bool anyBulge = false;
    for (int i = 0; i < segments; ++i) {
        const Point2d a = point(i), b = point((i + 1) % count);
        if (vertices[i].bulge != 0.0f) {
            anyBulge = true;
            DrawBulgeSegment(a, b, vertices[i].bulge, width);
        } else {
            // Only the centre line; an arc gets its band at once, but straight segments wait so
            // that neighbours can share a mitred join.
            DrawLine(a, b);
        }
    }

    std::vector<Point2d> run;
    run.reserve(count);
    auto flush = [&] {
        // A single point between two adjacent arcs has no straight segment and is dropped. Runs
        // are drawn open even when the polyline is closed.
        if (run.size() >= 2) DrawPolyline(run.data(), static_cast<int>(run.size()), width, false);
        run.clear();
    };
    if (!anyBulge) {
        if (width > 1.0) {
            for (int i = 0; i < count; ++i)
                run.push_back(point(i));
            DrawPolyline(run.data(), count, width, closed);
        }
        return;
    }

    // The straight runs between the arcs get their bands here: a run starts at the first
    // vertex or at the end vertex of an arc and ends with the vertex that starts the next arc.
    int from = 0, to = count - 1;
    if (closed) {
        int firstArc = 0, lastArc = 0;
        for (int i = 0; i < count; ++i) {
            if (vertices[i].bulge != 0.0f) lastArc = i;
        }
        // Ends without a bounds check because anyBulge is set, and on a closed path every vertex
        // was looked at for it.
        while (vertices[firstArc].bulge == 0.0f)
            ++firstArc;
        // The run across the closing vertex: after the last arc, on from vertex 0 up to the
        // start of the first arc.
        for (int i = lastArc + 1; i < count; ++i)
            run.push_back(point(i));
        for (int i = 0; i <= firstArc; ++i)
            run.push_back(point(i));
        // With 5 vertices and arcs at 1 and 3, this run is 4, 0, 1 and the loop below adds 2, 3.
        // With 3 vertices and the arc at 2, it is 0, 1, 2 and the loop has nothing left.
        flush();
        from = firstArc + 1;
        to = lastArc;
    }
    for (int i = from; i <= to && i < count; ++i) {
        run.push_back(point(i));
        if (vertices[i].bulge != 0.0f) flush();
    }
    // Needed for an open path that goes on straight after its last arc; a closed one ends on an
    // arc and has flushed already.
    flush();
}

} // namespace sys
