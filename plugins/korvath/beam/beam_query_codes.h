// The query codes a beam (ZrdFoucs::GetProperty) answers beyond its span items, and the out
// records of those that carry a span index or more than one value. Other modules ask beams
// through these numbers without knowing the class: their values are binding.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/span_query.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

enum BeamQueryCode : int {
    kBeamTopBottom = 1,        // SpanTopBottom over all spans
    kBeamSpanCount = 11,       // std::int32_t
    kBeamSpanLevels = 12,      // BeamSpanLevels
    kBeamSpanPlanBox = 13,     // BeamSpanRecord with a sys::Bound2d
    kBeamNotationText = 14,    // std::wstring
    kBeamTop = 16,             // std::int32_t: top above the floor base
    kBeamRebarIds = 17,        // std::vector<std::uint64_t>
    kBeamNotation = 100,       // notation::BeamNotation
    kBeamSpanHeight = 114,     // BeamSpanHeight
    kBeamSpanWidth = 115,      // BeamSpanWidth
    kBeamSpanBoxes = 116,      // std::vector<BeamSpanBox>
    kBeamSpanPointLevels = 117,  // SpanPointLevels, routed by its spanIndex
    kBeamIsFoundation = 118,   // bool
    kBeamSecondarySide = 127,  // BeamSecondarySide
    kBeamSeismicGrade = 1001,  // std::int32_t
    kBeamConcreteGrade = 1002, // std::int32_t
    kBeamSpanOutline = 4001,   // BeamSpanRecord with a SpanPolyline
    kBeamLabelText = 14001,    // std::wstring: number and short notation text
};

// Codes 13 and 4001: the span's answer goes into *record.
struct BeamSpanRecord {
    std::int32_t index = 0;
    void* record = nullptr;
};

// Code 12: levels[0] the top, levels[1] the bottom of the span's body.
struct BeamSpanLevels {
    std::int32_t index = 0;
    std::int32_t* levels = nullptr;
};

// Code 114.
struct BeamSpanHeight {
    std::int32_t index = 0;
    std::int32_t height = 0;
    SpanTopBottom levels;
};

// Code 115: the index is a double, as callers that work in doubles pass it.
struct BeamSpanWidth {
    double index = 0;
    double width = 0;
};

// Code 116: one entry per span that has a section.
struct BeamSpanBox {
    sys::Bound2d box;
    std::vector<sys::Point2d> points;
    std::int32_t width = 0;
};

// Code 127.
struct BeamSecondarySide {
    std::int32_t index = 0;
    bool isSecondary = false;
    bool sideFlag = false;
};

} // namespace korvath
