#include "plugins/gravik/placement/manual_top_bar.h"

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {
namespace {

constexpr int kToSupportEdge = 1;
constexpr int kWholeBar = 2;

// How far one side reaches from the support centre: a given length, plus half the support when
// the governing rule measures from its face; with no length, across the support to its far face
// less the end deduction, or nothing for a whole-bar rule; a negative length stays at the centre.
std::int32_t SideOffset(std::int32_t length, std::int32_t otherLength, std::int32_t rc, std::int32_t halfWidth,
                        const TopBarEndSettings& settings) {
    if (length > 0) {
        const int rule = otherLength > 0 ? settings.middleRule : settings.edgeRule;
        return length + (rule == kToSupportEdge ? halfWidth : 0);
    }
    if (length == 0 && rc > 0) return settings.edgeRule == kWholeBar ? 0 : halfWidth - settings.endDeduction;
    return 0;
}

} // namespace

ManualTopBar PlanManualTopBar(sys::Point2d p, sys::Point2d q, std::int32_t left, std::int32_t right,
                              const TopBarEndSettings& settings, const SupportAcrossProbe& probe) {
    OrderRangeEnds(p, q);
    sys::Point2d s = (q - p).Normalized().Perpendicular();
    sys::Point2d c = sys::Point2d::MidPoint(p, q);

    std::vector<PlanSegment> edges;
    const std::int32_t rc = probe ? probe(c - s * 1000.0, c + s * 1000.0, edges) : -1;
    if (rc >= 0 && !edges.empty()) {
        const PlanSegment& first = edges.front();
        const sys::Point2d along = first.second - first.first;
        if (along.Length() > 0.0) s = along.Normalized().Perpendicular();
        c = sys::Point2d::MidPoint(edges.back().first, edges.back().second);
    }
    CanonicalDirection(s);

    const std::int32_t w = rc / 2;
    const std::int32_t g = SideOffset(left, right, rc, w, settings);
    const std::int32_t f = SideOffset(right, left, rc, w, settings);
    return {c - s * static_cast<double>(g), c + s * static_cast<double>(f), p, q};
}

} // namespace gravik
