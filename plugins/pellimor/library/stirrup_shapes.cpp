/*
 * Sorts the entities inside each outline of a detail into shapes a stirrup can be made from. Open
 * four-vertex polylines are closed, two-vertex round ones become circles, and long single strokes
 * are paired with an opposite stroke into a closed quadrilateral. Originals not taken up by these
 * steps go to loose, new shapes to built. New shapes keep the drawing's raw coordinates; the
 * drawing offset is applied only for the tests against outlines and bars.
 */
#include "plugins/pellimor/library/stirrup_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// A straight stroke's raw ends with their bulges, and where its bars lie.
struct SideRecord {
    // Not owned; kept for the layer name of the shape built from the stroke.
    const sys::CadEntity* entity;
    int code;
    sys::PolyVertex p1;
    sys::PolyVertex p2;
};

// Reads the ends without the drawing offset. The entity must be a line or a polyline with at least
// two vertices, since whatever is not a line is cast to a polyline unchecked.
bool StrokeEnds(const sys::CadEntity& e, sys::PolyVertex& a, sys::PolyVertex& b) {
    if (e.HasTag("line")) {
        const auto& line = static_cast<const sys::CadLine&>(e);
        a = sys::PolyVertex(line.StartPoint());
        b = sys::PolyVertex(line.EndPoint());
        return true;
    }
    const auto& poly = static_cast<const sys::CadPolyline&>(e);
    a = poly.GetVertex(0);
    b = poly.GetVertex(1);
    return true;
}

// A bulge of 1 is a half circle. 0.995 passes, while -1, the same arc turned the other way, does
// not.
bool IsHalfCircleBulge(float bulge) { return std::fabs(bulge - 1.0F) <= 0.01F; }

std::unique_ptr<sys::CadEntity> ClosedPolyline(const sys::PolyVertex* v, int count, const std::wstring& layer) {
    auto poly = std::make_unique<sys::CadPolyline>(v, count, true, 1.0F);
    poly->SetLayerName(layer);
    return poly;
}

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) { return a.Subtract(b).LengthSquared(); }

// The partner of stroke i lies on the side where its bars are.
bool OnBarSide(const SideRecord& i, const SideRecord& k) {
    // The sum of both ends is twice the midpoint, which is enough for comparing. If stroke i
    // stands at x = 0 with its bars to the right (sum 0), a stroke at x = 400 (sum 800) is on the
    // bar side; equal sums count as well.
    const double px = i.p1.point.x + i.p2.point.x, qx = k.p1.point.x + k.p2.point.x;
    const double py = i.p1.point.y + i.p2.point.y, qy = k.p1.point.y + k.p2.point.y;
    switch (i.code) {
    case kBarsRight: return px <= qx;
    case kBarsLeft: return qx <= px;
    case kBarsAbove: return py <= qy;
    case kBarsBelow: return qy <= py;
    default: return false;
    }
}

} // namespace

// Tests the vertices of a polyline or the ends of a line, not the stretches between them. Each
// point goes through the drawing offset and is then multiplied by scale to reach the outline's
// units. Other kinds of entity count as inside.
bool EntityInsideOutline(const BianKuang_Base& outline, const sys::CadEntity& entity, double scale) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const std::vector<sys::PolyVertex> ring = outline.GetPolyVertices();
    const auto inside = [&](const sys::Point2d& p) {
        return PointInOutline(ring.data(), static_cast<int>(ring.size()), p.Multiply(scale)) != 0;
    };
    if (entity.HasTag("poly")) {
        const auto& poly = static_cast<const sys::CadPolyline&>(entity);
        for (int k = 0; k < poly.VertexCount(); ++k)
            if (!inside(poly.GetVertex(k, &offset).point)) return false;
        return true;
    }
    if (entity.HasTag("line")) {
        const auto& line = static_cast<const sys::CadLine&>(entity);
        return inside(line.StartPoint(&offset)) && inside(line.EndPoint(&offset));
    }
    return true;
}

// Tells on which side of a stroke its bars lie, from the bar nearest to each end. Both ends must
// agree, and left or right is tried before above or below. Take bars 30 inside the corners: a
// stroke (0,0)-(0,400) sees x = 30 at both ends and gives kBarsRight; (0,0)-(400,0) sees x = 30
// and 370, which disagree, while y = 30 at both ends gives kBarsAbove.
int StirrupSideCode(const sys::Point2d& a0, const sys::Point2d& b0, const DaYang& detail) {
    if (detail.barDots.empty()) return kBarsNone;
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    // The ends arrive in raw coordinates, but bar positions are compared with points that have
    // been through the offset.
    const sys::Point2d a = offset.TransformPoint2d(a0), b = offset.TransformPoint2d(b0);
    const auto nearest = [&](const sys::Point2d& p) {
        const DianJin_Base* best = nullptr;
        double least = std::numeric_limits<double>::infinity();
        for (const auto& bar : detail.barDots) {
            const double d = SquaredDistance(bar->Position(), p);
            if (d < least) {
                least = d;
                best = bar.get();
            }
        }
        // Without a nearest bar the end itself is answered, and as the tests below are strict, no
        // side is then found.
        return best != nullptr ? best->Position() : p;
    };
    const sys::Point2d na = nearest(a), nb = nearest(b);
    if (na.x > a.x && nb.x > b.x) return kBarsRight;
    if (na.x < a.x && nb.x < b.x) return kBarsLeft;
    if (na.y > a.y && nb.y > b.y) return kBarsAbove;
    if (na.y < a.y && nb.y < b.y) return kBarsBelow;
    return kBarsNone;
}

void CollectStirrupShapes(const std::vector<const sys::CadEntity*>& candidates, const DaYang& detail, double scale,
                          std::vector<const sys::CadEntity*>& loose,
                          std::vector<std::unique_ptr<sys::CadEntity>>& built) {
    const double L = CurrentRecognitionTolerances().StirrupMinLength;
    const BianKuang_Base* first = detail.FirstOutline();
    for (const auto& outline : detail.outlines) {
        std::vector<const sys::CadEntity*> inside;
        for (const sys::CadEntity* e : candidates)
            if (e != nullptr && EntityInsideOutline(*outline, *e, scale)) inside.push_back(e);
        std::vector<SideRecord> sides;
        std::vector<std::unique_ptr<sys::CadEntity>> made;

        // The index advances only when the entity stays; erasing brings the next one to the same
        // place. What is still in inside after this loop goes to loose.
        for (std::size_t i = 0; i < inside.size();) {
            const sys::CadEntity& e = *inside[i];
            bool moved = false;
            const auto* poly = e.HasTag("poly") ? static_cast<const sys::CadPolyline*>(&e) : nullptr;
            // A stirrup drawn as four corners with one side open is rebuilt as a full ring from
            // the same corners.
            if (poly != nullptr && poly->VertexCount() == 4 && !poly->IsClosed()) {
                const sys::PolyVertex v[4] = {poly->GetVertex(0), poly->GetVertex(1), poly->GetVertex(2),
                                              poly->GetVertex(3)};
                made.push_back(ClosedPolyline(v, 4, e.LayerName()));
                moved = true;
            } else if (poly != nullptr && poly->VertexCount() == 2 && IsHalfCircleBulge(poly->GetVertex(0).bulge) &&
                       IsHalfCircleBulge(poly->GetVertex(1).bulge)) {
                // A round stirrup lies on the round outline's cover line.
                double radius = 0;
                // The first two vertices of the round outline are taken as its lowest and highest
                // points, so half their height difference is its radius. Less the cover and
                // divided by scale, it is back in drawing units: a height of 800 with, say, cover
                // 25 and scale 5 gives (400 - 25) / 5 = 75. With fewer than two vertices the
                // radius stays 0.
                if (first != nullptr && first->Vertices().size() >= 2)
                    radius = ((first->Vertices()[1].vertex.point.y - first->Vertices()[0].vertex.point.y) * 0.5 -
                              kDetailCover) /
                             scale;
                // Two half-circle arcs meet at opposite ends of a diameter, so the midpoint of the
                // vertices is the centre.
                made.push_back(std::make_unique<sys::CadCircle>(
                    sys::Point2d::MidPoint(poly->GetVertex(0).point, poly->GetVertex(1).point), radius));
                made.back()->SetLayerName(e.LayerName());
                moved = true;
            } else if ((poly != nullptr && poly->VertexCount() == 2) || e.HasTag("line")) {
                SideRecord record{&e, 0, {}, {}};
                StrokeEnds(e, record.p1, record.p2);
                // A stroke no longer than L is not a side; it stays in inside and is passed on as
                // loose.
                if (SquaredDistance(record.p1.point, record.p2.point) > L * L) {
                    record.code = StirrupSideCode(record.p1.point, record.p2.point, detail);
                    sides.push_back(record);
                    moved = true;
                }
            }
            if (moved)
                inside.erase(inside.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }

        // Each stroke looks for a partner only among those after it, as the earlier ones have
        // already been tried against it. After a pair is removed, the same index holds the next
        // stroke.
        for (std::size_t i = 0; i < sides.size();) {
            const SideRecord& r = sides[i];
            std::size_t partner = 0;
            bool found = false;
            double least = 0;
            for (std::size_t k = i + 1; k < sides.size(); ++k) {
                const SideRecord& q = sides[k];
                if (std::abs(r.code + q.code) != 3 || !OnBarSide(r, q)) continue;
                // Among the fitting strokes the one with an end closest to p1 of this stroke wins,
                // so that a side is joined to its near opposite and not to that of a stirrup
                // further away.
                const double d = std::min(SquaredDistance(r.p1.point, q.p1.point),
                                          SquaredDistance(r.p1.point, q.p2.point));
                if (!found || d < least) {
                    found = true;
                    least = d;
                    partner = k;
                }
            }
            if (!found) {
                ++i;
                continue;
            }
            const SideRecord& q = sides[partner];
            // Take r from (0,0) to (0,400) and q from (300,400) to (300,0). The last two corners
            // start as (300,0) and (300,400), the dot product is -160000, and the swap gives the
            // ring (0,0), (0,400), (300,400), (300,0).
            sys::PolyVertex quad[4] = {r.p1, r.p2, q.p2, q.p1};
            // The two strokes are joined without crossing.
            if (r.p2.point.Subtract(r.p1.point).Dot(quad[2].point.Subtract(quad[3].point)) < 0) std::swap(quad[2], quad[3]);
            made.push_back(ClosedPolyline(quad, 4, r.entity->LayerName()));
            // The partner has the higher index, so erasing it first leaves i valid. r and q refer
            // into sides and must not be used from here on.
            sides.erase(sides.begin() + static_cast<std::ptrdiff_t>(partner));
            sides.erase(sides.begin() + static_cast<std::ptrdiff_t>(i));
        }

        // Both results are appended to what the caller already holds. loose points to the
        // drawing's own entities, while built owns the new shapes.
        loose.insert(loose.end(), inside.begin(), inside.end());
        for (auto& shape : made) built.push_back(std::move(shape));
    }
}

} // namespace pellimor
