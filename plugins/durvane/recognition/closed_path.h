// sys::ClosedPath: the closed outlines of a set of drawing segments. Segments are added one at a
// time into a planar graph (split where they cross, merged where they overlap on one line,
// ends within 2 mm joined); the search then traces the graph's outlines, each figure's outer
// boundary counter-clockwise from its lowest point, and hands each one to OnClosedPath. The
// wall module's column-wall recognition derives its collector from it.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class ClosedPath {
public:
    struct Edge;
    struct Node {
        Point2d point;
        std::vector<Edge*> edges; // the live edges that end here
    };
    struct Edge {
        Node* a = nullptr;
        Node* b = nullptr;
        Point2d direction; // unit, from a to b
        bool Live() const { return a != nullptr; }
        // Leaves both nodes; the edge stays listed by the graph until it is cleared.
        void Detach();
        // a and b exchanged, the direction negated.
        void Reverse();
        Node* Other(const Node* n) const { return n == a ? b : a; }
    };

    ClosedPath() = default;
    ClosedPath(const ClosedPath&) = delete;
    ClosedPath& operator=(const ClosedPath&) = delete;
    virtual ~ClosedPath();

    // A segment whose ends snap to one node, or that is already there, changes nothing.
    void AddSegment(const Point2d& start, const Point2d& end);
    // Reports every outline and empties the graph. A trace longer than kMaxSteps is dropped.
    void FindClosedPaths();
    // Once per outline, its points in walking order (at least 3); the array lives for the call.
    virtual void OnClosedPath(const Point2d* points, int count);

    // Frees every node and edge.
    void Clear();

    static constexpr std::size_t kMaxSteps = 500;

    const std::vector<std::unique_ptr<Node>>& Nodes() const { return nodes_; }
    const std::vector<std::unique_ptr<Edge>>& Edges() const { return edges_; }

private:
    struct Segment {
        Node* a;
        Node* b;
        Point2d direction;
    };
    struct Step {
        Node* left = nullptr;
        Node* reached = nullptr;
        Step* previous = nullptr;
        Step* next = nullptr;
        Point2d direction;
        bool Linked() const { return previous != nullptr; }
    };
    struct Path {
        std::vector<std::unique_ptr<Step>> steps;
        bool merged = false;
    };

    Node* NodeAt(const Point2d& p);
    Edge* EdgeBetween(Node* a, Node* b, const Point2d& direction);
    Edge* NewEdge(Node* a, Node* b, const Point2d& direction);
    bool SplitAgainst(Segment& s, std::vector<Node*>& split);
    void PruneAll();
    static Edge* FirstEdge(Node* node);
    static Edge* NextEdge(Node* node, const Point2d& arriving);
    static bool MergeRings(Path& p, Path& q, std::size_t allSteps);
    static std::vector<Point2d> RingPoints(const Path& path, std::size_t allSteps);

    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<Edge>> edges_;
};

} // namespace sys
