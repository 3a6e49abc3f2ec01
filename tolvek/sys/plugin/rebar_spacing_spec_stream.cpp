#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

void WriteSpacingSpec(WriteStream& stream, const RebarSpacingSpec& spec) {
    stream.WriteByte(spec.diameterByte);
    stream.WriteUInt16(spec.word);
}

void WriteAltSpacingSpec(WriteStream& stream, const RebarAltSpacingSpec& spec) {
    stream.WriteByte(spec.diameterByte);
    stream.WriteByte(spec.secondDiameterByte);
    stream.WriteUInt16(spec.word);
}

// The fields of a braced list are read from left to right, in their record order.
RebarSpacingSpec ReadSpacingSpec(ReadStream& stream) {
    return {stream.ReadByte(), stream.ReadUInt16()};
}

RebarAltSpacingSpec ReadAltSpacingSpec(ReadStream& stream) {
    return {stream.ReadByte(), stream.ReadByte(), stream.ReadUInt16()};
}

void WriteTieSpec(WriteStream& stream, const RebarTieSpec& tie) {
    stream.WriteByte(tie.bar.grade);
    stream.WriteByte(tie.bar.diameter);
    stream.WriteUInt16(tie.spacingAcross);
    stream.WriteUInt16(tie.spacingAlong);
    stream.WriteByte(tie.pattern != 0 ? 1 : 0);
}

RebarTieSpec ReadTieSpec(ReadStream& stream) {
    RebarTieSpec tie;
    tie.bar.grade = stream.ReadByte();
    tie.bar.diameter = stream.ReadByte();
    tie.spacingAcross = stream.ReadUInt16();
    tie.spacingAlong = stream.ReadUInt16();
    tie.pattern = stream.ReadByte() != 0 ? 1 : 0;
    return tie;
}

} // namespace sys
