// The bar placement of recognised details: overlap tests, even spacing of the bars along
// each straight side, and the direction in which a bar found at a stirrup corner is moved.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/pellimor/detail/da_yang.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

namespace {

// Distinct coordinate values: a value joins only when no listed one lies within this.
constexpr double kSameCoordinate = 5;

// Each value is tested against those already kept, so the input order decides which value stands
// for a cluster: 0, 4, 8 gives 0 and 8, but 4, 0, 8 gives only 4. Sorting comes last, so that the
// front and back of the result are the extreme rows or columns.
std::vector<double> DistinctSorted(const std::vector<double>& values) {
    std::vector<double> out;
    for (const double v : values) {
        const bool listed =
            std::any_of(out.begin(), out.end(), [v](double w) { return std::fabs(w - v) < kSameCoordinate; });
        if (!listed) out.push_back(v);
    }
    std::sort(out.begin(), out.end());
    return out;
}

bool IsNear(double a, double b) {
    return std::fabs(a - b) < kSameCoordinate;
}

// The position of the first listed value near v; the list's length when none is.
std::size_t IndexOf(const std::vector<double>& list, double v) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (IsNear(list[i], v)) return i;
    }
    return list.size();
}

// The comparison is made in floating point so that the middle of an odd list counts as lower: of
// three values index 1 is below 1.5, while of four index 2 is not below 2. A value near none of
// the listed ones gets the list's length as its index and so counts as upper.
bool InLowerHalf(const std::vector<double>& list, double v) {
    return static_cast<double>(IndexOf(list, v)) < static_cast<double>(list.size()) / 2;
}

// Bars on one side in order: those within 1 mm in height as one row by x, else by height.
// An insertion sort, which stays well-defined should the row rule not be transitive.
void SortAlongSide(std::vector<DianJin_Base*>& bars) {
    const auto before = [](const DianJin_Base* a, const DianJin_Base* b) {
        const sys::Point2d& p = a->Position();
        const sys::Point2d& q = b->Position();
        return std::fabs(p.y - q.y) < 1 ? p.x < q.x : p.y < q.y;
    };
    for (std::size_t i = 1; i < bars.size(); ++i) {
        // The test of j comes first, as bars[j - 1] does not exist at 0. Bars that compare equal
        // are not swapped and keep their order.
        for (std::size_t j = i; j > 0 && before(bars[j], bars[j - 1]); --j)
            std::swap(bars[j], bars[j - 1]);
    }
}

} // namespace

// Compares the centre distance with the sum of the radii. Bars that just touch do not overlap:
// with diameters 20 and 16 the distance must be below 18. A candidate already held in barDots
// would be tested against itself.
bool DaYang::BarOverlaps(const DianJin_Base& candidate) const {
    for (const auto& bar : barDots) {
        const float distance = static_cast<float>(candidate.Position().Subtract(bar->Position()).Length());
        if (distance < candidate.Diameter() * 0.5 + bar->Diameter() * 0.5) return true;
    }
    return false;
}

// Every vertex at the old place moves, not just the first one found, so a hoop whose first and
// last vertices coincide stays closed. Bulges are kept.
void DaYang::MoveStirrupVertices(const sys::Point2d& from, const sys::Point2d& to) {
    for (auto& stirrup : stirrups) {
        for (sys::PolyVertex& v : stirrup->MutablePath()) {
            if (std::fabs(v.point.x - from.x) < 0.001 && std::fabs(v.point.y - from.y) < 0.001) v.point = to;
        }
    }
}

void DaYang::SpreadBarsAlongSides() {
    for (const auto& outline : outlines) {
        for (const auto& edge : outline->Edges()) {
            // The bars are set at equal steps along a straight line, which would take them off a
            // curved edge.
            if (edge->TypeCode() >= Line::kArc) continue;
            std::vector<DianJin_Base*> bars;
            for (const auto& bar : barDots) {
                if (edge->ContainsPoint(bar->Position(), 0.001)) bars.push_back(bar.get());
            }
            // The two end bars stay where they are, so fewer than three leave nothing to space.
            if (bars.size() <= 2) continue;
            SortAlongSide(bars);
            const sys::Point2d first = bars.front()->Position();
            // The n bars bound n - 1 gaps: five bars from x = 0 to x = 400 give a step of 100, and
            // the inner ones go to 100, 200 and 300.
            const sys::Point2d step =
                bars.back()->Position().Subtract(first).Divide(static_cast<double>(bars.size() - 1));
            for (std::size_t j = 1; j + 1 < bars.size(); ++j) {
                const sys::Point2d moved = first.Add(step.Multiply(static_cast<double>(j)));
                // The stirrups must follow before the bar is moved, since their vertices are found
                // by the bar's old position.
                MoveStirrupVertices(bars[j]->Position(), moved);
                bars[j]->SetPosition(moved);
            }
        }
    }
}

// Measures straight from vertex to vertex, so a bulge adds nothing. The modulo includes the
// closing side; without outlines the answer is 0.
double DaYang::LongestOutlineChord() const {
    double longest = 0;
    for (const auto& outline : outlines) {
        const auto& v = outline->Vertices();
        for (std::size_t i = 0; i < v.size(); ++i)
            longest =
                std::max(longest, v[(i + 1) % v.size()].vertex.point.Subtract(v[i].vertex.point).Length());
    }
    return longest;
}

// Turns d, the direction for a bar at p, by one of three rules: towards the centre of a circle, by
// the bar's row or column in a four-vertex outline, or by the stirrup vertices near p in any other
// shape. The last rule can also move hoop vertices, so a call may change the drawing as well as d.
// Without an outline d stays as given.
void DaYang::AdjustBarOffsetDirection(const sys::Point2d& p, sys::Point2d& d) {
    const BianKuang_Base* main = FirstOutline();
    if (main == nullptr) return;
    const auto& v = main->Vertices();
    if (main->IsCircle()) {
        const sys::Point2d centre = sys::Point2d::MidPoint(v[0].vertex.point, v[1].vertex.point);
        d = centre.Subtract(p).Normalized();
        return;
    }
    if (v.size() == 4) {
        std::vector<double> xs;
        std::vector<double> ys;
        for (const auto& bar : barDots) {
            xs.push_back(bar->Position().x);
            ys.push_back(bar->Position().y);
        }
        xs = DistinctSorted(xs);
        ys = DistinctSorted(ys);
        // Without bars there is no first or last row to compare with.
        if (xs.empty() || ys.empty()) return;
        // The sides are tried in the order lowest row, last column, highest row, first column, and
        // the first match wins, so a corner bar is handled as part of its row. A bar near none of
        // them keeps d.
        if (IsNear(p.y, ys.front())) {
            // A direction across the row is turned inwards: (0, -1) becomes (0, 1) on the lowest
            // row. One that runs along the row keeps its axis and is pointed to the farther half:
            // with columns at 0, 200 and 400, a bar at x = 400 has index 2, not below 1.5, and
            // gets d.x = -1.
            if (std::fabs(d.x) <= 0.99)
                d.y = 1;
            else
                d.x = InLowerHalf(xs, p.x) ? 1 : -1;
        } else if (IsNear(p.x, xs.back())) {
            if (std::fabs(d.y) <= 0.99)
                d.x = -1;
            else
                d.y = InLowerHalf(ys, p.y) ? 1 : -1;
        } else if (IsNear(p.y, ys.back())) {
            if (std::fabs(d.x) <= 0.99)
                d.y = -1;
            else
                d.x = InLowerHalf(xs, p.x) ? 1 : -1;
        } else if (IsNear(p.x, xs.front())) {
            if (std::fabs(d.y) <= 0.99)
                d.x = 1;
            else
                d.y = InLowerHalf(ys, p.y) ? 1 : -1;
        }
        return;
    }

    std::vector<sys::Point2d> corners;
    for (const auto& edge : main->Edges())
        corners.push_back(edge->Start());
    // The vertex is held by index because the path is later edited through the same stirrup.
    struct Pair {
        GuJin_Base* stirrup;
        std::size_t vertex;
    };
    std::vector<Pair> pairs;
    for (const auto& stirrup : stirrups) {
        const auto& path = stirrup->Path();
        for (std::size_t j = 0; j < path.size(); ++j) {
            // The limit is on the squared distance, so a vertex within about 3.16 mm matches. A
            // closed hoop met at its repeated vertex yields two pairs.
            if (path[j].point.Subtract(p).LengthSquared() < 10) pairs.push_back({stirrup.get(), j});
        }
    }
    if (pairs.empty()) {
        sys::Bound2d box;
        for (const sys::Point2d& c : corners)
            box.Extend(c);
        // With no stirrup near p, a point 30 mm along d is tested against the box around the
        // outline's corners, not against the outline itself.
        if (!box.Contains(p.Add(d.Multiply(30)))) d = d.Negated();
        return;
    }
    for (const Pair& pair : pairs) {
        if (!pair.stirrup->IsHoop()) continue;
        std::vector<sys::PolyVertex>& path = pair.stirrup->MutablePath();
        const std::size_t m = path.size();
        // A hoop repeats its first vertex at its end; a path of one vertex has no neighbours.
        if (m < 2) continue;
        const std::size_t j = pair.vertex;
        // Since the last vertex repeats the first, the neighbour beyond either end is one further
        // in: with five stored vertices, index 4 is followed by 1 and index 0 is preceded by 3.
        const std::size_t next = j + 1 == m ? 1 : j + 1;
        const std::size_t prev = j == 0 ? m - 2 : j - 1;
        const sys::Point2d u = path[prev].point.Subtract(path[j].point).Normalized();
        const sys::Point2d w = path[next].point.Subtract(path[j].point).Normalized();
        const bool atCorner = std::any_of(corners.begin(), corners.end(), [&](const sys::Point2d& c) {
            return path[j].point.Subtract(c).LengthSquared() < 10;
        });
        if (atCorner) {
            // A dot product below -0.99 means that d points almost straight away from a neighbour,
            // prolonging that leg outwards; the reversed d runs along the leg. The first hoop
            // vertex on an outline corner settles the matter, and later pairs are not looked at.
            if (u.Dot(d) < -0.99 || w.Dot(d) < -0.99) d = d.Negated();
            return;
        }
        // Away from the outline's corners the hoop vertex itself is moved by d and loses its
        // bulge. The loop goes on, so the matching vertex at the hoop's other end moves too.
        path[j] = sys::PolyVertex(path[j].point.Add(d.Multiply(40)), 0.0f);
    }
}

} // namespace pellimor
