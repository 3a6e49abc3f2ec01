/*
 * Computes the radial fan at a pier's end as pairs of points spread along one direction, and reads
 * two starter-bar lengths from module variables, with defaults where a variable is not found.
 */
#include "plugins/nostrel/calc/radial_pier_fan.h"

#include <algorithm>

#include "plugins/nostrel/common/korvath_variables.h"
#include "tolvek/sys/entity/variant.h"

namespace nostrel {

namespace {

constexpr int kOverhangAllowance = 50;
constexpr double kStartStep = 25.0;

int IntVariable(KorvathVariable which, int fallback) {
    const sys::Variant* v = FindKorvathVariable(which);
    return v != nullptr ? v->ToInt() : fallback;
}

} // namespace

std::vector<RadialFanBar> RadialFanBars(const sys::Point3d& a, const sys::Point3d& b, const sys::Point3d& v,
                                        int spacing, double upperLength) {
    std::vector<RadialFanBar> bars;
    // A spacing of 0 would divide by zero below; such a record lays no fan.
    if (spacing <= 0 || spacing > upperLength) return bars;
    const double overhang = (a - b).Dot(v);
    // Written as a negated range so that NaN fails it too; the bounds keep the cast to int below
    // from overflowing.
    if (!(overhang > -1e9 && overhang < 1e9)) return bars;
    const int w = static_cast<int>(overhang) + kOverhangAllowance;
    if (w < spacing) return bars;
    // An overhang of 950 at spacing 200 gives w 1000, n 6 and step 166, so k runs from 5 to 1 and
    // the ends lie 830 down to 166 from b.
    const int n = w / spacing + 1;
    const int step = w / n;
    for (int k = n - 1; k >= 1; --k) {
        RadialFanBar bar;
        bar.start = a + v * (kStartStep * k);
        bar.end = b + v * (static_cast<double>(step) * k);
        bar.positionIndex = k;
        bars.push_back(bar);
    }
    return bars;
}

int StarterBarLengths(int* first, int* second) {
    const int b1 = IntVariable(KorvathVariable::kBaseShuai1, 1000);
    const int b2 = IntVariable(KorvathVariable::kBaseShuai2, 2000);
    if (first != nullptr) *first = b1;
    if (second != nullptr) *second = b2;
    return static_cast<int>(1.5 * std::max(b1, b2));
}

} // namespace nostrel
