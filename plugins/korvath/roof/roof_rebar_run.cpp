/*
 * Holds a run of bars as its first and last bar and works out the ones between by even growth, as
 * points or as segment lengths. Counts and segment lists are cut to their limits when they are
 * set, so that Write and Read, which must keep the same field order, can pass them through a
 * stream. When the two segment lists differ in size, the first bar's shape serves for the whole
 * run.
 */
#include "plugins/korvath/roof/roof_rebar_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Lengths of the first and the last bar further apart than this are shown as a range.
constexpr int kRangeGap = 50;

bool SameList(const std::vector<sys::Point3d>& a, const std::vector<sys::Point3d>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].IsEqual(b[i])) return false;
    return true;
}

// Holds the value to the 16 bits the stream has for it: 70000 becomes 65535, where a plain cast
// would wrap to 4464, and -3 becomes 0.
std::uint16_t Count16(int value) {
    return static_cast<std::uint16_t>(value < 0 ? 0 : (value > 65535 ? 65535 : value));
}

} // namespace

RoofRebarRun::RoofRebarRun(const sys::Point3d& start, const sys::Point3d& step,
                           std::vector<sys::Point3d> firstSegments, int barCount, int runSpread)
    : spread(runSpread), stepDirection(step), firstBarStart(start), count(Count16(barCount)),
      segments(std::move(firstSegments)) {
    if (segments.size() > kMaxSegments) segments.resize(kMaxSegments);
}

void RoofRebarRun::SetLastBar(const sys::Point3d& start, std::vector<sys::Point3d> lastSegments,
                              int spacing) {
    lastBarStart = start;
    lastBarSegments = std::move(lastSegments);
    if (lastBarSegments.size() > kMaxSegments) lastBarSegments.resize(kMaxSegments);
    ownSpacing = Count16(spacing);
}

std::vector<sys::Point3d> RoofRebarRun::BarPoints(int i) const {
    std::vector<sys::Point3d> points;
    sys::Point3d p = firstBarStart.Add(stepDirection.Multiply(static_cast<double>(ownSpacing) * i));
    points.push_back(p);
    // More than one bar keeps count - 1 above zero for the division, and equal list sizes keep k
    // valid in both lists.
    const bool varying = IsVarying() && count > 1 && lastBarSegments.size() == segments.size();
    for (std::size_t k = 0; k < segments.size(); ++k) {
        sys::Point3d step = segments[k];
        if (varying) {
            const sys::Point3d d = segments[k].Normalized();
            // Growth is measured along the first bar's segment, so the direction is kept. With
            // segments of 1000 and 1300 in one direction and four bars, grow is 100 and the bar at
            // i = 3 gets the full 1300.
            const double grow = lastBarSegments[k].Subtract(segments[k]).Dot(d) / (count - 1);
            step = step.Add(d.Multiply(grow * i));
        }
        p = p.Add(step);
        points.push_back(p);
    }
    return points;
}

std::vector<RoofSegmentLength> RoofRebarRun::SegmentLengths() const {
    std::vector<RoofSegmentLength> lengths;
    const bool varying = IsVarying() && lastBarSegments.size() == segments.size();
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const std::int64_t a = static_cast<std::int64_t>(std::trunc(segments[k].Length()));
        if (varying) {
            const std::int64_t b = static_cast<std::int64_t>(std::trunc(lastBarSegments[k].Length()));
            // The gap must exceed 50: 1000 and 1050 give the single value 1000, while 1000 and
            // 1051 give a range.
            if (std::llabs(b - a) > kRangeGap) {
                lengths.push_back({2, (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b)});
                continue;
            }
        }
        lengths.push_back({0, static_cast<std::uint64_t>(a)});
    }
    return lengths;
}

bool RoofRebarRun::operator==(const RoofRebarRun& other) const {
    return SameList(segments, other.segments) && SameList(lastBarSegments, other.lastBarSegments) &&
           spread == other.spread && count == other.count && stepDirection.IsEqual(other.stepDirection) &&
           firstBarStart.IsEqual(other.firstBarStart) && lastBarStart.IsEqual(other.lastBarStart) &&
           ownSpacing == other.ownSpacing;
}

void RoofRebarRun::Write(sys::WriteStream& stream) const {
    stream.WriteUInt16(count);
    stream.WriteVarUInt(static_cast<std::uint32_t>(spread));
    stream.WritePoint3d(firstBarStart);
    const std::size_t n = std::min(segments.size(), kMaxSegments);
    stream.WriteVarUInt(static_cast<std::uint32_t>(n));
    // A last bar of another size can't be paired segment by segment, so it is left out and the
    // byte tells Read not to expect it.
    const bool withLast = n > 0 && lastBarSegments.size() == n;
    stream.WriteByte(withLast ? 1 : 0);
    stream.WriteUInt16(ownSpacing);
    for (std::size_t k = 0; k < n; ++k) {
        stream.WritePoint3d(segments[k]);
        if (withLast) stream.WritePoint3d(lastBarSegments[k]);
    }
    stream.WritePoint3d(stepDirection);
}

void RoofRebarRun::Read(sys::ReadStream& stream) {
    // Filled aside and moved in at the end, so a refused count leaves this run as it was.
    RoofRebarRun read;
    read.count = stream.ReadUInt16();
    read.spread = static_cast<std::int32_t>(stream.ReadVarUInt());
    read.firstBarStart = stream.ReadPoint3d();
    const std::uint32_t n = stream.ReadVarUInt();
    if (n > kMaxSegments) throw "err";
    const bool withLast = stream.ReadByte() == 1;
    read.ownSpacing = stream.ReadUInt16();
    for (std::uint32_t k = 0; k < n; ++k) {
        read.segments.push_back(stream.ReadPoint3d());
        if (withLast) read.lastBarSegments.push_back(stream.ReadPoint3d());
    }
    read.stepDirection = stream.ReadPoint3d();
    *this = std::move(read);
}

} // namespace korvath
