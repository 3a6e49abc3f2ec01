// Island: graph building, gap bridging, pruning and the trace around a point.
//
// Index: vertices and edges - adding outlines (FindOrAddVertex, AddEdge, SplitAgainst) -
// Build and Prune - tracing (FindStartEdge, NextEdge, Trace, PointInPolygon).
#include "tolvek/sys/planar/island.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kSameVertex = 1e-6;   // points closer than this are one vertex
constexpr double kOnLine = 1e-6;       // collinear within this
constexpr double kBoxReach = 50.0;     // cheap box filter before any arithmetic
constexpr double kSideNear = 1.0;      // an end this close to a line counts as on it
constexpr double kGapNear = 20.0;      // ... or this close, when the other end is far
constexpr double kGapFar = 40.0;
constexpr double kBridgeSquared = 400.0; // vertices at most 20 apart get a bridging edge

int SideOf(double distance, double tolerance) {
    if (distance > tolerance) return 1;
    if (distance < -tolerance) return -1;
    return 0;
}

bool IsFinite(const sys::Point2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

} // namespace

// ---------------------------------------------------------------- vertices and edges

void Island::Vertex::RemoveEdge(const Edge* e) {
    auto it = std::find(edges.begin(), edges.end(), e);
    if (it != edges.end()) edges.erase(it);
}

Island::Edge::Edge(Vertex* a, Vertex* b, const sys::Point2d& dir) : from(a), to(b), direction(dir) {
    if (a == b) throw "Island::Edge";
}

void Island::Edge::Reverse() {
    std::swap(from, to);
    direction = direction.Negated();
}

void Island::Edge::SetEnd(Vertex* v) {
    if (v == from) throw "Island::Edge";
    if (v == to) return;
    to->RemoveEdge(this);
    to = v;
    v->edges.push_back(this);
}

void Island::Clear() {
    edges_.clear();
    vertices_.clear();
}

// ---------------------------------------------------------------- adding outlines

Island::Vertex* Island::FindOrAddVertex(const sys::Point2d& p) {
    for (const auto& v : vertices_) {
        if (v->point.IsEqual(p)) return v.get();
        const double d2 = v->point.Subtract(p).LengthSquared();
        if (d2 < 1.0 && std::sqrt(d2) < kSameVertex) return v.get();
    }
    vertices_.push_back(std::make_unique<Vertex>(p));
    return vertices_.back().get();
}

void Island::AddPolyline(const sys::PolyVertex* points, int count, const sys::Bound2d* box) {
    if (points == nullptr || count < 1) return;
    // A coordinate that is not a number has no place in a plan, and every tolerance test
    // against it would quietly fail; such an outline is left out whole.
    for (int i = 0; i < count; ++i)
        if (!IsFinite(points[i].point)) return;
    if (box != nullptr) {
        sys::Bound2d own(points[0].point);
        for (int i = 1; i < count; ++i)
            own.Extend(points[i].point);
        if (!own.Intersects(*box)) return;
    }
    Vertex* previous = FindOrAddVertex(points[count - 1].point);
    for (int i = 0; i < count; ++i) {
        Vertex* v = FindOrAddVertex(points[i].point);
        AddEdge(previous, v);
        previous = v;
    }
}

Island::Edge* Island::AppendEdge(Vertex* a, Vertex* b, const sys::Point2d& dir) {
    edges_.push_back(std::make_unique<Edge>(a, b, dir));
    Edge* e = edges_.back().get();
    a->edges.push_back(e);
    b->edges.push_back(e);
    return e;
}

void Island::AddEdge(Vertex* a, Vertex* b) {
    if (state_ != 0) throw "err";
    // The parts of a split segment wait on this list rather than on the call stack, so a
    // line across thousands of others cannot exhaust the stack; the last pushed is taken
    // first, in the order that nested calls would take them.
    std::vector<Segment> pending{{a, b}};
    while (!pending.empty()) {
        const Segment s = pending.back();
        pending.pop_back();
        if (s.a == s.b) continue;
        // Edges appended meanwhile (split parts) are not tested against this segment.
        const std::size_t existing = edges_.size();
        bool handled = false;
        for (std::size_t i = 0; i < existing && !handled; ++i)
            handled = SplitAgainst(edges_[i].get(), s.a, s.b, pending);
        if (!handled) AppendEdge(s.a, s.b, s.b->point.Subtract(s.a->point).Normalized());
    }
}

bool Island::SplitAgainst(Edge* e, Vertex* a, Vertex* b, std::vector<Segment>& pending) {
    const sys::Bound2d edgeBox(e->from->point, e->to->point);
    if (!edgeBox.IntersectsWithin(sys::Bound2d(a->point, b->point), kBoxReach)) return false;

    const sys::Point2d origin = e->from->point;
    const sys::Point2d normal = e->direction.Perpendicular();
    const double da = normal.Dot(a->point.Subtract(origin));
    const double db = normal.Dot(b->point.Subtract(origin));

    if (sys::AbsValue(da) < kOnLine && sys::AbsValue(db) < kOnLine) {
        // Along e: only the parts beyond e's ends are new.
        Vertex* first = a;
        Vertex* second = b;
        double ta = e->direction.Dot(a->point.Subtract(origin));
        double tb = e->direction.Dot(b->point.Subtract(origin));
        if (ta > tb) {
            std::swap(ta, tb);
            std::swap(first, second);
        }
        const double length = e->Length();
        if (!(ta < length && tb > 0.0)) return false;
        if (tb > length) pending.push_back({e->to, second});
        if (ta < 0.0) pending.push_back({first, e->from});
        return true;
    }

    int sideA = SideOf(da, kSideNear);
    int sideB = SideOf(db, kSideNear);
    if (sideA == sideB && sideA != 0) {
        // A segment that stops a little short of e's line (a beam short of a column) is
        // carried on to it, so that the gap gets a vertex to bridge to.
        const double ada = sys::AbsValue(da), adb = sys::AbsValue(db);
        if ((ada <= kGapNear && adb > kGapFar) || (adb <= kGapNear && ada > kGapFar)) {
            sideA = SideOf(da, kGapNear);
            sideB = SideOf(db, kGapNear);
        }
    }
    if (sideA == sideB) return false;

    const sys::Point2d ab = b->point.Subtract(a->point);
    const sys::Point2d crossing = a->point.Add(ab.Multiply(da / (da - db)));
    Vertex* v = nullptr;
    const double along = e->direction.Dot(crossing.Subtract(origin));
    if (along > 0.0 && along < e->Length()) {
        v = FindOrAddVertex(crossing);
        if (v != e->from && v != e->to) {
            AppendEdge(v, e->to, e->direction);
            e->SetEnd(v);
        }
    }

    const sys::Point2d unit = ab.Normalized();
    const double s = unit.Dot(crossing.Subtract(a->point));
    if (s > kOnLine && s < unit.Dot(ab) - kOnLine) {
        if (v == nullptr) v = FindOrAddVertex(crossing);
        pending.push_back({v, b});
        pending.push_back({a, v});
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- Build and Prune

void Island::Build() {
    const std::size_t count = vertices_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Vertex* u = vertices_[i].get();
        for (std::size_t j = 0; j < count; ++j) {
            if (i == j) continue;
            Vertex* w = vertices_[j].get();
            const sys::Point2d uw = w->point.Subtract(u->point);
            if (!(uw.LengthSquared() <= kBridgeSquared)) continue;
            const bool joined = std::any_of(u->edges.begin(), u->edges.end(), [&](const Edge* e) {
                return (e->from == u && e->to == w) || (e->from == w && e->to == u);
            });
            if (!joined) AppendEdge(u, w, uw.Normalized());
        }
    }
    for (std::size_t i = 0; i < edges_.size(); ++i)
        Prune(edges_[i].get());
    state_ = 1;
}

// Removes a dangling edge and then, edge by edge, the chain it hangs from.
void Island::Prune(Edge* e) {
    while (e != nullptr && e->IsAttached()) {
        const bool looseFrom = e->from->edges.size() < 2;
        const bool looseTo = e->to->edges.size() < 2;
        if (!looseFrom && !looseTo) return;
        Vertex* rest = (looseFrom && looseTo) ? nullptr : looseFrom ? e->to : e->from;
        e->from->RemoveEdge(e);
        e->to->RemoveEdge(e);
        e->from = e->to = nullptr;
        e = (rest != nullptr && rest->edges.size() == 1) ? rest->edges.front() : nullptr;
    }
}

// ---------------------------------------------------------------- tracing

// The first edge that a ray from the point towards +x meets, turned to point upwards, so
// that the point lies on its left.
Island::Edge* Island::FindStartEdge(const sys::Point2d& p) {
    Edge* best = nullptr;
    double bestDistance = 0.0;
    for (const auto& owned : edges_) {
        Edge* e = owned.get();
        if (!e->IsAttached()) continue;
        const sys::Point2d& f = e->from->point;
        const sys::Point2d& t = e->to->point;
        if (f.y == t.y) continue;
        if (!(f.x >= p.x || t.x >= p.x)) continue;
        if (!(p.y >= std::min(f.y, t.y) && p.y <= std::max(f.y, t.y))) continue;
        const double xc = f.x + (p.y - f.y) * (t.x - f.x) / (t.y - f.y);
        if (!(xc >= p.x)) continue;
        if (xc == p.x) {
            best = e;
            break;
        }
        const double distance = xc - p.x;
        if (best == nullptr || distance < bestDistance) {
            best = e;
            bestDistance = distance;
        }
    }
    if (best != nullptr && best->from->point.y > best->to->point.y) best->Reverse();
    return best;
}

// At v, where e ends: the sharpest left turn, or failing that the gentlest right turn.
Island::Edge* Island::NextEdge(Vertex* v, Edge* e) {
    const sys::Point2d back = e->direction.Negated();
    Edge* left = nullptr;
    Edge* right = nullptr;
    double leftKey = 0.0, rightKey = 0.0;
    for (Edge* r : v->edges) {
        if (r == e) continue;
        if (r->to == v) r->Reverse();
        const double k = back.Dot(r->direction);
        if (e->direction.Cross(r->to->point.Subtract(e->from->point)) >= 0.0) {
            if (left == nullptr || -k < leftKey) {
                left = r;
                leftKey = -k;
            }
        } else if (right == nullptr || k < rightKey) {
            right = r;
            rightKey = k;
        }
    }
    if (left != nullptr) return left;
    if (right != nullptr) return right;
    throw "err";
}

bool Island::Trace(const sys::Point2d& point, std::vector<sys::Point2d>& out) {
    if (state_ == 0) throw "err";
    Edge* start = FindStartEdge(point);
    if (start == nullptr) return false;

    // Ids run on through the negative numbers; at -1 they start over with clean marks.
    if (state_ == -1) {
        state_ = 1;
        for (const auto& e : edges_)
            if (e->IsAttached()) e->mark = 0;
    }
    const int id = state_;
    state_ = static_cast<int>(static_cast<unsigned>(state_) + 1u);

    const Vertex* startFrom = start->from;
    std::vector<Step> walk;
    start->mark = id;
    walk.push_back({start->from, start->to, start->direction});
    bool closed = false;
    for (Edge* e = start;;) {
        Edge* next = NextEdge(e->to, e);
        // Only at the start edge's to end can the walk meet it again, turning back along
        // it: the region's border runs down both sides of that edge, and what was walked
        // is no closed outline.
        if (next == start) break;
        if (next->mark == id) throw "err";
        next->mark = id;
        walk.push_back({next->from, next->to, next->direction});
        if (next->to == startFrom) {
            closed = true;
            break;
        }
        e = next;
    }

    if (walk.size() < 3 || !closed) return false;
    if (PointInPolygon(point, walk) < 1) return false;

    // The first corner: the start edge's from end, moved back over the closing edges that
    // continue the start edge's line.
    const sys::Point2d origin = walk.front().from->point;
    const sys::Point2d normal = walk.front().direction.Perpendicular();
    std::size_t last = walk.size() - 1;
    sys::Point2d corner = origin;
    while (last >= 1 && sys::AbsValue(normal.Dot(walk[last].from->point.Subtract(origin))) < kOnLine) {
        corner = walk[last].from->point;
        --last;
    }
    out.push_back(corner);

    sys::Point2d sideOrigin = origin;
    sys::Point2d sideNormal = normal;
    for (std::size_t i = 1; i <= last; ++i) {
        if (sys::AbsValue(sideNormal.Dot(walk[i].to->point.Subtract(sideOrigin))) >= kOnLine) {
            sideOrigin = walk[i].from->point;
            sideNormal = walk[i].direction.Perpendicular();
            out.push_back(sideOrigin);
        }
    }
    return true;
}

// Hormann and Agathos (2001) over the walked edges: 1 inside, 0 outside, -1 on the
// boundary.
int Island::PointInPolygon(const sys::Point2d& p, const std::vector<Step>& steps) {
    if (steps.size() < 3) return 0;
    int inside = 0;
    for (const Step& s : steps) {
        const sys::Point2d& prev = s.from->point;
        const sys::Point2d& cur = s.to->point;
        if (cur.y == p.y) {
            if (cur.x == p.x) return -1;
            if (prev.y == p.y && (cur.x > p.x) == (prev.x < p.x)) return -1;
        }
        if ((prev.y < p.y) != (cur.y < p.y)) {
            if (prev.x >= p.x && cur.x > p.x) {
                inside = 1 - inside;
            } else if (prev.x >= p.x || cur.x > p.x) {
                const double d = (prev.x - p.x) * (cur.y - p.y) - (cur.x - p.x) * (prev.y - p.y);
                if (d == 0.0) return -1;
                if ((d > 0.0) == (cur.y > prev.y)) inside = 1 - inside;
            }
        }
    }
    return inside;
}
