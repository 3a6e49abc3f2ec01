/*
 * Builds, merges, counts and stores groups of rings that share one set of widths and changes. The
 * constructor reduces a list of slices to the first slice's widths and the difference to the last,
 * and lays one run. TryMerge then adds further runs that match, so the first run can stand for all
 * of them when RingCount measures it. Write and Read must keep the same field order.
 */
#include "plugins/korvath/haunch/jy_ring_rebar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr double kSingleSliceRun = 0.45;
constexpr int kSameWidth = 6;
constexpr int kSameLength = 5;

std::uint16_t Width(std::int32_t v) { return static_cast<std::uint16_t>(std::clamp<std::int32_t>(v, 0, 0xFFFF)); }
std::int16_t Change(std::int32_t v) { return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, -0x8000, 0x7FFF)); }

// A length that is not finite counts as 0, and the cap keeps the conversion to a whole number in
// range.
long long WholeLength(const sys::Point2d& a, const sys::Point2d& b) {
    const double l = (b - a).Length();
    return std::isfinite(l) ? static_cast<long long>(std::min(l, 1e12)) : 0;
}

} // namespace

JYRingRebar::JYRingRebar(std::uint64_t owner, sys::RebarSpacingSpec ringSpec, int ringTop, int ringHeight,
                         const sys::Point2d& start, const sys::Point2d& direction,
                         const std::vector<RingSlice>& slices)
    : ownerId(owner), spec(ringSpec), height(Width(ringHeight)), top(ringTop) {
    if (!slices.empty()) {
        leftWidth = Width(slices.front().left);
        rightWidth = Width(slices.front().right);
        // Only the first and last slices are kept; the widths between them are not stored.
        leftWidthChange = Change(slices.back().left - slices.front().left);
        rightWidthChange = Change(slices.back().right - slices.front().right);
    }
    // Slices stand one spacing apart, so three of them at 200 make a run of 400, for which
    // RingCount gives 401 / 200 + 1 = 3. A single slice gets a run of 90, which counts as one
    // ring.
    const double f = slices.size() > 1 ? static_cast<double>(slices.size() - 1) : kSingleSliceRun;
    runs.emplace_back(start, start + direction * (spec.Spacing() * f));
}

// On false the slices are left as they were, so the caller can offer them to another record.
bool JYRingRebar::TryMerge(const sys::Point2d& start, const sys::Point2d& end, std::vector<RingSlice>& slices) {
    if (slices.empty() || runs.empty()) return false;
    const RingSlice& first = slices.front();
    const RingSlice& last = slices.back();
    if (std::abs(leftWidth - first.left) >= kSameWidth || std::abs(rightWidth - first.right) >= kSameWidth) return false;
    if (std::abs((last.left - first.left) - leftWidthChange) >= kSameWidth ||
        std::abs((last.right - first.right) - rightWidthChange) >= kSameWidth)
        return false;
    if (std::llabs(WholeLength(runs.front().start, runs.front().end) - WholeLength(start, end)) > kSameLength) return false;
    runs.emplace_back(start, end);
    slices.clear();
    return true;
}

int JYRingRebar::RingCount() const {
    const int spacing = spec.Spacing();
    if (runs.empty() || spacing <= 0) return runs.empty() ? 0 : 1;
    const double run = (runs.front().end - runs.front().start).Length();
    const long long length = std::isfinite(run) ? static_cast<long long>(std::min(run, 1e12)) : 0;
    // The added 1 makes up for the cut to whole millimetres: a run of 399.99 becomes 399 and still
    // counts as two spacings of 200.
    if (length + 1 < spacing) return 1;
    return static_cast<int>(std::min<long long>((length + 1) / spacing + 1, 65535));
}

void JYRingRebar::Write(sys::WriteStream& stream) const {
    sys::WriteSpacingSpec(stream, spec);
    stream.WriteUInt16(height);
    stream.WriteUInt16(leftWidth);
    stream.WriteUInt16(rightWidth);
    stream.WriteInt16(leftWidthChange);
    stream.WriteInt16(rightWidthChange);
    stream.WriteVarUInt(static_cast<std::uint32_t>(runs.size()));
    for (const sys::Segment2d& run : runs) {
        stream.WritePoint2d(run.start);
        stream.WritePoint2d(run.end);
    }
    // top follows the runs, so a reader has to consume all of them before reaching it.
    stream.WriteInt32(top);
}

void JYRingRebar::Read(sys::ReadStream& stream, std::uint64_t owner) {
    // Reading into a fresh record means that no earlier run or label survives the final move.
    JYRingRebar read;
    read.ownerId = owner;
    read.spec = sys::ReadSpacingSpec(stream);
    read.height = stream.ReadUInt16();
    read.leftWidth = stream.ReadUInt16();
    read.rightWidth = stream.ReadUInt16();
    read.leftWidthChange = stream.ReadInt16();
    read.rightWidthChange = stream.ReadInt16();
    // The count is a claim: runs are added one at a time while the data lasts.
    const std::uint32_t n = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < n; ++i) {
        const sys::Point2d start = stream.ReadPoint2d();
        const sys::Point2d end = stream.ReadPoint2d();
        read.runs.emplace_back(start, end);
    }
    read.top = stream.ReadInt32();
    *this = std::move(read);
}

} // namespace korvath
