// DDX_Base: a polyline (多段线) drawn in a detail.
#pragma once

#include <vector>

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class DDX_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 2;

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kPolylineItem; }
    // u8 version 2 (0 and 1 alike); u16 count; per vertex f32 x, y, bulge.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;

    std::vector<sys::PolyVertex>& Vertices() { return vertices_; }
    const std::vector<sys::PolyVertex>& Vertices() const { return vertices_; }
    void Assign(const DDX_Base& other) { vertices_ = other.vertices_; }

private:
    std::vector<sys::PolyVertex> vertices_;
};

} // namespace pellimor
