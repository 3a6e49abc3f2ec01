/*
 * Derives the six plan vertices of a hexagonal cap from two stored lengths and moves the record to
 * and from a byte stream. Write and Read handle the fields in one fixed order behind a version
 * byte, so a change to either needs the same change in the other.
 */
#include "plugins/haldric/pilecap/ct_lbx_data.h"

#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kVersion = 2;
// The constant the stored caps were drawn with (not the exact root of 3).
constexpr double kRootThree = 1.732;

} // namespace

CT_LBX_Data::CT_LBX_Data() : bottomBarsX(SpecFromText(L"C18@150")), bottomBarsY(SpecFromText(L"C10@200")) {}

void CT_LBX_Data::Outline(sys::Point2d p[6]) const {
    const double a = acrossFlats;
    const double w = edgeLength;
    // Both casts drop the fraction: acrossFlats 2600 gives h 1300 and s 750 (1300 / 1.732 =
    // 750.6), so with edgeLength 1500 the side vertices are (2250, 1300) and (-750, 1300).
    const double h = static_cast<std::int32_t>(a * 0.5);
    const double s = static_cast<std::int32_t>(h / kRootThree);
    p[0] = {0, 0};
    p[1] = {w, 0};
    p[2] = {w + s, h};
    p[3] = {w, a};
    p[4] = {0, a};
    p[5] = {-s, h};
}

void CT_LBX_Data::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteVarUInt(static_cast<std::uint32_t>(height));
    s->WriteWStringN(bottomHook.c_str(), static_cast<int>(bottomHook.size()));
    s->WriteVarInt(acrossFlats);
    s->WriteVarInt(edgeLength);
    sys::WriteSpacingSpec(*s, bottomBarsX);
    sys::WriteSpacingSpec(*s, bottomBarsY);
}

void CT_LBX_Data::Read(sys::ReadStream* s) {
    // Fields go into a copy that replaces this record only after the last read, so a throw
    // half-way changes nothing here.
    CT_LBX_Data read(*this);
    if (s->ReadByte() > kVersion) throw "err";
    read.height = static_cast<std::int32_t>(s->ReadVarUInt());
    s->ReadWString(read.bottomHook);
    read.acrossFlats = s->ReadVarInt();
    read.edgeLength = s->ReadVarInt();
    read.bottomBarsX = sys::ReadSpacingSpec(*s);
    read.bottomBarsY = sys::ReadSpacingSpec(*s);
    *this = read;
}

bool CT_LBX_Data::operator==(const CT_LBX_Data& o) const {
    return height == o.height && bottomHook == o.bottomHook && acrossFlats == o.acrossFlats &&
           edgeLength == o.edgeLength && bottomBarsX.diameterByte == o.bottomBarsX.diameterByte &&
           bottomBarsX.word == o.bottomBarsX.word && bottomBarsY.diameterByte == o.bottomBarsY.diameterByte &&
           bottomBarsY.word == o.bottomBarsY.word;
}

} // namespace haldric
