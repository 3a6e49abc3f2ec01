/*
 * Keeps a bar line's vertices together with values derived from them: box and direction are
 * renewed at once, segments on request.
 */
#include "plugins/korvath/roof/roof_bar_line.h"

#include <cmath>
#include <utility>

namespace korvath {

RoofBarLine::RoofBarLine(const RoofBarVertex& start, const RoofBarVertex& end, int stationIndex,
                         RebarSpec barSpec, int kind)
    : RoofBarLine(stationIndex, barSpec, kind) {
    SetVertices({start, end});
}

// Clears the cached segments, so ComputeSegments must run again before they are read. Fewer than
// two vertices give a zero direction.
void RoofBarLine::SetVertices(std::vector<RoofBarVertex> list) {
    vertices = std::move(list);
    box.SetEmpty();
    for (const RoofBarVertex& v : vertices)
        box.Extend(v.point);
    direction = vertices.size() >= 2 ? Last().Subtract(First()).Normalized() : sys::Point3d();
    segmentLengths_.clear();
    segmentVectors_.clear();
}

// Truncates the sum, not each segment: 100.6 + 100.6 gives 201.
int RoofBarLine::TotalLength() const {
    double sum = 0.0;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        sum += vertices[i].point.Subtract(vertices[i - 1].point).Length();
    return static_cast<int>(std::trunc(sum));
}

// Does nothing when segments are already cached; fewer than two vertices leave both lists empty.
void RoofBarLine::ComputeSegments() {
    if (!segmentLengths_.empty() || vertices.size() < 2) return;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const sys::Point3d v = vertices[i].point.Subtract(vertices[i - 1].point);
        segmentVectors_.push_back(v);
        segmentLengths_.push_back(v.Length());
    }
}

} // namespace korvath
