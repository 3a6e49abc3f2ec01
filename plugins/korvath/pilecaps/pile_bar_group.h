// PileBarGroup: one row of like bars inside a pile-cap bar entity: the first bar's start and
// shape (successive segment vectors with an optional leg at each end), the spread direction
// the bars follow one another along, their count, spec and spacing, and the distribution
// length from the first bar to the last. A varying group changes its segment lengths evenly
// from the first bar to the last one.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct PileBarGroup {
    // A bar has at most this many vertices: start, one per segment and one per leg.
    static constexpr std::size_t kMaxVertices = 20;
    static constexpr std::size_t kMaxSegments = kMaxVertices - 1;

    RebarSpecN spec;
    std::int32_t length = 0;
    std::uint16_t count = 0;
    sys::Point3d direction;
    sys::Point3d start;
    std::vector<sys::Point3d> lastSegments;
    // 0 for a uniform group.
    std::uint16_t step = 0;
    // Low byte: percent along the bar; high byte: percent across the group.
    std::uint16_t labelPos = 50 | (50 << 8);
    std::vector<sys::Point3d> segments;
    sys::Point3d startLeg;
    sys::Point3d endLeg;

    PileBarGroup() = default;
    PileBarGroup(const sys::Point3d& startPoint, const sys::Point3d& spread, std::vector<sys::Point3d> shape,
                 std::uint16_t bars, RebarSpecN barSpec, std::int32_t distribution);

    int Count() const { return count; }
    bool IsVarying() const { return step != 0; }
    void SetVarying(const sys::Point3d& lastStart, std::vector<sys::Point3d> last, std::uint16_t placingStep);
    void SetStartLeg(const sys::Point3d& leg) { startLeg = leg; }
    void SetEndLeg(const sys::Point3d& leg) { endLeg = leg; }
    // which 0: across (high byte), 1: along (low byte).
    int LabelPos(int which) const { return which == 0 ? (labelPos >> 8) & 0xFF : labelPos & 0xFF; }
    void SetLabelPos(int which, int percent);

    // The plan centre of the group: the middle of the first bar moved half the distribution
    // length along the spread direction; legs do not count.
    sys::Point2d CenterPoint() const;
    // The vertices of bar i (0-based), legs included.
    std::vector<sys::Point3d> BarVertices(int i) const;
    bool Equals(const PileBarGroup& other) const;

    void Write(sys::WriteStream& stream) const;
    // Segment counts beyond a bar's vertex limit are refused with the stream's error.
    void Read(sys::ReadStream& stream, int version);
};

} // namespace korvath
