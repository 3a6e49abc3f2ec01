// The raft's record in the model file, version 12, and what the older versions read
// differently.
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// Presence word bits beside the two spec pairs (bits 0-2 top, 3-5 bottom).
constexpr std::uint16_t kMiddle = 1u << 6;
constexpr std::uint16_t kUBars = 1u << 7;
constexpr std::uint16_t kSide = 1u << 8;
constexpr std::uint16_t kTie = 1u << 9;
constexpr std::uint16_t kChair = 1u << 10;

// Write and ReadRecord both shift by this, which puts the bottom pair's three bits directly below
// kMiddle.
constexpr int kBottomShift = 3;

// Bit 0x02 needs both numbers to be non-zero: first 300 with second 0 does not set it. Bit 0x01
// marks an edge with a bulge.
std::uint8_t VertexFlags(const RaftOutlineVertex& v) {
    std::uint8_t flags = 0;
    if (v.first != 0 && v.second != 0) flags |= 0x02;
    if (v.bulge != 0.0f) flags |= 0x01;
    return flags;
}

// From version 7 a count takes four fixed bytes, before that a variable length. The wrong choice
// would shift everything that is read after it.
std::uint32_t ReadCount(sys::ReadStream& s, int version) {
    return version >= 7 ? s.ReadUInt32() : s.ReadVarUInt();
}

} // namespace

// The order of the calls is the file format, and ReadRecord must take the fields in the same order
// and widths. A field added here needs a higher kRecordVersion and a version test in ReadRecord,
// or existing records would be read out of step.
void ZrdRaft::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteVarUInt(GetColor().Value());
    s.WriteByte(beamContinuity);
    s.WriteByte(flags);
    // The presence word is completed before any bar is written, because the reader needs it to
    // know which specs follow. An invalid spec leaves its bit clear and writes no bytes: with
    // valid middle and side bars and nothing else beyond the pairs, the upper bits are 0x0140.
    std::uint16_t presence = 0;
    PackSpecPairState(topBarsX, topBarsY, &presence, 0);
    PackSpecPairState(bottomBarsX, bottomBarsY, &presence, kBottomShift);
    if (middleBars.IsValid()) presence |= kMiddle;
    if (uBars.IsValid()) presence |= kUBars;
    if (sideBars.IsValid()) presence |= kSide;
    if (tieBar.IsValid()) presence |= kTie;
    if (chairBar.IsValid()) presence |= kChair;
    s.WriteUInt16(presence);
    WriteSpecPair(s, topBarsX, topBarsY, presence & 0x07);
    // Shifting the bottom pair's bits down to 0-2 lets both pairs go through the same function.
    WriteSpecPair(s, bottomBarsX, bottomBarsY, (presence >> kBottomShift) & 0x07);
    if (presence & kMiddle) sys::WriteSpacingSpec(s, middleBars);
    if (presence & kUBars) sys::WriteSpacingSpec(s, uBars);
    // Side bars are written field by field, four bytes in all: the count in two, then grade and
    // diameter.
    if (presence & kSide) {
        s.WriteUInt16(sideBars.count);
        s.WriteByte(sideBars.gradeByte);
        s.WriteByte(sideBars.diameterByte);
    }
    if (presence & kTie) {
        s.WriteByte(tieBar.grade);
        s.WriteByte(tieBar.diameter);
    }
    if (presence & kChair) {
        s.WriteByte(chairBar.grade);
        s.WriteByte(chairBar.diameter);
    }
    s.WriteByte(gradeAndTiePattern);
    s.WriteUInt16(thickness);
    s.WriteInt32(topOffset);
    s.WriteUInt16(slopeWidth);
    s.WriteInt16(closureFlags);
    s.WriteWString(endHook.c_str());
    s.WriteWString(middleBarHook.c_str());
    s.WriteWString(uBarHook.c_str());
    s.WriteWString(number.c_str());
    s.WriteWString(crossLength.c_str());
    // The count goes first, as four bytes, which is what ReadCount expects from version 7 on.
    s.WriteUInt32(static_cast<std::uint32_t>(outline.size()));
    for (const RaftOutlineVertex& v : outline) {
        s.WriteByte(VertexFlags(v));
        s.WriteUInt16(v.first);
        s.WriteInt16(v.second);
        s.WriteFloat(v.bulge);
        s.WriteDouble(v.point.x);
        s.WriteDouble(v.point.y);
    }
    s.WriteUInt16(tieSpacingX);
    s.WriteUInt16(tieSpacingY);
    s.WriteWString(tieStartDistance.c_str());
    s.WriteByte(tieHeightDeduction);
    s.WriteUInt32(static_cast<std::uint32_t>(tieBars.size()));
    for (LGRebar& group : tieBars) group.Write(s);
    s.WriteUInt16(chairSpacing);
    s.WriteWString(chairStartDistance.c_str());
    s.WriteByte(chairHeightDeduction);
    s.WriteUInt16(chairTopWidth);
    s.WriteUInt16(chairFootLength);
    s.WriteWString(sideBarHook.c_str());
    s.WriteInt16(barAngle);
    s.WriteUInt16(labelPosition);
    // The colour is written a second time here, now in fixed length. ReadRecord takes both, and
    // this later one wins.
    s.WriteUInt32(GetColor().Value());
}

// ReadRecord does the parsing; it is handed to ReadKeepingFaces as a member function and is not
// called directly here.
void ZrdRaft::Read(sys::ReadStream* stream) {
    ReadKeepingFaces(*stream, &ZrdRaft::ReadRecord);
}

void ZrdRaft::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // A newer record has fields this reader does not know; read as the current layout it
    // would come out garbled, so it is refused like a damaged one.
    if (version > kRecordVersion) throw "err";
    // Earlier records start with the flags byte, so reading a colour from them would eat the
    // fields behind it. beamContinuity then keeps the value the object already has.
    if (version >= 10) {
        SetColor(sys::Color(s.ReadVarUInt()));
        beamContinuity = s.ReadByte();
    }
    flags = s.ReadByte();
    // Version 2 alone has a counted list of 8-byte values at this place. They are read and dropped
    // so that the presence word is found where it stands.
    if (version == 2) {
        const std::uint32_t skipped = s.ReadVarUInt();
        for (std::uint32_t i = 0; i < skipped; ++i) s.ReadUInt64();
    }
    const std::uint16_t presence = s.ReadUInt16();
    const bool older = version < 12;
    ReadSpecPair(s, &topBarsX, &topBarsY, presence & 0x07, older);
    ReadSpecPair(s, &bottomBarsX, &bottomBarsY, (presence >> kBottomShift) & 0x07, older);
    if (!older) {
        // A clear presence bit means no bytes for that spec, so all five are reset first. Without
        // this, an object that is read into again would keep bars its record does not have.
        middleBars = {};
        uBars = {};
        sideBars = {};
        tieBar = {};
        chairBar = {};
        if (presence & kMiddle) middleBars = sys::ReadSpacingSpec(s);
        if (presence & kUBars) uBars = sys::ReadSpacingSpec(s);
        if (presence & kSide) {
            sideBars.count = s.ReadUInt16();
            sideBars.gradeByte = s.ReadByte();
            sideBars.diameterByte = s.ReadByte();
        }
        if (presence & kTie) {
            tieBar.grade = s.ReadByte();
            tieBar.diameter = s.ReadByte();
        }
        if (presence & kChair) {
            chairBar.grade = s.ReadByte();
            chairBar.diameter = s.ReadByte();
        }
    } else {
        // In the older layout the presence bit governs just the first field of a spec; the rest is
        // stored in any case. A record without middle bars still has their two-byte word here, and
        // skipping it would misalign the U bars.
        if (presence & kMiddle) middleBars.diameterByte = s.ReadByte();
        middleBars.word = s.ReadUInt16();
        if (presence & kUBars) uBars.diameterByte = s.ReadByte();
        uBars.word = s.ReadUInt16();
        if (presence & kSide) sideBars.count = s.ReadUInt16();
        sideBars.gradeByte = s.ReadByte();
        sideBars.diameterByte = s.ReadByte();
        // Version 0 has no tie grade byte, and versions before 3 no chair grade byte, whatever the
        // presence bits say. The two diameter bytes are there in every older version.
        if (version >= 1 && (presence & kTie)) tieBar.grade = s.ReadByte();
        tieBar.diameter = s.ReadByte();
        if (version >= 3 && (presence & kChair)) chairBar.grade = s.ReadByte();
        chairBar.diameter = s.ReadByte();
    }
    gradeAndTiePattern = s.ReadByte();
    thickness = s.ReadUInt16();
    topOffset = s.ReadInt32();
    slopeWidth = s.ReadUInt16();
    closureFlags = s.ReadInt16();
    s.ReadWString(endHook);
    // This hook sits between two others that all versions have, so the test must stay at this
    // point in the sequence.
    if (version >= 9) s.ReadWString(middleBarHook);
    s.ReadWString(uBarHook);
    s.ReadWString(number);
    s.ReadWString(crossLength);
    // Counts come from the file: lists grow one read element at a time, so a count past the
    // data ends in the stream's "err" rather than in a huge allocation.
    outline.clear();
    const std::uint32_t vertices = ReadCount(s, version);
    for (std::uint32_t i = 0; i < vertices; ++i) {
        RaftOutlineVertex v;
        s.ReadByte(); // the flags are informative only: all five fields follow
        v.first = s.ReadUInt16();
        v.second = s.ReadInt16();
        v.bulge = s.ReadFloat();
        v.point.x = s.ReadDouble();
        v.point.y = s.ReadDouble();
        outline.push_back(v);
    }
    // Version 0 has no tie layout fields, and below version 3 the tie groups and chair fields are
    // missing as well. What is missing keeps its present value.
    if (version >= 1) {
        tieSpacingX = s.ReadUInt16();
        tieSpacingY = s.ReadUInt16();
        s.ReadWString(tieStartDistance);
        tieHeightDeduction = s.ReadByte();
    }
    if (version >= 3) {
        tieBars.clear();
        const std::uint32_t groups = ReadCount(s, version);
        for (std::uint32_t i = 0; i < groups; ++i) {
            LGRebar group;
            // The group gets the raft's record version, since its own layout is read according to
            // it.
            group.Read(s, version);
            tieBars.push_back(std::move(group));
        }
        chairSpacing = s.ReadUInt16();
        s.ReadWString(chairStartDistance);
        chairHeightDeduction = s.ReadByte();
        chairTopWidth = s.ReadUInt16();
        chairFootLength = s.ReadUInt16();
    }
    if (version >= 5) s.ReadWString(sideBarHook);
    if (version >= 6) barAngle = s.ReadInt16();
    // Records before version 8 hold no label position; they get the fixed value 0x3232.
    labelPosition = version >= 8 ? s.ReadUInt16() : std::uint16_t{0x3232};
    // This replaces the colour read at the start of the record, so from version 11 on the last
    // field decides.
    if (version >= 11) SetColor(sys::Color(s.ReadUInt32()));
}

} // namespace nostrel
