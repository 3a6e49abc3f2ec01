// The grips of the stirrup and outline shapes, and what dragging them does. A grip's data is
// its number, counted from 1.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {
namespace {

// Square grips stand on vertices, round ones at the middle of edges.
constexpr int kSquare = 0;
constexpr int kRound = 1;
constexpr float kSnap = 10.0f;

void* StirrupOutlineGripsGripData(int number) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(number)); }
int StirrupOutlineGripsGripNumber(void* data) { return static_cast<int>(reinterpret_cast<std::intptr_t>(data)); }

// Each coordinate takes the neighbour's when they differ by less than 10, in single
// precision.
void SnapTo(sys::Point2d& p, const sys::Point2d& neighbour) {
    // Both coordinates are narrowed to float even when nothing snaps. They are tested apart:
    // (1003, 500) beside (1000, 800) becomes (1000, 500), in line with the neighbour but not on
    // it.
    float x = static_cast<float>(p.x);
    float y = static_cast<float>(p.y);
    if (std::fabs(x - static_cast<float>(neighbour.x)) < kSnap) x = static_cast<float>(neighbour.x);
    if (std::fabs(y - static_cast<float>(neighbour.y)) < kSnap) y = static_cast<float>(neighbour.y);
    p = {x, y};
}

sys::Point2d Mid(const sys::Point2d& a, const sys::Point2d& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Meant for directions: a true unit vector has one component of at least 0.7 and never passes.
bool NearZero(const sys::Point2d& v) {
    return std::fabs(v.x) < 0.01 && std::fabs(v.y) < 0.01;
}

} // namespace

// ---- stirrups ----

void GuJin_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr || IsCircle()) return;
    const int n = PathVertexCount();
    grips->SetKind(kSquare);
    // Corners take the numbers 1 to n. MoveGrip tells corners from edges by comparing with n, so
    // the two numberings must change together.
    for (int i = 0; i < n; ++i) grips->Add(PathVertex(i).point, StirrupOutlineGripsGripData(i + 1), false);
    if (Kind() != 1) return;
    grips->SetKind(kRound);
    // An open path of n vertices has n - 1 segments, numbered n + 1 to 2n - 1: with four vertices,
    // 5 to 7.
    for (int j = 0; j + 1 < n; ++j) grips->Add(Mid(PathVertex(j).point, PathVertex(j + 1).point), StirrupOutlineGripsGripData(n + j + 1), false);
}

void GuJin_TuY::MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t* text, int textLength,
                         sys::QuickDraw* canvas) {
    const int a = StirrupOutlineGripsGripNumber(grip);
    std::vector<sys::PolyVertex>& path = MutablePath();
    const int n = static_cast<int>(path.size());
    if (a < 1 || n == 0) return;
    // A length typed while a corner is dragged: how far the corner goes along the drag (a
    // negative one against it), the decimal at the start of the text, 0 for none.
    std::optional<double> typed;
    if (a <= n && text != nullptr && textLength > 0)
        typed = sys::ReadTypedDecimal(std::wstring(text, static_cast<std::size_t>(textLength)).c_str());
    // The record is opened before the path is touched, so that it holds the earlier shape. Without
    // a canvas the move is made but not recorded.
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    if (a <= n) {
        sys::Point2d& v = path[static_cast<std::size_t>(a - 1)].point;
        if (typed) {
            const double t = *typed;
            const sys::Point2d w = delta.Normalized();
            // A component of 0.1 or less is dropped, so a nearly level drag stays level. Typing 50
            // on a drag of (30, 40) moves the corner by (30, 40); on a drag of (100, 5) only x
            // changes, by about 49.9.
            if (std::fabs(w.x) > 0.1) v.x += t * w.x;
            if (std::fabs(w.y) > 0.1) v.y += t * w.y;
        } else {
            v = v + delta;
        }
        if (const DaYang_Quick* drawing = ownerDrawing) {
            std::vector<DianJin_TuY*> dots;
            drawing->CollectBarDots(dots);
            for (const DianJin_TuY* dot : dots) {
                const sys::Point2d off = dot->Position() - v;
                // 64 is 8 squared: a corner less than 8 from a bar dot jumps onto it. The first
                // such dot in the collected order is taken, which need not be the nearest.
                if (off.x * off.x + off.y * off.y < 64) {
                    v = dot->Position();
                    break;
                }
            }
        }
        const std::size_t i = static_cast<std::size_t>(a - 1);
        // Snapping to the neighbours follows the jump to a dot and can still shift the corner off
        // it. The indices wrap, so the first and last vertices count as neighbours.
        SnapTo(v, path[(i + path.size() - 1) % path.size()].point);
        // Works on the result of the first snap. With x at 5 and neighbours at 0 and 12, x goes to
        // 0 and then stays, being 12 away from the second.
        SnapTo(v, path[(i + 1) % path.size()].point);
    } else if (Kind() == 1 && a < 2 * n) {
        const std::size_t j = static_cast<std::size_t>(a - n - 1);
        // Only a straight segment is split by its middle grip; dragging the grip of an arc changes
        // nothing.
        if (std::fabs(path[j].bulge) < 0.001f) {
            sys::Point2d p = Mid(path[j].point, path[j + 1].point) + delta;
            const std::size_t after = j + 2 < path.size() ? j + 2 : 0;
            SnapTo(p, path[j].point);
            SnapTo(p, path[after].point);
            path.insert(path.begin() + static_cast<std::ptrdiff_t>(j + 1), sys::PolyVertex(p));
        }
    }
    if (canvas != nullptr) {
        // Done only for a finished drag, inside the same undo step; a preview keeps its
        // straightened corners.
        RemoveStraightVertices();
        canvas->EndRecord();
    }
}

void GuJin_TuY::RemoveStraightVertices() {
    std::vector<sys::PolyVertex>& path = MutablePath();
    // Only inner vertices are tested, so both ends of the path stay. The index stands still after
    // an erase, because the next vertex has moved into its place.
    for (std::size_t a = 1; a + 1 < path.size();) {
        const sys::Point2d u = (path[a - 1].point - path[a].point).Normalized();
        const sys::Point2d w = (path[a].point - path[a + 1].point).Normalized();
        // Both directions point back along the path, so equal ones mean no turn: in (0, 0), (50,
        // 0), (100, 0) both are (-1, 0) and the middle vertex goes. A path doubling back gives
        // opposite directions and keeps its corner.
        const bool straight = std::fabs(path[a].bulge) < 0.001f && std::fabs(u.x - w.x) < 0.01 &&
                              std::fabs(u.y - w.y) < 0.01;
        if (straight || NearZero(u) || NearZero(w))
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(a));
        else
            ++a;
    }
}

// ---- outlines ----

void BianKuang_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr || IsCircle()) return;
    // The outline of an anchored shaped node offers no grips.
    if (ownerDrawing != nullptr && ownerDrawing->mode == kAnchoredShapedNodeDetail) return;
    const int n = VertexCount();
    for (int i = 0; i < n; ++i) {
        const sys::PolyVertex& v = Vertex(i).vertex;
        // The outline is closed: the last edge ends at vertex 0, so there are n edge grips,
        // numbered n + 1 to 2n.
        const sys::Point2d& e = Vertex((i + 1) % n).vertex.point;
        grips->SetKind(kSquare);
        grips->Add(v.point, StirrupOutlineGripsGripData(i + 1), false);
        sys::Point2d mid = Mid(v.point, e);
        // On an arc the grip sits on the curve, not on the chord.
        if (std::fabs(v.bulge) > 0.001f) ArcMidPoint(v.bulge, v.point, e, mid);
        grips->SetKind(kRound);
        grips->Add(mid, StirrupOutlineGripsGripData(n + i + 1), false);
    }
}

void BianKuang_TuY::MoveGrip(void* grip, const sys::Point2d& delta, const wchar_t*, int, sys::QuickDraw* canvas) {
    const int a = StirrupOutlineGripsGripNumber(grip);
    const int n = VertexCount();
    if (a < 1 || a > 2 * n) return;
    auto* drawing = dynamic_cast<DaYang_Quick*>(canvas);
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
        if (drawing != nullptr) {
            // The dimension chains are updated at the end of the drag, so their earlier state has
            // to be in the same undo step as the outline's.
            if (ZhuWaiKangBZ* chain = drawing->HorizontalChain()) canvas->RecordModify(chain);
            if (ZhuWaiKangBZ* chain = drawing->VerticalChain()) canvas->RecordModify(chain);
        }
    }
    std::vector<OutlineVertex>& list = Vertices();
    if (a <= n) {
        const std::size_t i = static_cast<std::size_t>(a - 1);
        sys::Point2d p = list[i].vertex.point;
        p = {static_cast<float>(p.x) + static_cast<float>(delta.x), static_cast<float>(p.y) + static_cast<float>(delta.y)};
        SnapTo(p, list[(i + list.size() - 1) % list.size()].vertex.point);
        SnapTo(p, list[(i + 1) % list.size()].vertex.point);
        list[i].vertex.point = p;
    } else {
        const std::size_t e = static_cast<std::size_t>(a - n - 1);
        // The index of the edge's end vertex, wrapping to 0 on the last edge. With n = 4, grip 6
        // is the edge from vertex 1 to 2, and grip 8 the edge from 3 to 0.
        const std::size_t k = static_cast<std::size_t>(a % n);
        sys::PolyVertex& start = list[e].vertex;
        const sys::Point2d end = list[k].vertex.point;
        if (std::fabs(start.bulge) > 0.001f) {
            sys::Point2d m;
            ArcMidPoint(start.bulge, start.point, end, m);
            m = m + delta;
            sys::Point2d centre;
            double radius = 0;
            // Stays 0 when no circle passes through the three points, which makes the edge
            // straight.
            double bulge = 0;
            if (CircleThrough3Points(start.point, end, m, centre, radius)) {
                // A bulge is the tangent of a quarter of the arc's angle, negative when clockwise.
                // The rest of the same circle, run the other way, therefore has -1/b: 0.414 for
                // 90° turns into -2.414 for 270°.
                bulge = BulgeFromCentre(start.point, end, centre, radius);
                // The dropped point left of the chord: the clockwise arc through it.
                if (!IsClockwiseTurn(m - start.point, end - start.point))
                    bulge = -std::tan((2 * std::numbers::pi - 4 * std::atan(bulge)) / 4);
                // A bulge of 0.1 is an arc of about 23°; anything flatter becomes a straight edge,
                // whose grip adds a vertex at the next drag instead of bending it.
                if (std::fabs(bulge) < 0.1) bulge = 0;
            }
            start.bulge = static_cast<float>(bulge);
        } else {
            OutlineVertex added;
            added.vertex = sys::PolyVertex(Mid(start.point, end) + delta);
            // For the last edge k is 0: the new vertex becomes the first of the list, which in a
            // closed outline still lies between the old last and first ones.
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(k), added);
            const std::size_t at = k;
            // Taken after the insert, which may move the list's storage and would leave earlier
            // references dangling.
            sys::Point2d& p = list[at].vertex.point;
            SnapTo(p, list[(at + list.size() - 1) % list.size()].vertex.point);
            SnapTo(p, list[(at + 1) % list.size()].vertex.point);
        }
    }
    if (canvas != nullptr) {
        // Vertices are removed first, so that the chains and the edge offsets are worked out from
        // the final outline, all before the undo step closes. A preview does none of this.
        RemoveCollinearVertices();
        if (drawing != nullptr) {
            drawing->UpdateFrameChains();
            OffsetEdges(drawing->BarLineCover());
        }
        canvas->EndRecord();
    }
}

} // namespace pellimor
