/*
 * Converts specs to and from record bytes and text; ReadSpec must take the fields in the order
 * WriteSpec puts them.
 */
#include "plugins/haldric/pilecap/spec_stream.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

void WriteSpec(sys::WriteStream& s, const sys::RebarSpacingSpec& spec) {
    s.WriteByte(spec.diameterByte);
    s.WriteUInt16(spec.word);
}

sys::RebarSpacingSpec ReadSpec(sys::ReadStream& s) {
    sys::RebarSpacingSpec spec;
    spec.diameterByte = s.ReadByte();
    spec.word = s.ReadUInt16();
    return spec;
}

sys::RebarSpacingSpec SpecFromText(const wchar_t* text) {
    return sys::RebarSpacingSpec::FromText(text);
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    // Starts as zeros, so it reads as an empty string if Format writes nothing.
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace haldric
