// Members are numbered row by row (or column by column) of their plan boxes, whatever order
// they were picked in; boxes that only touch are not in one row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/plan_order_numbering.h"

namespace {

struct PlanOrderMember {
    sys::Bound2d box;
    std::wstring number;
};

sys::Bound2d PlanOrderBox(double x0, double y0, double x1, double y1) {
    return sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

// Two rows of two: A and B overlap in y (0-50 and 10-60), C and D too (100-150 and 120-170).
// In x, A and C share 0-100 and B and D overlap (200-300 and 150-250): two columns.
const sys::Bound2d kPlanOrderA = PlanOrderBox(0, 0, 100, 50);
const sys::Bound2d kPlanOrderB = PlanOrderBox(200, 10, 300, 60);
const sys::Bound2d kPlanOrderC = PlanOrderBox(0, 100, 100, 150);
const sys::Bound2d kPlanOrderD = PlanOrderBox(150, 120, 250, 170);

std::vector<std::wstring> NumbersPickedAsDBCA(bool rows) {
    PlanOrderMember a{kPlanOrderA, L""}, b{kPlanOrderB, L""}, c{kPlanOrderC, L""}, d{kPlanOrderD, L""};
    std::vector<PlanOrderMember*> picked = {&d, &b, &c, &a};
    sys::NumberInPlanOrder(picked, rows, L"CT1+", [](const PlanOrderMember* m) { return m->box; },
                           [](PlanOrderMember& m) -> std::wstring& { return m.number; });
    return {a.number, b.number, c.number, d.number};
}

} // namespace

TEST(PlanOrderNumbering, RowsAreTakenBottomUpEachLeftToRight) {
    // Rows: A B (y from 0), then C D (y from 100).
    EXPECT_EQ(NumbersPickedAsDBCA(true), (std::vector<std::wstring>{L"CT1", L"CT2", L"CT3", L"CT4"}));
}

TEST(PlanOrderNumbering, ColumnsAreTakenLeftToRightEachBottomUp) {
    // Columns: A C (x from 0), then B D (x from 150, B lower).
    EXPECT_EQ(NumbersPickedAsDBCA(false), (std::vector<std::wstring>{L"CT1", L"CT3", L"CT2", L"CT4"}));
}

TEST(PlanOrderNumbering, BoxesThatOnlyTouchLieInDifferentRows) {
    // G stands left of A and sits on A's top edge (y 50): in one row it would come first, by x.
    const sys::Bound2d g = PlanOrderBox(-100, 50, -50, 100);
    // Whether p goes before q, by rows or by columns.
    struct Case { const char* what; sys::Bound2d p; sys::Bound2d q; bool rows; bool before; };
    const Case cases[] = {
        {"G on A's top: a row of its own, above", g, kPlanOrderA, true, false},
        {"A below G", kPlanOrderA, g, true, true},
        {"B right of A in A's row", kPlanOrderB, kPlanOrderA, true, false},
        {"A left of B in its row", kPlanOrderA, kPlanOrderB, true, true},
        {"G left of A: a column of its own, first", g, kPlanOrderA, false, true},
        {"C above A in A's column", kPlanOrderC, kPlanOrderA, false, false},
        {"A below C", kPlanOrderA, kPlanOrderC, false, true},
    };
    for (const Case& c : cases) EXPECT_EQ(sys::PlanOrderBefore(c.p, c.q, c.rows), c.before) << c.what;
}

TEST(PlanOrderNumbering, TheFirstTwoGoByRowsWhenFurtherApartInXThanInY) {
    // A to B: 200 in x, 10 in y; A to C: 0 in x, 100 in y; 100 and 100 is no row.
    EXPECT_TRUE(sys::FirstTwoNumberByRows(kPlanOrderA, kPlanOrderB));
    EXPECT_FALSE(sys::FirstTwoNumberByRows(kPlanOrderA, kPlanOrderC));
    EXPECT_FALSE(sys::FirstTwoNumberByRows(kPlanOrderA, PlanOrderBox(100, 100, 150, 150)));
}
