// JYRebar: the main haunch bars or the straight distribution bars of one spec, laid along one
// or more plan paths, with their vertical layers; held by value in the haunch's record. It is
// no database entity: the host's rebar list, quantities and shape sketches read it through
// its rebar interface (jy_rebar_list.cpp, jy_rebar_shape.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class ReadStream;
class WorldDraw;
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

struct JYRebar final : public sys::ZrRebarBase {
    // The shape sketch holds this many vertex records; a longer free sketch is cut there.
    static constexpr int kSketchVertices = 20;

    std::uint64_t ownerId = 0;
    std::uint8_t isDistribution = 0;
    sys::GradeDiameter spec;
    std::vector<std::vector<sys::Point2d>> paths;
    // One per path for main bars; the first alone for distribution bars.
    std::vector<HaunchBarLayer> layers;
    // The owning haunch's number, set just before the bars go to a rebar list; not stored.
    std::wstring label;

    JYRebar() = default;
    JYRebar(const JYRebar&) = default;
    JYRebar(JYRebar&&) = default;
    JYRebar& operator=(const JYRebar&) = default;
    JYRebar& operator=(JYRebar&&) = default;
    ~JYRebar() = default;

    // The rebar interface.
    std::uint64_t OwnerId() const override { return ownerId; }
    // The spec, or the zero value while there is no path.
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // BarCount as a 16-bit count, the multiplier 1.
    int GetCount(std::uint16_t* multiplier, int) const override;
    // Distribution bars: "@" and their spacing.
    void AppendDescription(std::wstring* text) const override;
    // "&03C" and the haunch number.
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // List edits are not taken.
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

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

    // The bars as tubes in the 3D bar view (render mode 3); red with bit 1 of the flags.
    void Draw(sys::WorldDraw* draw, int flags) const;

    void Write(sys::WriteStream& stream) const;
    // The owner's version chooses the layout (below 2: the single layer before the paths).
    void Read(sys::ReadStream& stream, std::uint64_t owner, int ownerVersion);
};

} // namespace korvath
