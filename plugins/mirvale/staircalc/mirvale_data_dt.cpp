/*
 * Stores, measures and draws in plan a stair flight with a landing at each end. length covers the
 * stepped part alone, so the whole run is the sum of three lengths, and SetTotalLength undoes that
 * sum while leaving the landings alone if they fit. Write and Read list the landings in the same
 * order, lower then upper, and must stay in step.
 */
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"

#include <cmath>

#include "plugins/mirvale/staircalc/flight_landing_record.h"
#include "plugins/mirvale/staircalc/tread_lines.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

bool MirvaleData_DT::IsEqual(const MirvaleData_AT& other) const {
    const auto* dt = dynamic_cast<const MirvaleData_DT*>(&other);
    // Less than 5 apart counts as equal, so matches do not chain: 560 equals 564 and 564 equals
    // 568, but 560 does not equal 568.
    return dt != nullptr && MirvaleData_AT::IsEqual(other) &&
           std::fabs(dt->lowerLandingLength - lowerLandingLength) < 5.0f &&
           std::fabs(dt->upperLandingLength - upperLandingLength) < 5.0f;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_DT::Clone() const {
    auto copy = std::make_unique<MirvaleData_DT>();
    copy->CopyFrom(*this);
    copy->lowerLandingLength = lowerLandingLength;
    copy->upperLandingLength = upperLandingLength;
    return copy;
}

void MirvaleData_DT::Write(sys::WriteStream* stream) const {
    WriteLandingRecord(*this, stream, {lowerLandingLength, upperLandingLength});
}

void MirvaleData_DT::Read(sys::ReadStream* stream) {
    ReadLandingRecord(*this, stream, {&lowerLandingLength, &upperLandingLength});
}

int MirvaleData_DT::TotalLength() const {
    // The added 0.5 makes the cast round to the nearest whole number: a sum of 3920.7 gives 3921.
    return static_cast<int>(length + 0.5 + lowerLandingLength + upperLandingLength);
}

void MirvaleData_DT::SetTotalLength(int value) {
    const double v = value;
    length = v - lowerLandingLength - upperLandingLength;
    // Landings that leave no room for steps are replaced: a total of 1000 with two landings of 560
    // leaves -120, so each landing becomes 250 and the steps get 500.
    if (length <= 0.0) {
        lowerLandingLength = static_cast<float>(v * 0.25);
        upperLandingLength = static_cast<float>(v * 0.25);
        length = v - lowerLandingLength - upperLandingLength;
    }
}

int MirvaleData_DT::DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& p, int w) const {
    if (render == nullptr || stepCount <= 0) return stepCount;
    DrawTreadLineRun(render, p, w, lowerLandingLength, length / stepCount, 0, stepCount);
    return stepCount;
}

} // namespace mirvale

#include "plugins/mirvale/staircalc/flight_plan_symbol.h"

namespace mirvale {

void MirvaleData_DT::DrawPlan(sys::WorldDraw* draw, int w) const {
    if (draw == nullptr || !HasGeometry()) return;
    const float bs = static_cast<float>(length / stepCount);
    std::vector<double> lines;
    // Runs to stepCount inclusive, one line more than there are steps, so that both landings get
    // their edge.
    for (int i = 0; i <= stepCount; ++i) lines.push_back(lowerLandingLength + static_cast<float>(i) * bs);
    DrawFlightPlanSymbol(draw, w, lowerLandingLength + length + upperLandingLength, lines, lowerLandingLength, bs);
}

} // namespace mirvale
