/*
 * Makes a flight of the chosen type, copies the old one's base fields into it, sizes its landings
 * from the old length and sets the new total last. The flat-cut types add a run to that total and
 * the b types give up m of it.
 */
#include "plugins/mirvale/staircalc/flight_type_change.h"

#include <algorithm>
#include <cmath>

#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"

namespace mirvale {

namespace {

// The run a flat-cut low end adds over a stepped length S: F of the old flight's waist
// thickness h and top-tread height G; 0 where the root or the quotient has no value.
double FlatCutAddition(const MirvaleData_AT& old, double S) {
    const double h = old.thickness;
    // G is the height of the topmost tread: a rise of 1500 with 9 steps has 10 risers of 150, so G
    // = 1350.
    const double G = old.height - static_cast<double>(old.height) / (old.stepCount + 1);
    const double root = S * S + G * G - h * h;
    const double below = G * G - h * h;
    // The negated test also catches a root that is not a number, and h equal to G would divide by
    // zero.
    if (!(root >= 0.0) || below == 0.0) return 0.0;
    const double F = (h * G * std::sqrt(root) + h * h * S) / below;
    return std::isfinite(F) ? F : 0.0;
}

// Drops the fraction; a value outside the int range or not a number gives 0, since converting it
// would be undefined.
int Whole(double v) {
    if (!(v > -2147483648.0) || !(v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

} // namespace

std::unique_ptr<MirvaleData_AT> ChangeFlightType(const MirvaleData_AT& old, int typeCode) {
    std::unique_ptr<MirvaleData_AT> made = MakeFlight(typeCode);
    if (!made) return nullptr;
    made->CopyFrom(old);
    const double L = old.TotalLength();
    int total = static_cast<int>(L);
    // The landing run of the b types: a fiftieth of the rise, at least 50.
    const int m = std::max(made->height / 50, 50);
    if (auto* bt = dynamic_cast<MirvaleData_BT*>(made.get())) {
        bt->lowerLandingLength = static_cast<float>(0.25 * L);
    } else if (auto* ct = dynamic_cast<MirvaleData_CT*>(made.get())) {
        ct->upperLandingLength = static_cast<float>(0.25 * L);
    } else if (auto* dt = dynamic_cast<MirvaleData_DT*>(made.get())) {
        dt->lowerLandingLength = dt->upperLandingLength = static_cast<float>(0.25 * L);
    } else if (auto* et = dynamic_cast<MirvaleData_ET*>(made.get())) {
        et->middleLandingLength = 0.3 * L;
        et->height = et->upperHeight = static_cast<int>(0.5 * old.TotalHeight());
        // 10 steps become 5 and 4, whose 6 + 5 risers still make the old 11.
        et->stepCount = static_cast<int>(0.5 * old.stepCount);
        et->upperStepCount = static_cast<int>(0.5 * old.stepCount - 1);
    } else if (auto* cta = dynamic_cast<MirvaleData_TaC*>(made.get())) {
        cta->upperLandingLength = 0.25 * L;
        total = Whole(L + FlatCutAddition(old, 0.75 * L));
    } else if (auto* btb = dynamic_cast<MirvaleData_TbB*>(made.get())) {
        // A rise of 3000 gives m = 60, so L = 4000 leaves a total of 3940 and a landing of 985.
        btb->lowerLandingLength = 0.25 * (L - m);
        total = Whole(L - m);
    } else if (auto* dtb = dynamic_cast<MirvaleData_TbD*>(made.get())) {
        dtb->lowerLandingLength = dtb->upperLandingLength = static_cast<float>(0.25 * (L - m));
        total = Whole(L - m);
    } else if (typeCode == MirvaleData_TaA::kTypeCode) {
        total = Whole(L + FlatCutAddition(old, L));
    }
    // The landings must be in place by now, since a split such as SetTotalWithLanding gives the
    // run what they leave: 4000 with a landing of 1000 makes 3000.
    made->SetTotalLength(total);
    return made;
}

} // namespace mirvale
