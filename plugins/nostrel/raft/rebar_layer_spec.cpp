#include "plugins/nostrel/raft/rebar_layer_spec.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

std::uint8_t CurrentCode(std::uint8_t old) {
    if (old <= 3) return old;
    if (old <= 15) return 4;
    if (old <= 63) return 8;
    if (old <= 127) return 16;
    if (old <= 191) return 32;
    return 48;
}

} // namespace

void RebarLayerSpec::Write(sys::WriteStream& s) const {
    s.WriteByte(code);
    s.WriteByte(spec.diameterByte);
    s.WriteByte(spec.secondDiameterByte);
    s.WriteUInt16(spec.word);
}

void RebarLayerSpec::Read(sys::ReadStream& s, int memberVersion) {
    const std::uint8_t stored = s.ReadByte();
    code = memberVersion < 4 ? CurrentCode(stored) : stored;
    spec.diameterByte = s.ReadByte();
    spec.secondDiameterByte = s.ReadByte();
    spec.word = s.ReadUInt16();
}

} // namespace nostrel
