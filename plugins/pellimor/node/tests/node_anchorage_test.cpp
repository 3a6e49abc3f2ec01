// The anchorage of a node's bar into its support: the formula of the bar dot and the cut
// at the support's far face.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/node/node_anchorage.h"

namespace pellimor {
namespace {

// Builds a C20 bar dot around a formula, then checks two steps separately: the length the formula
// asks for, and how much of it fits before the support's far face. The second step takes its
// required length as a plain number, so it needs no dot.
DianJin_Base Dot(const wchar_t* formula, float diameter = 20) {
    DianJin_Base dot(0, 0, true, sys::GradeDiameter());
    dot.SetSpec(sys::GradeDiameter::FromText(L"C20"));
    dot.SetDiameter(diameter);
    dot.SetLabel(formula);
    return dot;
}

// 15d on a 20 mm bar gives 15 × 20 = 300. A null dot, an empty or unparsable formula and a result
// far past the int range all give 150.
TEST(NodeAnchorage, RequiredLengthByFormula) {
    EXPECT_EQ(RequiredNodeAnchorage(nullptr, 3, 25), 150);
    const DianJin_Base plain = Dot(L"");
    EXPECT_EQ(RequiredNodeAnchorage(&plain, 3, 25), 150);
    const DianJin_Base fifteen = Dot(L"15d");
    EXPECT_EQ(RequiredNodeAnchorage(&fifteen, 3, 25), 300);
    const DianJin_Base broken = Dot(L"15*(");
    EXPECT_EQ(RequiredNodeAnchorage(&broken, 3, 25), 150);
    const DianJin_Base huge = Dot(L"1e300");
    EXPECT_EQ(RequiredNodeAnchorage(&huge, 3, 25), 150);
}

// The expected 5 and -14 fit distance − 25 + 0.5 cut toward zero, from 5.5 and -14.5. A distance
// that is not finite leaves the required length uncut.
TEST(NodeAnchorage, CutAtTheFarFace) {
    struct Case {
        double distance;
        int required;
        int length;
    } const cases[] = {
        {600, 150, 150},
        {600, 300, 300},
        {30, 150, 5},
        {10, 150, -14},
        {std::numeric_limits<double>::quiet_NaN(), 150, 150},
        {std::numeric_limits<double>::infinity(), 150, 150},
    };
    for (const Case& c : cases) EXPECT_EQ(AnchorageBeforeFarFace(c.distance, c.required), c.length) << c.distance;
}

} // namespace
} // namespace pellimor
