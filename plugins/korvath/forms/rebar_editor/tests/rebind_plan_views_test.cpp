#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/rebar_editor/plan_view_rebinding.h"
#include "plugins/korvath/forms/rebar_editor/editor_plane.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_fu_shi_shape.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"

namespace korvath {
namespace {

// Bar `id` runs straight along plan x at plan y = id and is id * 10 long, so the plan line
// of a view tells which bar it shows.
RebarShapeLine Bar(int id)
{
    RebarShapeLine line;
    line.drawn = {{0, double(id), 0}, {id * 10.0, double(id), 0}};
    line.path = line.drawn;
    return line;
}

RebarShapeEdit Record(const std::vector<int>& bars)
{
    RebarShapeEdit record(L"C22", 1, -1);
    for (int id : bars) record.AddLine(Bar(id));
    return record;
}

// The bar id a view shows, -1 for an empty plan line.
int ShownBar(const QuickRebarFuShiShape& view)
{
    if (view.planLine.empty()) return -1;
    return int(view.planLine.front().y);
}

class RebindPlanViewsTest : public ::testing::Test {
protected:
    RebindPlanViewsTest() : saved(CurrentEditorPlane()) { CurrentEditorPlane() = EditorPlane{{0, 0}, {1, 0}}; }
    ~RebindPlanViewsTest() override { CurrentEditorPlane() = saved; }

    // Views of the row's bars 0 .. count - 1, as the editor adds them with the row.
    std::vector<std::unique_ptr<QuickRebarFuShiShape>> ViewsOf(QuickRebarShape& row)
    {
        std::vector<std::unique_ptr<QuickRebarFuShiShape>> views;
        for (int i = 0; i < int(row.barRecord.lines.size()); ++i)
            views.push_back(std::make_unique<QuickRebarFuShiShape>(row, i));
        return views;
    }

    static std::vector<QuickRebarFuShiShape*> Pointers(const std::vector<std::unique_ptr<QuickRebarFuShiShape>>& views)
    {
        std::vector<QuickRebarFuShiShape*> out;
        for (const auto& v : views) out.push_back(v.get());
        return out;
    }

    EditorPlane saved;
};

// The third bar of a four-bar row is split off into a row of its own: the old row's other
// views are renumbered 0, 1, 2 and show the bars that stayed, the moved view shows the new
// row's only bar.
TEST_F(RebindPlanViewsTest, SplittingOffABarRenumbersTheStayingAndTheMovedViews)
{
    QuickRebarShape row(Record({1, 2, 3, 4}), QuickRebarShape::kTop);
    auto views = ViewsOf(row);

    row.barRecord.lines.erase(row.barRecord.lines.begin() + 2);
    QuickRebarShape newRow(Record({3}), QuickRebarShape::kTop);
    std::vector<QuickRebarFuShiShape*> staying = {views[0].get(), views[1].get(), views[3].get()};
    std::vector<QuickRebarFuShiShape*> moved = {views[2].get()};

    RebindPlanViews(row, staying);
    RebindPlanViews(newRow, moved);

    const int expectedBars[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(staying[i]->ownerRow, &row);
        EXPECT_EQ(staying[i]->barIndex, i);
        EXPECT_EQ(ShownBar(*staying[i]), expectedBars[i]);
    }
    EXPECT_EQ(views[2]->ownerRow, &newRow);
    EXPECT_EQ(views[2]->barIndex, 0);
    EXPECT_EQ(ShownBar(*views[2]), 3);
    ASSERT_EQ(views[2]->planLine.size(), 2u);
    EXPECT_DOUBLE_EQ(views[2]->planLine.back().x, 30.0);
}

// Joining moves the views of one row onto another: the list order, not the views' old
// indexes, gives the new indexes.
TEST_F(RebindPlanViewsTest, ListOrderGivesTheIndexesAndTheNewRowTheBars)
{
    QuickRebarShape left(Record({1, 2}), QuickRebarShape::kBottom);
    QuickRebarShape right(Record({5, 6, 7}), QuickRebarShape::kBottom);
    auto leftViews = ViewsOf(left);
    auto rightViews = ViewsOf(right);

    std::vector<QuickRebarFuShiShape*> list = {rightViews[2].get(), leftViews[1].get(), rightViews[0].get()};
    RebindPlanViews(right, list);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i]->ownerRow, &right);
        EXPECT_EQ(list[i]->barIndex, i);
        EXPECT_EQ(ShownBar(*list[i]), 5 + i);
    }
    // Views left out of the list keep their row and bar.
    EXPECT_EQ(leftViews[0]->ownerRow, &left);
    EXPECT_EQ(leftViews[0]->barIndex, 0);
    EXPECT_EQ(ShownBar(*leftViews[0]), 1);
    EXPECT_EQ(rightViews[1]->ownerRow, &right);
    EXPECT_EQ(rightViews[1]->barIndex, 1);
    EXPECT_EQ(ShownBar(*rightViews[1]), 6);
}

TEST_F(RebindPlanViewsTest, RebuildsFromTheRowAsItIsNow)
{
    QuickRebarShape row(Record({1, 2, 3}), QuickRebarShape::kTop);
    auto views = ViewsOf(row);

    // More views than bars: the extra view wraps round to the first bar.
    row.barRecord.lines.pop_back();
    RebindPlanViews(row, Pointers(views));
    EXPECT_EQ(ShownBar(*views[0]), 1);
    EXPECT_EQ(ShownBar(*views[1]), 2);
    EXPECT_EQ(views[2]->barIndex, 2);
    EXPECT_EQ(ShownBar(*views[2]), 1);

    // A row whose bars are all gone leaves every view empty, not showing stale bars.
    row.barRecord.lines.clear();
    RebindPlanViews(row, Pointers(views));
    for (const auto& v : views) EXPECT_TRUE(v->planLine.empty());
}

TEST_F(RebindPlanViewsTest, AnEmptyListChangesNothing)
{
    QuickRebarShape row(Record({1, 2}), QuickRebarShape::kTop);
    QuickRebarShape other(Record({8}), QuickRebarShape::kTop);
    auto views = ViewsOf(row);

    RebindPlanViews(other, {});

    EXPECT_EQ(views[1]->ownerRow, &row);
    EXPECT_EQ(views[1]->barIndex, 1);
    EXPECT_EQ(ShownBar(*views[1]), 2);
}

} // namespace
} // namespace korvath
