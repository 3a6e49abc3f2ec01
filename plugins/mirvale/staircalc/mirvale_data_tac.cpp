/*
 * Gives CTa flights what their upper landing adds to the base type: comparison, copying, storage
 * and total length. Storage and length go through the helpers shared with BTb. A further field
 * would have to be added to IsEqual, Clone, Write and Read alike.
 */
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"

#include <cmath>

#include "plugins/mirvale/staircalc/one_landing_ab_record.h"

namespace mirvale {

bool MirvaleData_TaC::IsEqual(const MirvaleData_AT& other) const {
    const auto* cta = dynamic_cast<const MirvaleData_TaC*>(&other);
    // A failed cast ends the test before cta is used; landings of 1200 and 1204 count as equal,
    // 1200 and 1205 do not.
    return cta != nullptr && MirvaleData_TaA::IsEqual(other) &&
           std::fabs(cta->upperLandingLength - upperLandingLength) < 5.0;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_TaC::Clone() const {
    auto copy = std::make_unique<MirvaleData_TaC>();
    copy->CopyFrom(*this);
    copy->CopyAddedBars(*this);
    copy->upperLandingLength = upperLandingLength;
    return copy;
}

void MirvaleData_TaC::Write(sys::WriteStream* stream) const {
    WriteOneLandingAB(*this, stream, upperLandingLength);
}

void MirvaleData_TaC::Read(sys::ReadStream* stream) {
    ReadOneLandingAB(*this, stream, &upperLandingLength);
}

int MirvaleData_TaC::TotalLength() const {
    return OneLandingTotal(length, upperLandingLength);
}

void MirvaleData_TaC::SetTotalLength(int value) {
    SetOneLandingTotal(&length, &upperLandingLength, value);
}

} // namespace mirvale
