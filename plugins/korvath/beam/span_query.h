// QueryBeamSpan: the one read interface to a span's effective values. A span stores only
// what differs from its beam's concentrated notation; where the span has no value of its
// own the query asks the beam (ZrdFoucs::GetProperty) with the same item number and the
// same out record, so the answer is always the value in force for the span.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/notation/beam_section.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

// Item numbers and the out record each one fills. The numbers are shared with the beam's
// own query codes and are used by other modules: their values are binding.
enum SpanQueryItem : int {
    kSpanTopBottom = 1,          // SpanTopBottom: absolute top and bottom elevation
    kSpanPlanBox = 2,            // sys::Bound2d, extended by every outline point
    kSpanSolidBox = 3,           // sys::Bound3d, extended by the span's body in floor coordinates
    kSpanOutlinePolygon = 4,     // SpanPolygonList: the outline appended, counter-clockwise
    kSpanProbe = 9,              // SpanProbe: highest and lowest horizontal face above a point
    kSpanPlanBoxAlso = 13,       // sys::Bound2d, as item 2
    kSpanTop = 16,               // std::int32_t: top above the floor base
    kSpanSection = 101,          // notation::BeamSection
    kSpanSideBars = 102,         // SideBarSpec
    kSpanStirrups = 103,         // StirrupSpec
    kSpanTieBars = 104,          // notation::TieBarSpec
    kSpanDiagonalBars1 = 105,    // notation::DiagonalBarSpec
    kSpanDiagonalBars2 = 106,    // notation::DiagonalBarSpec
    kSpanHaunch = 107,           // notation::HaunchSpec
    kSpanTopText = 108,          // std::wstring: top-middle in-situ text
    kSpanBottomText = 109,       // std::wstring: bottom-middle in-situ text
    kSpanPointLevels = 117,      // SpanPointLevels: top and bottom of the span at a plan point
    kSpanFirstBulge = 121,       // double: bulge of the first centre-line vertex
    kSpanAnnotationPoint = 122,  // sys::Point2d: the concentrated notation's text position
    kSpanOutlinePoints = 4001,   // SpanPolyline: the outline points appended as stored
};

// Item 1.
struct SpanTopBottom {
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// Item 4: each entry one closed polygon.
using SpanPolygonList = std::vector<std::vector<sys::PolyVertex>>;
// Item 4001.
using SpanPolyline = std::vector<sys::PolyVertex>;

// Item 9: the caller's probe point in plan. Answered: the highest face's z in the probe's
// x, the lowest one's in its y, found 1. The probe's z is used as scratch.
struct SpanProbe {
    sys::Point3d* probe = nullptr;
    std::int32_t found = 0;
};

// Item 117. `spanIndex` is the beam's routing to one span; the span leaves it alone.
struct SpanPointLevels {
    sys::Point3d point;
    std::int32_t spanIndex = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// Answers `item` for `span` into `out`, whose type the table above gives. `beam` owns the
// span; it may be null only for items 2, 4, 13, 101, 121, 4001, and 122 once the span's
// label anchors exist. Items the span cannot answer (unknown numbers, item 9 off every
// horizontal face, item 117 beside the span, item 122 without anchors) return false; an
// unknown item leaves `out` untouched. Items 2, 3, 4, 13, 122 and 4001 may build the span's
// outline and anchor caches, which is why the span is not const.
bool QueryBeamSpan(BeamSpanModel& span, int item, const ZrdFoucs* beam, void* out);

// Item 101 for a caller that holds the span const: the section touches no cache.
notation::BeamSection SpanSectionInForce(const BeamSpanModel& span, const ZrdFoucs* beam);

} // namespace korvath
