// The working records of the roof-slab layout: a bar vertex, a laid bar line and the bar list
// of one direction of one member. The layout steps fill them; the grouping turns them into
// roof bar entities.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct RoofBarVertex {
    sys::Point3d point;
    // First vertex of the outline or layer edge the point lies on; -1 none.
    int edge = 0;
    // Position along the bar, whole mm: the sort key of crossings.
    int along = 0;
    // The layer plane the point lies on; -1 none.
    int plane = -1;
    // 0 open, 1 cut at a support, 3 finished.
    int endState = 0;

    RoofBarVertex() = default;
    explicit RoofBarVertex(const sys::Point3d& p) : point(p) {}
};

class RoofBarLine {
public:
    std::vector<RoofBarVertex> vertices;
    int listKind = 0;
    int station = 0;
    RebarSpec spec;
    sys::Point3d direction;
    sys::Point3d startHook;
    sys::Point3d endHook;
    sys::Bound3d box;

    RoofBarLine(int stationIndex, RebarSpec barSpec, int kind)
        : listKind(kind), station(stationIndex), spec(barSpec) {}
    RoofBarLine(const RoofBarVertex& start, const RoofBarVertex& end, int stationIndex, RebarSpec barSpec,
                int kind);

    void SetVertices(std::vector<RoofBarVertex> list);
    // The sum of the distances between consecutive vertices, truncated.
    int TotalLength() const;
    // Filled once: vertex i - vertex i-1 and its length.
    void ComputeSegments();
    const std::vector<sys::Point3d>& SegmentVectors() const { return segmentVectors_; }
    const std::vector<double>& SegmentLengths() const { return segmentLengths_; }
    const sys::Point3d& First() const { return vertices.front().point; }
    const sys::Point3d& Last() const { return vertices.back().point; }

private:
    std::vector<double> segmentLengths_;
    std::vector<sys::Point3d> segmentVectors_;
};

struct RoofBarList {
    std::vector<std::unique_ptr<RoofBarLine>> lines;
    int kind = 0;
};

} // namespace korvath
