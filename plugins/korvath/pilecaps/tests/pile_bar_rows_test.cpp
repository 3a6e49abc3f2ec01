// What a cap's bar entity answers from its rows: the first row's grade and diameter and the
// bars of all rows, for the plain bars and the stirrups alike.
#include <gtest/gtest.h>

#include <cstdint>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace korvath {
namespace {

template <typename Bars> void ExpectRowAnswers(const char* kind) {
    Bars bars;
    sys::GradeDiameter gd;
    gd.grade = 9;
    gd.diameter = 9;
    std::uint16_t multiplier = 0;
    bars.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 0) << kind << ": no row, no grade";
    EXPECT_EQ(gd.diameter, 0) << kind;
    EXPECT_EQ(bars.GetCount(&multiplier, 0), 0) << kind;
    EXPECT_EQ(multiplier, 1) << kind;

    bars.groups.resize(2);
    bars.groups[0].spec.spec.grade = 0; // stored without a grade: read as grade 1 (A)
    bars.groups[0].spec.spec.diameter = RebarSpec::kHalfMillimetre | 12;
    bars.groups[0].count = 3;
    bars.groups[1].spec.spec.grade = 3;
    bars.groups[1].spec.spec.diameter = 25;
    bars.groups[1].count = 4;
    bars.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 1) << kind;
    EXPECT_EQ(gd.diameter, 12) << kind << ": the half millimetre is not listed";
    EXPECT_EQ(bars.GetCount(&multiplier, 0), 3 + 4) << kind;

    bars.groups[0].spec.spec.grade = 3;
    bars.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.grade, 3) << kind << ": the first row speaks for the entity";
}

TEST(PileBarRows, TheFirstRowGivesGradeAndDiameterAndEveryRowCounts) {
    testing::HostFixture host;
    ExpectRowAnswers<ZrdPileRebar>("bars");
    ExpectRowAnswers<ZrdPileRectRebar>("stirrups");
}

} // namespace
} // namespace korvath
