/*
 * Tests a new slab against the Gravik objects on the current floor that share the document's
 * current layer, and stops at the first overlap. Each candidate hands over its outline through
 * property 4; it is compared vertex by vertex with the new one, then the new slab's edges, pulled
 * inward, are tried against it. Nothing is stored or changed, and without an open document, floor
 * or database the answer is false.
 */
#include "plugins/gravik/slab/slab_overlap.h"

#include <vector>

#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace gravik {

namespace {

constexpr double kSameVertex = 5.0;
constexpr double kInset = 5.0;

bool SameVertices(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    // Vertices are paired by index, so both outlines must start at the same corner and run the
    // same way round to match. Only the points count, not the bulges.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].point.Subtract(b[i].point).Length() > kSameVertex) return false;
    return true;
}

} // namespace

bool SlabOverlapsOthers(const Gravik& slab) {
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    sys::Database* db = OpenDatabase();
    if (document == nullptr || floor == nullptr || db == nullptr) return false;
    const std::int64_t layer = document->CurrentLayer();
    const std::vector<sys::PolyVertex>& mine = slab.Outline();
    std::vector<sys::Point2d> ring;
    for (const sys::PolyVertex& v : mine) ring.push_back(v.point);
    const std::size_t n = mine.size();
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = db->GetObject(floor->EntityAt(i));
        if (object == nullptr || !object->IsKindOfName("Gravik")) continue;
        if (static_cast<const Gravik*>(object)->Layer() != layer) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!object->GetProperty(4, &outlines) || outlines.empty()) continue;
        const std::vector<sys::PolyVertex>& other = outlines[0];
        if (SameVertices(mine, other)) return true;
        for (std::size_t j = 0; j < n; ++j) {
            // Edge j ends at vertex j; for j = 0 it is the closing edge from the last vertex.
            const sys::Point2d a = mine[j == 0 ? n - 1 : j - 1].point, b = mine[j].point;
            const sys::Point2d u = b.Subtract(a).Normalized();
            sys::Point2d w = u.Perpendicular();
            const sys::Point2d mid = sys::Point2d::MidPoint(a, b).Add(w.Multiply(10.0));
            // The probe sits 10 to one side of the edge's middle. If that isn't inside the ring,
            // the normal is turned round, so w points inward whichever way the outline runs.
            if (sys::PointInPolygon2d(ring, mid) != 1) w = w.Negated();
            // For the edge (0,0) to (1000,0) of a slab lying above it, this runs from (5,5) to
            // (995,5). The inset keeps a neighbour that merely shares the edge from counting as a
            // crossing.
            const sys::Segment2d test(a.Add(u.Multiply(kInset)).Add(w.Multiply(kInset)),
                                      b.Subtract(u.Multiply(kInset)).Add(w.Multiply(kInset)));
            sys::Point2d buffer[2];
            if (sys::BulgePolygonCrossesSegment(other.data(), static_cast<int>(other.size()), test, buffer)) return true;
        }
    }
    return false;
}

} // namespace gravik
