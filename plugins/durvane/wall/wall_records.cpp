/*
 * Stores, compares and measures the records of a wall. Each Write and its Read go through the same
 * fields in the same order; segments and openings start with a version byte, by which Read refuses
 * records newer than it knows. A segment writes its openings through their own Write, so the two
 * versions move independently. The geometry methods work on the loops alone and accept a segment
 * without any. Openings and linked points compare with a tolerance, so equal records need not be
 * identical.
 */
#include "plugins/durvane/wall/wall_records.h"

#include <cmath>
#include <limits>

#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr int kSegmentVersion = 5;
constexpr int kOpeningVersion = 2;

// Compares from index 0 on, so the same outline started at another vertex counts as different.
bool SameLoop(const WallLoopVertices& a, const WallLoopVertices& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].Equals(b[i])) return false;
    return true;
}

} // namespace

void WallOpening::Write(sys::WriteStream& s) const {
    s.WriteByte(kOpeningVersion);
    s.WriteFloat(static_cast<float>(from));
    s.WriteFloat(static_cast<float>(to));
    s.WriteInt32(height);
    s.WriteInt32(bottom);
    WriteCountSpec(s, bars);
}

void WallOpening::Read(sys::ReadStream& s) {
    // All versions up to the current one are read with one layout. The exception is a string
    // literal, which a handler for std::exception does not catch.
    if (s.ReadByte() > kOpeningVersion) throw "err";
    from = s.ReadFloat();
    to = s.ReadFloat();
    height = s.ReadInt32();
    bottom = s.ReadInt32();
    bars = ReadCountSpec(s);
}

// 100.00 and 100.05 match, 100.0 and 100.2 do not. With a tolerance, a equal to b and b equal to c
// does not make a equal to c.
bool WallOpening::Equals(const WallOpening& o) const {
    return std::fabs(from - o.from) < 0.1 && std::fabs(to - o.to) < 0.1 && height == o.height && bottom == o.bottom &&
           bars.count == o.bars.count && bars.gradeByte == o.bars.gradeByte && bars.diameterByte == o.bars.diameterByte;
}

bool WallSegment::operator==(const WallSegment& o) const {
    if (loops.size() != o.loops.size() || openings != o.openings) return false;
    for (std::size_t i = 0; i < loops.size(); ++i)
        if (!SameLoop(loops[i], o.loops[i])) return false;
    return true;
}

void WallSegment::Write(sys::WriteStream& s) const {
    s.WriteByte(kSegmentVersion);
    // The flag settles the layout of every vertex that follows, so it has to be written before the
    // loops.
    const bool hasBulges = HasArc();
    s.WriteByte(hasBulges ? 1 : 0);
    s.WriteVarInt(static_cast<std::int32_t>(loops.size()));
    for (const WallLoopVertices& loop : loops) {
        s.WriteVarInt(static_cast<std::int32_t>(loop.size()));
        for (const sys::PolyVertex& v : loop) {
            s.WritePoint2d(v.point);
            if (hasBulges) s.WriteDouble(v.bulge);
        }
    }
    s.WriteUInt16(static_cast<std::uint16_t>(openings.size()));
    for (const WallOpening& opening : openings) opening.Write(s);
}

void WallSegment::Read(sys::ReadStream& s) {
    const int version = s.ReadByte();
    if (version > kSegmentVersion) throw "err";
    const bool hasBulges = version >= 4 ? s.ReadByte() != 0 : true;
    // Version 5 with flag 0 reads points alone. Version 3 has no flag byte and reads a bulge per
    // vertex. Version 2 reads points alone, although hasBulges is true for it.
    const bool bulgesStored = version >= 3 && hasBulges;
    loops.clear();
    const std::int32_t loopCount = ReadVarCount(s);
    for (std::int32_t l = 0; l < loopCount; ++l) {
        WallLoopVertices loop;
        const std::int32_t n = ReadVarCount(s);
        for (std::int32_t k = 0; k < n; ++k) {
            sys::PolyVertex v;
            v.point = s.ReadPoint2d();
            if (bulgesStored) v.bulge = static_cast<float>(s.ReadDouble());
            loop.push_back(v);
        }
        loops.push_back(std::move(loop));
    }
    // This return has to stay ahead of the clear below, or reading an older record would empty the
    // openings already held.
    if (version < 5) return;
    openings.clear();
    const int n = s.ReadUInt16();
    for (int k = 0; k < n; ++k) {
        WallOpening opening;
        opening.Read(s);
        openings.push_back(opening);
    }
}

bool WallSegment::HasArc() const {
    if (loops.empty()) return false;
    for (const sys::PolyVertex& v : loops.front())
        if (std::fabs(v.bulge) > 0.001) return true;
    return false;
}

sys::Bound2d WallSegment::EndBounds() const {
    constexpr double kMost = std::numeric_limits<double>::max();
    sys::Bound2d box(sys::Point2d(-kMost, -kMost), sys::Point2d(kMost, kMost));
    if (loops.empty()) return box;
    bool first = true;
    for (const WallLoopVertices* loop : {&loops.front(), &loops.back()})
        for (const sys::PolyVertex& v : *loop) {
            // The first vertex replaces the starting box. Extending that box instead would leave
            // it at the full range of doubles.
            if (first) box = sys::Bound2d(v.point);
            else box.Extend(v.point);
            first = false;
        }
    return box;
}

bool WallSegment::Corners(std::vector<sys::PolyVertex>& out) const {
    // A first loop of one vertex fails too, since its vertices 0 and 1 are both taken. On failure
    // out is left as it was.
    if (loops.empty() || loops.front().size() < 2 || loops.back().size() < 4) return false;
    out.push_back(loops.front()[0]);
    out.push_back(loops.front()[1]);
    out.push_back(loops.back()[2]);
    out.push_back(loops.back()[3]);
    return true;
}

// For the square (0,0), (100,0), (100,100), (0,100) with P (0,50), Q (100,50), b 100 and t 0.75,
// the line lies at y = 75. The result is (100,75), (100,100), (0,100), (0,75), and the count is 4.
int WallSegment::CutRing(int a, double b, double t, const sys::Point2d& P, const sys::Point2d& Q,
                         std::vector<sys::Point2d>& out) const {
    out.clear();
    if (a < 0 || static_cast<std::size_t>(a) >= loops.size()) return 0;
    const WallLoopVertices& ring = loops[static_cast<std::size_t>(a)];
    const sys::Point2d d = Q.Subtract(P).Normalized();
    const sys::Point2d n(-d.y, d.x);
    // t places the line across the width b: 0 gives -b/2, 0.5 the line P-Q itself and 1 gives
    // +b/2. Swapping P and Q flips this shift as well as the side that is kept.
    const double o = (t - 0.5) * b;
    const sys::Point2d from = P.Add(n.Multiply(o));
    const sys::Point2d to = Q.Add(n.Multiply(o));
    bool crossed = false;
    sys::Point2d last;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const sys::Point2d& e0 = ring[k].point;
        const sys::Point2d& e1 = ring[(k + 1) % ring.size()].point;
        sys::Point2d at;
        std::uint8_t onEdge = 1;
        // Only the loop's edge has to contain the crossing. P-Q serves as an endless line, so no
        // flag is asked for it.
        if (!IntersectLines(e0, e1, from, to, at, &onEdge, nullptr) || onEdge == 0) continue;
        if (!crossed) out.push_back(at);
        crossed = true;
        last = at;
    }
    if (!crossed) return 0;
    const sys::Point2d line = to.Subtract(from);
    for (const sys::PolyVertex& v : ring) {
        const sys::Point2d w = v.point.Subtract(from);
        if (line.x * w.y - line.y * w.x > 0) out.push_back(v.point);
    }
    // A single crossing is both the first and the last, so it then appears twice in out.
    out.push_back(last);
    return static_cast<int>(out.size());
}

void WallSegment::SegmentHits(const sys::Segment2d& segment, std::vector<sys::Point2d>& out) const {
    for (const WallLoopVertices& loop : loops)
        for (std::size_t k = 0; k + 1 < loop.size(); ++k) {
            sys::Point2d at;
            if (segment.Intersect(sys::Segment2d(loop[k].point, loop[k + 1].point), at) != 0) out.push_back(at);
        }
}

bool QiangLinkedPoints::Equals(const QiangLinkedPoints& o) const {
    if (points.size() == o.points.size())
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double dx = points[i].x - o.points[i].x, dy = points[i].y - o.points[i].y;
            if (dx * dx + dy * dy > 10) return false;
        }
    return id == o.id && values == o.values;
}

QiangLayerSpec QiangLayerSpec::Default() {
    QiangLayerSpec spec;
    spec.horizontal = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    spec.vertical = spec.horizontal;
    return spec;
}

// Compares the encoded fields, not the notation's text.
bool QiangLayerSpec::Equals(const QiangLayerSpec& a, const QiangLayerSpec& b) {
    auto same = [](const sys::RebarAltSpacingSpec& x, const sys::RebarAltSpacingSpec& y) {
        return x.diameterByte == y.diameterByte && x.secondDiameterByte == y.secondDiameterByte && x.word == y.word;
    };
    return same(a.horizontal, b.horizontal) && same(a.vertical, b.vertical);
}

// These four bytes carry no version of their own, so a change of layout needs a new version in the
// records that embed them, such as WallOpening.
void WriteCountSpec(sys::WriteStream& s, const sys::RebarCountSpec& spec) {
    s.WriteUInt16(spec.count);
    s.WriteByte(spec.gradeByte);
    s.WriteByte(spec.diameterByte);
}

sys::RebarCountSpec ReadCountSpec(sys::ReadStream& s) {
    sys::RebarCountSpec spec;
    spec.count = s.ReadUInt16();
    spec.gradeByte = s.ReadByte();
    spec.diameterByte = s.ReadByte();
    return spec;
}

double HorizontalBarEntry::TextFraction(std::size_t k) const {
    if (k >= textPositions.size()) return 0.5;
    // 25 gives 0.25, 130 gives 1 and -5 gives 0.
    const double f = textPositions[k] / 100.0;
    return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f);
}

} // namespace durvane
