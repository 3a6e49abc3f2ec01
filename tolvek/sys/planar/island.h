// Island: the closed region of a floor's outlines that holds a picked point.
//
// The outlines of a plan rarely meet exactly: walls overlap, beams stop short of columns,
// lines cross. The builder turns them into a planar graph (split at crossings and overlaps,
// small gaps bridged, dangling chains pruned) and then traces the face around a point.
//
// Calling order: construct, AddPolyline any number of times, Build once, then Trace any
// number of times. Failures are thrown as "err" (used out of order, or a walk that cannot
// close) and "Island::Edge" (an edge from a vertex to itself).
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

class Island {
public:
    struct Edge;

    // Points closer than 1e-6 share one vertex.
    struct Vertex {
        sys::Point2d point;
        std::vector<Edge*> edges; // the attached edges that end here, not owned

        explicit Vertex(const sys::Point2d& p) : point(p) {}
        void RemoveEdge(const Edge* e);
    };

    struct Edge {
        Vertex* from = nullptr; // both null once the edge is detached
        Vertex* to = nullptr;
        sys::Point2d direction; // unit vector from -> to; a split part keeps its parent's
        int mark = 0;           // id of the last trace that walked the edge

        // Throws "Island::Edge" when both ends are the same vertex.
        Edge(Vertex* a, Vertex* b, const sys::Point2d& dir);

        bool IsAttached() const { return from != nullptr && to != nullptr; }
        // Swaps the ends and negates the direction.
        void Reverse();
        // Moves the to end onto v, keeping both vertices' edge lists right.
        void SetEnd(Vertex* v);
        double Length() const { return direction.Dot(to->point.Subtract(from->point)); }
    };

    Island() = default;
    ~Island() = default;
    Island(const Island&) = delete;
    Island& operator=(const Island&) = delete;

    // Adds a closed outline; only x and y of the records are used, so every side is
    // straight. With a box, an outline whose bounding box does not meet it is skipped.
    void AddPolyline(const sys::PolyVertex* points, int count, const sys::Bound2d* box);
    // Bridges small gaps, prunes dangling chains and ends the adding phase.
    void Build();
    // Appends the corners of the island around the point; false when there is none.
    bool Trace(const sys::Point2d& point, std::vector<sys::Point2d>& out);
    // Frees every vertex and edge; the phase stays as it is.
    void Clear();

    const std::vector<std::unique_ptr<Vertex>>& Vertices() const { return vertices_; }
    const std::vector<std::unique_ptr<Edge>>& Edges() const { return edges_; }

private:
    // One walked edge as it lay when it was walked; later steps may reverse the edge.
    struct Step {
        const Vertex* from;
        const Vertex* to;
        sys::Point2d direction;
    };

    // A segment still to be added.
    struct Segment {
        Vertex* a;
        Vertex* b;
    };

    Vertex* FindOrAddVertex(const sys::Point2d& p);
    void AddEdge(Vertex* a, Vertex* b);
    Edge* AppendEdge(Vertex* a, Vertex* b, const sys::Point2d& dir);
    // True when e takes care of the segment a-b; the parts of it that are still new go on
    // the pending list.
    bool SplitAgainst(Edge* e, Vertex* a, Vertex* b, std::vector<Segment>& pending);
    void Prune(Edge* e);
    Edge* FindStartEdge(const sys::Point2d& p);
    Edge* NextEdge(Vertex* v, Edge* e);
    static int PointInPolygon(const sys::Point2d& p, const std::vector<Step>& steps);

    // 0 while adding; then the id of the next trace.
    int state_ = 0;
    std::vector<std::unique_ptr<Vertex>> vertices_;
    // Edges removed by pruning stay here, detached.
    std::vector<std::unique_ptr<Edge>> edges_;
};
