// DrawBulgeTubeSweep: tube strips along the pieces of a bar path.
#include "tolvek/sys/draw/bulge_tube_sweep.h"

#include <cmath>

#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/draw/tube_emitter.h"
#include "tolvek/sys/draw/tube_profile.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

void DrawBulgeTubeSweep(WorldDraw* sink, TubeStripSink* strips, double radius, double innerBendRadius,
                        const PolyVertex* points, int count, int startHook, int endHook, int segments) {
    if (points == nullptr || count < 2 || segments < 3) return;
    TubeEmitter out(sink, strips);
    // The section stands in the plane x = 0, facing along the X axis.
    TubeProfile base = BuildTubeProfile(segments, radius, false);
    // Profile x becomes z, so a point (r, 0) of the section lands at (0, 0, r).
    for (int j = 0; j < base.Size(); ++j) {
        base.points[j] = Point3d(0.0, base.points[j].y, base.points[j].x);
        base.normals[j] = Point3d(0.0, base.normals[j].y, base.normals[j].x);
    }
    const int n = base.Size();

    RebarPathDrawer drawer;
    drawer.segment = [&](WorldDraw*, const Point2d& start, const Point2d& end, const Point2d& direction,
                         double) {
        // TurnFrame2d turns the arrays in place, so each piece turns its own copy and base keeps
        // facing along X for the next one.
        TubeProfile p = base;
        TurnFrame2d(p.points.data(), p.normals.data(), n, Point2d::XAxis, direction);
        const Point3d a(start.x, start.y, 0.0), b(end.x, end.y, 0.0);
        out.BeginStrip();
        for (int j = 0; j < n; ++j) {
            out.SetNormal(p.normals[j]);
            out.Vertex(p.points[j].Add(a));
            out.Vertex(p.points[j].Add(b));
        }
        out.EndStrip();
    };
    drawer.arc = [&](WorldDraw*, const Point2d& centre, double rho, double angle, double sweep, double half) {
        // About 50 mm of arc a step; tight bends (radius within ten bar radii) by the bar.
        double step = rho > 10 * half ? 50 / rho : half / rho / 2;
        // With rho 50 and half 10 the bend counts as tight: a step is 10 / 50 / 2 = 0.1 rad, 5 mm
        // of arc.
        int steps = StepCount(std::fabs(sweep) / step);
        // At least one step, since the sweep is divided by the count next.
        if (steps < 1) steps = 1;
        // The step takes the sweep's sign, so a clockwise arc turns q and angle backwards, and
        // whole steps add up to the full sweep.
        step = sweep / steps;
        Point2d tangent = Point2d(std::cos(angle), std::sin(angle)).Perpendicular();
        if (sweep < 0) tangent = tangent.Negated();
        TubeProfile p = base;
        TurnFrame2d(p.points.data(), p.normals.data(), n, Point2d::XAxis, tangent);
        const Matrix44 q = Matrix44::Rotation(Point3d::ZAxis, step);
        out.PushMatrix();
        // The section's positions below are measured from the arc's centre.
        out.TranslateBy(Point3d(centre.x, centre.y, 0.0));
        for (int i = 0; i < steps; ++i) {
            const Point3d here(rho * std::cos(angle), rho * std::sin(angle), 0.0);
            const Point3d there(rho * std::cos(angle + step), rho * std::sin(angle + step), 0.0);
            out.BeginStrip();
            for (int j = 0; j < n; ++j) {
                out.SetNormal(p.normals[j]);
                out.Vertex(p.points[j].Add(here));
                // Turned between the two vertices of a pair, the section reaches the step's far
                // end in its new direction. The next step starts from these same turned points, so
                // neighbouring strips meet at the joint.
                p.points[j] = q.TransformVector3d(p.points[j]);
                p.normals[j] = q.TransformVector3d(p.normals[j]);
                out.Vertex(p.points[j].Add(there));
            }
            out.EndStrip();
            angle += step;
        }
        out.PopMatrix();
    };
    // The callbacks hold base, out and n by reference, so the drawer must not outlive this call.
    drawer.Draw(points, count, startHook, endHook, innerBendRadius, 2 * radius, sink);
}

} // namespace sys
