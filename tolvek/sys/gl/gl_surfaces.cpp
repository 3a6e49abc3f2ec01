// sys::GLContext: lit faces and bodies: triangles, tessellated faces, walls on arcs, flat
// ring segments, cylinders, spheres and the bar tubes.
//
// Curved surfaces are faceted every 50 mm of arc: the facet step of an arc of radius r is
// 50 / r radians. Faces are drawn with lighting on, which also switches the depth test on.
#include <array>
#include <cmath>
#include <vector>

#include "platform/windows.h"
#include <GL/gl.h>
#include <GL/glu.h>

#include "tolvek/sys/draw/bulge_tube_sweep.h"
#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/ui/shape/bar/bar_line.h"

namespace sys {

// ---- tessellated faces -----------------------------------------------------------------------

void GLContext::FillFace(const std::vector<const Point3d*>& loops, const std::vector<int>& counts) {
    SetLighting(true);
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return;
    // The vertex data is the caller's point itself, which glVertex3dv reads.
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void (*)()>(&glBegin));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void (*)()>(&glEnd));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void (*)()>(&glVertex3dv));
    // The tessellator projects the contours along normal_, so the face's normal has to be set
    // before FillFace is called.
    gluTessNormal(tess, normal_.x, normal_.y, normal_.z);
    std::size_t total = 0;
    for (int n : counts)
        total += static_cast<std::size_t>(n);
    // Sized once for all loops, because the tessellator is given pointers into this storage and a
    // reallocation while the polygon is open would leave them dangling.
    std::vector<std::array<GLdouble, 3>> coords(total);
    std::size_t next = 0;
    // The tessellator begins its primitives itself.
    DrawHeld();
    if (Compiling()) SyncList(true, Frames::IfMoved);
    gluTessBeginPolygon(tess, nullptr);
    for (std::size_t l = 0; l < loops.size(); ++l) {
        // Each loop is a contour of the same polygon. Under the tessellator's default odd winding
        // rule, a loop inside another becomes a hole.
        gluTessBeginContour(tess);
        for (int i = 0; i < counts[l]; ++i) {
            const Point3d& p = loops[l][i];
            coords[next] = {p.x, p.y, p.z};
            gluTessVertex(tess, coords[next].data(), const_cast<Point3d*>(&p));
            ++next;
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
}

void GLContext::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    if (streamHash_ != nullptr) return streamHash_->DrawTriangle(a, b, c);
    // Below render mode 1 a triangle leaves no trace, whereas DrawPolygon and DrawPolygonWithHoles
    // still draw their outlines.
    if (renderMode < 1) return;
    SetLighting(true);
    BeginPrimitive(GL_TRIANGLES);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glVertex3d(c.x, c.y, c.z);
    glEnd();
}

void GLContext::DrawPolygon(const Point3d* points, int count) {
    if (streamHash_ != nullptr) return streamHash_->DrawPolygon(points, count);
    if (points == nullptr || count < 3) return;
    if (renderMode < 1) {
        BeginPrimitive(GL_LINE_LOOP);
        for (int i = 0; i < count; ++i)
            glVertex3d(points[i].x, points[i].y, points[i].z);
        glEnd();
        return;
    }
    // No normal is computed from the points: the face is tessellated and lit with the one set
    // last, so callers set it first.
    FillFace({points}, {count});
}

void GLContext::DrawPolygonWithHoles(const PlanarFace& face) {
    if (streamHash_ != nullptr) return streamHash_->DrawPolygonWithHoles(face);
    if (renderMode < 1) {
        for (const std::vector<Point3d>& loop : face.loops) {
            BeginPrimitive(GL_LINE_LOOP);
            for (const Point3d& p : loop)
                glVertex3d(p.x, p.y, p.z);
            glEnd();
        }
        return;
    }
    // This must come before FillFace, which hands normal_ to the tessellator.
    SetNormal(face.plane.normal);
    std::vector<const Point3d*> loops;
    std::vector<int> counts;
    for (const std::vector<Point3d>& loop : face.loops) {
        // Skipping an empty loop in both vectors keeps loops and counts in step, as FillFace reads
        // them by the same index.
        if (loop.empty()) continue;
        loops.push_back(loop.data());
        counts.push_back(static_cast<int>(loop.size()));
    }
    FillFace(loops, counts);
}

// ---- walls, bands, cylinders, spheres ------------------------------------------------------------

void GLContext::DrawArcWall(const Arc2d& arc, double height) {
    if (streamHash_ != nullptr) return streamHash_->DrawArcWall(arc, height);
    // The facet normals point away from the arc's centre for a wall going up and towards it for a
    // negative height.
    const double sign = height >= 0 ? 1.0 : -1.0;
    const double r = arc.radius, step = 50.0 / r;
    double remaining = arc.Sweep();
    double a = arc.startAngle;
    const Point2d& c = arc.center;
    SetLighting(true);
    BeginPrimitive(GL_QUAD_STRIP);
    auto pair = [&](double angle) {
        const double x = c.x + r * std::cos(angle), y = c.y + r * std::sin(angle);
        glVertex3d(x, y, 0.0);
        glVertex3d(x, y, height);
    };
    pair(a);
    // Full steps are taken while more than one remains, then a shorter facet takes the rest. With
    // r = 500 the step is 0.1, so a sweep of 0.25 gives facets of 0.1, 0.1 and 0.05. The step
    // limit bounds the loop for very large radii.
    for (int i = 0; remaining > 0 && i < kMaxDrawSteps; ++i) {
        double middle;
        if (step < remaining) {
            middle = a + step / 2.0;
            a += step;
            remaining -= step;
        } else {
            middle = a + remaining / 2.0;
            remaining = 0.0;
            // Taking the end angle itself keeps the rounding errors of the summed steps out of the
            // wall's last edge.
            a = arc.endAngle;
        }
        // The normal belongs to the middle of the facet that the next pair completes. Under flat
        // shading a quad strip's facet is lit by its last vertex, so it has to be set before that
        // pair.
        SetNormal(Point3d(sign * std::cos(middle), sign * std::sin(middle), 0.0));
        pair(a);
    }
    glEnd();
}

void GLContext::DrawArcBand(const Arc2d& arc, double width) {
    if (streamHash_ != nullptr) return streamHash_->DrawArcBand(arc, width);
    // Bands of width 1 or less, and a NaN width, draw nothing.
    if (!(width > 1.0)) return;
    const double r = arc.radius, step = 50.0 / r;
    const double inner = r - width / 2.0, outer = r + width / 2.0;
    const Point2d& c = arc.center;
    // No normal is set for the band, so it is lit with the current one.
    SetLighting(true);
    BeginPrimitive(GL_QUAD_STRIP);
    auto pair = [&](double angle) {
        const double cs = std::cos(angle), sn = std::sin(angle);
        glVertex3d(c.x + inner * cs, c.y + inner * sn, 0.0);
        glVertex3d(c.x + outer * cs, c.y + outer * sn, 0.0);
    };
    double a = arc.startAngle, remaining = arc.Sweep();
    pair(a);
    // Only full steps are taken here; the pair after the loop covers the rest and lands on the end
    // angle. A sweep of 0.25 with a step of 0.1 gives pairs at 0, 0.1 and 0.2 past the start, then
    // at the end.
    for (int i = 0; remaining > step && i < kMaxDrawSteps; ++i) {
        a += step;
        remaining -= step;
        pair(a);
    }
    pair(arc.endAngle);
    glEnd();
}

void GLContext::DrawCylinder(const Point3d& baseCenter, double radius, double height) {
    if (streamHash_ != nullptr) return streamHash_->DrawCylinder(baseCenter, radius, height);
    const double step = 50.0 / radius;
    const int count = StepCount(kTwoPi / step);
    const Point3d& c = baseCenter;
    SetLighting(true);
    BeginPrimitive(GL_QUAD_STRIP);
    auto pair = [&](double angle) {
        const double x = c.x + radius * std::cos(angle), y = c.y + radius * std::sin(angle);
        glVertex3d(x, y, c.z);
        glVertex3d(x, y, c.z + height);
    };
    pair(0.0);
    double a = 0.0;
    for (int i = 0; i < count; ++i) {
        double middle;
        // The far edge is at angle 0, but the middle must be taken towards a full turn. From a =
        // 6.0 it is about 6.14; averaging with 0 would give 3.0, a normal pointing to the opposite
        // side.
        if (i == count - 1) {
            // The last facet closes exactly at angle 0.
            middle = (a + kTwoPi) / 2.0;
            a = 0.0;
        } else {
            middle = a + step / 2.0;
            a += step;
        }
        SetNormal(Point3d(std::cos(middle), std::sin(middle), 0.0));
        pair(a);
    }
    glEnd();
}

void GLContext::DrawSphere(const Point3d& center, double radius, int segments) {
    if (streamHash_ != nullptr) return streamHash_->DrawSphere(center, radius, segments);
    if (radius < 0) return;
    // The segments are held to 4 to 100, with half as many bands from pole to pole: 12 segments
    // give 12 slices of 30 degrees and 6 bands of 30 degrees.
    const int s = segments < 4 ? 4 : segments > 100 ? 100 : segments;
    const int n = s / 2;
    // One meridian from the south pole (j = 0) to the north pole (j = n), in the XZ plane.
    std::vector<Point3d> meridian(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j)
        meridian[j] = Point3d(radius * std::sin(j * kPi / n), 0.0, -radius * std::cos(j * kPi / n));
    // The normal of band j at its middle latitude, turned half a slice about Z.
    const Matrix44 halfSlice = Matrix44::Rotation(0.0, 0.0, 1.0, kPi / s);
    const Matrix44 slice = Matrix44::Rotation(0.0, 0.0, 1.0, kTwoPi / s);
    std::vector<Point3d> normals(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j) {
        const double latitude = (j + 0.5) * kPi / n;
        normals[j] = halfSlice.TransformVector3d(Point3d(std::sin(latitude), 0.0, -std::cos(latitude)));
    }
    const Point3d south = meridian[0], north = meridian[n];
    // The slice's trailing edge. It starts as the first meridian and is moved on by one slice as
    // the strip is drawn.
    std::vector<Point3d> current = meridian;
    SetLighting(true);
    PushMatrix();
    TranslateBy(center);
    for (int i = 0; i < s; ++i) {
        BeginPrimitive(GL_QUAD_STRIP, true);
        SetNormal(normals[0]);
        // The pole is given twice so that the strip keeps its two vertices per latitude; the first
        // and last quads shrink to triangles.
        EmitVertex(south.x, south.y, south.z);
        EmitVertex(south.x, south.y, south.z);
        for (int j = 1; j < n; ++j) {
            // The last slice meets the first meridian exactly.
            const Point3d next = i == s - 1 ? meridian[j] : slice.TransformVector3d(current[j]);
            EmitVertex(next.x, next.y, next.z);
            EmitVertex(current[j].x, current[j].y, current[j].z);
            // The point just drawn becomes the trailing edge of the next slice, so neighbouring
            // slices share identical coordinates and leave no cracks.
            current[j] = next;
            // Set after the pair at latitude j because it lights band j, which the following pair
            // completes.
            SetNormal(normals[j]);
        }
        EmitVertex(north.x, north.y, north.z);
        EmitVertex(north.x, north.y, north.z);
        glEnd();
        // The normals turn by one slice along with the edge, so they stay in the middle of the
        // slice drawn next.
        for (Point3d& normal : normals)
            normal = slice.TransformVector3d(normal);
    }
    PopMatrix();
}

// ---- bar tubes -------------------------------------------------------------------------------------

void GLContext::BindBarTexture(bool textured) {
    // UnbindBarTexture makes the same test, so both calls of a pair need the same flag.
    if (!textured || barTexture_ == 0) return;
    // A list being compiled receives the texture before its next primitive (SyncList).
    if (Compiling()) {
        textureWanted_ = true;
        return;
    }
    // Primitives still held were given without the texture and must be drawn before it is switched
    // on.
    DrawHeld();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, barTexture_);
}

void GLContext::UnbindBarTexture(bool textured) {
    if (!textured || barTexture_ == 0) return;
    if (Compiling()) {
        textureWanted_ = false;
        return;
    }
    DrawHeld();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void GLContext::DeleteTubeLists(std::vector<int>& names) {
    for (int name : names)
        DeleteList(name);
    names.clear();
}

// Returns true when the tube has been drawn from a list and false when the caller must sweep it
// directly. The caller has to append the tube's key to tubeLists_ first.
template <typename Sweep> bool GLContext::DrawTubeFromList(const Sweep& sweep) {
    // Inside a list being compiled the tube goes into that list, as before.
    if (!cacheTubes || listMode_ != 0) return false;
    std::vector<int> stale;
    // This comes before the lookup, so lists that the view check hands back are deleted and not
    // called.
    tubeLists_.CheckView(View().matrix, stale);
    DeleteTubeLists(stale);
    if (const TubeListCache::Entry* entry = tubeLists_.Find()) {
        CallList(entry->list);
        SetLighting(false);
        // Replaying a list does not run the sweep's code, so normal_ and normalsSet_ are set to
        // what the sweep would have left. Later drawing and counts then do not depend on which
        // path was taken.
        normal_ = entry->lastNormal;
        normalsSet_ += entry->normals;
        return true;
    }
    // Until the cache reports itself settled, no list is recorded and the tube is swept directly.
    if (!tubeLists_.Settled()) return false;
    TubeListCache::Entry entry;
    entry.list = NewListName();
    // A name of 0 means that no list could be had; the tube is still drawn, by the caller's own
    // sweep.
    if (entry.list == 0) return false;
    const std::uint64_t normalsBefore = normalsSet_;
    BeginList(entry.list, GL_COMPILE);
    try {
        sweep();
    } catch (...) {
        // The open list is closed and its name released before the exception goes on, and no entry
        // is added, so a half recorded tube is never replayed.
        EndList();
        DeleteList(entry.list);
        throw;
    }
    EndList();
    // The sweep's share of the counter, taken as a difference: 1000 before and 1240 after stores
    // 240, which each later replay adds again.
    entry.normals = normalsSet_ - normalsBefore;
    entry.lastNormal = normal_;
    tubeLists_.Add(entry);
    // GL_COMPILE only records, so the tube becomes visible with this call.
    CallList(entry.list);
    SetLighting(false);
    return true;
}

void GLContext::DrawTube(double radius, double innerBendRadius, const Point3d* points, int count, int segments,
                         bool textured) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawTube(radius, innerBendRadius, points, count, segments, textured);
    const auto sweep = [&] {
        // Counts real sweeps, including those recorded into a list; replays leave it unchanged.
        ++tubesSwept_;
        SetLighting(true);
        BindBarTexture(textured);
        DrawTubeAlong(radius, innerBendRadius, points, count, segments, this);
        UnbindBarTexture(textured);
        SetLighting(false);
    };
    // A bent bar (count -1) reads its first point only.
    const int stored = count == -1 ? 1 : count;
    if (points != nullptr && stored > 0) {
        // The letter keeps these keys apart from those of DrawBulgeTube. Every argument that
        // shapes the tube has to go into the key, or a changed tube would be replayed from an old
        // list.
        tubeLists_.Key() += 'T';
        tubeLists_.Append(radius);
        tubeLists_.Append(innerBendRadius);
        // The count goes in as given, so a bent bar (-1) and a single point (1) get different keys
        // although both store one point.
        tubeLists_.Append(count);
        tubeLists_.Append(segments);
        tubeLists_.Append(textured);
        for (int i = 0; i < stored; ++i) {
            tubeLists_.Append(points[i].x);
            tubeLists_.Append(points[i].y);
            tubeLists_.Append(points[i].z);
        }
        if (DrawTubeFromList(sweep)) return;
    }
    sweep();
}

void GLContext::DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                              int startHook, int endHook, int segments, bool textured) {
    if (streamHash_ != nullptr)
        return streamHash_->DrawBulgeTube(vertices, count, radius, innerBendRadius, startHook, endHook,
                                          segments, textured);
    const auto sweep = [&] {
        ++tubesSwept_;
        SetLighting(true);
        BindBarTexture(textured);
        DrawBulgeTubeSweep(this, this, radius, innerBendRadius, vertices, count, startHook, endHook, segments);
        UnbindBarTexture(textured);
        SetLighting(false);
    };
    // Without vertices there is nothing to build a key from, so the cache is passed by and the
    // sweep gets the arguments as they are.
    if (vertices != nullptr && count > 0) {
        tubeLists_.Key() += 'B';
        tubeLists_.Append(radius);
        tubeLists_.Append(innerBendRadius);
        tubeLists_.Append(count);
        tubeLists_.Append(startHook);
        tubeLists_.Append(endHook);
        tubeLists_.Append(segments);
        tubeLists_.Append(textured);
        for (int i = 0; i < count; ++i) {
            // The bulge is part of the key because two bars through the same points can differ
            // only in their arcs.
            tubeLists_.Append(vertices[i].point.x);
            tubeLists_.Append(vertices[i].point.y);
            tubeLists_.Append(vertices[i].bulge);
        }
        if (DrawTubeFromList(sweep)) return;
    }
    sweep();
}

void GLContext::DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                                float width) {
    // Lighting is switched on for the bar line, which ui::DrawBarLine draws through this context,
    // and is off on return whatever it was before.
    SetLighting(true);
    ui::DrawBarLine(xyBulge, count, startCode, endCode, radius, width, this);
    SetLighting(false);
}

} // namespace sys
