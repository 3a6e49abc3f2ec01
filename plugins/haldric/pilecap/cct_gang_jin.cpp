/*
 * Keeps a set of straight bars as a flat list of point pairs, stores and compares it, and decides
 * whether two sets may be merged. IsSameBar compares what bars must share, CanAppendBar tests
 * whether one more bar continues the layout, and MatchRunPattern tests whether a whole set repeats
 * a run. AppendBars then joins the points without testing anything, so its caller must have asked
 * first. RepeatCount works the number of runs out of the bar lengths each time, and both GetCount
 * and MatchRunPattern divide by it.
 */
#include "plugins/haldric/pilecap/cct_gang_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 3;
// The point count is stored as a signed 16-bit number, and this is the largest it holds.
constexpr std::size_t kMostPoints = 32767;

} // namespace

const sys::ClassDescriptor CCT_GangJin::ClassDesc{"CCT_GangJin", &sys::ZrRebar::ClassDesc, &CCT_GangJin::Create};

sys::HandledObject* CCT_GangJin::Create() {
    return new (std::nothrow) CCT_GangJin();
}

sys::HandledObject* CCT_GangJin::Clone(sys::HandledObject* target) const {
    // Fields are copied by hand, so a new one must be added here and also in IsEqual, Write and
    // Read.
    return sys::CloneWith(*this, target, [this](CCT_GangJin& o) {
        o.spec = spec;
        o.name = name;
        o.points = points;
        o.elevation = elevation;
        o.startLeg = startLeg;
        o.endLeg = endLeg;
        o.ownerId_ = ownerId_;
    });
}

bool CCT_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CCT_GangJin& o) {
        // Sizes are compared before std::equal, which reads as many points from the other set as
        // this one has. Coordinates must match exactly, without a tolerance.
        return ownerId_ == o.ownerId_ && spec.diameterByte == o.spec.diameterByte &&
               spec.word == o.spec.word && points.size() == o.points.size() &&
               std::equal(
                   points.begin(), points.end(), o.points.begin(),
                   [](const sys::Point2d& a, const sys::Point2d& b) { return a.x == b.x && a.y == b.y; }) &&
               elevation == o.elevation && startLeg == o.startLeg && endLeg == o.endLeg;
    });
}

void CCT_GangJin::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(*s, spec);
    s->WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    const std::size_t count = std::min(points.size(), kMostPoints);
    s->WriteInt16(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        s->WriteDouble(points[i].x);
        s->WriteDouble(points[i].y);
    }
    s->WriteVarInt(elevation);
    s->WriteVarInt(startLeg);
    s->WriteVarInt(endLeg);
}

void CCT_GangJin::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s->ReadUInt64();
    const sys::RebarSpacingSpec readSpec = sys::ReadSpacingSpec(*s);
    std::wstring readName;
    s->ReadWString(readName);
    const std::int16_t count = s->ReadInt16();
    // Checked before the reserve below, where a negative count would turn into a huge unsigned
    // size.
    if (count < 0) throw "err";
    std::vector<sys::Point2d> readPoints;
    readPoints.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = s->ReadDouble();
        const double y = s->ReadDouble();
        readPoints.push_back({x, y});
    }
    const std::int32_t readElevation = s->ReadVarInt();
    const std::int32_t readStart = s->ReadVarInt();
    const std::int32_t readEnd = version >= 3 ? s->ReadVarInt() : readStart;
    // Everything has been read into locals by now, so a throw above leaves the set untouched.
    ownerId_ = owner;
    spec = readSpec;
    name = std::move(readName);
    points = std::move(readPoints);
    elevation = readElevation;
    startLeg = readStart;
    endLeg = readEnd;
}

sys::GradeDiameter* CCT_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

void CCT_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) text->append(name);
}

// Six bars of 1000, 2000, 3000, 1000, 2000, 3000 give 2 runs and the answer 3. An empty set gives
// 1 run of 0 bars.
int CCT_GangJin::GetCount(std::uint16_t* multiplier, int) const {
    const int r = RepeatCount();
    if (multiplier != nullptr) *multiplier = static_cast<std::uint16_t>(r);
    return static_cast<std::uint16_t>(BarCount() / r);
}

double CCT_GangJin::BarLength(int k) const {
    return (points[2 * k + 1] - points[2 * k]).Length();
}

bool CCT_GangJin::IsSameBar(const CCT_GangJin& o) const {
    if (BarCount() < 1 || o.BarCount() < 1) return false;
    // Only the first bar of each set is measured. Legs are compared by size, so 150 up matches 150
    // down.
    return std::abs(BarLength(0) - o.BarLength(0)) <= 10 && spec.diameterByte == o.spec.diameterByte &&
           spec.word == o.spec.word && name == o.name && elevation == o.elevation &&
           std::abs(startLeg) == std::abs(o.startLeg) && std::abs(endLeg) == std::abs(o.endLeg);
}

bool CCT_GangJin::CanAppendBar(const CCT_GangJin& o) const {
    const int n = BarCount();
    if (n < 1 || o.BarCount() < 1) return false;
    const sys::Point2d& q0 = points[2 * n - 2];
    const sys::Point2d& q1 = points[2 * n - 1];
    const sys::Point2d d0 = q0 - o.points[0];
    const sys::Point2d d1 = q1 - o.points[1];
    if (n == 1) {
        const sys::Point2d along = q1 - q0;
        if (!(along.Length() > 0)) return false;
        // With one bar there is no step yet, so both ends are measured across it. For a bar from
        // (0,0) to (1000,0) and another 200 above it, a and b are both -200: parallel, and
        // accepted at a spacing of 200 because 200 < 202.
        const sys::Point2d normal = sys::Point2d{-along.y, along.x}.Normalized();
        const double a = d0.x * normal.x + d0.y * normal.y;
        const double b = d1.x * normal.x + d1.y * normal.y;
        return std::abs(a - b) < 10 && std::abs(a) < spec.Spacing() + 2 && o.BarCount() == 1;
    }
    if (o.BarCount() != 1) return false;
    // f0 and f1 run from the last bar back to the one before, d0 and d1 from the new bar back to
    // the last. With a step of 200, a new bar 202 away differs by 2 (squared 4) and passes; one
    // 204 away gives 16 and fails.
    const sys::Point2d f0 = points[2 * n - 4] - q0;
    const sys::Point2d f1 = points[2 * n - 3] - q1;
    return (f0 - d0).LengthSquared() < 10 && (f1 - d1).LengthSquared() < 10;
}

bool CCT_GangJin::MatchRunPattern(CCT_GangJin& o) const {
    const int r = RepeatCount();
    if (name != o.name || points.size() / static_cast<std::size_t>(r) != o.points.size()) return false;
    if (BarCount() < 1 || o.BarCount() < 1) return false;
    const int a1 = RoundedBarLength(0), an = RoundedBarLength(BarCount() - 1);
    const int b1 = o.RoundedBarLength(0), bn = o.RoundedBarLength(o.BarCount() - 1);
    if (std::abs(a1 - b1) < 5 && std::abs(an - bn) < 5) return true;
    if (std::abs(a1 - bn) < 5 && std::abs(an - b1) < 5) {
        // Reversing the whole list turns the bar order round and swaps each bar's ends, while the
        // pairs stay together. The other set is changed only on this path.
        std::reverse(o.points.begin(), o.points.end());
        return true;
    }
    return false;
}

// Only points are taken over; this set's spec, name, elevation and legs stand for the added bars.
// The other set must not be this one, as insert may not read from the vector it grows.
void CCT_GangJin::AppendBars(const CCT_GangJin& o) {
    points.insert(points.end(), o.points.begin(), o.points.end());
}

int CCT_GangJin::RepeatCount() const {
    if (points.size() <= 2) return 1;
    const int a = RoundedBarLength(0);
    // Nearly equal first two bars mean a uniform set, which counts as one run however many bars it
    // has.
    if (std::abs(a - RoundedBarLength(1)) <= 10) return 1;
    int r = 1;
    // A new run is recognised by a bar as long as bar 0. The count starts at 1 for bar 0, and bar
    // 1 is already known to differ.
    for (int k = 2; k < BarCount(); ++k)
        if (std::abs(RoundedBarLength(k) - a) < 5) ++r;
    return r;
}

} // namespace haldric
