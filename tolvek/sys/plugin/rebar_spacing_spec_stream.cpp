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

} // namespace sys
