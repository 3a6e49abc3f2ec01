#include "plugins/nostrel/calc/shape_alignment.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>

namespace nostrel {

namespace {

// Where the line through a along u meets the line through p and q; false when parallel.
bool Meet(const sys::Point2d& a, const sys::Point2d& u, const sys::Point2d& p, const sys::Point2d& q,
          sys::Point2d* out) {
    const sys::Point2d v = q - p;
    const double det = u.Cross(v);
    if (std::fabs(det) < 1e-12) return false;
    const double t = (p - a).Cross(v) / det;
    *out = a + u * t;
    return true;
}

// Edges within this of a line join it; points within this of each other are snapped.
constexpr double kAlignReach = 3.0;
constexpr double kSnapReach = 1.5;

// The cell of a coordinate in cells of the given size; false for a value that is not finite or
// too far out to be counted in cells.
bool CellOf(double v, double size, std::int64_t* cell) {
    const double c = std::floor(v / size);
    if (!(std::fabs(c) < 1e15)) return false;
    *cell = static_cast<std::int64_t>(c);
    return true;
}

} // namespace

AlignLine::AlignLine(EdgeRef* first) {
    direction = (*first->end - *first->start).Normalized();
    if (std::fabs(direction.Dot({1, 0})) < 1e-8) {
        direction = {0, 1};
    } else if (std::fabs(direction.Dot({0, 1})) < 1e-8) {
        direction = {1, 0};
    }
    point = *first->start;
    TryAdd(first);
}

bool AlignLine::TryAdd(EdgeRef* edge) {
    const sys::Point2d n = direction.Perpendicular();
    const double d = std::fabs((*edge->start - point).Dot(n));
    const double e = std::fabs((*edge->end - point).Dot(n));
    if (!refs.empty() && !(d < 3 && e < 3 && std::fabs(d - e) < 1.5)) return false;
    if (!needsMove && (d > 0 || e > 0)) needsMove = true;
    refs.push_back(edge);
    return true;
}

void AlignLine::Apply() {
    if (!needsMove) return;
    double longest = 0;
    for (const EdgeRef* r : refs) {
        if (r->next == nullptr) continue;
        const double l = (*r->end - *r->start).LengthSquared();
        if (l > longest) {
            longest = l;
            point = *r->start;
        }
    }
    const sys::Point2d n = direction.Perpendicular();
    for (EdgeRef* r : refs) {
        if (r->next != nullptr && r->previous != nullptr) {
            sys::Point2d p;
            if (Meet(point, direction, *r->previous, *r->start, &p)) *r->start = p;
            if (Meet(point, direction, *r->end, *r->next, &p)) *r->end = p;
        } else {
            for (sys::Point2d* p : {r->start, r->end})
                *p = *p + n * (point - *p).Dot(n);
        }
    }
}

void AlignShapeEdges(std::vector<FoundationShape>& shapes) {
    std::vector<EdgeRef> refs;
    for (FoundationShape& s : shapes) {
        std::vector<sys::Point2d>& o = s.outline;
        const std::size_t n = o.size();
        if (s.Kind() == 4) {
            if (n >= 2) refs.push_back({nullptr, &o[0], &o[1], nullptr});
            continue;
        }
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t a = j == 0 ? n - 1 : j - 1;
            const std::size_t before = a == 0 ? n - 1 : a - 1;
            const std::size_t after = j + 1 == n ? 0 : j + 1;
            refs.push_back({&o[before], &o[a], &o[j], &o[after]});
        }
    }
    // An edge joins the first line made that takes it. A line along an axis takes only edges
    // whose start lies within 3 of it across the axis, so those lines are looked up by that
    // offset; the few others are tried one by one. The lines tried are those a walk over every
    // line would find able to take the edge, in the same order, so the result is the same.
    std::vector<std::unique_ptr<AlignLine>> lines;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> alongX, alongY;
    std::vector<std::size_t> others;
    std::vector<std::size_t> tried;
    for (EdgeRef& r : refs) {
        tried.clear();
        // An edge too far out for the cells tries every line of the axis (data that odd is rare).
        const auto take = [&tried](const std::unordered_map<std::int64_t, std::vector<std::size_t>>& byOffset,
                                   double offset) {
            std::int64_t key = 0;
            if (CellOf(offset, kAlignReach, &key)) {
                for (std::int64_t k = key - 1; k <= key + 1; ++k)
                    if (auto it = byOffset.find(k); it != byOffset.end())
                        tried.insert(tried.end(), it->second.begin(), it->second.end());
            } else {
                for (const auto& [k, indexes] : byOffset)
                    tried.insert(tried.end(), indexes.begin(), indexes.end());
            }
        };
        take(alongX, r.start->y);
        take(alongY, r.start->x);
        tried.insert(tried.end(), others.begin(), others.end());
        std::sort(tried.begin(), tried.end());
        bool taken = false;
        for (std::size_t i : tried)
            if (lines[i]->TryAdd(&r)) {
                taken = true;
                break;
            }
        if (taken) continue;
        lines.push_back(std::make_unique<AlignLine>(&r));
        const AlignLine& line = *lines.back();
        const std::size_t index = lines.size() - 1;
        std::int64_t key = 0;
        const bool x = line.direction.x == 1.0 && line.direction.y == 0.0;
        const bool y = line.direction.x == 0.0 && line.direction.y == 1.0;
        if (x && CellOf(line.point.y, kAlignReach, &key)) {
            alongX[key].push_back(index);
        } else if (y && CellOf(line.point.x, kAlignReach, &key)) {
            alongY[key].push_back(index);
        } else {
            others.push_back(index);
        }
    }
    for (auto& line : lines)
        line->Apply();
}

void SnapShapeVertices(std::vector<FoundationShape>& shapes) {
    struct Entry {
        FoundationShape* shape;
        sys::Point2d* point;
    };
    // A point joins the first cluster made that holds a point within 1.5 of it. Points are
    // found through a grid of 1.5 mm cells (a match lies in the 3 x 3 cells around), points
    // too far out for the grid through a list of their own; the earliest cluster found is the
    // one a walk over every cluster would take.
    struct Placed {
        sys::Point2d at;
        std::size_t cluster;
    };
    struct CellHash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& c) const {
            return std::hash<std::int64_t>()(c.first * 0x9E3779B97F4A7C15LL ^ c.second);
        }
    };
    std::vector<std::vector<Entry>> clusters;
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<Placed>, CellHash> grid;
    std::vector<Placed> outside;
    const auto near = [](const sys::Point2d& a, const sys::Point2d& b) {
        return std::fabs(a.x - b.x) <= kSnapReach && std::fabs(a.y - b.y) <= kSnapReach;
    };
    for (FoundationShape& s : shapes)
        for (sys::Point2d& v : s.outline) {
            std::size_t found = clusters.size();
            std::int64_t cx = 0, cy = 0;
            const bool inGrid = CellOf(v.x, kSnapReach, &cx) && CellOf(v.y, kSnapReach, &cy);
            const auto look = [&](const std::vector<Placed>& placed) {
                for (const Placed& p : placed)
                    if (p.cluster < found && near(v, p.at)) found = p.cluster;
            };
            if (inGrid) {
                for (std::int64_t i = cx - 1; i <= cx + 1; ++i)
                    for (std::int64_t j = cy - 1; j <= cy + 1; ++j)
                        if (auto it = grid.find({i, j}); it != grid.end()) look(it->second);
            } else {
                // Outside the grid: any point may be the near one (data that odd is rare).
                for (const auto& [cell, placed] : grid)
                    look(placed);
            }
            look(outside);
            if (found == clusters.size()) clusters.emplace_back();
            clusters[found].push_back({&s, &v});
            (inGrid ? grid[{cx, cy}] : outside).push_back({v, found});
        }
    for (auto& cluster : clusters) {
        if (cluster.size() < 2) continue;
        // The first of the most important shape wins; a stable order keeps equal ones as found.
        std::stable_sort(cluster.begin(), cluster.end(), [](const Entry& a, const Entry& b) {
            if (a.shape->Kind() != b.shape->Kind()) return a.shape->Kind() < b.shape->Kind();
            return a.shape->area > b.shape->area;
        });
        const sys::Point2d winner = *cluster.front().point;
        for (Entry& e : cluster)
            *e.point = winner;
    }
}

} // namespace nostrel
