/*
 * Moves a picked wall path onto the middle of line pairs found in a drawing. The drawing is first
 * flattened into straight edges, each path segment is then snapped on its own, and the path is
 * finally rebuilt by joining neighbouring segments again. The jig is changed only at the end, so
 * the snapping works throughout on the points as picked.
 */
#include "plugins/durvane/commands/placement/centre_on_drawing_lines.h"

#include <utility>
#include <vector>

#include "plugins/durvane/commands/placement/cqiang_jig.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {

namespace {

// Joints closer than this (mm², squared distance) to the next segment's start take that start.
constexpr double kJoinSquared = 100.0;

struct Edge {
    sys::Point2d a;
    sys::Point2d b;
};

// Lines and polyline edges (bulges ignored; a closed polyline's closing edge unless its ends
// coincide), in model coordinates.
std::vector<Edge> DrawingEdges(sys::CadEntityTable& drawing, const sys::Matrix44& m) {
    std::vector<Edge> edges;
    for (std::int32_t i = 0; i < drawing.Count(); ++i) {
        sys::CadEntity* item = drawing.At(i);
        if (item == nullptr) continue;
        if (item->HasTag("line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            edges.push_back({line->StartPoint(&m), line->EndPoint(&m)});
        } else if (item->HasTag("poly")) {
            const auto* poly = static_cast<const sys::CadPolyline*>(item);
            const int n = poly->VertexCount();
            for (int k = 0; k + 1 < n; ++k) edges.push_back({poly->GetVertex(k, &m).point, poly->GetVertex(k + 1, &m).point});
            // Four vertices give three edges in the loop above, and closing adds the fourth. A
            // repeated first vertex at the end would make that edge one of no length.
            if (poly->IsClosed() && n > 1) {
                const sys::Point2d first = poly->GetVertex(0, &m).point, last = poly->GetVertex(n - 1, &m).point;
                if (first.Differs(last)) edges.push_back({last, first});
            }
        }
    }
    return edges;
}

// The sign tells on which side of the directed line `c` lies, and it flips when the line's ends
// are swapped.
double Side(const Edge& line, const sys::Point2d& c) {
    return line.b.Subtract(line.a).Cross(c.Subtract(line.a));
}

// The segment (p, q) moved onto the midline of the first pair of candidates that encloses it.
void Snap(const std::vector<Edge>& edges, double t, sys::Point2d& p, sys::Point2d& q) {
    const sys::Point2d n = q.Subtract(p).Normalized().Perpendicular() * t;
    const sys::Point2d c = sys::Point2d::MidPoint(p, q);
    std::vector<const Edge*> candidates;
    for (const Edge& e : edges) {
        // An edge that crosses the segment cannot be a wall face running beside it.
        if (SegmentsIntersect(e.a, e.b, p, q)) continue;
        const sys::Point2d mid = sys::Point2d::MidPoint(e.a, e.b);
        // The reach is one thickness to either side, tried from both midpoints. A 200 mm edge near
        // the end of a 5000 mm segment is missed from the segment's middle but found from its own.
        if (SegmentsIntersect(p, q, mid - n, mid + n) || SegmentsIntersect(e.a, e.b, c - n, c + n))
            candidates.push_back(&e);
    }
    // The first fitting pair in drawing order wins and no nearer pair is looked for. Without one,
    // p and q keep their values.
    for (const Edge* j : candidates) {
        for (const Edge* k : candidates) {
            if (k == j || !IsParallelAtDistance(j->a, j->b, k->a, k->b, t)) continue;
            // For lines running the same way, a point between them has opposite signs: faces at y
            // = 100 and y = -100 with the point at y = 0 give a negative product. If one face is
            // drawn backwards its sign flips and the product is positive, hence the two tests
            // below.
            const double sides = Side(*j, c) * Side(*k, c);
            const bool sameWay = j->b.Subtract(j->a).Dot(k->b.Subtract(k->a)) > 0.0;
            if (sameWay ? !(sides < 0.01) : !(sides > 0.01)) continue;
            ProjectOntoCentreLine(sys::CadLine(j->a, j->b), sys::CadLine(k->a, k->b), p, q);
            return;
        }
    }
}

} // namespace

void CentreOnDrawingLines(sys::CadEntityTable* drawing, CQiang_Jig& jig) {
    // Two points are the least that give a segment; the front and back of `moved` are read below
    // without a further check.
    if (drawing == nullptr || drawing->Count() < 1 || jig.points.size() < 2) return;
    sys::Matrix44 m;
    drawing->Offset(&m);
    const std::vector<Edge> edges = DrawingEdges(*drawing, m);
    const double t = jig.thickness;
    std::vector<std::pair<sys::Point2d, sys::Point2d>> moved;
    for (std::size_t i = 0; i + 1 < jig.points.size(); ++i) {
        sys::Point2d p = jig.points[i].point, q = jig.points[i + 1].point;
        Snap(edges, t, p, q);
        moved.emplace_back(p, q);
    }
    std::vector<sys::PolyVertex> path;
    path.emplace_back(moved.front().first, 0.0f);
    // A path of n points has n - 1 segments and n - 2 joints, so with its two ends the new path
    // again has n points, all with bulge 0.
    for (std::size_t i = 0; i + 1 < moved.size(); ++i) {
        const auto& a = moved[i];
        const auto& b = moved[i + 1];
        sys::Point2d joint = b.first;
        // The crossing is computed only for a gap of 10 mm or more. Where none is found, as
        // between parallel segments, the joint is halfway: ends at (3000, 0) and (3000, 200) meet
        // at (3000, 100).
        if (a.second.Subtract(b.first).LengthSquared() >= kJoinSquared &&
            !IntersectLines(a.first, a.second, b.first, b.second, joint, nullptr, nullptr))
            joint = sys::Point2d::MidPoint(a.second, b.first);
        path.emplace_back(joint, 0.0f);
    }
    path.emplace_back(moved.back().second, 0.0f);
    jig.points = std::move(path);
    jig.fixedCount = static_cast<std::int32_t>(jig.points.size());
}

sys::CadEntityTable* CurrentDrawing() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    // A floor id other than 0 can only have come from a database, so the pointer needs no second
    // check.
    return floor != 0 ? database->GetCadEntityTable(floor) : nullptr;
}

} // namespace durvane
