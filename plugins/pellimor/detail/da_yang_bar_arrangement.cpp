// The bar dots on the bar line, the line 40 mm inside a detail's outline: their order
// around the section with alternating high and low stubs, even spacing on a circle, and
// snapping a bar position onto the line.
#include <cmath>
#include <map>
#include <vector>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/fang_xiang_line.h"
#include "plugins/pellimor/geometry/ring_spread.h"
#include "plugins/pellimor/geometry/segment.h"
#include "plugins/pellimor/geometry/segment_measures.h"

namespace pellimor {

namespace {

// A dot this far along a bar segment (as a fraction) belongs to the next segment.
constexpr float kSegmentEnd = 0.99f;
// Another bar dot within this distance in x and y refuses a snapped position.
constexpr double kTaken = 5;

// The bar segments of one outline: the bar line of every side (40 mm inside, bulges not
// used) cut at its corners with its neighbours. Parallel neighbours give no corner; the
// segment then starts at the corner found before it.
std::vector<Segment> BarSegments(const std::vector<sys::PolyVertex>& v) {
    const std::size_t n = v.size();
    std::vector<FangXiangLine> lines;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = v[i].point;
        const sys::Point2d& b = v[(i + 1) % n].point;
        const sys::Point2d u = b.Subtract(a).Normalized();
        const double h = b.Subtract(a).Length() / 2;
        lines.emplace_back(a.Add(u.Perpendicular().Multiply(kDetailCover)).Add(u.Multiply(h)), u);
    }
    std::vector<sys::Point2d> corners(n);
    for (std::size_t j = 0; j < n; ++j) {
        sys::Point2d points[2];
        if (lines[j].IntersectWith(lines[(j + n - 1) % n], points, 0.001) >= 1)
            corners[j] = points[0];
        else
            corners[j] = j > 0 ? corners[j - 1] : lines[j].Start();
    }
    std::vector<Segment> segments;
    for (std::size_t j = 0; j < n; ++j)
        segments.emplace_back(corners[j], corners[(j + 1) % n]);
    return segments;
}

std::size_t FirstSegment(const std::vector<Segment>& segments) {
    std::size_t best = 0;
    for (std::size_t j = 1; j < segments.size(); ++j) {
        const sys::Point2d s = segments[j].Start();
        const sys::Point2d b = segments[best].Start();
        const bool lower = s.y < b.y - 0.001;
        const bool sameHeightLeft = std::fabs(s.y - b.y) <= 0.001 && s.x < b.x - 0.001;
        if (lower || sameHeightLeft) best = j;
    }
    return best;
}

} // namespace

bool OrderBarDotsAroundOutline(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& dots,
                               SamePlaceOnBarLine samePlace) {
    const std::vector<Segment> segments = BarSegments(outline.GetPolyVertices());
    if (segments.empty()) return true;
    std::vector<bool> taken(dots.size(), false);
    std::vector<DianJin_Base*> order; // the dots in their new order (the drawing's own)
    int counter = 1;
    const std::size_t first = FirstSegment(segments);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& segment = segments[(first + k) % segments.size()];
        // Equal places keep the dots' own order (a multimap adds after its equals).
        std::multimap<float, std::size_t> filed;
        for (std::size_t i = 0; i < dots.size(); ++i) {
            float t = 0;
            if (taken[i] || !PointOnEdgeParam(dots[i]->Position(), segment, t) || t >= kSegmentEnd) continue;
            taken[i] = true;
            if (samePlace == SamePlaceOnBarLine::kLaterKept) filed.erase(t);
            filed.emplace(t, i);
        }
        for (const auto& [t, i] : filed) {
            dots[i]->SetHighStub(counter % 2 == 1);
            ++counter;
            order.push_back(dots[i]);
        }
    }
    // The key of a dot off the line: its smallest squared distance to a placed dot plus
    // that dot's place in the order, so that nearer and earlier dots come first.
    const auto key = [&order](const DianJin_Base& dot, DianJin_Base** nearest) {
        float best = 0;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const float value =
                static_cast<float>(dot.Position().Subtract(order[k]->Position()).LengthSquared()) +
                static_cast<float>(k);
            if (k == 0 || value < best) {
                best = value;
                if (nearest != nullptr) *nearest = order[k];
            }
        }
        return best;
    };
    std::map<float, std::size_t> offLine;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (taken[i]) continue;
        if (order.empty()) {
            dots[i]->SetHighStub(false);
            taken[i] = true;
            order.push_back(dots[i]);
            continue;
        }
        offLine[key(*dots[i], nullptr)] = i;
    }
    for (const auto& [unused, i] : offLine) {
        DianJin_Base* nearest = nullptr;
        key(*dots[i], &nearest);
        dots[i]->SetHighStub(nearest != nullptr && !nearest->IsHighStub());
        order.push_back(dots[i]);
    }
    if (order.size() != dots.size()) return false;
    std::vector<DianJin_Base> copies;
    copies.reserve(order.size());
    for (const DianJin_Base* dot : order)
        copies.push_back(*dot);
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i]->Assign(copies[i]);
    return true;
}

void DaYang::OrderBarDots() {
    std::vector<DianJin_Base*> dots;
    for (const auto& dot : barDots)
        dots.push_back(dot.get());
    for (const auto& outline : outlines) {
        if (!OrderBarDotsAroundOutline(*outline, dots)) return;
    }
}

void DaYang::SpreadBarsOnCircle() {
    const BianKuang_Base* main = FirstOutline();
    if (main == nullptr || main->VertexCount() < 2) return;
    const sys::Point2d& bottom = main->Vertex(0).vertex.point;
    const sys::Point2d& top = main->Vertex(1).vertex.point;
    const sys::Point2d c(bottom.x, (bottom.y + top.y) / 2);
    const double d = std::trunc((top.y - bottom.y) / 2 - kDetailCover);
    std::vector<DianJin_Base*> collected;
    for (const auto& dot : barDots) {
        if (dot->Position().Subtract(c).Length() < 3 * d) collected.push_back(dot.get());
    }
    if (collected.size() < 2) return;
    const std::vector<sys::Point2d> places =
        EvenRingPositions(c, d, collected.front()->Position(), collected.size());
    for (std::size_t i = 0; i < collected.size(); ++i) collected[i]->SetPosition(places[i]);
}

bool DaYang::SnapBarPoint(sys::Point2d& p0, float tolerance) const {
    const BianKuang_Base* main = FirstOutline();
    if (main == nullptr) return false;
    sys::Point2d p = p0;
    float footTolerance = tolerance;
    bool haveCandidate = false;
    float best = 0;
    sys::Point2d candidate;
    const auto consider = [&](const sys::Point2d& q) {
        const float distance = static_cast<float>(q.Subtract(p).LengthSquared());
        if (!haveCandidate || distance < best) {
            best = distance;
            candidate = q;
            haveCandidate = true;
        }
    };
    for (const auto& edge : main->Edges()) {
        if (edge->TypeCode() == Line::kSegment) {
            const sys::Point2d u = edge->End().Subtract(edge->Start()).Normalized();
            Segment across;
            SetCenteredSegment(p, u.Perpendicular(), 10000, across);
            sys::Point2d points[2];
            if (across.IntersectWith(Segment(edge->Start(), edge->End()), points, 0.001) >= 1)
                consider(points[0]);
        } else if (edge->TypeCode() == Line::kArc) {
            footTolerance = 2 * tolerance;
            sys::Point2d centre;
            double radius = 0;
            ArcCentreFromBulge(edge->GetBulge(), edge->Start(), edge->End(), centre, radius);
            sys::Point2d points[2];
            if (ArcLineIntersections(edge->GetBulge(), edge->Start(), edge->End(),
                                     sys::Line2d::Through(centre, p), points) == 1)
                consider(points[0]);
        }
    }
    if (haveCandidate && best < footTolerance * footTolerance) p = candidate;
    bool haveCorner = false;
    float nearest = 0;
    sys::Point2d corner;
    for (const auto& edge : main->Edges()) {
        const sys::Point2d s = edge->Start();
        const float distance = static_cast<float>(s.Subtract(p).LengthSquared());
        if (!haveCorner || distance < nearest) {
            nearest = distance;
            corner = s;
            haveCorner = true;
        }
    }
    if (haveCorner && nearest < tolerance * tolerance) p = corner;
    for (const auto& dot : barDots) {
        const sys::Point2d& q = dot->Position();
        const bool atP = std::fabs(q.x - p.x) < kTaken && std::fabs(q.y - p.y) < kTaken;
        const bool isP0 = std::fabs(q.x - p0.x) <= 1e-6 && std::fabs(q.y - p0.y) <= 1e-6;
        if (atP && !isP0) return false;
    }
    p0 = p;
    return true;
}

} // namespace pellimor
