// A bar of a half-millimetre diameter (A6.5) reaches the rebar list with its half: the list's
// weight is worked from the diameter the bar answers (0.00617 x 6.5^2 = 0.2607 kg/m, against
// 0.2221 for A6).
#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace korvath {
namespace {

template <typename Bar>
sys::GradeDiameter AnsweredSpec() {
    Bar bar;
    bar.spec.SetRaw(1, 6 | sys::GradeDiameter::kHalfBit);
    sys::GradeDiameter out;
    bar.GetGradeDiameter(&out);
    return out;
}

TEST(HalfMillimetreSpecs, BarsAnswerTheirHalfMillimetre) {
    for (const sys::GradeDiameter spec : {AnsweredSpec<ZrdRebarAlone>(), AnsweredSpec<ZrdRebarFoot>(),
                                          AnsweredSpec<ZrdDiaoJin>()}) {
        EXPECT_EQ(spec.grade, 1);
        EXPECT_FLOAT_EQ(spec.Diameter(), 6.5f);
    }
}

// The grouped bars and the stirrup groups of a beam answer the half as well: A6.5 stirrups
// are the usual ones of older drawings.
TEST(HalfMillimetreSpecs, BeamGroupsAnswerTheirHalfMillimetre) {
    const RebarSpec half{1, static_cast<std::uint8_t>(6 | RebarSpec::kHalfMillimetre)};
    ZrdGroupRebar bars(1, ZrdGroupRebar::kStirrupLegs, false);
    RebarShapeEdit record;
    record.spec = half;
    bars.records.push_back(record);
    StirrupSet set;
    set.kind = 1;
    set.spec = half;
    const ZrdGroupRing rings(1, set);
    for (const sys::ZrRebarBase* bar : {static_cast<const sys::ZrRebarBase*>(&bars),
                                        static_cast<const sys::ZrRebarBase*>(&rings)}) {
        sys::GradeDiameter spec;
        bar->GetGradeDiameter(&spec);
        EXPECT_EQ(spec.grade, 1);
        EXPECT_FLOAT_EQ(spec.Diameter(), 6.5f);
    }
}

} // namespace
} // namespace korvath
