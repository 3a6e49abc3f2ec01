// sys::PolygonOverlay: ring building with snapping, then splitting, classifying, selecting
// and re-linking the edges of both sets.
//
// Index: tolerance tests - ring building (AddLoop, Snap, CleanRing) - Compute: split
// points, splitting, classification, selection, re-linking, output.
#include "tolvek/sys/planar/polygon_overlay.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

namespace {

// ---------------------------------------------------------------- tolerance tests

constexpr double kTolerance = 0.1;
constexpr double kToleranceSquared = kTolerance * kTolerance; // 0.010000000000000002
constexpr double kSnapSquared = 2.0;                          // B's vertices take A's within sqrt 2
constexpr double kSnapToLine = 1.0;                           // ... or move onto A's edges within 1
constexpr double kFirstCut = 0.2;                             // no piece shorter than this at a start
constexpr double kOnEdgeBox = 1.0;

using EdgeList = std::vector<OverlayEdge*>;

bool Near(const Point2d& p, const Point2d& q) { return p.Subtract(q).LengthSquared() < kToleranceSquared; }

// c lies within the tolerance of the line through b along a - b.
bool Collinear(const Point2d& a, const Point2d& b, const Point2d& c) {
    const Point2d u = a.Subtract(b);
    const double cross = u.Cross(c.Subtract(b));
    return cross * cross < kToleranceSquared * u.LengthSquared();
}

// 0 when w lies within the tolerance of the line along u, else the side of w.
int Side(const Point2d& u, const Point2d& w) {
    const double cross = u.Cross(w);
    if (!(cross * cross >= kToleranceSquared * u.LengthSquared())) return 0;
    return cross > 0.0 ? 1 : -1;
}

bool PolygonOverlayIsFinite(const Point2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Bound2d BoxOf(const OverlayEdge* e, double grow) { return Bound2d(e->start, e->end).Inflate(grow, grow); }

void Unlink(OverlayEdge* e) {
    e->previous->next = e->next;
    e->next->previous = e->previous;
}

// ---------------------------------------------------------------- ring building

// A vertex of one set takes the start of a close edge of the other set, or else moves onto
// the first edge it lies just beside.
Point2d Snap(const Point2d& v, const EdgeList& other) {
    OverlayEdge* beside = nullptr;
    for (OverlayEdge* f : other) {
        const Point2d offset = v.Subtract(f->start);
        if (offset.LengthSquared() < kSnapSquared) return f->start;
        if (beside != nullptr) continue;
        const Point2d& d = f->Direction();
        const double distance = AbsValue(d.Perpendicular().Dot(offset));
        const double along = d.Dot(offset);
        if (distance > 0.0 && distance <= kSnapToLine && along > 0.0 && along < d.Dot(f->end.Subtract(f->start)))
            beside = f;
    }
    if (beside == nullptr) return v;
    const Point2d& d = beside->Direction();
    return beside->start.Add(d.Multiply(d.Dot(v.Subtract(beside->start))));
}

// Drops edges shorter than the tolerance and vertices in the middle of a straight run, until
// a full lap changes nothing. Returns the surviving head; count follows the ring's size.
OverlayEdge* CleanRing(OverlayEdge* head, std::size_t& count) {
    OverlayEdge* cur = head;
    OverlayEdge* marker = head;
    for (;;) {
        if (Near(cur->start, cur->next->start)) {
            if (count == 1) break;
            OverlayEdge* next = cur->next;
            Unlink(cur);
            --count;
            if (cur == head) head = next;
            cur = marker = next;
            continue;
        }
        if (count <= 2) break;
        if (Collinear(cur->previous->start, cur->start, cur->next->start)) {
            OverlayEdge* previous = cur->previous;
            Unlink(cur);
            --count;
            if (cur == head) head = cur->next;
            cur = marker = previous;
            continue;
        }
        cur = cur->next;
        if (cur == marker) break;
    }
    return head;
}

} // namespace

void PolygonOverlay::AddLoops(const std::vector<Loop>& loops, bool setA) {
    for (const Loop& loop : loops)
        AddLoop(loop, setA);
}

void PolygonOverlay::AddLoop(const Loop& points, bool setA) {
    const std::size_t n = points.size();
    if (n < 3) return;
    // A coordinate that is not a number would fail every tolerance test and leak into the
    // result; such a loop is as unusable as a collapsed one.
    if (!std::all_of(points.begin(), points.end(), PolygonOverlayIsFinite)) return;

    // Leave out a closing point that repeats the first, and repeats at either end.
    std::size_t last = n - 1;
    while (last > 0 && Near(points[0], points[last]))
        --last;
    if (last == 0) return;
    std::size_t first = 0;
    while (first < last && Near(points[first], points[first + 1]))
        ++first;
    if (first == last) return;
    while (first < last && Near(points[last], points[last - 1]))
        --last;
    if (first == last) return;

    EdgeList& own = setA ? edgesA_ : edgesB_;
    const EdgeList& other = setA ? edgesB_ : edgesA_;
    std::size_t count = last - first + 1;
    auto block = std::make_unique<OverlayEdge[]>(count);
    for (std::size_t k = 0; k < count; ++k) {
        block[k].start = Snap(points[first + k], other);
        block[k].next = &block[(k + 1) % count];
        block[k].previous = &block[(k + count - 1) % count];
    }

    OverlayEdge* head = CleanRing(&block[0], count);
    if (count <= 2) return;
    OverlayEdge* e = head;
    do {
        e->end = e->next->start;
        e->owner = &own;
        own.push_back(e);
        e = e->next;
    } while (e != head);
    blocks_.push_back(std::move(block));
}

void PolygonOverlay::Clear() {
    blocks_.clear();
    edgesA_.clear();
    edgesB_.clear();
}

// ---------------------------------------------------------------- Compute

namespace {

using PointMap = std::unordered_map<OverlayEdge*, std::vector<Point2d>>;
using EdgeMap = std::unordered_map<OverlayEdge*, EdgeList>;

// Starts of the other set's edges that lie on an edge's interior (T-junctions).
void FindTJunctions(const EdgeList& first, const EdgeList& second, PointMap& splits) {
    for (OverlayEdge* e : first) {
        const Bound2d box = BoxOf(e, kTolerance);
        const Point2d& d = e->Direction();
        const Point2d normal = d.Perpendicular();
        const double length = d.Dot(e->end.Subtract(e->start));
        for (OverlayEdge* f : second) {
            if (!box.Contains(f->start)) continue;
            const Point2d offset = f->start.Subtract(e->start);
            if (!(AbsValue(normal.Dot(offset)) < kTolerance)) continue;
            const double t = d.Dot(offset);
            if (t > 0.0 && t < length) splits[e].push_back(f->start);
        }
    }
}

// Pairs of edges of A and B that cross properly, each end clear of the other's line.
void FindCrossings(const EdgeList& a, const EdgeList& b, EdgeMap& crossings) {
    std::vector<Bound2d> boxesB;
    boxesB.reserve(b.size());
    for (OverlayEdge* f : b)
        boxesB.push_back(BoxOf(f, kTolerance));
    for (OverlayEdge* e : a) {
        const Bound2d box = BoxOf(e, kTolerance);
        const Point2d u = e->end.Subtract(e->start);
        for (std::size_t j = 0; j < b.size(); ++j) {
            if (!box.Intersects(boxesB[j])) continue;
            OverlayEdge* f = b[j];
            const int s1 = Side(u, f->start.Subtract(e->start));
            const int s2 = Side(u, f->end.Subtract(e->start));
            if (s1 == 0 || s2 == 0 || s1 == s2) continue;
            const Point2d w = f->end.Subtract(f->start);
            const int s3 = Side(w, e->start.Subtract(f->start));
            const int s4 = Side(w, e->end.Subtract(f->start));
            if (s3 == 0 || s4 == 0 || s3 == s4) continue;
            crossings[e].push_back(f);
            crossings[f].push_back(e);
        }
    }
}

void AddCrossingPoints(const EdgeList& list, EdgeMap& crossings, PointMap& splits) {
    for (OverlayEdge* e : list) {
        auto it = crossings.find(e);
        if (it == crossings.end()) continue;
        const Point2d& d = e->Direction();
        const Point2d normal = d.Perpendicular();
        const double length = d.Dot(e->end.Subtract(e->start));
        for (OverlayEdge* f : it->second) {
            const double g = normal.Dot(f->start.Subtract(e->start));
            const double h = normal.Dot(f->end.Subtract(e->start));
            const Point2d x = f->start.Add(f->end.Subtract(f->start).Multiply(g / (g - h)));
            const double t = d.Dot(x.Subtract(e->start));
            if (t > kTolerance && t < length - kTolerance) splits[e].push_back(x);
        }
    }
}

// Cuts the edges at their split points; the new pieces go to the end of their set's list.
void Split(EdgeList& list, PointMap& splits, std::vector<std::unique_ptr<OverlayEdge>>& pieces) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        OverlayEdge* e = list[i];
        auto it = splits.find(e);
        if (it == splits.end()) continue;
        const Point2d d = e->Direction();
        const double length = d.Dot(e->end.Subtract(e->start));
        std::vector<std::pair<double, Point2d>> cuts;
        for (const Point2d& p : it->second) {
            const double t = d.Dot(p.Subtract(e->start));
            if (t >= kFirstCut) cuts.emplace_back(t, p);
        }
        std::stable_sort(cuts.begin(), cuts.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        OverlayEdge* previous = e;
        OverlayEdge* after = e->next;
        for (const auto& [t, p] : cuts) {
            if (t > length - kTolerance) break;
            auto piece = std::make_unique<OverlayEdge>();
            piece->start = p;
            piece->direction = d;
            piece->directionKnown = 1;
            piece->owner = e->owner;
            previous->end = p;
            previous->next = piece.get();
            piece->previous = previous;
            e->owner->push_back(piece.get());
            previous = piece.get();
            pieces.push_back(std::move(piece));
        }
        previous->end = after->start;
        previous->next = after;
        after->previous = previous;
    }
}

enum EdgeClass { kOutside = 1, kInside = 2, kSameWay = 4, kOppositeWay = 8 };

// Where an edge lies against the other set, judged at its midpoint.
int Classify(OverlayEdge* e, const EdgeList& other) {
    const Point2d vector = e->end.Subtract(e->start);
    const Point2d m = e->start.Add(vector.Multiply(0.5));
    for (OverlayEdge* s : other) {
        if (!BoxOf(s, kOnEdgeBox).Contains(m)) continue;
        const Point2d& d = s->Direction();
        const Point2d offset = m.Subtract(s->start);
        if (!(AbsValue(d.Perpendicular().Dot(offset)) < kTolerance)) continue;
        const double t = d.Dot(offset);
        if (t > kTolerance && t < d.Dot(s->end.Subtract(s->start)) - kTolerance)
            return vector.Dot(s->end.Subtract(s->start)) > 0.0 ? kSameWay : kOppositeWay;
    }
    // Even-odd count along a ray towards +x.
    bool inside = false;
    for (OverlayEdge* s : other) {
        if ((m.y > s->start.y) == (m.y > s->end.y)) continue;
        const bool startRight = s->start.x >= m.x;
        const bool endRight = s->end.x > m.x;
        if (startRight && endRight) {
            inside = !inside;
        } else if (startRight || endRight) {
            const Point2d w = s->end.Subtract(s->start);
            if ((w.Cross(m.Subtract(s->start)) > 0.0) == (s->end.y > s->start.y)) inside = !inside;
        }
    }
    return inside ? kInside : kOutside;
}

bool Keeps(int operation, bool setA, int edgeClass) {
    switch (operation) {
    case 1:
        return setA ? (edgeClass == kInside || edgeClass == kSameWay) : edgeClass == kInside;
    case 2:
        return setA ? (edgeClass == kOutside || edgeClass == kOppositeWay) : edgeClass == kInside;
    default:
        return setA ? (edgeClass == kOutside || edgeClass == kSameWay) : edgeClass == kOutside;
    }
}

void CutOut(OverlayEdge* e) {
    if (e->previous != nullptr) e->previous->next = nullptr;
    if (e->next != nullptr) e->next->previous = nullptr;
    e->next = e->previous = nullptr;
}

void Reverse(OverlayEdge* e) {
    std::swap(e->start, e->end);
    std::swap(e->next, e->previous);
    e->direction = e->direction.Negated();
}

// Joins every kept edge that lost its successor to a kept edge of the other set that
// starts where it ends.
void Relink(const EdgeList& list, const std::vector<char>& kept, const EdgeList& other,
            const std::vector<char>& otherKept) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        OverlayEdge* x = list[i];
        if (kept[i] == 0 || x->next != nullptr) continue;
        OverlayEdge* y = nullptr;
        for (std::size_t j = 0; j < other.size() && y == nullptr; ++j)
            if (otherKept[j] != 0 && other[j]->previous == nullptr && Near(other[j]->start, x->end))
                y = other[j];
        if (y == nullptr) throw "err";
        x->next = y;
        y->previous = x;
    }
}

// Walks the ring from head, merges straight runs and appends the ring as a loop when more
// than two edges remain. Every edge of the ring has its successor cleared.
void EmitRing(OverlayEdge* head, std::size_t maxEdges, std::vector<PolygonOverlay::Loop>& out) {
    // Kept and re-linked edges always close into rings; anything else is a broken boundary.
    std::size_t count = 0;
    OverlayEdge* e = head;
    do {
        if (e->next == nullptr || e->next->previous != e || ++count > maxEdges) throw "err";
        e = e->next;
    } while (e != head);
    OverlayEdge* cur = head;
    OverlayEdge* marker = head;
    while (count > 2) {
        if (Collinear(cur->previous->start, cur->start, cur->end)) {
            OverlayEdge* previous = cur->previous;
            OverlayEdge* next = cur->next;
            previous->end = cur->end;
            previous->directionKnown = 0;
            previous->next = next;
            next->previous = previous;
            cur->next = cur->previous = nullptr;
            --count;
            if (cur == head) head = next;
            cur = marker = previous;
            continue;
        }
        cur = cur->next;
        if (cur == marker) break;
    }
    PolygonOverlay::Loop loop;
    e = head;
    for (std::size_t k = 0; k < count; ++k) {
        if (count > 2) loop.push_back(e->start);
        OverlayEdge* next = e->next;
        e->next = nullptr;
        e = next;
    }
    if (count > 2) out.push_back(std::move(loop));
}

} // namespace

void PolygonOverlay::Compute(int operation, std::vector<Loop>& out) {
    // The pieces die after the workspace is cleared, on every way out.
    std::vector<std::unique_ptr<OverlayEdge>> pieces;
    struct ClearOnExit {
        PolygonOverlay* overlay;
        ~ClearOnExit() { overlay->Clear(); }
    } clearOnExit{this};

    PointMap splits;
    FindTJunctions(edgesA_, edgesB_, splits);
    FindTJunctions(edgesB_, edgesA_, splits);
    EdgeMap crossings;
    FindCrossings(edgesA_, edgesB_, crossings);
    AddCrossingPoints(edgesA_, crossings, splits);
    AddCrossingPoints(edgesB_, crossings, splits);
    Split(edgesA_, splits, pieces);
    Split(edgesB_, splits, pieces);

    std::vector<int> classA(edgesA_.size()), classB(edgesB_.size());
    for (std::size_t i = 0; i < edgesA_.size(); ++i)
        classA[i] = Classify(edgesA_[i], edgesB_);
    for (std::size_t i = 0; i < edgesB_.size(); ++i)
        classB[i] = Classify(edgesB_[i], edgesA_);

    std::vector<char> keptA(edgesA_.size()), keptB(edgesB_.size());
    for (std::size_t i = 0; i < edgesA_.size(); ++i)
        keptA[i] = Keeps(operation, true, classA[i]) ? 1 : 0;
    for (std::size_t i = 0; i < edgesB_.size(); ++i)
        keptB[i] = Keeps(operation, false, classB[i]) ? 1 : 0;
    for (std::size_t i = 0; i < edgesA_.size(); ++i)
        if (keptA[i] == 0) CutOut(edgesA_[i]);
    for (std::size_t i = 0; i < edgesB_.size(); ++i)
        if (keptB[i] == 0) CutOut(edgesB_[i]);
    // What is left of B bounds the difference from the other side.
    if (operation == 2) {
        for (std::size_t i = 0; i < edgesB_.size(); ++i)
            if (keptB[i] != 0) Reverse(edgesB_[i]);
    }

    Relink(edgesA_, keptA, edgesB_, keptB);
    Relink(edgesB_, keptB, edgesA_, keptA);

    const std::size_t total = edgesA_.size() + edgesB_.size();
    for (std::size_t i = 0; i < edgesA_.size(); ++i)
        if (keptA[i] != 0 && edgesA_[i]->next != nullptr) EmitRing(edgesA_[i], total, out);
    for (std::size_t i = 0; i < edgesB_.size(); ++i)
        if (keptB[i] != 0 && edgesB_[i]->next != nullptr) EmitRing(edgesB_[i], total, out);
}

} // namespace sys
