/*
 * Compares, copies, stores and measures DTb flights, which have a landing at each end of the
 * stepped part. The record is a version byte, the whole ATa record, then the lower and the upper
 * landing, and Read must take them in that order.
 */
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"

#include <cmath>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kMirvaleDataTbdVersion = 2;

} // namespace

bool MirvaleData_TbD::IsEqual(const MirvaleData_AT& other) const {
    const auto* dtb = dynamic_cast<const MirvaleData_TbD*>(&other);
    return dtb != nullptr && MirvaleData_TaA::IsEqual(other) &&
           std::fabs(dtb->lowerLandingLength - lowerLandingLength) < 5.0f &&
           std::fabs(dtb->upperLandingLength - upperLandingLength) < 5.0f;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_TbD::Clone() const {
    auto copy = std::make_unique<MirvaleData_TbD>();
    copy->CopyFrom(*this);
    copy->CopyAddedBars(*this);
    copy->lowerLandingLength = lowerLandingLength;
    copy->upperLandingLength = upperLandingLength;
    return copy;
}

void MirvaleData_TbD::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kMirvaleDataTbdVersion);
    MirvaleData_TaA::Write(stream);
    stream->WriteFloat(lowerLandingLength);
    stream->WriteFloat(upperLandingLength);
}

void MirvaleData_TbD::Read(sys::ReadStream* stream) {
    // Checked before any field is touched, so a record of a newer version leaves the flight as it
    // was.
    if (stream->ReadByte() > kMirvaleDataTbdVersion) throw "err";
    MirvaleData_TaA::Read(stream);
    lowerLandingLength = stream->ReadFloat();
    upperLandingLength = stream->ReadFloat();
}

int MirvaleData_TbD::TotalLength() const {
    // The 0.5 makes the cut to int round to the nearest for positive lengths: 3920.7 gives 3921.
    return static_cast<int>(length + 0.5 + lowerLandingLength + upperLandingLength);
}

void MirvaleData_TbD::SetTotalLength(int value) {
    const float v = static_cast<float>(value);
    float rest = v - lowerLandingLength - upperLandingLength;
    // When the landings use up the whole value, each gets a quarter and the steps keep half: 2000
    // against landings of 1200 and 900 becomes 500, 500 and 1000.
    if (rest <= 0.0f) {
        lowerLandingLength = v * 0.25f;
        upperLandingLength = v * 0.25f;
        rest = v - lowerLandingLength - upperLandingLength;
    }
    length = rest;
}

} // namespace mirvale
