// Key 31: the part of a column under a band, from the bar dots inside a polygon, clipped by
// the column's plan outline with the host's polygon booleans.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_queries.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

// Each test starts from a query with all its inputs filled in and changes one thing at a time. The
// query holds pointers to lowerHalf and pieces, so what key 31 finds is read from pieces and not
// from the query.
class ColumnBand : public ::testing::Test {
protected:
    // A 600x600 column at x 1000 with a dot 50 in from each corner.
    ColumnBand() : project(L"/tmp") {
        project.app.paths = &paths;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        for (const sys::Point2d p : {sys::Point2d(50, 50), sys::Point2d(550, 50), sys::Point2d(550, 550),
                                     sys::Point2d(50, 550)})
            column.sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), true,
                                               sys::GradeDiameter(3, 25));
        column.placement = sys::Matrix44::Translation(1000, 0, 0);
        // A width of 200 about a line at y 50 running along x makes a band from y -50 to y 150.
        // The column's outline starts at y 0, so the lower 50 of the band falls outside it.
        query.width = 200;
        query.start = {0, 50};
        query.direction = {1, 0};
        query.polygon = &lowerHalf;
        query.pieces = &pieces;
    }
    testing::ClipperPaths paths;
    testing::OpenProject project;
    CZhuGouJian column;
    std::vector<sys::PolyVertex> lowerHalf = {{900, -100}, {1700, -100}, {1700, 300}, {900, 300}};
    std::vector<std::vector<sys::Point2d>> pieces;
    ColumnBandQuery query;
};

// Dots at (1050, 50) and (1550, 50) lie inside lowerHalf, which ends at y 300; the two at y 550 do
// not. Their feet on the band's line bound the piece lengthwise.
TEST_F(ColumnBand, TheBandRunsBetweenTheFeetOfTheDotsInsideAndStaysInTheOutline) {
    ASSERT_TRUE(column.GetProperty(31, &query));
    ASSERT_EQ(pieces.size(), 1u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const sys::Point2d& p : pieces[0]) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(x0, 1050, 1e-3) << "from the foot of the nearest dot";
    EXPECT_NEAR(x1, 1550, 1e-3) << "to the foot of the farthest";
    EXPECT_NEAR(y0, 0, 1e-3) << "the band's lower half cut by the outline";
    EXPECT_NEAR(y1, 150, 1e-3);
}

TEST_F(ColumnBand, NoDotInsideOrNoBooleansAnswerFalse) {
    // This polygon would hold the dot at its section place (50, 50). The answer is false because
    // dots are tested where the placement puts them, the nearest at x 1050.
    std::vector<sys::PolyVertex> away = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    query.polygon = &away;
    EXPECT_FALSE(column.GetProperty(31, &query));
    query.polygon = &lowerHalf;
    query.start = {0, 5000}; // a band far off the column
    EXPECT_FALSE(column.GetProperty(31, &query)) << "nothing left after the clip";
    query.start = {0, 50};
    project.app.paths = nullptr;
    EXPECT_FALSE(column.GetProperty(31, &query));
    // None of the three refused queries has left a piece behind.
    EXPECT_TRUE(pieces.empty());
}

} // namespace
} // namespace pellimor
