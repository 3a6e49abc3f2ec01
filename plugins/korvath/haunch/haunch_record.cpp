/*
 * Writes and reads the haunch as one sequential stream in which nothing but the order identifies a
 * field, so Write and Read must change together. Lists are preceded by their count, and the
 * version byte at the front selects the branches for older layouts. Read fills a separate record
 * and moves it over this one as its last step, so an exception on the way leaves the old contents
 * whole.
 */
#include "plugins/korvath/haunch/haunch_record.h"

#include <utility>

#include "plugins/korvath/beam/element_array_streams.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Exists only in the stored state byte, where it announces that a grade support handle follows.
constexpr std::uint8_t kGradeSupportBit = 0x80;
constexpr std::uint8_t kSpacingFormBit = 0x04;

void WriteText(sys::WriteStream& stream, const std::wstring& text) {
    stream.WriteWStringN(text.data(), static_cast<int>(text.size()));
}

} // namespace

void HaunchRecord::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(layer);
    WriteText(s, number);
    // State 0x3C with a support is stored as 0xBC and followed by the 8-byte handle; without one
    // it is stored as 0x3C and no handle is written. Clearing the bit first keeps a stray bit 7 in
    // state from promising a handle that is absent.
    const std::uint8_t stateByte =
        static_cast<std::uint8_t>((state & ~kGradeSupportBit) | (gradeSupport != 0 ? kGradeSupportBit : 0));
    s.WriteByte(stateByte);
    if (gradeSupport != 0) s.WriteUInt64(gradeSupport);
    s.WriteUInt16(height);
    s.WriteInt32(topOffset);
    WriteText(s, anchorage);
    s.WriteByte(barFlags);
    sys::WriteSpacingSpec(s, distributionBar);
    s.WriteVarUInt(static_cast<std::uint32_t>(mainBars.size()));
    for (const sys::RebarSpacingSpec& group : mainBars)
        sys::WriteSpacingSpec(s, group);
    WritePoint2dArray(s, outline);
    s.WriteVarUInt(static_cast<std::uint32_t>(pieces.size()));
    for (const std::vector<HaunchVertex>& piece : pieces) {
        s.WriteVarUInt(static_cast<std::uint32_t>(piece.size()));
        for (const HaunchVertex& v : piece) {
            s.WriteDouble(v.point.x);
            s.WriteDouble(v.point.y);
            s.WriteByte(v.onSupport);
        }
    }
    s.WriteVarUInt(static_cast<std::uint32_t>(bars.size()));
    for (const JYRebar& bar : bars)
        bar.Write(s);
    s.WriteVarUInt(static_cast<std::uint32_t>(ringBars.size()));
    for (const JYRingRebar& ring : ringBars)
        ring.Write(s);
    s.WritePoint2d(labelPosition);
    // The high byte is dropped: 0xFF102030 is stored as 0x00102030.
    s.WriteUInt32(colour & 0xFFFFFFu);
}

void HaunchRecord::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    HaunchRecord r;
    // The owner is not in the stream, so it is carried over here; otherwise the final move would
    // reset it to 0.
    r.ownerId = ownerId;
    const int version = s.ReadByte();
    // Later versions are never written by this program: refused rather than misread.
    if (version > kVersion) throw "err";
    r.layer = s.ReadByte();
    s.ReadWString(r.number);
    const std::uint8_t stateByte = s.ReadByte();
    if ((stateByte & kGradeSupportBit) != 0) r.gradeSupport = s.ReadUInt64();
    // The presence bit is removed again, which keeps bit 7 of state clear in memory.
    r.state = static_cast<std::uint8_t>(stateByte & ~kGradeSupportBit);
    r.height = s.ReadUInt16();
    r.topOffset = s.ReadInt32();
    s.ReadWString(r.anchorage);
    r.barFlags = s.ReadByte();
    r.distributionBar = sys::ReadSpacingSpec(s);
    if (version == 0) {
        // One group: grade, diameter and a word whose bit 0 tells a count (1) from a spacing.
        const std::uint8_t grade = s.ReadByte();
        const std::uint8_t diameter = s.ReadByte();
        const std::uint16_t w = s.ReadUInt16();
        sys::RebarSpacingSpec group;
        group.diameterByte = diameter;
        // The grade goes to the top four bits and the value to the low twelve. Grade 3 with w =
        // 400 has bit 0 clear, so it is a spacing of 200: the word becomes 0x30C8 and the spacing
        // form bit is set. With w = 9 it is a count of 4, the word is 0x3004 and the flags stay as
        // read.
        group.word = static_cast<std::uint16_t>(((grade & 0x0F) << 12) | ((w >> 1) & 0x0FFF));
        r.mainBars.push_back(group);
        if ((w & 1) == 0) r.barFlags = static_cast<std::uint8_t>(r.barFlags | kSpacingFormBit);
    } else {
        const std::uint32_t n = s.ReadVarUInt();
        for (std::uint32_t i = 0; i < n; ++i)
            r.mainBars.push_back(sys::ReadSpacingSpec(s));
    }
    ReadPoint2dArray(s, r.outline);
    const std::uint32_t pieceCount = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < pieceCount; ++i) {
        std::vector<HaunchVertex> piece;
        const std::uint32_t vertices = s.ReadVarUInt();
        for (std::uint32_t k = 0; k < vertices; ++k) {
            HaunchVertex v;
            v.point.x = s.ReadDouble();
            v.point.y = s.ReadDouble();
            v.onSupport = s.ReadByte();
            piece.push_back(v);
        }
        r.pieces.push_back(std::move(piece));
    }
    const std::uint32_t barCount = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < barCount; ++i) {
        JYRebar bar;
        // The bars' own layout depends on the record version too, so it is passed on; the ring
        // bars below are read without it.
        bar.Read(s, ownerId, version);
        r.bars.push_back(std::move(bar));
    }
    const std::uint32_t ringCount = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < ringCount; ++i) {
        JYRingRebar ring;
        ring.Read(s, ownerId);
        r.ringBars.push_back(std::move(ring));
    }
    // Before version 3 no label position was stored. The fallback works on r and therefore needs
    // its outline and pieces to have been read already.
    r.labelPosition = version >= 3 ? s.ReadPoint2d() : r.PieceBoundsCentre();
    // Before version 4 no colour was stored, so the colour this record held before the call is
    // kept.
    r.colour = version >= 4 ? (s.ReadUInt32() & 0xFFFFFFu) : colour;
    *this = std::move(r);
}

// Takes the middle of the bounding box, not the centroid: bounds from (0, 0) to (1000, 400) give
// (500, 200). The outline counts only when the piece list itself is empty; if no point was found
// at all, a default point is returned.
sys::Point2d HaunchRecord::PieceBoundsCentre() const {
    sys::Bound2d box;
    for (const std::vector<HaunchVertex>& piece : pieces) {
        for (const HaunchVertex& v : piece)
            box.Extend(v.point);
    }
    if (pieces.empty()) {
        for (const sys::Point2d& p : outline)
            box.Extend(p);
    }
    if (box.IsEmpty()) return {};
    return sys::Point2d::MidPoint(box.min, box.max);
}

} // namespace korvath
