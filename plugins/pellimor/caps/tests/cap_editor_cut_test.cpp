// The cap editor's cut of main bars: a group the line meets falls apart into single bars
// that end the side cover short of the line on the kept side; one canvas undo brings the
// group back whole; a line that misses changes nothing.
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"

namespace pellimor {
namespace {

// Collects the canvas's main bar shapes in canvas order; the cast leaves out other kinds, cage
// stirrups among them. The pointers are borrowed from the canvas, and the list is a snapshot, so
// call it again after a cut or an undo.
std::vector<ZhuMao_Sp_Shape*> MainBarShapes(const ZhuMao_Quick& canvas) {
    std::vector<ZhuMao_Sp_Shape*> out;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        if (auto* shape = dynamic_cast<ZhuMao_Sp_Shape*>(it.Shape())) out.push_back(shape);
    return out;
}

// Each test starts with one group of three bars on its own canvas. The group shape survives a cut
// and becomes the first single bar, which is why the tests can go on using its pointer.
class MainBarCut : public ::testing::Test {
protected:
    MainBarCut() {
        auto made = std::make_unique<ZhuMao_Sp_Shape>(&canvas);
        made->bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
        made->bar.rows.push_back({{0, 0}, {1000, 0}, 300}); // bars at 0, 150 and 300 across
        // Taken before release() empties the unique_ptr; from then on the canvas holds the shape
        // and this pointer only refers to it.
        group = made.get();
        canvas.AddShape(made.release());
    }
    // Cuts the group along the line p–q, with keep a point on the side that stays. The record
    // makes the whole split one undo step, and the single count inside it is what that undo takes
    // back.
    void Cut(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& keep) {
        canvas.BeginRecord();
        canvas.CountEdit();
        group->bar.CutAtLine(p, q, keep, &canvas, group);
        canvas.EndRecord();
    }
    ZhuMao_Quick canvas;
    ZhuMao_Sp_Shape* group = nullptr;
};

TEST_F(MainBarCut, TheGroupFallsApartIntoSingleBarsEndingTheCoverShortOnTheKeptSide) {
    struct Case {
        sys::Point2d keep;
        double start, end;
    };
    // The line stands at x = 600 and the cover is 50: keeping the left gives 0 to 550, keeping the
    // right 650 to 1000. The second case cuts the same group again, so it depends on the undo at
    // the end of the first.
    for (const Case& c : {Case{{0, 100}, 0, 550}, Case{{900, 100}, 650, 1000}}) {
        Cut({600, -100}, {600, 500}, c.keep);
        const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
        ASSERT_EQ(bars.size(), 3u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            ASSERT_EQ(bars[i]->bar.rows.size(), 1u);
            const CZM_BarRow& row = bars[i]->bar.rows[0];
            // A single bar is a row with no spread. The shapes come in row order: the group keeps
            // the bar at 0, and those at 150 and 300 follow.
            EXPECT_EQ(row.spread, 0);
            EXPECT_DOUBLE_EQ(row.start.y, 150.0 * static_cast<double>(i));
            EXPECT_NEAR(row.start.x, c.start, 1e-6) << "keeping x = " << c.keep.x;
            EXPECT_NEAR(row.end.x, c.end, 1e-6) << "keeping x = " << c.keep.x;
        }
        // One canvas undo: the group whole again, the single bars gone.
        ASSERT_TRUE(canvas.UndoEdit());
        EXPECT_EQ(canvas.EditCounter(), 0);
        const std::vector<ZhuMao_Sp_Shape*> back = MainBarShapes(canvas);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0]->bar.rows[0].spread, 300);
        EXPECT_DOUBLE_EQ(back[0]->bar.rows[0].end.x, 1000.0);
    }
}

// The line is y = x − 600, so it meets the bar at y = 0 at x = 600, and that bar ends at about
// 529.3. The other two bars are met further right, so only the first is checked against this
// number.
TEST_F(MainBarCut, ASlantedLineKeepsTheCoverMeasuredAcrossIt) {
    // At 45° the bar ends 50·√2 along itself short of the line.
    Cut({500, -100}, {900, 300}, {0, 0});
    const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[0]->bar.rows[0].end.x, 600 - 50 * std::sqrt(2.0), 1e-6);
}

// The bars end at x = 1000, well before the line at 2000. An unchanged spread of 300 shows that
// the group was not split either.
TEST_F(MainBarCut, ALineThatMissesLeavesTheGroupWhole) {
    Cut({2000, -100}, {2000, 500}, {0, 0});
    const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->bar.rows[0].spread, 300);
    EXPECT_DOUBLE_EQ(bars[0]->bar.rows[0].end.x, 1000.0);
}

// The closed square repeats its first vertex, hence five points. The line x = 600 crosses both the
// edge at y = 0 and the one at y = 1000, but only the first in outline order is cut. These bars
// belong to no shape, so null is passed for it.
TEST(HoopCut, TheFirstEdgeMetEndsTheCoverShortOnTheKeptSide) {
    const std::vector<sys::PolyVertex> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    ZhuMao_Quick canvas;
    CZM_QJGuJin keepStart;
    keepStart.outline = square;
    keepStart.CutAtLine({600, -100}, {600, 1100}, {100, 500}, &canvas, nullptr);
    ASSERT_EQ(keepStart.outline.size(), 2u) << "vertex 0 on the kept side: the edges after it go";
    EXPECT_DOUBLE_EQ(keepStart.outline[1].point.x, 550.0);

    CZM_QJGuJin keepEnd;
    keepEnd.outline = square;
    // The result starts at (650, 0) and runs on through the old vertices 1 to 4. It still ends at
    // (0, 0), across the line, because the second crossing is left alone.
    keepEnd.CutAtLine({600, -100}, {600, 1100}, {900, 500}, &canvas, nullptr);
    ASSERT_EQ(keepEnd.outline.size(), 5u) << "vertex 0 replaced by the cut end";
    EXPECT_DOUBLE_EQ(keepEnd.outline[0].point.x, 650.0);
    EXPECT_DOUBLE_EQ(keepEnd.outline[1].point.x, 1000.0);

    CZM_QJGuJin missed;
    missed.outline = square;
    missed.CutAtLine({2000, -100}, {2000, 1100}, {0, 0}, &canvas, nullptr);
    EXPECT_EQ(missed.outline.size(), 5u);
    // An outline with no points has no edge to meet and stays empty.
    CZM_QJGuJin empty;
    empty.CutAtLine({600, -100}, {600, 1100}, {0, 0}, &canvas, nullptr);
    EXPECT_TRUE(empty.outline.empty());
}

// Both outlines start out the same and both cross the line, so the second stays whole by rule and
// not because the line misses it. The undo restores the outline inside the same shape, so the
// pointer is still good afterwards.
TEST(HoopCut, APanelHoopCutsOnlyItsFirstOutlineAndOneUndoBringsItBack) {
    ZhuMao_Quick canvas;
    auto held = std::make_unique<ZhuMao_SpGu_Shape>(&canvas);
    auto* shape = held.get();
    shape->bar.outlines = {{{0, 0}, {1000, 0}, {1000, 800}}, {{0, 0}, {1000, 0}, {1000, 800}}};
    canvas.AddShape(held.release());
    canvas.BeginRecord();
    canvas.CountEdit();
    shape->bar.CutAtLine({600, -100}, {600, 500}, {900, 0}, &canvas, shape);
    canvas.EndRecord();
    ASSERT_EQ(shape->bar.outlines[0].size(), 3u);
    EXPECT_DOUBLE_EQ(shape->bar.outlines[0][0].point.x, 650.0);
    EXPECT_DOUBLE_EQ(shape->bar.outlines[1][0].point.x, 0.0) << "the second outline is left";
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_DOUBLE_EQ(shape->bar.outlines[0][0].point.x, 0.0);
}

TEST(RadialCut, TheBarEndsAtTheSlopesLevelThereAndLosesTheHookOfTheCutEnd) {
    ZhuMao_Quick canvas;
    struct Case {
        sys::Point2d keep;
        double x, z;
        bool topHookLeft, bottomHookLeft;
    };
    // The bar drops 1000 over a run of 1000, so z = 1000 − x: cut at 650 it ends at 350, cut at
    // 550 at 450. Keeping x = 900 removes the upper end and its top hook; keeping x = 100 removes
    // the lower end and its bottom hook.
    for (const Case& c : {Case{{900, 0}, 650, 350, false, true}, Case{{100, 0}, 550, 450, true, false}}) {
        CZM_XieJin radial;
        radial.topHook = L"Lae";
        radial.bottomHook = L"15d";
        radial.bars = {{{0, 0, 1000}, {1000, 0, 0}}}; // upper end first
        radial.CutAtLine({600, -100}, {600, 1100}, c.keep, &canvas, nullptr);
        ASSERT_EQ(radial.bars[0].size(), 2u);
        // The new end takes the place of the point cut away: index 0 when the lower part is kept,
        // index 1 when the upper part is.
        const sys::Point3d& cutEnd = c.keep.x > 600 ? radial.bars[0][0] : radial.bars[0][1];
        EXPECT_NEAR(cutEnd.x, c.x, 1e-9);
        EXPECT_NEAR(cutEnd.z, c.z, 1e-9);
        EXPECT_EQ(!radial.topHook.empty(), c.topHookLeft);
        EXPECT_EQ(!radial.bottomHook.empty(), c.bottomHookLeft);
    }
}

// The line runs from y = −100 to 1000 and so crosses the main bars at 0 and 150, the hoop at 500
// and the cage row at 800. The cage is within reach and is passed over for its kind.
TEST(CanvasCut, CutsEveryBarButCageStirrups) {
    ZhuMao_Quick canvas;
    auto main = std::make_unique<ZhuMao_Sp_Shape>(&canvas);
    main->bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
    main->bar.rows.push_back({{0, 0}, {1000, 0}, 150});
    auto slope = std::make_unique<ZhuMao_XieGu_Shape>(&canvas);
    slope->bar.outline = {{0, 500}, {1000, 500}};
    auto cage = std::make_unique<ZhuMao_Long_Shape>(&canvas);
    cage->bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
    cage->bar.rows.push_back({{0, 800}, {1000, 800}, 0});
    // These refer into the shapes themselves, so they stay usable after release() and show the
    // bars as the cut leaves them.
    CZM_SpJin& group = main->bar;
    CZM_QJGuJin& hoop = slope->bar;
    CZM_LongGuJin& stirrups = cage->bar;
    canvas.AddShape(main.release());
    canvas.AddShape(slope.release());
    canvas.AddShape(cage.release());

    canvas.BeginRecord();
    canvas.CountEdit();
    canvas.CutBars({600, -100}, {600, 1000}, {0, 0});
    canvas.EndRecord();
    EXPECT_DOUBLE_EQ(group.rows[0].end.x, 550.0);
    EXPECT_DOUBLE_EQ(hoop.outline[1].point.x, 550.0);
    EXPECT_DOUBLE_EQ(stirrups.rows[0].end.x, 1000.0) << "cage rows are not cut";
    const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
    // The spread of 150 at a spacing of 150 makes two bars: the group shape keeps the first, and a
    // new shape holds the second.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[1]->bar.rows[0].start.y, 150.0);
    EXPECT_DOUBLE_EQ(bars[1]->bar.rows[0].end.x, 550.0) << "the group's second bar, now on its own, ends short too";
}

} // namespace
} // namespace pellimor
