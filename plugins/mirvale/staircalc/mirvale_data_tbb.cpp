/*
 * Gives BTb flights what their lower landing adds to the base type: comparison, copying, storage
 * and total length, the last two through the helpers shared with CTa.
 */
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"

#include <cmath>

#include "plugins/mirvale/staircalc/one_landing_ab_record.h"

namespace mirvale {

bool MirvaleData_TbB::IsEqual(const MirvaleData_AT& other) const {
    const auto* btb = dynamic_cast<const MirvaleData_TbB*>(&other);
    return btb != nullptr && MirvaleData_TaA::IsEqual(other) &&
           std::fabs(btb->lowerLandingLength - lowerLandingLength) < 5.0;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_TbB::Clone() const {
    auto copy = std::make_unique<MirvaleData_TbB>();
    copy->CopyFrom(*this);
    copy->CopyAddedBars(*this);
    // The base copy calls know nothing of this field; without this line a clone would keep the
    // default 560.
    copy->lowerLandingLength = lowerLandingLength;
    return copy;
}

void MirvaleData_TbB::Write(sys::WriteStream* stream) const {
    WriteOneLandingAB(*this, stream, lowerLandingLength);
}

void MirvaleData_TbB::Read(sys::ReadStream* stream) {
    ReadOneLandingAB(*this, stream, &lowerLandingLength);
}

int MirvaleData_TbB::TotalLength() const {
    return OneLandingTotal(length, lowerLandingLength);
}

void MirvaleData_TbB::SetTotalLength(int value) {
    // Both lengths go in by pointer because a total too small for the landing changes the landing
    // as well.
    SetOneLandingTotal(&length, &lowerLandingLength, value);
}

} // namespace mirvale
