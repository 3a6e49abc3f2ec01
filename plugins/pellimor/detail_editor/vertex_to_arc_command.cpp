/*
 * Replaces a picked vertex of a stirrup or outline by an arc through its place. VertexToArc asks
 * for shapes and a box, then passes each shape to StirrupVertexToArc or OutlineVertexToArc. Both
 * let SingleVertexInBox choose the vertex and store the new bulge on the vertex before it, as a
 * bulge describes the edge leaving its vertex. They return false, with the shape unchanged, when
 * no vertex qualifies.
 */
#include "plugins/pellimor/detail_editor/vertex_to_arc_command.h"

#include <cmath>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"
#include "plugins/pellimor/geometry/arc_measures.h"

namespace pellimor {

namespace {

// The box is widened so that a click on a vertex, or a window drawn to its edge, takes it.
constexpr double kBoxMargin = 1;
// The largest gap on each axis at which a path's two ends count as one point.
constexpr double kSamePoint = 0.001;

bool IsOutlineOrStirrup(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<GuJin_TuY*>(shape) != nullptr || dynamic_cast<BianKuang_TuY*>(shape) != nullptr;
}

// The bulge of the arc from p through q to r, or 0, a straight edge, when no circle passes through
// the three.
double BulgeThrough(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& r) {
    sys::Point2d centre;
    double radius = 0;
    if (!CircleThrough3Points(p, q, r, centre, radius)) return 0;
    return ArcBulge(p, q, r, centre);
}

} // namespace

// Gives the index of the one vertex in the widened box, or -1 for none and for several. Only the
// first count entries are looked at, so a caller can leave out a closing point.
int SingleVertexInBox(const std::vector<sys::PolyVertex>& vertices, int count, const sys::Bound2d& box) {
    int found = -1;
    for (int i = 0; i < count && i < static_cast<int>(vertices.size()); ++i) {
        const sys::Point2d& p = vertices[static_cast<std::size_t>(i)].point;
        if (p.x > box.min.x - kBoxMargin && p.x < box.max.x + kBoxMargin && p.y > box.min.y - kBoxMargin &&
            p.y < box.max.y + kBoxMargin) {
            if (found >= 0) return -1;
            found = i;
        }
    }
    return found;
}

// Works on a ring without a repeated closing point. The bulge must be written before the erase,
// which shifts the indices after i; for i = 0 the vertex before is the last one, n - 1.
void ArcThroughRingVertex(std::vector<sys::PolyVertex>& ring, int i) {
    const int n = static_cast<int>(ring.size());
    if (n < 3 || i < 0 || i >= n) return;
    const int prev = (i + n - 1) % n;
    const int next = (i + 1) % n;
    const double bulge = BulgeThrough(ring[static_cast<std::size_t>(prev)].point,
                                      ring[static_cast<std::size_t>(i)].point,
                                      ring[static_cast<std::size_t>(next)].point);
    ring[static_cast<std::size_t>(prev)].bulge = static_cast<float>(bulge);
    ring.erase(ring.begin() + i);
}

bool StirrupVertexToArc(GuJin_TuY& stirrup, const sys::Bound2d& box) {
    std::vector<sys::PolyVertex>& path = stirrup.MutablePath();
    const int full = static_cast<int>(path.size());
    if (full < 2) return false;
    const sys::Point2d d = path.back().point - path.front().point;
    const bool closed = std::fabs(d.x) <= kSamePoint && std::fabs(d.y) <= kSamePoint;
    // The closing point is left out of the count; otherwise a box round the first corner would
    // find two vertices and be refused.
    const int n = closed ? full - 1 : full;
    if (n <= 2) return false;
    const int i = SingleVertexInBox(path, n, box);
    if (i < 0) return false;
    if (!closed) {
        if (i == 0 || i == n - 1) return false;
        const double bulge = BulgeThrough(path[static_cast<std::size_t>(i - 1)].point,
                                          path[static_cast<std::size_t>(i)].point,
                                          path[static_cast<std::size_t>(i + 1)].point);
        path[static_cast<std::size_t>(i - 1)].bulge = static_cast<float>(bulge);
        path.erase(path.begin() + i);
        return true;
    }
    // The ring is a copy without the closing point. If vertex 0 goes, the old closing point would
    // no longer match the start, so a new one is made from the ring's first vertex.
    std::vector<sys::PolyVertex> ring(path.begin(), path.begin() + n);
    ArcThroughRingVertex(ring, i);
    // Closed again on its (perhaps new) first vertex.
    ring.push_back(sys::PolyVertex(ring.front().point, path.back().bulge));
    path = ring;
    return true;
}

bool OutlineVertexToArc(BianKuang_TuY& outline, const sys::Bound2d& box) {
    std::vector<OutlineVertex>& list = outline.Vertices();
    const int n = static_cast<int>(list.size());
    if (n <= 2) return false;
    std::vector<sys::PolyVertex> ring;
    for (const OutlineVertex& v : list) ring.push_back(v.vertex);
    const int i = SingleVertexInBox(ring, n, box);
    if (i < 0) return false;
    const int prev = (i + n - 1) % n;
    ArcThroughRingVertex(ring, i);
    // The list still has all its vertices here while the ring has lost one. With n = 4 and i = 0,
    // prev is 3 in the list but 2 in the ring. Only this bulge is copied, so the other vertices
    // keep whatever else they hold.
    list[static_cast<std::size_t>(prev)].vertex.bulge = ring[static_cast<std::size_t>(prev < i ? prev : prev - 1)].bulge;
    list.erase(list.begin() + i);
    return true;
}

// Repeats until GetShapes returns something other than 1. The box of a round is applied to each
// picked shape separately, so one window can convert a vertex on several shapes.
void VertexToArc(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        sys::Bound2d box;
        if (canvas->GetShapes(L"指定边线或箍筋的端点", &IsOutlineOrStirrup, &picked, &typed, &box) != 1) return;
        form.RunOnUiThread([&] {
            // One record spans the whole round. Each shape and chain is recorded before it is
            // changed, so that its earlier state can be kept.
            canvas->BeginRecord();
            // An outline's change moves the frame chains.
            if (ZhuWaiKangBZ* chain = canvas->HorizontalChain()) canvas->RecordModify(chain);
            if (ZhuWaiKangBZ* chain = canvas->VerticalChain()) canvas->RecordModify(chain);
            for (sys::QuickDraw::IShape* shape : picked) {
                if (auto* stirrup = dynamic_cast<GuJin_TuY*>(shape)) {
                    canvas->RecordModify(stirrup);
                    StirrupVertexToArc(*stirrup, box);
                } else if (auto* outline = dynamic_cast<BianKuang_TuY*>(shape)) {
                    canvas->RecordModify(outline);
                    if (OutlineVertexToArc(*outline, box)) {
                        // The offset edges depend on the vertices, so they are computed again
                        // before the chains are updated, and only for an outline that did change.
                        outline->OffsetEdges(canvas->BarLineCover());
                        canvas->UpdateFrameChains();
                    }
                }
            }
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

} // namespace pellimor
