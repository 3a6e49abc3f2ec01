#include "plugins/durvane/wall/wall_records.h"

#include <cmath>

#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr int kSegmentVersion = 5;
constexpr int kOpeningVersion = 2;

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
    if (s.ReadByte() > kOpeningVersion) throw "err";
    from = s.ReadFloat();
    to = s.ReadFloat();
    height = s.ReadInt32();
    bottom = s.ReadInt32();
    bars = ReadCountSpec(s);
}

bool WallSegment::operator==(const WallSegment& o) const {
    if (loops.size() != o.loops.size() || openings != o.openings) return false;
    for (std::size_t i = 0; i < loops.size(); ++i)
        if (!SameLoop(loops[i], o.loops[i])) return false;
    return true;
}

void WallSegment::Write(sys::WriteStream& s) const {
    s.WriteByte(kSegmentVersion);
    bool hasBulges = false;
    if (!loops.empty())
        for (const sys::PolyVertex& v : loops.front()) hasBulges = hasBulges || std::fabs(v.bulge) > 0.001;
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
    openings.clear();
    if (version >= 5) {
        const int n = s.ReadUInt16();
        for (int k = 0; k < n; ++k) {
            WallOpening opening;
            opening.Read(s);
            openings.push_back(opening);
        }
    }
}

QiangLayerSpec QiangLayerSpec::Default() {
    QiangLayerSpec spec;
    spec.horizontal = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    spec.vertical = spec.horizontal;
    return spec;
}

bool QiangLayerSpec::Equals(const QiangLayerSpec& a, const QiangLayerSpec& b) {
    auto same = [](const sys::RebarAltSpacingSpec& x, const sys::RebarAltSpacingSpec& y) {
        return x.diameterByte == y.diameterByte && x.secondDiameterByte == y.secondDiameterByte && x.word == y.word;
    };
    return same(a.horizontal, b.horizontal) && same(a.vertical, b.vertical);
}

void WriteAltSpacingSpec(sys::WriteStream& s, const sys::RebarAltSpacingSpec& spec) {
    s.WriteByte(spec.diameterByte);
    s.WriteByte(spec.secondDiameterByte);
    s.WriteUInt16(spec.word);
}

sys::RebarAltSpacingSpec ReadAltSpacingSpec(sys::ReadStream& s) {
    sys::RebarAltSpacingSpec spec;
    spec.diameterByte = s.ReadByte();
    spec.secondDiameterByte = s.ReadByte();
    spec.word = s.ReadUInt16();
    return spec;
}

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
    const double f = textPositions[k] / 100.0;
    return f < 0.0 ? 0.0 : (f > 1.0 ? 1.0 : f);
}

} // namespace durvane
