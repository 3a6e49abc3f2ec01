// JvXing_Base: a rectangle (矩形) of a detail, its four corners in order.
#pragma once

#include <array>
#include <vector>

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class JvXing_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 2;

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kRectangleItem; }
    // u8 version 2 (0 and 1 alike); four corners as f32 x, y, bulge.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;
    // Each corner of a within squared distance 1 (mm) of the same corner of b.
    static bool SameCorners(const JvXing_Base& a, const JvXing_Base& b);

    std::array<sys::PolyVertex, 4> corners{};
};

// Section outlines as point lists, the rectangles' tolerance for their polylines: the same
// count of outlines, of points in each, and each point within squared distance 0.01 (mm).
bool SameOutlineLists(const std::vector<std::vector<sys::Point2d>>& a,
                      const std::vector<std::vector<sys::Point2d>>& b);

} // namespace pellimor
