#include "plugins/mirvale/staircalc/ti_liang_data.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kVersion = 4;
// The one version that kept the stirrups' leg count in a byte of its own.
constexpr std::uint8_t kVersionWithLegs = 3;

} // namespace

void TiLiangData::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt16(width);
    s.WriteUInt16(beamHeight);
    s.WriteWStringN(notation.c_str(), static_cast<int>(notation.size()));
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
}

void TiLiangData::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const std::uint8_t version = s.ReadByte();
    if (version > kVersion) throw "err";
    width = s.ReadUInt16();
    beamHeight = s.ReadUInt16();
    int legs = 2;
    if (version == kVersionWithLegs) legs = s.ReadByte();
    s.ReadWString(notation);
    s.ReadWString(name);
    if (legs != 2) {
        // The count now follows the stirrups' specification on the first line.
        const std::size_t lineBreak = notation.find(L'\n');
        if (lineBreak != std::wstring::npos && lineBreak > 0)
            notation.insert(lineBreak, L"(" + std::to_wstring(legs) + L")");
    }
}

} // namespace mirvale
