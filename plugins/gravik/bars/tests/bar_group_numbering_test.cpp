// Numbering slab rebar groups: thicker and longer bars first, then the larger grade-and-spacing
// word; groups with equal bars share a number.
#include <gtest/gtest.h>

#include <algorithm>

#include "plugins/gravik/bars/bar_group_numbering.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

// The groups differ only in spec, length and end texts, so any difference in order or number comes
// from these.
ZDJSteel BarGroupNumberingGroup(const wchar_t* spec, double length, const wchar_t* left = L"15d", const wchar_t* right = L"0") {
    ZDJSteel g = BarsAlongX(11, spec, 0, length, 2000);
    g.leftEnd = left;
    g.rightEnd = right;
    return g;
}

TEST(BarGroupNumbering, EqualBarsShareANumberAndTheWiderSpacingComesFirst) {
    testing::SlabHost host;
    ZDJSteel a = BarGroupNumberingGroup(L"C10@150", 3000), b = BarGroupNumberingGroup(L"C10@200", 3000), c = BarGroupNumberingGroup(L"C10@150", 3000),
             d = BarGroupNumberingGroup(L"C10@200", 3000);
    std::vector<ZSteel*> groups = {&a, &b, &c, &d};
    // SortsBefore serves as the sort's comparator and so must be a strict order; groups with equal
    // bars keep their input order, here b, d, a, c.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const ZSteel* x, const ZSteel* y) { return SortsBefore(*x, *y, 50); });
    EXPECT_EQ(groups[0]->spec.Spacing(), 200);
    EXPECT_EQ(groups[1]->spec.Spacing(), 200);
    int counter = 0;
    // The counter ends at the last number given, 2 for four groups, because the second group of
    // each pair takes over its neighbour's number.
    AssignNumbers(groups, L"", L"", 1, &counter, 50);
    EXPECT_EQ(groups[0]->number, L"1");
    EXPECT_EQ(groups[1]->number, L"1");
    EXPECT_EQ(groups[2]->number, L"2");
    EXPECT_EQ(groups[3]->number, L"2");
    EXPECT_EQ(counter, 2);
}

TEST(BarGroupNumbering, DiameterFirstAndEndsOnlyWhenBothHaveThem) {
    testing::SlabHost host;
    // The thick group is also the shorter one, 1000 against 6000, so diameter has to outweigh
    // length.
    ZDJSteel thick = BarGroupNumberingGroup(L"C12@200", 1000), thin = BarGroupNumberingGroup(L"C10@200", 6000);
    EXPECT_TRUE(SortsBefore(thick, thin, 50));
    EXPECT_FALSE(SortsBefore(thin, thick, 50));
    // Empty end texts count as not given: 15d and 0 against nothing is no difference.
    ZDJSteel hooked = BarGroupNumberingGroup(L"C10@200", 3000), plain = BarGroupNumberingGroup(L"C10@200", 3000, L"", L"");
    EXPECT_TRUE(SameNumber(hooked, plain, 50));
    // Here both groups have end texts, so the right ends 0 and 15d are compared and keep them
    // apart.
    ZDJSteel longer = BarGroupNumberingGroup(L"C10@200", 3000, L"15d", L"15d");
    EXPECT_FALSE(SameNumber(hooked, longer, 50));
    // Compared with the group without end texts, only the pieces can make the difference.
    longer.segments1 = {{0, 500, 2000, 0, false}};
    EXPECT_FALSE(SameNumber(plain, longer, 50)) << "pieces differ";
}

} // namespace
} // namespace gravik
