// The class names and property keys through which the vertical bar generation reads the
// members of other modules (foundations, ramp slabs, beams, columns, slabs, roofs), with the
// argument records of the keys that take them. The numbers and the record layouts are binding
// across modules.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugins/durvane/common/beam_span_queries.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

inline constexpr const char* kBaseModelClass = "ZrdBasicModelClass";
inline constexpr const char* kRampClass = "CPaoDao_GouJian";
inline constexpr const char* kBeamClass = "ZrdFoucs";
inline constexpr const char* kSlabClass = "Gravik";
inline constexpr const char* kWaterStopClass = "CWaStop_GouJian";

enum MemberKey : int {
    kMemberTopBottom = 1,         // int32 {top, bottom}; for the base model a Point2d in/out
    kMemberPlanBox = 2,           // sys::Bound2d
    kMemberOutlines = 4,          // list of outlines of sys::PolyVertex
    kMemberThickness = 5,         // int32: slab thickness, ramp depth
    kMemberLevelsAt = 9,          // sys::Point3d in (x, y, 0), out levels
    kBeamIsFoundation = 118,      // byte
    kMemberVerticalBarAreas = 31, // VerticalBarAreaQuery
    kMemberSeismicGrade = 1001,
    kMemberConcreteGrade = 1002,
};

// Handed to a neighbouring member's key 31: the wall's thickness, the segment's start and unit
// direction and its plan outline in; the plan polygons where the wall's vertical bars must not
// stand out.
struct VerticalBarAreaQuery {
    std::int32_t thickness = 0;
    sys::Point2d start;
    sys::Point2d direction;
    std::vector<sys::PolyVertex> outline;
    std::vector<std::vector<sys::PolyVertex>> areas;
};

inline bool IsClass(const char* name, const char* wanted) {
    return name != nullptr && std::strcmp(name, wanted) == 0;
}

// A level answered as a double, truncated toward zero; outside the int32 range (or NaN) the
// smallest int32.
inline std::int32_t TruncatedLevel(double value) {
    if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX))) return INT_MIN;
    return static_cast<std::int32_t>(std::trunc(value));
}

inline bool IsFoundationBeam(const sys::HandledObject& beam) {
    std::uint8_t foundation = 0;
    return beam.GetProperty(kBeamIsFoundation, &foundation) && foundation != 0;
}

inline std::int32_t MemberGrade(const sys::HandledObject* member, int key) {
    std::int32_t grade = 0;
    if (member != nullptr) member->GetProperty(key, &grade);
    return grade;
}

} // namespace durvane
