/*
 * Sets the starting values of a column cap's parameters, compares two sets and moves a set to and
 * from its binary record. The record has no field tags, so Write and Read must go through the
 * fields in the same order and widths. Write puts out the newest version whatever version was
 * read, so an older record is upgraded once it is saved again.
 */
#include "plugins/pellimor/caps/zhu_mao_data.h"

#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace pellimor {

namespace {

// Must stay the mirror of ReadCountOrSpacing: four bytes, the value first, then grade and
// diameter.
void WriteCountOrSpacing(sys::WriteStream& s, const RebarCountOrSpacingSpec& spec) {
    s.WriteUInt16(spec.value);
    s.WriteByte(spec.gradeDiameter.grade);
    s.WriteByte(spec.gradeDiameter.diameter);
}

void ReadCountOrSpacing(sys::ReadStream& s, RebarCountOrSpacingSpec& spec) {
    spec.value = s.ReadUInt16();
    spec.gradeDiameter.grade = s.ReadByte();
    spec.gradeDiameter.diameter = s.ReadByte();
}

} // namespace

ZhuMao_Data::ZhuMao_Data() {
    xBars = sys::RebarSpacingSpec::FromText(L"C14@150");
    yBars = xBars;
    panelHoops = sys::RebarCountSpec::FromText(L"1C14");
    radialBars = RebarCountOrSpacingSpec::FromText(L"C12@10");
    slopeHoops = RebarCountOrSpacingSpec::FromText(L"C8@200");
}

// Compares field by field, so a new field has to be added here as well or a change to it goes
// unnoticed.
bool ZhuMao_Data::Equals(const ZhuMao_Data& o) const {
    return xBars.diameterByte == o.xBars.diameterByte && xBars.word == o.xBars.word &&
           yBars.diameterByte == o.yBars.diameterByte && yBars.word == o.yBars.word &&
           panelHoops.count == o.panelHoops.count && panelHoops.gradeByte == o.panelHoops.gradeByte &&
           panelHoops.diameterByte == o.panelHoops.diameterByte && radialBars == o.radialBars &&
           slopeHoops == o.slopeHoops && panelHeight == o.panelHeight && panelWidth == o.panelWidth &&
           slopeHeight == o.slopeHeight && slopeWidth == o.slopeWidth &&
           radialAnchorage == o.radialAnchorage && kind == o.kind && slabThickness == o.slabThickness;
}

void ZhuMao_Data::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    sys::WriteSpacingSpec(s, xBars);
    sys::WriteSpacingSpec(s, yBars);
    s.WriteUInt16(panelHoops.count);
    s.WriteByte(panelHoops.gradeByte);
    s.WriteByte(panelHoops.diameterByte);
    WriteCountOrSpacing(s, radialBars);
    WriteCountOrSpacing(s, slopeHoops);
    s.WriteVarInt(panelHeight);
    s.WriteVarInt(panelWidth);
    s.WriteVarInt(slopeHeight);
    s.WriteVarInt(slopeWidth);
    // The length passed is in wchar_t units, not in bytes of the encoded text.
    s.WriteWStringN(radialAnchorage.c_str(), static_cast<int>(radialAnchorage.size()));
    s.WriteByte(kind);
    s.WriteVarInt(slabThickness);
}

void ZhuMao_Data::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    // Thrown before any field is touched, so a refused record leaves the set as it was. The thrown
    // type is const char*, which a handler for std::exception does not catch.
    if (version > kRecordVersion) throw "err";
    xBars = sys::ReadSpacingSpec(s);
    yBars = sys::ReadSpacingSpec(s);
    panelHoops.count = s.ReadUInt16();
    panelHoops.gradeByte = s.ReadByte();
    panelHoops.diameterByte = s.ReadByte();
    ReadCountOrSpacing(s, radialBars);
    ReadCountOrSpacing(s, slopeHoops);
    panelHeight = s.ReadVarInt();
    panelWidth = s.ReadVarInt();
    slopeHeight = s.ReadVarInt();
    slopeWidth = s.ReadVarInt();
    s.ReadWString(radialAnchorage);
    kind = s.ReadByte();
    // A version 2 record ends at the kind; reading on would eat the bytes that follow it. A
    // freshly made set then keeps its 100.
    if (version >= 3) slabThickness = s.ReadVarInt();
}

} // namespace pellimor
