// The numbering in plan order that the footings, pile caps, haunches and roof panels share: the
// first two picked decide rows or columns, members overlapping across are one row or column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {
namespace {

struct PlanOrderItem {
    sys::Bound2d box;
    std::wstring name;
};

PlanOrderItem PlanOrderBox(double x0, double y0, double x1, double y1) {
    return {sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1)), L""};
}

TEST(PlanOrderNumbering, TheFirstTwoPickedChooseRowsOrColumnsAndOverlapsShareOne) {
    const struct {
        const char* what;
        std::vector<PlanOrderItem> picked;
        std::vector<std::wstring> names; // in picking order
    } cases[] = {
        // First two at x 20 and 0, both at y 0: dx 20 > dy 0, so rows. The first three overlap
        // in y (0-10, 0-10, 2-8) and go by x: -10, 0, 20; the fourth (y 30-40) is the next row.
        {"rows",
         {PlanOrderBox(20, 0, 30, 10), PlanOrderBox(0, 0, 10, 10), PlanOrderBox(5, 30, 15, 40),
          PlanOrderBox(-10, 2, 0, 8)},
         {L"P3", L"P2", L"P4", L"P1"}},
        // First two at y 50 and 0 in x 0-10: dx 0 < dy 50, so columns, by y: 0, 50; the third
        // touches the column only at x 10, so it is the next column although it stands lowest.
        {"columns, touching is apart",
         {PlanOrderBox(0, 50, 10, 60), PlanOrderBox(0, 0, 10, 10), PlanOrderBox(10, -20, 20, -10)},
         {L"P2", L"P1", L"P3"}},
        // First two at (0, 0) and (30, 30): dx = dy = 30 is not rows, so columns. The third
        // shares the first's column (x 0-10) and comes second; by rows (no y overlaps, by y)
        // it would be third.
        {"a tie is columns",
         {PlanOrderBox(0, 0, 10, 10), PlanOrderBox(30, 30, 40, 40), PlanOrderBox(0, 60, 10, 70)},
         {L"P1", L"P3", L"P2"}},
        // A chain of rows, picked A (x 10-20, y 10-18), B (x 0-10, y 15-23), C (x 0-10,
        // y 25-33), D (x 20-30, y 5-13): A to B is dx 10 > dy 5, so rows. B and A overlap in
        // y, so B (x 0) goes before A (x 10); A and D overlap, so A before D (x 20); B and D
        // do not, so D (y 5) before B (y 15): no order holds all three, and std::stable_sort
        // answered D B A C. The insertion: A; B goes back past A (B A); C (y 25, in no row)
        // stays last (B A C); D goes back past C, not past A (B A D C).
        {"a chain of overlapping rows",
         {PlanOrderBox(10, 10, 20, 18), PlanOrderBox(0, 15, 10, 23), PlanOrderBox(0, 25, 10, 33),
          PlanOrderBox(20, 5, 30, 13)},
         {L"P2", L"P1", L"P4", L"P3"}},
        // One picked member takes the pattern's first name.
        {"alone", {PlanOrderBox(0, 0, 10, 10)}, {L"P1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlanOrderItem> items = c.picked;
        std::vector<PlanOrderItem*> group;
        for (PlanOrderItem& item : items)
            group.push_back(&item);
        NumberInPlanOrder(
            group, L"P1+", [](const PlanOrderItem* item) { return item->box; },
            [](PlanOrderItem* item) -> std::wstring& { return item->name; });
        ASSERT_EQ(items.size(), c.names.size());
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].name, c.names[i]) << "picked " << i;
    }
}

TEST(PlanOrderNumbering, NoPatternNamesNothing) {
    PlanOrderItem item = PlanOrderBox(0, 0, 10, 10);
    item.name = L"J1";
    NumberInPlanOrder(
        std::vector<PlanOrderItem*>{&item}, nullptr, [](const PlanOrderItem* i) { return i->box; },
        [](PlanOrderItem* i) -> std::wstring& { return i->name; });
    EXPECT_EQ(item.name, L"J1");
}

} // namespace
} // namespace korvath
