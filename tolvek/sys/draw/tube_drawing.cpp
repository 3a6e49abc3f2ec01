// sys::WorldDraw::DrawTubeAlong and DrawTorusTube: bar bodies along a 3D polyline and
// bent about the Z axis.
#include <cmath>
#include <vector>

#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/draw/tube_emitter.h"
#include "tolvek/sys/draw/tube_node.h"
#include "tolvek/sys/draw/tube_profile.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

void WorldDraw::DrawTubeAlong(double radius, double innerBendRadius, const Point3d* points, int count,
                              int segments, TubeStripSink* strips) {
    const bool screen = Kind() == 1;
    if (points == nullptr) return;
    if (count == -1) {
        // A bent bar: the first point carries the start and end angles of the bend.
        if (screen) DrawTorusTube(radius, innerBendRadius, points[0].x, points[0].y, segments, strips);
        return;
    }
    if (count < 2) return;
    const double R = radius + innerBendRadius;
    // Points too close to the last kept one would make slivers; a lone leg only needs to
    // be longer than 1 mm.
    const double keep = count == 2 ? 1.0 : 20.0;
    std::vector<TubeNode> nodes;
    nodes.reserve(static_cast<std::size_t>(count - 1)); // Link keeps pointers into it
    Point3d kept = points[0];
    for (int i = 1; i < count; ++i) {
        TubeNode node;
        node.Set(kept, points[i]);
        if (!(node.length > keep)) continue;
        nodes.push_back(node);
        if (nodes.size() > 1) TubeNode::Link(nodes[nodes.size() - 2], nodes.back(), R);
        kept = points[i];
    }
    if (nodes.empty()) return;
    if (!screen) {
        nodes[0].DrawCentreLine(this, nullptr, points[0], R);
        return;
    }
    if (segments < 1) return; // no section without a segment
    TubeProfile profile = BuildTubeProfile(segments, radius, true);
    TurnFrame3d(profile.points.data(), profile.normals.data(), profile.Size(), Point3d::ZAxis,
                nodes[0].direction);
    TubeEmitter out(this, strips);
    nodes[0].Sweep(out, nullptr, points[0], profile, 0.0, R);
}

void WorldDraw::DrawTorusTube(double radius, double bendRadius, double startAngle, double endAngle,
                              int segments, TubeStripSink* strips) {
    if (Kind() != 1 || segments < 1) return;
    TubeProfile profile = BuildTubeProfile(segments, radius, true);
    const double c = std::cos(startAngle), s = std::sin(startAngle);
    TurnFrame3d(profile.points.data(), profile.normals.data(), profile.Size(), Point3d::ZAxis,
                Point3d(-s, c, 0.0));
    const Point3d offset(bendRadius * c, bendRadius * s, 0.0);
    for (Point3d& p : profile.points)
        p = p.Add(offset);
    const double sweep = CcwSweep(startAngle, endAngle);
    // A ring every 0.01 rad; a bend shorter than that has no ring.
    const int rings = StepCount(sweep / 0.01);
    const double dv = rings > 0 ? (bendRadius * sweep / 100) / rings : 0.0;
    const Matrix44 q = Matrix44::Rotation(Point3d::ZAxis, rings > 0 ? sweep / rings : 0.0);
    TubeEmitter out(this, strips);
    double v = 0.0;
    out.PushMatrix();
    for (int ring = 0; ring < rings; ++ring) {
        out.BeginStrip();
        for (int j = 0; j < profile.Size(); ++j) {
            const Point3d p = profile.points[j];
            profile.points[j] = q.TransformVector3d(p);
            profile.normals[j] = q.TransformVector3d(profile.normals[j]);
            out.SetNormal(profile.normals[j]);
            out.TexCoord(profile.Column(j), v);
            out.Vertex(p);
            out.TexCoord(profile.Column(j), v + dv);
            out.Vertex(profile.points[j]);
        }
        out.EndStrip();
        v += dv;
    }
    out.PopMatrix();
}

} // namespace sys
