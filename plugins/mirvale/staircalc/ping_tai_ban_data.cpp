/*
 * Stores and reads the platform slab's record, turning the bar specifications of version 2 into
 * the notation text used now. Write produces the current version alone, while Read also takes the
 * older ones.
 */
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"

#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kPingTaiBanDataVersion = 3;
// The one version that kept the two bar specifications as records rather than text.
constexpr std::uint8_t kVersionWithSpecs = 2;

std::wstring ReadSpecText(sys::ReadStream& s) {
    const sys::RebarSpacingSpec spec = sys::ReadSpacingSpec(s);
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

} // namespace

void PingTaiBanData::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kPingTaiBanDataVersion);
    s.WriteVarInt(width);
    s.WriteVarInt(slabThickness);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteWStringN(notation.c_str(), static_cast<int>(notation.size()));
}

void PingTaiBanData::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const std::uint8_t version = s.ReadByte();
    if (version > kPingTaiBanDataVersion) throw "err";
    width = s.ReadVarInt();
    slabThickness = s.ReadVarInt();
    // Version 2 holds the two specifications between the thickness and the name, top first, so
    // they must be read here, in this order, for the name to be found.
    if (version == kVersionWithSpecs) {
        const std::wstring top = ReadSpecText(s);
        const std::wstring bottom = ReadSpecText(s);
        notation = L"T:" + top + L"\nB:" + bottom;
    }
    s.ReadWString(name);
    // Records before version 2 carry no bars, and the notation stays as it was before the call.
    // The test follows the current version number, so raising that number would also stop version
    // 3 notations from being read here.
    if (version >= kPingTaiBanDataVersion) s.ReadWString(notation);
}

} // namespace mirvale
