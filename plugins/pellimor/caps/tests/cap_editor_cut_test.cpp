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

std::vector<ZhuMao_Sp_Shape*> MainBarShapes(const ZhuMao_Quick& canvas) {
    std::vector<ZhuMao_Sp_Shape*> out;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next())
        if (auto* shape = dynamic_cast<ZhuMao_Sp_Shape*>(it.Shape())) out.push_back(shape);
    return out;
}

class MainBarCut : public ::testing::Test {
protected:
    MainBarCut() {
        auto made = std::make_unique<ZhuMao_Sp_Shape>(&canvas);
        made->bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
        made->bar.rows.push_back({{0, 0}, {1000, 0}, 300}); // bars at 0, 150 and 300 across
        group = made.get();
        canvas.AddShape(made.release());
    }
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
    for (const Case& c : {Case{{0, 100}, 0, 550}, Case{{900, 100}, 650, 1000}}) {
        Cut({600, -100}, {600, 500}, c.keep);
        const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
        ASSERT_EQ(bars.size(), 3u);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            ASSERT_EQ(bars[i]->bar.rows.size(), 1u);
            const CZM_BarRow& row = bars[i]->bar.rows[0];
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

TEST_F(MainBarCut, ASlantedLineKeepsTheCoverMeasuredAcrossIt) {
    // At 45° the bar ends 50·√2 along itself short of the line.
    Cut({500, -100}, {900, 300}, {0, 0});
    const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_NEAR(bars[0]->bar.rows[0].end.x, 600 - 50 * std::sqrt(2.0), 1e-6);
}

TEST_F(MainBarCut, ALineThatMissesLeavesTheGroupWhole) {
    Cut({2000, -100}, {2000, 500}, {0, 0});
    const std::vector<ZhuMao_Sp_Shape*> bars = MainBarShapes(canvas);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->bar.rows[0].spread, 300);
    EXPECT_DOUBLE_EQ(bars[0]->bar.rows[0].end.x, 1000.0);
}

} // namespace
} // namespace pellimor
