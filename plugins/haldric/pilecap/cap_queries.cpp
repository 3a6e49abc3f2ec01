#include "plugins/haldric/pilecap/cap_queries.h"

#include <cstring>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/transformed_points_box.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace haldric {

namespace {

// The plan box of the placed outline, its coordinates passed through 4-byte floats as the
// other modules expect. A cap without an outline has no box: the extremes an empty outline
// leaves lie beyond what a float holds, and a box of them would be turned inside out.
bool PlanBox(const CapShape& shape, sys::Bound2d& box) {
    if (shape.frameOutline.empty()) return false;
    double placed[4];
    TransformedPointsBox(shape.frameOutline, placed, shape.placement);
    box = sys::Bound2d(sys::Point2d(static_cast<float>(placed[2]), static_cast<float>(placed[3])),
                       sys::Point2d(static_cast<float>(placed[0]), static_cast<float>(placed[1])));
    return true;
}

} // namespace

bool AnswerCapQuery(int key, void* out, const CapShape& shape) {
    if (out == nullptr) return false;
    std::int32_t value = 0;
    switch (key) {
    case 1: {
        const std::int32_t z[2] = {shape.top, shape.top - shape.height};
        std::memcpy(out, z, sizeof z);
        return true;
    }
    case 2: return PlanBox(shape, *static_cast<sys::Bound2d*>(out));
    case 3: {
        sys::Bound2d box;
        if (!PlanBox(shape, box)) return false;
        *static_cast<sys::Bound3d*>(out) =
            sys::Bound3d(sys::Point3d(box.min.x, box.min.y, shape.floorTop),
                         sys::Point3d(box.max.x, box.max.y, shape.floorTop - shape.height));
        return true;
    }
    case 4: {
        auto* polylines = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        polylines->clear();
        std::vector<sys::PolyVertex> polyline;
        for (const sys::Point2d& p : shape.outline) polyline.emplace_back(p);
        polylines->push_back(std::move(polyline));
        return true;
    }
    case 1001: value = FloorSeismicGrade(shape.floorId); break;
    case 1002: value = FloorFoundationGrade(shape.floorId); break;
    case 1008: value = shape.raftBottomCut; break;
    case 1012: value = shape.raftTopCut; break;
    case 1009: {
        auto* answer = static_cast<CapTopAndOutline*>(out);
        answer->top = shape.top;
        if (answer->outline != nullptr) *answer->outline = shape.outline;
        return true;
    }
    default: return false;
    }
    std::memcpy(out, &value, sizeof value);
    return true;
}

} // namespace haldric
