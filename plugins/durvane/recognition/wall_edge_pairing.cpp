/*
 * Finds pairs of drawn lines that could be the two faces of a wall and builds walls from them.
 * PairWallEdges splits the pieces into classes of like direction, sorts each class by intercept
 * and joins a piece to the first later one that faces it. The sort must come first, because it
 * makes "first later" mean the nearest by intercept. Whether an outline has plausible measures is
 * decided separately, in CreateWallFromOutline. The functions share no state and work on their
 * arguments alone, with lengths in millimetres.
 */
#include "plugins/durvane/recognition/wall_edge_pairing.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

namespace {

// Sine of the angle below which two pieces run the same way.
constexpr double kParallelSine = 0.1;
// Serves twice: as the x extent below which a piece counts as upright, and as the difference below
// which two intercepts count as equal.
constexpr double kSlopeTolerance = 0.1;
// The margin acts in opposite ways: EdgesApart uses it to demand a real overlap, EdgesOverlap to
// widen the range that a midpoint may fall in.
constexpr double kOverlapMargin = 10.0;
constexpr double kShortEdgeSquared = 100.0;
// Squared bounds (mm²) of a recognised wall: thickness 99 to 1000, length at least 100.
constexpr double kMinThicknessSquared = 9801.0;
constexpr double kMaxThicknessSquared = 1000000.0;
constexpr double kMinLengthSquared = 10000.0;

struct Range {
    double minX, maxX, minY, maxY;
};

Range RangeOf(const WallEdge& e) {
    const sys::Point2d& a = e.start.point;
    const sys::Point2d& b = e.end.point;
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

// A drawing may hold a coordinate that is not a number; it sorts after every number, so that the
// order stays a strict weak one.
bool NumberLess(double a, double b) {
    if (std::isnan(a)) return false;
    return std::isnan(b) || a < b;
}

double LengthSquared(const WallEdge& e) {
    return e.end.point.Subtract(e.start.point).LengthSquared();
}

} // namespace

// A new piece is compared with the founder of a class only, so members may differ more among
// themselves. With a founder at 0 degrees, pieces at +5 and -5 both join (sine 0.087), though they
// lie 10 degrees apart.
std::vector<std::vector<WallEdge>> GroupEdgesByDirection(const std::vector<WallEdge>& pieces) {
    std::vector<std::vector<WallEdge>> classes;
    for (const WallEdge& piece : pieces) {
        const sys::Point2d d = piece.start.point.Subtract(piece.end.point).Normalized();
        auto it = std::find_if(classes.begin(), classes.end(), [&](const std::vector<WallEdge>& c) {
            const sys::Point2d first = c.front().start.point.Subtract(c.front().end.point).Normalized();
            return std::fabs(first.Cross(d)) < kParallelSine;
        });
        if (it == classes.end()) classes.push_back({piece});
        else it->push_back(piece);
    }
    return classes;
}

double EdgeIntercept(const WallEdge& e) {
    const double dx = e.end.point.x - e.start.point.x;
    const double dy = e.end.point.y - e.start.point.y;
    if (std::fabs(dx) < kSlopeTolerance) return e.start.point.x;
    // For a piece from (100, 50) to (200, 150) the slope is 1 and the result 50 - 100 = -50. The
    // upright case has returned already, so dx is not near zero here.
    return e.start.point.y - dy / dx * e.start.point.x;
}

bool EdgeInterceptLess(const WallEdge& a, const WallEdge& b) {
    const double ia = EdgeIntercept(a), ib = EdgeIntercept(b);
    if (std::fabs(ia - ib) < kSlopeTolerance) return a.start.point.y < b.start.point.y;
    return ia < ib;
}

void SortEdgesByIntercept(std::vector<WallEdge>& edges) {
    // EdgeInterceptLess alone is no strict weak order (intercepts 0, 0.06 and 0.12 can compare in a
    // circle), and no sort may be handed one. The exact intercepts are sorted first; then each run
    // of intercepts lying within the tolerance of the run's lowest is one group: any two of a group
    // lie within the tolerance, so EdgeInterceptLess orders them by their start's y, as here.
    struct Keyed {
        double intercept;
        WallEdge edge;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(edges.size());
    for (const WallEdge& e : edges) keyed.push_back({EdgeIntercept(e), e});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return NumberLess(a.intercept, b.intercept); });
    edges.clear();
    // With intercepts 0, 0.06 and 0.12 the first run holds 0 and 0.06, and 0.12 opens the next. An
    // intercept that is not a number fails the comparison and forms a run of its own, so the loop
    // still advances.
    for (std::size_t first = 0; first < keyed.size();) {
        std::size_t last = first + 1;
        while (last < keyed.size() && keyed[last].intercept - keyed[first].intercept < kSlopeTolerance) ++last;
        const std::size_t groupStart = edges.size();
        for (std::size_t k = first; k < last; ++k) edges.push_back(keyed[k].edge);
        std::stable_sort(edges.begin() + static_cast<std::ptrdiff_t>(groupStart), edges.end(),
                         [](const WallEdge& a, const WallEdge& b) { return NumberLess(a.start.point.y, b.start.point.y); });
        first = last;
    }
}

// Two level lines at y = 0 and y = 200 are apart in y anyway, so x decides. Ranges 0..1000 and
// 995..2000 share only 5 and are apart; from 990 on they share exactly 10 and are not.
bool EdgesApart(const WallEdge& a, const WallEdge& b) {
    const Range ra = RangeOf(a), rb = RangeOf(b);
    const bool apartX = rb.minX + kOverlapMargin > ra.maxX || ra.minX + kOverlapMargin > rb.maxX;
    const bool apartY = rb.minY + kOverlapMargin > ra.maxY || ra.minY + kOverlapMargin > rb.maxY;
    return apartX && apartY;
}

// Stricter than not being apart: a piece over x 2500..4500 shares 500 with a longer one over
// 0..3000, but its midpoint at 3500 lies outside and the pair is refused.
bool EdgesOverlap(const WallEdge& a, const WallEdge& b) {
    const bool aLonger = LengthSquared(a) >= LengthSquared(b);
    const Range l = RangeOf(aLonger ? a : b);
    const WallEdge& other = aLonger ? b : a;
    const sys::Point2d m = sys::Point2d::MidPoint(other.start.point, other.end.point);
    return (l.maxX + kOverlapMargin > m.x && m.x > l.minX - kOverlapMargin) ||
           (l.maxY + kOverlapMargin > m.y && m.y > l.minY - kOverlapMargin);
}

double EdgeGap(const WallEdge& a, const WallEdge& b) {
    const sys::Point2d along = a.start.point.Subtract(a.end.point);
    // A very short piece gives no reliable direction, and one of length zero would make the
    // division below divide by zero.
    if (along.LengthSquared() < kShortEdgeSquared) return a.start.point.Subtract(b.end.point).Length();
    // The cross product over the base length is the height above the line: for a from (0, 0) to
    // (3000, 0) and b ending at (3000, 200), 600000 / 3000 = 200.
    return std::fabs(along.Cross(a.start.point.Subtract(b.end.point))) / along.Length();
}

WallOutline WallOutlineFromEdges(const WallEdge& a, const WallEdge& b) {
    const sys::Point2d u = a.end.point.Subtract(a.start.point).Normalized();
    // The normal comes from a even when b is the base. The sign tests below turn it from the base
    // toward the other piece, so it does not matter which way b was drawn.
    sys::Point2d n(-u.y, u.x);
    const double t = EdgeGap(a, b);
    const sys::Point2d alongA = a.end.point.Subtract(a.start.point);
    if (LengthSquared(a) > LengthSquared(b)) {
        if (alongA.Cross(b.start.point.Subtract(a.start.point)) < 0.0) n = n.Negated();
        return {a.start, a.end, sys::PolyVertex(a.end.point + n * t, 0.0f), sys::PolyVertex(a.start.point + n * t, 0.0f)};
    }
    if (b.start.point.Subtract(a.start.point).Cross(alongA) < 0.0) n = n.Negated();
    return {b.start, b.end, sys::PolyVertex(b.end.point + n * t, 0.0f), sys::PolyVertex(b.start.point + n * t, 0.0f)};
}

std::vector<std::vector<WallOutline>> PairWallEdges(const std::vector<WallEdge>& pieces) {
    std::vector<std::vector<WallEdge>> classes = GroupEdgesByDirection(pieces);
    std::vector<std::vector<WallOutline>> result(classes.size());
    for (std::size_t c = 0; c < classes.size(); ++c) {
        std::vector<WallEdge>& edges = classes[c];
        SortEdgesByIntercept(edges);
        for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
            for (std::size_t j = i + 1; j < edges.size(); ++j) {
                // A piece that does not face this one is passed over and the search goes on, since
                // a line continuing the same face can sort before the opposite face.
                if (EdgesApart(edges[i], edges[j]) || !EdgesOverlap(edges[i], edges[j])) continue;
                result[c].push_back(WallOutlineFromEdges(edges[i], edges[j]));
                // A piece starts at most one outline but may also end one: level lines of equal
                // extent at 0, 200 and 400 give the pairs 0-200 and 200-400.
                break;
            }
        }
    }
    return result;
}

std::unique_ptr<CQiangGouJian> CreateWallFromOutline(const WallOutline& outline) {
    const sys::Point2d& p0 = outline[0].point;
    const sys::Point2d& p1 = outline[1].point;
    const sys::Point2d& p2 = outline[2].point;
    const sys::Point2d& p3 = outline[3].point;
    const double thicknessSquared = p0.Subtract(p3).LengthSquared();
    const double lengthSquared = p0.Subtract(p1).LengthSquared();
    // Refusing a thickness above the length discards the pair formed by the two short ends of a
    // drawn rectangle. A square passes this test.
    if (thicknessSquared > lengthSquared || thicknessSquared < kMinThicknessSquared ||
        thicknessSquared > kMaxThicknessSquared || lengthSquared < kMinLengthSquared)
        return nullptr;
    auto wall = std::make_unique<CQiangGouJian>();
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d::MidPoint(p0, p3), 0.0f), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d::MidPoint(p1, p2), 0.0f), 0, 0);
    wall->bottomOffset = 0;
    wall->topOffset = 0;
    // The 0.1 absorbs small drawing errors before the fraction is cut off: 199.95 becomes 200,
    // while 199.8 becomes 199.
    wall->thickness = static_cast<std::int32_t>(std::sqrt(thicknessSquared) + 0.1);
    WallSegment segment;
    // The loop starts at P3 and goes round the rectangle, so its first side is the end of the wall
    // where the path begins.
    segment.loops.push_back({outline[3], outline[0], outline[1], outline[2]});
    wall->segments.push_back(std::move(segment));
    return wall;
}

} // namespace durvane
