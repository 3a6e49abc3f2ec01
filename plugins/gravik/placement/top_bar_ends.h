// Where a support top bar drawn as a line across a support really ends: from the numbers
// written beside the line, measured from the support faces, from the support centre or as the
// whole bar, and anchored across an end support less the end-support deduction.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

// 0 neither end in a slab; 1 the start in a slab; 3 the end in a slab; 2 both (a middle
// support); 21 and 22 both, the start (21) or the end (22) stopping at a slab edge.
using TopBarEndType = std::int32_t;

// 0 到支座中 (from the support centre), 1 到支座边 (from the support edge), 2 钢筋长 (the whole bar).
int AnnotationRule(const std::wstring& setting);

struct LengthMark {
    double key = 0; // distance from the line's start to the number
    std::int32_t value = 0;
};

// The length a drawing text gives when it is a dimension (300 to 999, or four or five digits).
std::optional<std::int32_t> DimensionTextValue(const std::wstring& text);

struct TopBarEndSettings {
    std::int32_t unmarkedLength = 500; // 未标注长度
    std::int32_t endDeduction = 50;    // 端支座扣减
    int edgeRule = 1;                  // 边部标注
    int middleRule = 1;                // 中部标注
};

// The width of the support a probe from → to crosses, or −valueWhenNone.
using SupportWidthProbe = std::function<std::int32_t(const sys::Point2d& from, const sys::Point2d& to,
                                                     std::int32_t valueWhenNone)>;

// h and m the drawn line's ends (moved), crossings the slab-edge crossings along the line (at
// least one), left and right the lengths found.
void ResolveTopBarEnds(sys::Point2d& h, sys::Point2d& m, TopBarEndType type, const std::vector<sys::Point2d>& v,
                       const std::vector<LengthMark>& marks, const TopBarEndSettings& settings,
                       const SupportWidthProbe& probe, std::int32_t& left, std::int32_t& right);

} // namespace gravik
