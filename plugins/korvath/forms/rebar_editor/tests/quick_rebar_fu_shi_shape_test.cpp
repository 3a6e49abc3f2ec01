#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/rebar_editor/editor_plane.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_fu_shi_shape.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"

namespace korvath {
namespace {

// A row of `count` straight bars along plan x, bar i at plan y = 100 * i, 4000 long, with a
// bend at mid-length so that the polyline order shows.
RebarShapeEdit RowRecord(int count)
{
    RebarShapeEdit record(L"C25", 1, -1);
    for (int i = 0; i < count; ++i) {
        RebarShapeLine line;
        line.drawn = {{0, 100.0 * i, 0}, {2000, 100.0 * i + 30, 500}, {4000, 100.0 * i, 0}};
        line.path = line.drawn;
        record.AddLine(std::move(line));
    }
    return record;
}

void ExpectLine(const std::vector<sys::Point2d>& line, const std::vector<sys::Point2d>& expected)
{
    ASSERT_EQ(line.size(), expected.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        EXPECT_NEAR(line[i].x, expected[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(line[i].y, expected[i].y, 1e-9) << "point " << i;
    }
}

// The tests set the module's plane; it goes back to what it was afterwards.
class PlanView : public ::testing::Test {
protected:
    PlanView() : saved(CurrentEditorPlane()) { CurrentEditorPlane() = EditorPlane{{0, 0}, {1, 0}}; }
    ~PlanView() override { CurrentEditorPlane() = saved; }

    EditorPlane saved;
};

TEST_F(PlanView, ShowsTheBarAtItsIndexTakenModuloTheBarCount)
{
    QuickRebarShape row(RowRecord(3), QuickRebarShape::kTop);
    struct Case {
        int index;
        int shownBar;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 2}, {-1, 2}, {-3, 0}, {-4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        QuickRebarFuShiShape view(row, c.index);
        EXPECT_EQ(view.ownerRow, &row);
        EXPECT_EQ(view.barIndex, c.index);
        const double y = 100.0 * c.shownBar;
        ExpectLine(view.planLine, {{0, y}, {2000, y + 30}, {4000, y}});
    }
}

TEST_F(PlanView, PlacesTheBarInTheEditorAxes)
{
    // The beam starts at (1000, 2000) and runs up plan y: plan +y is the editor's x, and
    // plan -x the editor's y (the axis turned counter-clockwise).
    CurrentEditorPlane() = EditorPlane{{1000, 2000}, {0, 1}};
    RebarShapeEdit record(L"C20", 2, -1);
    RebarShapeLine line;
    line.drawn = {{1000, 2000, 300}, {1000, 5000, 300}, {900, 5500, 0}};
    record.AddLine(std::move(line));
    QuickRebarShape row(record, QuickRebarShape::kBottom);

    QuickRebarFuShiShape view(row, 0);

    ExpectLine(view.planLine, {{0, 0}, {3000, 0}, {3500, 100}});
}

TEST_F(PlanView, RebuildFollowsTheRecordAndEmptiesWithoutBars)
{
    QuickRebarShape row(RowRecord(2), QuickRebarShape::kTop);
    QuickRebarFuShiShape view(row, 1);
    ASSERT_EQ(view.planLine.size(), 3u);

    // An edit moved the bar's end: the rebuilt view shows the edited bar only.
    row.barRecord.lines[1].drawn = {{500, 100, 0}, {3500, 100, 0}};
    view.Rebuild();
    ExpectLine(view.planLine, {{500, 100}, {3500, 100}});

    row.barRecord.lines.clear();
    view.Rebuild();
    EXPECT_TRUE(view.planLine.empty());

    QuickRebarFuShiShape detached;
    detached.planLine = {{1, 2}, {3, 4}};
    detached.Rebuild();
    EXPECT_TRUE(detached.planLine.empty());
}

} // namespace
} // namespace korvath
