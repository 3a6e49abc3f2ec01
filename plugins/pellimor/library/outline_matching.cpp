/*
 * Finds the drawn polyline or circle that belongs to a column name. The selection is first sorted
 * by kind, and the strokes are reduced to polylines that close on themselves. A match then ranks
 * candidates by the distance of their centres from the name, tries the nearest in turn against the
 * detail's first outline, and turns away those that clash with boxes already claimed. The match
 * functions only read the claimed boxes; the caller has to record the box of a column it places
 * before matching the next name.
 */
#include "plugins/pellimor/library/outline_matching.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {

namespace {

// Edges shorter than this (squared) say nothing about the direction of a side.
constexpr double kShortEdgeSquared = 10.0;
constexpr double kSameDirection = 0.001;

// Meant for unit vectors: 0.001 per component is roughly 0.06 degrees. Opposite directions do not
// match, so a path that doubles back still makes a corner.
bool SameDirection(const sys::Point2d& a, const sys::Point2d& b) {
    return std::fabs(a.x - b.x) <= kSameDirection && std::fabs(a.y - b.y) <= kSameDirection;
}

// The candidates within reach in the order they are tried: nearest first, a later one
// first between two equally near.
std::vector<std::size_t> NearestWithinReach(const std::vector<sys::Point2d>& centres, const sys::Point2d& c) {
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t j = 0; j < centres.size(); ++j) {
        const double dx = c.x - centres[j].x;
        const double dy = c.y - centres[j].y;
        const double d2 = dx * dx + dy * dy;
        // The reach is tested on the true squared distance; the key only settles the order.
        // Candidates 2 and 5, both at 10000, get 9999.998 and 9999.995, so 5 is tried first. An
        // infinite centre fails the test and never enters the list.
        if (d2 <= kOutlineReachSquared) keyed.emplace_back(d2 - 0.001 * static_cast<double>(j), j);
    }
    const std::size_t tried = std::min(keyed.size(), kOutlineCandidatesTried);
    std::partial_sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(tried), keyed.end());
    std::vector<std::size_t> order;
    order.reserve(tried);
    for (std::size_t k = 0; k < tried; ++k)
        order.push_back(keyed[k].second);
    return order;
}

} // namespace

// The lists hold the selection's own pointers, so the entities must outlive the result. A text
// without the letter is dropped and not considered as another kind.
AutoPlaceSelection SortAutoPlaceSelection(const std::vector<const sys::CadEntity*>& selection) {
    AutoPlaceSelection out;
    for (const sys::CadEntity* entity : selection) {
        if (entity == nullptr) continue;
        if (const auto* text = dynamic_cast<const sys::CadText*>(entity)) {
            if (text->Text().find(L'Z') != std::wstring::npos) out.names.push_back(text);
        } else if (dynamic_cast<const sys::CadPolyline*>(entity) != nullptr ||
                   dynamic_cast<const sys::CadLine*>(entity) != nullptr) {
            out.strokes.push_back(entity);
        } else if (const auto* circle = dynamic_cast<const sys::CadCircle*>(entity)) {
            out.circles.push_back(circle);
        }
    }
    return out;
}

std::vector<const sys::CadPolyline*> ClosedCandidates(const std::vector<const sys::CadEntity*>& strokes) {
    std::vector<const sys::CadPolyline*> out;
    for (const sys::CadEntity* entity : strokes) {
        const auto* poly = dynamic_cast<const sys::CadPolyline*>(entity);
        if (poly == nullptr || poly->VertexCount() == 0) continue;
        // An open polyline with a single vertex also passes, as its last vertex is its first;
        // PolylineCorners later yields no corners for it.
        if (poly->IsClosed() ||
            (poly->GetVertex(poly->VertexCount() - 1).point - poly->GetVertex(0).point).LengthSquared() < 1.0)
            out.push_back(poly);
    }
    return out;
}

// Walks the edges and keeps a vertex where the direction changes from that of the last edge that
// counted. For (200, 0), (400, 0), (400, 300), (0, 300), (0, 0) the walk keeps all five; the last
// edge then runs the same way as the first, so (200, 0) is removed and the four true corners
// remain.
void PolylineCorners(const sys::CadPolyline& polyline, const sys::Matrix44& offset, std::vector<sys::Point2d>& corners) {
    corners.clear();
    std::vector<sys::Point2d> v;
    v.reserve(static_cast<std::size_t>(polyline.VertexCount()));
    for (int k = 0; k < polyline.VertexCount(); ++k)
        v.push_back(polyline.GetVertex(k, &offset).point);
    std::size_t n = v.size();
    // Several closing vertices may be dropped here. If all of them lie within 1 of the first, n
    // falls to 0 and no corners come out.
    while (n > 0 && (v[n - 1] - v[0]).LengthSquared() < 1.0)
        --n;
    if (n < 2) return;
    const sys::Point2d first = (v[1] - v[0]).Normalized();
    sys::Point2d last;
    for (std::size_t j = 0; j < n; ++j) {
        const sys::Point2d e = v[(j + 1) % n] - v[j];
        // A skipped edge leaves the last direction as it was, so a tiny chamfer gives one corner,
        // not two: between a side ending at (398, 0) and one rising from (400, 2), only (400, 2)
        // is kept.
        if (e.LengthSquared() < kShortEdgeSquared) continue;
        const sys::Point2d u = e.Normalized();
        if (!SameDirection(last, u)) corners.push_back(v[j]);
        last = u;
    }
    // Vertex 0 in the middle of a straight run is no corner; the run's start came last.
    if (std::fabs(last.x - first.x) < kSameDirection && std::fabs(last.y - first.y) < kSameDirection &&
        !corners.empty())
        corners.erase(corners.begin());
}

bool BoxOverlapsUsedBox(const sys::Bound2d& box, const std::vector<sys::Bound2d>& used) {
    return std::any_of(used.begin(), used.end(), [&](const sys::Bound2d& u) { return box.Intersects(u); });
}

bool BoxContainsCentre(const std::vector<sys::Bound2d>& used, const sys::Point2d& point) {
    return std::any_of(used.begin(), used.end(), [&](const sys::Bound2d& u) { return u.Contains(point); });
}

// The margin makes an outline that lies just beside a placed column count as overlapping it.
sys::Bound2d UsedBoxOf(const std::vector<sys::Point2d>& corners) {
    if (corners.empty()) return {};
    return sys::Bound2d(corners.data(), static_cast<int>(corners.size())).Inflate(1.0, 1.0);
}

int MatchOutlinePolyline(const std::vector<const sys::CadPolyline*>& candidates, const sys::Point2d& nameCentre,
                         const DaYang& detail, const std::vector<sys::Bound2d>& used, const sys::Matrix44& offset,
                         std::vector<sys::Point2d>& corners) {
    corners.clear();
    const BianKuang_Base* outline = detail.FirstOutline();
    if (outline == nullptr) return -1;
    // A polyline without vertices has no centre; it is placed out of reach.
    std::vector<sys::Point2d> centres;
    centres.reserve(candidates.size());
    for (const sys::CadPolyline* poly : candidates) {
        const int n = poly == nullptr ? 0 : poly->VertexCount();
        if (n == 0) {
            // Null and empty candidates keep a slot, so that an index into the centres is also an
            // index into the candidates. Being out of reach, they are never dereferenced in the
            // loop below.
            centres.emplace_back(HUGE_VAL, HUGE_VAL);
            continue;
        }
        sys::Point2d sum;
        for (int k = 0; k < n; ++k)
            sum = sum + poly->GetVertex(k, &offset).point;
        // This is the mean of the vertices, so a repeated closing vertex weighs twice: a square
        // from 0 to 400 drawn with five vertices gets (160, 160). It serves for reach and order
        // alone.
        centres.push_back(sum / n);
    }
    for (const std::size_t j : NearestWithinReach(centres, nameCentre)) {
        std::vector<sys::Point2d> k;
        PolylineCorners(*candidates[j], offset, k);
        if (k.empty()) continue;
        if (!outline->IsSimilarTo(k)) continue;
        if (BoxOverlapsUsedBox(sys::Bound2d(k.data(), static_cast<int>(k.size())), used)) continue;
        // The corners are handed out only on success, which keeps them empty whenever -1 is
        // returned.
        corners = std::move(k);
        return static_cast<int>(j);
    }
    return -1;
}

int MatchOutlineCircle(const std::vector<const sys::CadCircle*>& circles, const sys::Point2d& nameCentre,
                       const DaYang& detail, const std::vector<sys::Bound2d>& used, const sys::Matrix44& offset,
                       std::vector<sys::Point2d>& corners) {
    corners.clear();
    const BianKuang_Base* outline = detail.FirstOutline();
    if (outline == nullptr || outline->VertexCount() < 2) return -1;
    const double y0 = outline->Vertex(0).vertex.point.y;
    const double y1 = outline->Vertex(1).vertex.point.y;
    // The first two outline vertices are taken as the ends of a vertical diameter: heights 150 and
    // 250 have the middle 200 and give a radius of 50. A drawn circle of radius 59 then fits, one
    // of 60 does not.
    const double radius = std::fabs(y0 - (y0 + y1) / 2);
    std::vector<sys::Point2d> centres;
    centres.reserve(circles.size());
    for (const sys::CadCircle* circle : circles)
        centres.push_back(circle == nullptr ? sys::Point2d(HUGE_VAL, HUGE_VAL)
                                            : offset.TransformPoint2d(circle->Center()));
    for (const std::size_t j : NearestWithinReach(centres, nameCentre)) {
        const double r = circles[j]->Radius();
        if (!(std::fabs(radius - r) < 10.0) || BoxContainsCentre(used, centres[j])) continue;
        const sys::Point2d& g = centres[j];
        // The top comes first and the bottom second.
        corners = {sys::Point2d(g.x, g.y + r), sys::Point2d(g.x, g.y - r)};
        return static_cast<int>(j);
    }
    return -1;
}

} // namespace pellimor
