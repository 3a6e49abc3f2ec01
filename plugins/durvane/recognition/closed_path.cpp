/*
 * Builds a planar graph from segments and walks it into closed rings. AddSegment snaps both ends
 * to nodes, has SplitAgainst cut the edges it crosses and absorb those it overlaps, then lays
 * edges between the sorted split nodes. FindClosedPaths prunes loose ends, traces rings while
 * using up their edges, splices rings that pass one node pair in opposite directions and reports
 * the corners. Detached edges stay owned by edges_ until Clear, so raw pointers hold meanwhile.
 * Add all segments of a figure before the search, as it empties the graph.
 */
#include "plugins/durvane/recognition/closed_path.h"

#include <algorithm>
#include <cmath>

namespace sys {

namespace {

// Points closer than this (squared, mm²) are one node.
constexpr double kSnapSquared = 4.0;
// Steps whose directions agree closer than this continue each other: no corner between them.
constexpr double kStraightDot = 0.999998;

// 0 within 1 of 0, else the sign.
int Sign(double x) {
    // The interval is open: 0.99 gives 0, while 1.0 and -1.0 already count as a side.
    if (x > -1.0 && x < 1.0) return 0;
    return x <= -1.0 ? -1 : 1;
}

void Unlist(ClosedPath::Node* node, ClosedPath::Edge* edge) {
    if (node == nullptr) return;
    auto& list = node->edges;
    list.erase(std::remove(list.begin(), list.end(), edge), list.end());
}

} // namespace

// Nulling the ends is what makes Live false, so later scans pass over the edge. A second call does
// nothing, as Unlist skips null nodes.
void ClosedPath::Edge::Detach() {
    Unlist(a, this);
    Unlist(b, this);
    a = nullptr;
    b = nullptr;
}

void ClosedPath::Edge::Reverse() {
    std::swap(a, b);
    direction = direction.Negated();
}

ClosedPath::~ClosedPath() {
    Clear();
}

void ClosedPath::OnClosedPath(const Point2d*, int) {}

void ClosedPath::Clear() {
    edges_.clear();
    nodes_.clear();
}

// The first node within 2 mm wins, not the nearest, and it keeps its original point. With a node
// at (0, 0), the point (1.5, 0) joins it (2.25 < 4), while (2, 0) gets a node of its own.
ClosedPath::Node* ClosedPath::NodeAt(const Point2d& p) {
    for (const auto& node : nodes_)
        if (node->point.Subtract(p).LengthSquared() < kSnapSquared) return node.get();
    nodes_.push_back(std::make_unique<Node>());
    nodes_.back()->point = p;
    return nodes_.back().get();
}

ClosedPath::Edge* ClosedPath::NewEdge(Node* a, Node* b, const Point2d& direction) {
    edges_.push_back(std::make_unique<Edge>());
    Edge* e = edges_.back().get();
    e->a = a;
    e->b = b;
    e->direction = direction;
    a->edges.push_back(e);
    b->edges.push_back(e);
    return e;
}

// Either orientation matches, so a stretch already in the graph gets no second edge. Detached
// edges have null ends and cannot match.
ClosedPath::Edge* ClosedPath::EdgeBetween(Node* a, Node* b, const Point2d& direction) {
    for (const auto& e : edges_)
        if ((e->a == a && e->b == b) || (e->a == b && e->b == a)) return e.get();
    return NewEdge(a, b, direction);
}

void ClosedPath::AddSegment(const Point2d& start, const Point2d& end) {
    Node* a = NodeAt(start);
    Node* b = NodeAt(end);
    if (a == b) return;
    Segment s{a, b, b->point.Subtract(a->point).Normalized()};
    std::vector<Node*> split;
    if (!SplitAgainst(s, split)) return;
    // Read only after SplitAgainst, which may have moved the ends outward or turned the segment
    // round.
    const Point2d origin = s.a->point;
    const Point2d direction = s.direction;
    std::stable_sort(split.begin(), split.end(), [&](const Node* x, const Node* y) {
        return direction.Dot(x->point.Subtract(origin)) < direction.Dot(y->point.Subtract(origin));
    });
    Node* current = s.a;
    for (Node* n : split) {
        // A node met through several edges is in the list more than once; sorting puts the copies
        // together and this skips them.
        if (n == current) continue;
        EdgeBetween(current, n, s.direction);
        current = n;
    }
    if (s.b != current) EdgeBetween(current, s.b, s.direction);
}

// Compares s with each live edge: the same end nodes end the scan with false, an edge on the same
// line is absorbed into s, and a crossed edge is cut in two. s changes in place, so the edges that
// follow are tested against the longer segment.
bool ClosedPath::SplitAgainst(Segment& s, std::vector<Node*>& split) {
    // Edges made by splitting wait here, so that the scan sees the list as it was.
    std::vector<std::unique_ptr<Edge>> pending;
    // Each return has to go through here: the nodes already point to the pending pieces, which
    // would dangle if edges_ did not take them over.
    auto finish = [&](bool answer) {
        for (auto& e : pending) edges_.push_back(std::move(e));
        return answer;
    };
    const std::size_t count = edges_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Edge* e = edges_[i].get();
        if (!e->Live()) continue;
        if ((e->a == s.a && e->b == s.b) || (e->a == s.b && e->b == s.a)) return finish(false);
        const Point2d across = e->direction.Perpendicular();
        const int sideA = Sign(across.Dot(s.a->point.Subtract(e->a->point)));
        const int sideB = Sign(across.Dot(s.b->point.Subtract(e->a->point)));
        if (sideA != 0 && sideA == sideB) continue;
        // Both ends lie on the edge's line. For an edge from 0 to 1000 and a segment from 600 to
        // 1500, ps is 600 and pe is 1500: the node at 600 becomes a split node, s then starts at
        // the edge's start and runs to 1500, and the old edge is detached.
        if (sideA == 0 && sideB == 0) {
            double ps = e->direction.Dot(s.a->point.Subtract(e->a->point));
            double pe = e->direction.Dot(s.b->point.Subtract(e->a->point));
            const double length = e->direction.Dot(e->b->point.Subtract(e->a->point));
            // Turned to run along the edge, so that ps is the lower end in the tests below.
            if (ps > pe) {
                std::swap(s.a, s.b);
                s.direction = s.direction.Negated();
                std::swap(ps, pe);
            }
            // Pieces of one line with a gap between them stay separate.
            if (!(ps < length + 0.001 && pe > -0.001)) continue;
            // The merged segment covers both; its former inner ends become split nodes (an end
            // of the edge inside it is met by whatever else ends there, as a crossing).
            if (ps > 0.0 && s.a != e->a) {
                split.push_back(s.a);
                s.a = e->a;
            }
            if (pe < length && s.b != e->b) {
                split.push_back(s.b);
                s.b = e->b;
            }
            e->Detach();
            continue;
        }
        const Point2d normal = s.direction.Perpendicular();
        const double ta = normal.Dot(e->a->point.Subtract(s.a->point));
        const double tb = normal.Dot(e->b->point.Subtract(s.a->point));
        if (Sign(ta) == Sign(tb)) continue;
        // The signs differ here, so the divisor is not zero. With ta = 30 and tb = -10, t is 0.75:
        // the crossing lies three quarters of the way from e->a to e->b.
        const double t = ta / (ta - tb);
        const Point2d crossing = e->a->point.Add(e->b->point.Subtract(e->a->point).Multiply(t));
        Node* n = NodeAt(crossing);
        // A crossing that snaps to an end of the edge needs no cut. Otherwise e keeps the part
        // from a to n and the new piece takes the part from n to far; far must drop e before e->b
        // changes, or it would list an edge that no longer ends there.
        if (n != e->a && n != e->b) {
            Node* far = e->b;
            Unlist(far, e);
            auto piece = std::make_unique<Edge>();
            piece->a = n;
            piece->b = far;
            piece->direction = e->direction;
            n->edges.push_back(piece.get());
            far->edges.push_back(piece.get());
            pending.push_back(std::move(piece));
            e->b = n;
            n->edges.push_back(e);
        }
        if (n != s.a && n != s.b) split.push_back(n);
    }
    return finish(true);
}

// A node with one edge cannot lie on a ring. Removing that edge may leave its neighbour with one,
// so the walk follows the tail until it meets a junction or runs out.
void ClosedPath::PruneAll() {
    for (const auto& owned : nodes_) {
        Node* node = owned.get();
        while (node != nullptr && node->edges.size() == 1) {
            Edge* e = node->edges.front();
            Node* other = e->Other(node);
            e->Detach();
            node = other;
        }
    }
}

// Turns the node's edges to leave it and takes the one pointing most towards +x. At a figure's
// lowest node, where edges run level or upward, that starts the outer boundary counter-clockwise.
ClosedPath::Edge* ClosedPath::FirstEdge(Node* node) {
    for (Edge* e : node->edges)
        if (e->b == node) e->Reverse();
    std::stable_sort(node->edges.begin(), node->edges.end(),
                     [](const Edge* x, const Edge* y) { return x->direction.x > y->direction.x; });
    return node->edges.empty() ? nullptr : node->edges.front();
}

// Prefers the sharpest right turn and, without one, the slightest left turn, which keeps a
// counter-clockwise walk on the outside. Arriving along (1, 0) with exits (0, 1) and (0.7, 0.7),
// it takes the second, as 0.7 > 0. The edge just walked is already detached, so it is not offered
// again.
ClosedPath::Edge* ClosedPath::NextEdge(Node* node, const Point2d& arriving) {
    Edge* left = nullptr;
    Edge* right = nullptr;
    double leftDot = -1.0, rightDot = 1.0;
    for (Edge* f : node->edges) {
        if (f->b == node) f->Reverse();
        const double c = arriving.Dot(f->direction);
        if (arriving.Cross(f->direction) >= 0.0) {
            if (c > leftDot) {
                left = f;
                leftDot = c;
            }
        } else if (c < rightDot) {
            right = f;
            rightDot = c;
        }
    }
    return right != nullptr ? right : left;
}

bool ClosedPath::MergeRings(Path& p, Path& q, std::size_t allSteps) {
    if (p.merged || q.merged) return false;
    // The ring's steps gathered first, from a step that is still linked: the walk then ends
    // however the splices below change the links.
    Step* start = nullptr;
    for (const auto& step : p.steps)
        if (step->Linked()) {
            start = step.get();
            break;
        }
    if (start == nullptr) return false;
    std::vector<Step*> ring;
    // The limit ends the walk even if the links do not lead back to start.
    for (Step* c = start; c != nullptr && ring.size() <= allSteps; c = c->next) {
        ring.push_back(c);
        if (c->next == start) break;
    }
    for (Step* c : ring) {
        if (!c->Linked()) continue;
        for (const auto& owned : q.steps) {
            Step* r = owned.get();
            if (!r->Linked() || r->left != c->reached || r->reached != c->left) continue;
            // c and r run between the same nodes in opposite directions, so they cancel: the step
            // before c goes on after r, and the step before r goes on after c. Two rings become
            // one, and a null previous marks both steps as unlinked.
            Step* cp = c->previous;
            Step* cn = c->next;
            Step* rp = r->previous;
            Step* rn = r->next;
            cp->next = rn;
            rn->previous = cp;
            rp->next = cn;
            cn->previous = rp;
            c->previous = nullptr;
            r->previous = nullptr;
            q.merged = true;
            break;
        }
    }
    return q.merged;
}

std::vector<Point2d> ClosedPath::RingPoints(const Path& path, std::size_t allSteps) {
    std::vector<Point2d> points;
    const Step* start = nullptr;
    for (const auto& step : path.steps)
        if (step->Linked()) {
            start = step.get();
            break;
        }
    if (start == nullptr) return points;
    points.push_back(start->left->point);
    Point2d d = start->direction;
    std::size_t walked = 0;
    for (const Step* c = start->next; c != nullptr && c != start && walked <= allSteps; c = c->next, ++walked) {
        // Compared with the direction at the last kept corner, not with the previous step, so a
        // slow bend still gives a corner once it adds up to about 0.11 degrees. The first point is
        // kept without this test.
        if (std::fabs(c->direction.Dot(d)) < kStraightDot) {
            points.push_back(c->left->point);
            d = c->direction;
        }
    }
    return points;
}

void ClosedPath::FindClosedPaths() {
    // Puts the lowest node first, leftmost on a tie, as FirstEdge expects. Only the owning
    // pointers move, so node addresses stay good.
    std::stable_sort(nodes_.begin(), nodes_.end(), [](const auto& x, const auto& y) {
        return x->point.y < y->point.y || (x->point.y == y->point.y && x->point.x < y->point.x);
    });
    std::vector<Path> paths;
    std::size_t k = 0;
    for (;;) {
        // Repeated each round, because taking out a ring can leave new loose ends.
        PruneAll();
        Node* start = nullptr;
        for (; k < nodes_.size(); ++k) {
            if (!nodes_[k]->edges.empty()) {
                start = nodes_[k].get();
                ++k;
                break;
            }
        }
        if (start == nullptr) break;
        Edge* first = FirstEdge(start);
        Path path;
        auto step = [&path](Edge* e) {
            auto s = std::make_unique<Step>();
            s->left = e->a;
            s->reached = e->b;
            s->direction = e->direction;
            path.steps.push_back(std::move(s));
            // Detached only after its ends are copied, as this nulls them. Using up edges is also
            // what brings the outer loop to an end.
            e->Detach();
        };
        step(first);
        bool dropped = false;
        while (path.steps.back()->reached != start) {
            Edge* next = NextEdge(path.steps.back()->reached, path.steps.back()->direction);
            if (next == nullptr) break;
            step(next);
            // The edges of a dropped trace are spent all the same, so the search goes on with the
            // rest.
            if (path.steps.size() > kMaxSteps) {
                dropped = true;
                break;
            }
        }
        if (!dropped) paths.push_back(std::move(path));
    }
    std::size_t allSteps = 0;
    for (Path& path : paths) {
        const std::size_t n = path.steps.size();
        allSteps += n;
        for (std::size_t j = 0; j < n; ++j) {
            path.steps[j]->previous = path.steps[(j + n - 1) % n].get();
            path.steps[j]->next = path.steps[(j + 1) % n].get();
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (paths[i].merged) continue;
        // Starts over after each merge, since the grown ring may now share a node pair with a ring
        // that had none in common before.
        for (bool again = true; again;) {
            again = false;
            for (std::size_t j = i + 1; j < paths.size(); ++j) {
                if (MergeRings(paths[i], paths[j], allSteps)) {
                    again = true;
                    break;
                }
            }
        }
    }
    for (const Path& path : paths) {
        // The steps of a merged path are still owned by it but linked into another ring, which
        // reports them; paths must therefore live until this loop ends.
        if (path.merged) continue;
        const std::vector<Point2d> points = RingPoints(path, allSteps);
        if (points.size() > 2) OnClosedPath(points.data(), static_cast<int>(points.size()));
    }
    Clear();
}

} // namespace sys
