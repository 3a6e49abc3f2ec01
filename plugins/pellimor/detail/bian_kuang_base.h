// BianKuang_Base: a section outline of a detail. Beside its closed vertex list (the last
// vertex joins the first; a circular section is two vertices with both bulges 1) it keeps
// an edge list, derived data: the outline offset inward (the stirrup line, at 40 mm in a
// detail drawing), rebuilt from the vertices by OffsetEdges.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/detail/dy_base.h"
#include "plugins/pellimor/geometry/outline_offsetting.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

struct OutlineVertex {
    sys::PolyVertex vertex;
    // 0 or 1: marks the side that leaves the vertex; the detail editor toggles it.
    std::uint8_t sideMark = 0;
};

class BianKuang_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 3;

    BianKuang_Base() = default;
    // Each x and y floored to whole millimetres; bulges kept, marks 0, no edges.
    BianKuang_Base(const sys::PolyVertex* vertices, int count);
    // Copies the vertices and clones every edge.
    BianKuang_Base(const BianKuang_Base& other);
    BianKuang_Base& operator=(const BianKuang_Base& other);

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kOutlineItem; }
    // u8 version 3; u16 count; per vertex f32 x, f32 y, f32 bulge, u8 mark (no mark before
    // version 3). Replaces the vertices and leaves the edges alone.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    // The vertices and both ends of every edge.
    void ShiftOrigin(float dx, float dy) override;

    // The model-stream record: u8 version 3; u16 count; per vertex k floats as one raw block
    // (x, y, and the bulge when k is 3) and u8 mark. k (2 or 3) is the writer's choice and
    // must be given again to read; with 2 the bulges read as 0.
    void SaveToStream(sys::WriteStream& stream, int valuesPerVertex) const;
    void LoadFromStream(sys::ReadStream& stream, int valuesPerVertex);

    // Rebuilds the edge list: the vertices offset inward by d.
    void OffsetEdges(double d);

    std::vector<sys::PolyVertex> GetPolyVertices() const;
    // The same into `out`, which keeps its capacity: a drawing of several outlines fills one
    // buffer in turn.
    void CopyPolyVertices(std::vector<sys::PolyVertex>& out) const;
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const OutlineVertex& Vertex(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
    OutlineVertex& Vertex(int i) { return vertices_[static_cast<std::size_t>(i)]; }
    std::vector<OutlineVertex>& Vertices() { return vertices_; }
    const std::vector<OutlineVertex>& Vertices() const { return vertices_; }
    const EdgeList& Edges() const { return edges_; }
    EdgeList& Edges() { return edges_; }

    // Copies every field of the other outline; its edges are cloned in place of these.
    void Assign(const BianKuang_Base& other);
    // Equal counts and every x, y and bulge within 0.001; marks and edges are not compared.
    bool SameVertices(const BianKuang_Base& other) const;

    // ---- shape operations ----
    // The box of the transformed outline as {largest x, largest y, smallest x, smallest y};
    // two vertices are taken as a circle; bulges are ignored otherwise. An outline without
    // vertices gives the reversed extreme box.
    void TransformedExtent(std::array<double, 4>& box, const sys::Matrix44& matrix) const;
    // Rotates the vertex list to begin at its lowest vertex, the leftmost among those within
    // 10 mm of it; the edges are not touched.
    void StartAtLowestLeft();
    // Removes straight vertices that lie on the line through their neighbours or coincide
    // with one.
    void RemoveCollinearVertices();
    bool IsCircle() const;
    // Same count of points, and area and squared perimeter in the same proportion.
    bool IsSimilarTo(const std::vector<sys::Point2d>& polygon) const;
    // The transformation that lays this outline onto the polygon, which is re-ordered in
    // place (counter-clockwise, from its lowest-left point). False when no side matches or
    // the counts differ.
    bool FitTo(std::vector<sys::Point2d>& polygon, sys::Matrix44& transform) const;

private:
    EdgeList edges_;
    std::vector<OutlineVertex> vertices_;
};

// The rule of StartAtLowestLeft: the index of the lowest-left point, scanning in order.
std::size_t LowestLeftIndex(const std::vector<sys::Point2d>& points);

} // namespace pellimor
