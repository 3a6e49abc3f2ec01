/*
 * Handles a flight, its beams and its platform as one value: copies clone the flight, and the
 * record is read in the order it is written, version, type code, flight, beams, platform. The type
 * code must come before the flight's own record, as it decides which class reads it.
 */
#include "plugins/mirvale/staircalc/lt_zz.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kVersion = 2;

} // namespace

LT_ZZ::LT_ZZ() {
    const wchar_t* names[] = {L"TL1", L"TL2", L"TL3", L"TL4"};
    for (std::size_t i = 0; i < beams.size(); ++i) beams[i].name = names[i];
}

LT_ZZ::LT_ZZ(const LT_ZZ& other) : beams(other.beams), platform(other.platform) {
    if (other.flight) flight = other.flight->Clone();
}

LT_ZZ& LT_ZZ::operator=(const LT_ZZ& other) {
    if (&other == this) return *this;
    platform = other.platform;
    beams = other.beams;
    flight = other.flight ? other.flight->Clone() : nullptr;
    return *this;
}

bool LT_ZZ::StraightAnchor() const {
    return flight != nullptr && flight->straightAnchor;
}

double LT_ZZ::RunLength() const {
    return (flight ? flight->TotalLength() : 0) + LandingDepth();
}

double LT_ZZ::LandingDepth() const {
    // A platform 1200 wide and a TL1 of 200, the first of the beams, take 1400.
    return static_cast<double>(platform.width) + beams[0].width;
}

void LT_ZZ::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kVersion);
    if (flight) {
        stream->WriteUInt16(static_cast<std::uint16_t>(flight->TypeCode()));
        flight->Write(stream);
    } else {
        const MirvaleData_AT standIn;
        stream->WriteUInt16(static_cast<std::uint16_t>(standIn.TypeCode()));
        standIn.Write(stream);
    }
    for (const TiLiangData& beam : beams) beam.Write(stream);
    platform.Write(stream);
}

void LT_ZZ::Read(sys::ReadStream* stream) {
    if (stream->ReadByte() > kVersion) throw "err";
    // The version is checked before this, so a newer record leaves the assembly as it was; from
    // here on the old flight is gone.
    flight.reset();
    flight = MakeFlight(stream->ReadUInt16());
    if (!flight) throw "err";
    flight->Read(stream);
    for (TiLiangData& beam : beams) beam.Read(stream);
    platform.Read(stream);
}

} // namespace mirvale
