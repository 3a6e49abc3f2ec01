#include "plugins/nostrel/calc/shape_alignment.h"

#include <algorithm>
#include <cmath>
#include <memory>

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
    std::vector<std::unique_ptr<AlignLine>> lines;
    for (EdgeRef& r : refs) {
        bool taken = false;
        for (auto& line : lines)
            if (line->TryAdd(&r)) {
                taken = true;
                break;
            }
        if (!taken) lines.push_back(std::make_unique<AlignLine>(&r));
    }
    for (auto& line : lines)
        line->Apply();
}

void SnapShapeVertices(std::vector<FoundationShape>& shapes) {
    struct Entry {
        FoundationShape* shape;
        sys::Point2d* point;
    };
    std::vector<std::vector<Entry>> clusters;
    for (FoundationShape& s : shapes)
        for (sys::Point2d& v : s.outline) {
            std::vector<Entry>* target = nullptr;
            for (auto& cluster : clusters) {
                for (const Entry& e : cluster)
                    if (std::fabs(v.x - e.point->x) <= 1.5 && std::fabs(v.y - e.point->y) <= 1.5) {
                        target = &cluster;
                        break;
                    }
                if (target != nullptr) break;
            }
            if (target != nullptr) {
                target->push_back({&s, &v});
            } else {
                clusters.push_back({{&s, &v}});
            }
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
