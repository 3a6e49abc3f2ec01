// The canvas's operations on its bar dots: snapping a point onto a dot, refusing overlaps,
// clearing the dots along a line, circle or arc before new ones are laid there, spreading
// a circular section's ring and giving the dots their alternating splice levels.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/ring_spread.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace pellimor {
namespace {

constexpr double kPi = 3.141592653589793;

float SingleDistance(const sys::Point2d& a, const sys::Point2d& b) {
    const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The circle a round outline's ring of bars stands on: the outline's first two vertices are the
// ends of a diameter, and the bars sit 40 inside it; none for an outline of fewer vertices.
struct BarRing {
    sys::Point2d centre;
    double radius = 0;
};

std::optional<BarRing> BarRingOf(const BianKuang_TuY* outline) {
    if (outline == nullptr || outline->VertexCount() < 2) return std::nullopt;
    const sys::Point2d v0 = outline->Vertex(0).vertex.point, v1 = outline->Vertex(1).vertex.point;
    return BarRing{sys::Point2d(v0.x, (v0.y + v1.y) / 2), std::trunc((v1.y - v0.y) / 2 - 40)};
}

// The ring of the canvas's first outline with the dots onRing(offset from the centre, radius)
// takes for it, in canvas order; none for fewer than two dots, which leave nothing to spread
// or turn.
struct BarRingDots {
    BarRing circle;
    std::vector<DianJin_TuY*> dots;
};

template <typename OnRing>
std::optional<BarRingDots> BarRingDotsOf(const DaYang_Quick& canvas, OnRing onRing) {
    const std::optional<BarRing> circle = BarRingOf(canvas.FirstOutline());
    if (!circle)
        return std::nullopt;
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    BarRingDots ring{*circle, {}};
    for (DianJin_TuY* dot : dots)
        if (onRing(dot->Position() - circle->centre, circle->radius))
            ring.dots.push_back(dot);
    if (ring.dots.size() < 2)
        return std::nullopt;
    return ring;
}

} // namespace

void DaYang_Quick::SnapToBarDot(sys::Point2d& p) const {
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    for (const DianJin_TuY* dot : dots) {
        if ((dot->Position() - p).LengthSquared() < 144) {
            p = dot->Position();
            return;
        }
    }
}

bool DaYang_Quick::BarDotOverlaps(const DianJin_TuY& dot) const {
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    for (const DianJin_TuY* other : dots) {
        if (other == &dot)
            continue;
        const float limit = static_cast<float>(other->Diameter()) / 2.0f + static_cast<float>(dot.Diameter()) / 2.0f;
        if (SingleDistance(other->Position(), dot.Position()) < limit)
            return true;
    }
    return false;
}

void DaYang_Quick::RemoveBarDotsOnSegment(const sys::Point2d& a, const sys::Point2d& b, bool report, bool ends[2]) {
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    for (DianJin_TuY* dot : dots) {
        const sys::Point2d& p = dot->Position();
        const bool atA = SingleDistance(p, a) <= 12, atB = SingleDistance(p, b) <= 12;
        if (report && ends != nullptr) {
            if (atA) {
                ends[0] = true;
                continue;
            }
            if (atB) {
                ends[1] = true;
                continue;
            }
        }
        if (atA || atB)
            continue;
        if (DistancePointToSegment(a.x, a.y, b.x, b.y, p.x, p.y, false) < 12)
            RemoveShapeUnlinked(dot);
    }
}

void DaYang_Quick::RemoveBarDotsOnCircle(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d c = (a + b) * 0.5;
    const double radius = std::abs(a.y - b.y) / 2;
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    for (DianJin_TuY* dot : dots)
        if (std::abs((dot->Position() - c).Length() - radius) < 10)
            RemoveShapeUnlinked(dot);
}

void DaYang_Quick::RemoveBarDotsOnArc(const sys::Point2d& a, const sys::Point2d& b, double bulge) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a, b, bulge, arc))
        return;
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    for (DianJin_TuY* dot : dots)
        if (std::abs((dot->Position() - arc.Center()).Length() - arc.Radius()) < 10)
            RemoveShapeUnlinked(dot);
}

void DaYang_Quick::SpreadBarRing() {
    const std::optional<BarRingDots> found = BarRingDotsOf(
        *this, [](const sys::Point2d& offset, double radius) { return std::abs(offset.Length() - radius) < 20; });
    if (!found)
        return;
    const sys::Point2d c = found->circle.centre;
    const double R = found->circle.radius;
    const std::vector<DianJin_TuY*>& ring = found->dots;
    const std::vector<sys::Point2d> places = EvenRingPositions(c, R, ring.back()->Position(), ring.size());
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i]->SetPosition(places[i]);
        ring[i]->SetHighStub(i % 2 == 0);
    }
}

void DaYang_Quick::AssignStubLevels() {
    std::vector<DianJin_TuY*> dots;
    CollectBarDots(dots);
    if (mode != kColumnDetail) {
        for (DianJin_TuY* dot : dots)
            dot->SetHighStub(true);
        return;
    }
    const std::vector<DianJin_Base*> records(dots.begin(), dots.end());
    std::vector<BianKuang_TuY*> outlines;
    CollectOutlines(outlines);
    // Coincident dots on the bar line each take their level here, where the drawing's own
    // ordering keeps only one of them and gives up.
    for (const BianKuang_TuY* outline : outlines)
        if (!OrderBarDotsAroundOutline(*outline, records, SamePlaceOnBarLine::kAllTaken))
            return;
}

void DaYang_Quick::MoveStirrupVerticesAt(const sys::Point2d& oldPoint, const sys::Point2d& newPoint) {
    std::vector<GuJin_TuY*> stirrups;
    CollectStirrups(stirrups);
    for (GuJin_TuY* s : stirrups)
        for (sys::PolyVertex& v : s->MutablePath())
            if (std::abs(v.point.x - oldPoint.x) <= 0.001 && std::abs(v.point.y - oldPoint.y) <= 0.001)
                v.point = newPoint;
}

} // namespace pellimor

namespace pellimor {

void DaYang_Quick::RotateBarRing(const sys::Point2d& k) {
    // Every dot beyond 10 inside the ring is on it, however far out.
    const std::optional<BarRingDots> found = BarRingDotsOf(*this, [](const sys::Point2d& offset, double radius) {
        return offset.LengthSquared() > (radius - 10) * (radius - 10);
    });
    if (!found)
        return;
    const sys::Point2d c = found->circle.centre;
    const double R = found->circle.radius;
    const std::vector<DianJin_TuY*>& ring = found->dots;
    const double g = (ring.front()->Position() - c).Angle();
    double s = 2 * kPi / static_cast<double>(ring.size());
    if (k.x < 0)
        s = -s;
    std::vector<GuJin_TuY*> stirrups;
    CollectStirrups(stirrups);
    for (GuJin_TuY* stirrup : stirrups) {
        const auto& path = stirrup->Path();
        const bool circular = path.size() == 3 && path[0].bulge == 1.0f && path[1].bulge == 1.0f;
        if (circular)
            continue;
        for (sys::PolyVertex& v : stirrup->MutablePath()) {
            const bool onRing = std::any_of(ring.begin(), ring.end(), [&](const DianJin_TuY* d) {
                return std::abs(d->Position().x - v.point.x) <= 10 && std::abs(d->Position().y - v.point.y) <= 10;
            });
            if (!onRing)
                continue;
            const double t = (v.point - c).Angle() + s / 2;
            v.point = sys::Point2d(c.x + R * std::cos(t), c.y + R * std::sin(t));
        }
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const double a = g + s / 2 + static_cast<double>(i) * s;
        ring[i]->SetPosition(sys::Point2d(c.x + R * std::cos(a), c.y + R * std::sin(a)));
    }
}

} // namespace pellimor
