/*
 * Turns a drawn area into a lowered slab and trims the slab around it, once per drawn outline,
 * until an outline of two points or fewer comes back. A probe just outside each drawn edge finds
 * the host and tells which edges lie inside it. Two polygons then grow from the same drawing: q,
 * widened slightly at the outer edges, is subtracted from the host, while edges, moved out at the
 * inner ones, gives the outline of the lowered slab. Once a transaction has begun, each way out of
 * a pass commits it.
 */
#include "plugins/gravik/commands/lowered_slabs.h"

#include <algorithm>
#include <vector>

#include "host/shell/geometry_factories.h"
#include "plugins/gravik/commands/slab_outline_input.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace gravik {

namespace {

// How far outside the middle of a drawn edge the host is looked for.
constexpr double kProbe = 50.0;
// How far the cutting polygon is pushed past an edge that does not lie in the host, so that the
// cut runs clear over the host's border instead of along it.
constexpr double kBeyondEdge = 2.0;
constexpr std::int32_t kLeastReach = 150;

struct Edge {
    sys::Point2d start, end;
};

} // namespace

void DrawLoweredSlabs() {
    for (;;) {
        std::vector<sys::PolyVertex> work;
        std::vector<sys::PolyVertex> drawn = DrawSlabOutline(work, true);
        if (drawn.size() <= 2) return;
        sys::Document* document = OpenDocument();
        sys::Database* db = OpenDatabase();
        if (document == nullptr || db == nullptr) return;
        sys::Transaction* transaction = db->BeginTransaction();
        if (transaction == nullptr) return;
        sys::HandledObject* floorObject = transaction->GetObject(db->CurrentFloorId(), true);
        if (floorObject == nullptr || !floorObject->IsKindOfName("InBlockTable")) {
            transaction->Commit();
            return;
        }
        auto& floor = *static_cast<sys::BlockTable*>(floorObject);
        std::vector<sys::Point2d> q;
        for (const sys::PolyVertex& v : drawn) q.push_back(v.point);
        // A common winding makes the edge normals point to the same side of the area, so
        // subtracting them below always leads outward.
        if (sys::PolygonArea(q.data(), static_cast<int>(q.size())) < 0) std::reverse(q.begin(), q.end());
        const std::size_t n = q.size();
        std::vector<Edge> edges;
        // Taken before the loop below shifts q, so the lowered slab is built from the edges as
        // drawn.
        for (std::size_t i = 0; i < n; ++i) edges.push_back({q[i], q[(i + 1) % n]});

        Gravik* host = nullptr;
        std::vector<sys::Point2d> hostPoints;
        std::vector<sys::Point2d> normals(n);
        std::vector<bool> interior(n, false);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t m = (i + 1) % n;
            const sys::Point2d u = q[m].Subtract(q[i]).Normalized().Perpendicular();
            normals[i] = u;
            const sys::Point2d probe = sys::Point2d::MidPoint(q[i], q[m]).Subtract(u.Multiply(kProbe));
            if (host == nullptr) {
                // The first slab found becomes the host, and it is fetched again through the
                // transaction because its outline may be cut later.
                if (sys::HandledObject* found = FindSlabAt(*db, floor, probe, document->CurrentLayer())) {
                    sys::HandledObject* copy = transaction->GetObject(found->Handle(), true);
                    if (copy != nullptr && copy->IsKindOfName("Gravik")) {
                        host = static_cast<Gravik*>(copy);
                        for (const sys::PolyVertex& v : host->Outline()) hostPoints.push_back(v.point);
                        interior[i] = true;
                    }
                }
            } else {
                // Once the host is known, only its own outline counts; a neighbouring slab under
                // the probe does not make the edge an interior one.
                interior[i] = sys::PointInPolygon2d(hostPoints, probe) == 1;
            }
            if (!interior[i]) {
                q[i] = q[i].Subtract(u.Multiply(kBeyondEdge));
                q[m] = q[m].Subtract(u.Multiply(kBeyondEdge));
            }
        }
        // Without a host of positive thickness nothing has been changed yet; the transaction is
        // closed and the user can draw again.
        if (host == nullptr || host->Thickness() <= 0) {
            Host()->ShowPrompt(L"!降板布置不成功,请重新操作!");
            transaction->Commit();
            continue;
        }
        sys::PolygonPaths cut;
        // The host is cut only if exactly one path remains. If the area would split it in two, for
        // example, its outline stays as it is, and the lowered slab is still made.
        if (sys::PathFactory* paths = Host()->GetPathFactory();
            paths != nullptr && paths->DifferencePathPath(hostPoints, q, cut) && cut.size() == 1) {
            std::vector<sys::PolyVertex> outline;
            for (const sys::Point2d& p : cut[0]) outline.emplace_back(p);
            host->CutOutline(std::move(outline));
        }
        // A host 120 thick gives a reach of 150, one 200 thick gives 200.
        const double reach = host->Thickness() > kLeastReach ? host->Thickness() : kLeastReach;
        for (std::size_t i = 0; i < n; ++i) {
            if (!interior[i]) continue;
            edges[i].start = edges[i].start.Subtract(normals[i].Multiply(reach));
            edges[i].end = edges[i].end.Subtract(normals[i].Multiply(reach));
        }
        std::vector<sys::Point2d> lowered;
        // Example: an area from (0,0) to (2000,1000) whose left edge is on the border of a host
        // 120 thick. The other three edges move out by 150 and the left one stays, so the corners
        // are (2150,-150), (2150,1150), (0,1150) and (0,-150).
        for (std::size_t j = 0; j < n; ++j) {
            const Edge& a = edges[j];
            const Edge& b = edges[(j + 1) % n];
            sys::Point2d corner;
            // Two parallel edges meet at the shared end, moved with the first.
            if (sys::Line2d::Through(a.start, a.end).Intersect(sys::Line2d::Through(b.start, b.end), corner) == 0)
                corner = a.end;
            lowered.push_back(corner);
        }
        Gravik slab(lowered.data(), static_cast<int>(lowered.size()), true);
        SetSlabAttributes(slab, host->Number(), host->Thickness(), ModuleSlabLayoutSettings().elevation);
        if (transaction->AddObject(&slab) != 0) floor.AppendEntity(&slab);
        transaction->Commit();
    }
}

} // namespace gravik
