// The raft bar end shapes: geometry, comparison, merging, lengths, shape codes, stream form.
#include "plugins/nostrel/raft/raft_bar_end.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// In the record, bit 15 of a length says that a second number follows. A real length must
// therefore stay at or below 0x7FFF to be read back as it was.
constexpr std::uint16_t kVaryingBit = 0x8000;
// The longest segment the record keeps apart from its varying bit.
constexpr int kMaxLength = 0x7FFF;

// The per-bar step of a varying segment over a group of n bars, else its length.
int Step(const RaftBarEndSegment& x, int n) {
    if (n > 1 && x.lastLength != 0)
        return static_cast<int>(std::trunc((static_cast<double>(x.lastLength) - x.length) / (n - 1)));
    return x.length;
}

bool IsMechanicalKind(int kind) { return kind >= RaftBarEnd::kCoupler && kind <= RaftBarEnd::kReverseThread; }

} // namespace

// Gives the length for bar i, counted from 0, of a group of n. The step is cut to whole
// millimetres, so the last bar can fall short: 100 to 210 over 4 bars has a step of 36 and gives
// 100, 136, 172 and 208. The index is not checked; one outside the group extrapolates.
int RaftBarEndSegment::LengthAt(int n, int i) const {
    if (lastLength == 0 || n <= 1) return length;
    const int step = static_cast<int>(std::trunc((static_cast<double>(lastLength) - length) / (n - 1)));
    return i * step + length;
}

// Returns whether the segment varies. If so, the first length sits in the upper 32 bits and the
// last in the lower; otherwise the value is the plain length.
bool RaftBarEndSegment::PackLengths(std::uint64_t* out) const {
    if (lastLength == 0) {
        *out = length;
        return false;
    }
    *out = static_cast<std::uint64_t>(lastLength) | static_cast<std::uint64_t>(length) << 32;
    return true;
}

// The cast cuts toward zero, so a right angle stored slightly short reads as 89. ShapeCode allows
// for this with its range of 89 to 91.
int RaftBarEndSegment::AngleDegrees() const { return static_cast<int>(angle * 57.29578f); }

// A mechanical end is stored as one segment whose length is a marker and whose last length is the
// kind. Code that reads lengths must ask this first, or it takes both for millimetres.
bool RaftBarEnd::IsMechanical() const {
    return segments.size() == 1 && segments[0].length == kMechanicalMark && IsMechanicalKind(segments[0].lastLength);
}

void RaftBarEnd::SetMechanical(int kind) {
    const float angle = segments.empty() ? 0.0f : segments[0].angle;
    segments.assign(1, RaftBarEndSegment{angle, kMechanicalMark, static_cast<std::uint16_t>(kind)});
}

// Counts legs only, so a mechanical end has 0 although it stores one segment.
int RaftBarEnd::SegmentCount() const { return IsMechanical() ? 0 : static_cast<int>(segments.size()); }

bool RaftBarEnd::Equals(const RaftBarEnd& other) const {
    if (segments.size() != other.segments.size()) return false;
    for (std::size_t k = 0; k < segments.size(); ++k)
        if (!segments[k].Equals(other.segments[k])) return false;
    return true;
}

// A length of 0 removes the segment, and the later ones move down by one index. A negative value
// stores its magnitude and turns the leg to the other side of where it is now, so giving -200
// twice restores the angle.
void RaftBarEnd::SetSegmentLength(int index, int v) {
    if (index < 0 || index >= static_cast<int>(segments.size())) return;
    if (v == 0) {
        segments.erase(segments.begin() + index);
        return;
    }
    RaftBarEndSegment& seg = segments[static_cast<std::size_t>(index)];
    seg.length = static_cast<std::uint16_t>(std::min(std::abs(v), kMaxLength));
    if (v < 0) seg.angle = -seg.angle;
}

void RaftBarEnd::AppendFromPoints(bool horizontal, bool reverse, const sys::Point3d& o, const sys::Point3d& t,
                                  const sys::Point3d& d, const sys::Point3d& ref) {
    const sys::Point3d vertical(0, 0, 1);
    const sys::Point3d side(-d.y, d.x, 0);
    const sys::Point3d localY = horizontal ? side : vertical;
    const sys::Point3d s = t - o;
    const sys::Point3d u = s.Normalized();
    // Whole millimetres to the nearest 10, a remainder of 5 rounding up.
    const double measured = s.Length();
    // The length is limited before the cast, as converting a double too large for the integer is
    // undefined. For example 234.9 becomes 234 and then 230, 235 becomes 240, and the most that
    // can be stored is 32760.
    const long whole = measured < kMaxLength ? static_cast<long>(measured) : kMaxLength;
    const long rounded = std::min<long>((whole + 5) / 10 * 10, kMaxLength / 10 * 10);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
    // number.
    const double x = std::clamp(u.Dot(ref), -1.0, 1.0);
    float a = static_cast<float>(std::numbers::pi - std::acos(x));
    const double phi = reverse ? std::numbers::pi - a : a;
    const sys::Point3d local = d * (rounded * std::cos(phi)) + localY * (rounded * std::sin(phi));
    if (local.Dot(u) < 0) a = -a;
    segments.push_back(RaftBarEndSegment{a, static_cast<std::uint16_t>(rounded), 0});
}

// Adds up the legs of bar i of n in the local plane and transforms each end point by frame. Angles
// are measured from the local x axis, not from the previous leg. out only ever grows, so entries
// past the segment count keep their old values, and a mechanical end leaves it untouched.
void RaftBarEnd::BuildPoints(std::vector<sys::Point3d>& out, bool reverse, const sys::Matrix44& frame, int i,
                             int n) const {
    if (IsMechanical()) return;
    const int count = SegmentCount();
    if (static_cast<int>(out.size()) < count) out.resize(static_cast<std::size_t>(count));
    sys::Point3d p(0, 0, 0);
    for (int k = 0; k < count; ++k) {
        const RaftBarEndSegment& seg = segments[static_cast<std::size_t>(k)];
        const double length = seg.LengthAt(n, i);
        // Taking the angle from pi mirrors the leg in x and keeps its y.
        const double phi = reverse ? std::numbers::pi - seg.angle : seg.angle;
        p = p + sys::Point3d(std::cos(phi), std::sin(phi), 0) * length;
        // A reversed end is filled from the back, so its outermost point comes first: with two
        // legs, leg 0 goes to index 1 and leg 1 to index 0.
        out[static_cast<std::size_t>(reverse ? count - 1 - k : k)] = frame.TransformPoint3d(p);
    }
}

void RaftBarEnd::NarrowToRange(int first, int last, int n) {
    if (segments.empty() || IsMechanical()) return;
    for (RaftBarEndSegment& seg : segments) {
        if (seg.lastLength == 0) continue;
        // Both lengths are worked out before either is stored, because LengthAt reads both fields.
        // Bars 1 to 3 of five running from 100 to 200 become 125 to 175.
        const int a = seg.LengthAt(n, first);
        const int b = seg.LengthAt(n, last);
        seg.length = static_cast<std::uint16_t>(std::clamp(a, 0, 0xFFFF));
        seg.lastLength = static_cast<std::uint16_t>(std::clamp(b, 0, 0xFFFF));
    }
}

// Compares first and last lengths to within 2 mm and leaves angles out. Mechanical ends have no
// legs to compare, so their kinds play no part here.
bool RaftBarEnd::SameLengths(const RaftBarEnd& other) const {
    const int count = SegmentCount();
    if (count != other.SegmentCount()) return false;
    for (int k = 0; k < count; ++k) {
        const RaftBarEndSegment& a = segments[static_cast<std::size_t>(k)];
        const RaftBarEndSegment& b = other.segments[static_cast<std::size_t>(k)];
        if (std::abs(a.length - b.length) > 2 || std::abs(a.lastLength - b.lastLength) > 2) return false;
    }
    return true;
}

// Tests whether two ends, from groups of g1 and g2 bars, agree in kind, leg count and length step.
// Angles are not compared. Two single bars with equal leg counts match whatever their lengths, as
// any two lengths give a step.
bool RaftBarEnd::Matches(const RaftBarEnd& other, int g1, int g2) const {
    const bool m1 = IsMechanical();
    const bool m2 = other.IsMechanical();
    if (m1 != m2) return false;
    if (m1) return segments[0].lastLength == other.segments[0].lastLength;
    const int count = SegmentCount();
    if (count != other.SegmentCount()) return false;
    if (g1 == 1 && g2 == 1) return true;
    for (int k = 0; k < count; ++k) {
        const RaftBarEndSegment& a = segments[static_cast<std::size_t>(k)];
        const RaftBarEndSegment& b = other.segments[static_cast<std::size_t>(k)];
        const int sa = Step(a, g1);
        const int sb = Step(b, g2);
        if (g1 != 1 && g2 != 1) {
            if (std::abs(sb - sa) > 2) return false;
        } else if (g1 != 1) {
            if (sa != 0 && std::abs(a.length - b.length - sa) > 2) return false;
        } else if (sb != 0 && std::abs(b.length - a.length - sb) > 2) {
            return false;
        }
    }
    return true;
}

void RaftBarEnd::MergeLastLengths(const RaftBarEnd& other) {
    if (IsMechanical()) return;
    const int count = std::min(SegmentCount(), static_cast<int>(other.segments.size()));
    for (int k = 0; k < count; ++k) {
        RaftBarEndSegment& a = segments[static_cast<std::size_t>(k)];
        const RaftBarEndSegment& b = other.segments[static_cast<std::size_t>(k)];
        // Two constant legs of 200 and 250 become one leg varying from 200 to 250.
        a.lastLength = (a.lastLength != 0 || b.lastLength != 0 || a.length < 6) ? b.lastLength : b.length;
        // A difference under 5 mm counts as none: 200 and 203 stay a constant 200.
        if (std::abs(a.length - a.lastLength) < 5) a.lastLength = 0;
    }
}

void CopyLengthsWhereDifferent(RaftBarEnd& a, const RaftBarEnd& b) {
    // A coupler end keeps its kind where legs keep their last length, and a coupler's mark is
    // no leg length to take.
    if (a.IsMechanical() || b.IsMechanical()) return;
    const std::size_t count = std::min(a.segments.size(), b.segments.size());
    // Legs within 5 mm of each other keep the last length they had.
    for (std::size_t k = 0; k < count; ++k)
        if (std::abs(b.segments[k].length - a.segments[k].length) > 5) a.segments[k].lastLength = b.segments[k].length;
}

// Classifies the end by its leg count, the sign of the first angle and which angles are square.
// One leg at -90 degrees gives 1 and at 45 gives 4; legs at 90 and 180 give 8. No legs give 0, and
// combinations without a code give -1.
int RaftBarEnd::ShapeCode() const {
    if (IsMechanical()) return segments[0].lastLength;
    if (segments.empty()) return 0;
    if (segments.size() == 1) {
        const int a = segments[0].AngleDegrees();
        if (std::abs(a) >= 89 && std::abs(a) <= 91) return a < 0 ? 1 : 2;
        return a < 0 ? 3 : 4;
    }
    if (segments.size() == 2) {
        const int a = segments[0].AngleDegrees();
        const int b = segments[1].AngleDegrees();
        if (std::abs(a) >= 89 && std::abs(a) <= 91) {
            if (a < 0) return b < 1 ? 7 : 11;
            return b >= 0 ? 8 : 12;
        }
        const bool squareB = std::abs(b) > 88 && std::abs(b) <= 91;
        if (a < 0) return squareB ? 13 : 5;
        if (squareB) return 14;
        return std::abs(b) < 2 ? 6 : -1;
    }
    return -1;
}

// The result is in bar diameters, not millimetres; TotalLength multiplies it by d. Shape codes
// without a case add nothing.
float RaftBarEnd::BendAllowance(const BendFactor& q) const {
    switch (ShapeCode()) {
    case 1:
    case 2: return q(90);
    case 3:
    case 4: return q(45);
    case 5:
    case 6: return q(45) + q(135);
    case 7:
    case 8: return 2.0f * q(90);
    case 13:
    case 14: return 2.0f * q(45);
    default: return 0.0f;
    }
}

void RaftBarEnd::TotalLength(int d, const BendFactor& q, int* out) const {
    if (segments.empty() || IsMechanical()) {
        *out = 0;
        return;
    }
    int sum = 0;
    // Only first lengths are summed, so for a varying end this is the first bar's total. One
    // square leg of 200 with d 20 and a factor of 1.5 gives 200 + 30 = 230.
    for (const RaftBarEndSegment& seg : segments) sum += seg.length;
    *out = sum + static_cast<int>(BendAllowance(q) * static_cast<float>(d));
}

// Sums the legs of the first and of the last bar, without bend allowance: legs of 100 to 200 and a
// constant 50 give 150 and 250.
void RaftBarEnd::LengthRange(int* first, int* last) const {
    *first = 0;
    *last = 0;
    if (segments.empty() || IsMechanical()) return;
    for (const RaftBarEndSegment& seg : segments) {
        *first += seg.length;
        *last += seg.lastLength != 0 ? seg.lastLength : seg.length;
    }
}

void RaftBarEnd::Write(sys::WriteStream& s) const {
    // The count is stored in one byte, so segments past 255 are not written.
    const std::size_t count = std::min<std::size_t>(segments.size(), 255);
    s.WriteByte(static_cast<int>(count));
    for (std::size_t k = 0; k < count; ++k) {
        const RaftBarEndSegment& seg = segments[k];
        s.WriteFloat(seg.angle);
        // A mechanical marker already has bit 15 set and is always followed by its kind.
        const bool varying = seg.lastLength != 0 || seg.length == kMechanicalMark;
        // A leg from 300 to 500 is written as 0x812C followed by 500. Read takes the fields in
        // this same order, so the two must change together.
        s.WriteUInt16(static_cast<std::uint16_t>(varying ? seg.length | kVaryingBit : seg.length));
        if (varying) s.WriteUInt16(seg.lastLength);
    }
}

void RaftBarEnd::Read(sys::ReadStream& s) {
    segments.clear();
    const int count = s.ReadByte();
    for (int k = 0; k < count; ++k) {
        RaftBarEndSegment seg;
        seg.angle = s.ReadFloat();
        const std::uint16_t w = s.ReadUInt16();
        // The marker has bit 15 set as well, so it must be tested before the varying bit;
        // otherwise it would lose that bit and be read as a leg length.
        if (w == kMechanicalMark) {
            seg.length = kMechanicalMark;
            seg.lastLength = s.ReadUInt16();
        } else if (w & kVaryingBit) {
            seg.length = static_cast<std::uint16_t>(w & ~kVaryingBit);
            seg.lastLength = s.ReadUInt16();
        } else {
            seg.length = w;
        }
        segments.push_back(seg);
    }
}

} // namespace nostrel
