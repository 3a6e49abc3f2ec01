// sys::CadPolyline: a polyline with arc edges of an imported or exported drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

class CadPolyline : public CadEntity {
public:
    CadPolyline() = default;
    // Fewer than 2 vertices (or none given) leave the polyline without vertices. The export
    // record counts vertices in an int16, so only the first 32767 are kept.
    CadPolyline(const PolyVertex* vertices, int count, bool closed, float width);

    // From an import record of code 2; null when the record does not hold one or its count
    // is negative or beyond the record. Vertices past the first 32767 are dropped.
    static std::unique_ptr<CadPolyline> FromImport(const void* record, std::int32_t size);

    const char* TypeTag() const override { return "poly"; }
    CadEntity* Clone(CadEntity* target) const override { return CloneAs(*this, target); }
    // DrawBulgePolyline with width 1 and the closed flag; nothing without vertices.
    void Draw(WorldDraw* draw) const override;
    // Moves every vertex; the bulges stay.
    void TransformBy(const Matrix44& matrix) override;
    void Write(MemoryStream* stream) const override;

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    // Vertex n with its point through the matrix when one is given; a default vertex for
    // an n out of range.
    PolyVertex GetVertex(int n, const Matrix44* matrix = nullptr) const;
    bool IsClosed() const { return closed_ != 0; }
    float Width() const { return width_; }

private:
    std::vector<PolyVertex> vertices_;
    std::uint8_t closed_ = 0;
    float width_ = 0.0f;
};

} // namespace sys
