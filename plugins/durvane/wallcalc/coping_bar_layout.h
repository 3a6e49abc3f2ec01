// The coping (压顶) of one wall segment: the coping bars or a coping beam's top and bottom
// bars spread across the wall top between the outermost bar rows, and the coping beam's
// stirrups repeated along the segment.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/common/qiang_bar_vertex.h"
#include "plugins/durvane/wall/qiang_coping_spec.h"
#include "plugins/durvane/wallcalc/bar_joint_layout.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/plugin/rebar_count_spec_list.h"

namespace durvane {

class CQiangGouJian;

// Per bar row across the wall (row 0 at the inner cover): the row line's start (with the
// row edge's bulge) and end, then the start (with its bulge) and end of the reference arc.
using QiangSegmentRows = std::vector<std::array<sys::PolyVertex, 4>>;

// One longitudinal coping bar as laid (the fields its entity, 压顶筋, carries).
struct CopingBar {
    sys::GradeDiameter spec;
    std::uint8_t sectionFlag = 0;
    std::int32_t startHook = 0;
    std::int32_t endHook = 0;
    std::vector<QiangBarVertex> run;
    std::vector<QiangBarJoint> joints;
};

// The stirrups of a coping beam (压顶梁箍筋@s): point pairs, the top edge of a stirrup across
// the wall, each repeated at the offsets of its list.
struct CopingStirrups {
    sys::RebarSpacingSpec spec;
    std::int32_t beamHeight = 0;
    std::uint8_t sectionFlag = 0;
    std::vector<sys::Point3d> points;
    std::vector<std::vector<std::int32_t>> offsets;
};

// The list as single bars, laid symmetrically: half of every item in order, one of each odd
// item when the total is odd, then the other halves from the last item back.
std::vector<sys::GradeDiameter> ExpandBarListSymmetric(const sys::RebarCountSpecList& list, int total);

// The mark between a and b at p: by p's projection onto the straight edge, or its angle on
// the arc of a's bulge, as a fraction of the edge; a's mark on an edge below 0.01.
double InterpolateMark(const QiangBarVertex& a, const QiangBarVertex& b, const sys::Point2d& p);

// mode -1 lays at the wall top, -2 at the wall bottom (a wall section's bottom coping).
// With the floor's partition edges a straight bar is laid in pieces that overlap by its lap
// where it crosses them, odd bars running past an edge by the first projection (甩头长度1), even
// ones by the second; without them every bar is one piece.
void LayoutCopingBars(std::uint8_t sectionFlag, double mode, double segmentIndex, CQiangGouJian& wall,
                      const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const sys::RebarCountSpecList& spec,
                      std::vector<CopingBar>& out, const std::vector<sys::PartitionEdge>* partitionEdges = nullptr);
void LayoutCopingBeamBars(std::uint8_t sectionFlag, double mode, double segmentIndex, CQiangGouJian& wall,
                          const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const QiangCopingSpec& spec,
                          std::vector<CopingBar>& out,
                          const std::vector<sys::PartitionEdge>* partitionEdges = nullptr);

// The stirrup offsets along a straight stretch of length L at spacing s: 0, s, ... below L,
// and L itself after the last when the remainder exceeds threshold x 0.0999 spacings.
std::vector<std::int32_t> CopingStirrupOffsets(double length, std::int32_t spacing, std::int32_t threshold);

// outlines: the wall's closed outlines of this segment; a stirrup stays only where both its
// points lie in one of them (null keeps every stirrup).
void LayoutCopingBeamStirrups(std::uint8_t sectionFlag, std::int32_t segmentIndex, double mode, CQiangGouJian& wall,
                              const QiangSegmentRows& rows, const QiangSegmentEnd ends[2], const QiangCopingSpec& spec,
                              const std::vector<std::vector<sys::PolyVertex>>* outlines,
                              std::vector<CopingStirrups>& out);

} // namespace durvane
