// JYRebar: the main haunch bars or the straight distribution bars of one spec, laid along one
// or more plan paths, with their vertical layers; held by value in the haunch's record. Here
// the stored record; the rebar-list interface comes with the haunch member.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct HaunchBarLayer {
    // Height of the top bar in floor coordinates, the spread below it, and the count (main
    // bars) or the spacing (distribution bars).
    std::int32_t top = 0;
    std::uint16_t height = 0;
    std::uint16_t countOrSpacing = 0;

    bool operator==(const HaunchBarLayer&) const = default;
};

struct JYRebar {
    std::uint64_t ownerId = 0;
    std::uint8_t isDistribution = 0;
    sys::GradeDiameter spec;
    std::vector<std::vector<sys::Point2d>> paths;
    // One per path for main bars; the first alone for distribution bars.
    std::vector<HaunchBarLayer> layers;

    // Distribution bars on one path at the first layer's spacing: its length (whole
    // millimetres per segment) over the spacing, plus one, and one more for a remainder above
    // 0.45 of the spacing.
    int DistributionCount(std::size_t path) const;
    // Main bars: the counts of every layer; distribution bars: every path's count.
    int BarCount() const;

    // Offers one more path of the spec: main bars take it when its segment lengths match the
    // first path's within 5 mm, forwards or backwards; distribution bars take every path and
    // drop, still answering true, one shorter than 0.75 of their spacing.
    bool TryAddPath(std::vector<sys::Point2d> path, sys::GradeDiameter pathSpec);
    void AddLayer(int height, int count, int top);

    void Write(sys::WriteStream& stream) const;
    // The owner's version chooses the layout (below 2: the single layer before the paths).
    void Read(sys::ReadStream& stream, std::uint64_t owner, int ownerVersion);
};

} // namespace korvath
