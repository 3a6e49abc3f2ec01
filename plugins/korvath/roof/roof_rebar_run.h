// RoofRebarRun: bars of one shape laid side by side at a step, held by a ZrdRoofRebar. A
// varying run holds bars whose segment lengths change evenly from the first bar to the last.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct RoofSegmentLength {
    // 0 one value; 2 a range from the first bar (high 32 bits) to the last (low 32 bits).
    int kind = 0;
    std::uint64_t value = 0;
};

struct RoofRebarRun {
    // A bar holds at most this many segments (the 3D drawing holds 20 points).
    static constexpr std::size_t kMaxSegments = 17;

    std::int32_t spread = 0;
    sys::Point3d stepDirection;
    // Held in memory only.
    sys::Point3d lastBarStart;
    std::vector<sys::Point3d> lastBarSegments;
    sys::Point3d firstBarStart;
    std::uint16_t ownSpacing = 0;
    std::uint16_t count = 0;
    std::vector<sys::Point3d> segments;

    RoofRebarRun() = default;
    RoofRebarRun(const sys::Point3d& start, const sys::Point3d& step, std::vector<sys::Point3d> firstSegments,
                 int barCount, int runSpread);
    void SetLastBar(const sys::Point3d& start, std::vector<sys::Point3d> lastSegments, int spacing);

    bool IsVarying() const { return ownSpacing > 0 && !lastBarSegments.empty(); }
    // The points of bar i: the start stepped by the own spacing, each segment grown evenly
    // towards the last bar's in a varying run.
    std::vector<sys::Point3d> BarPoints(int i) const;
    std::vector<RoofSegmentLength> SegmentLengths() const;

    bool operator==(const RoofRebarRun& other) const;
    void Write(sys::WriteStream& stream) const;
    // Counts beyond kMaxSegments are refused with the stream's "err".
    void Read(sys::ReadStream& stream);
};

} // namespace korvath
