#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/bar_polyline.h"

namespace korvath {
namespace {

// Point i lies at x = 100 i, so a list's content reads off its x values.
std::vector<double> BarPolylineXs(const BarPolyline& points) {
    std::vector<double> xs;
    for (const sys::Point3d& p : points)
        xs.push_back(p.x);
    return xs;
}

sys::Point3d BarPolylineAt(int i) {
    return {100.0 * i, 0, 0};
}

BarPolyline BarPolylineRun(int n) {
    BarPolyline points;
    for (int i = 0; i < n; ++i)
        points.push_back(BarPolylineAt(i));
    return points;
}

TEST(BarPolyline, KeepsItsPointsAcrossTheInlineLimit) {
    // Lengths below, at and past the two points held inline, and past the first growth.
    for (int n : {0, 1, 2, 3, 5, 9}) {
        const BarPolyline points = BarPolylineRun(n);
        std::vector<double> expected;
        for (int i = 0; i < n; ++i)
            expected.push_back(100.0 * i);
        EXPECT_EQ(BarPolylineXs(points), expected) << n;
        EXPECT_EQ(points.empty(), n == 0);
    }
}

TEST(BarPolyline, CopiesAndMovesStandApartFromTheirSource) {
    for (int n : {2, 4}) {
        BarPolyline source = BarPolylineRun(n);
        BarPolyline copy = source;
        BarPolyline assigned = BarPolylineRun(7);
        assigned = source;
        source.front() = BarPolylineAt(50);
        EXPECT_EQ(copy[0].x, 0.0) << n;
        EXPECT_EQ(assigned[0].x, 0.0) << n;
        EXPECT_EQ(assigned.size(), static_cast<std::size_t>(n));

        BarPolyline moved = std::move(copy);
        EXPECT_EQ(moved.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(moved.back().x, 100.0 * (n - 1));
        moved.push_back(BarPolylineAt(9));
        // The moved-from list is empty and usable again.
        copy.push_back(BarPolylineAt(3));
        EXPECT_EQ(BarPolylineXs(copy), std::vector<double>({300}));
        EXPECT_EQ(moved.back().x, 900.0) << n;
    }
}

TEST(BarPolyline, InsertsAndErasesInPlace) {
    struct Case {
        int size;
        int at;
        int count;
        std::vector<double> afterInsert;
    };
    // Inserts points 7, 8, ... at `at`; erasing them again gives the run back.
    const Case cases[] = {
        {2, 0, 1, {700, 0, 100}},           {2, 1, 2, {0, 700, 800, 100}}, {2, 2, 3, {0, 100, 700, 800, 900}},
        {4, 2, 1, {0, 100, 700, 200, 300}}, {0, 0, 2, {700, 800}},
    };
    for (const Case& c : cases) {
        BarPolyline points = BarPolylineRun(c.size);
        std::vector<sys::Point3d> extra;
        for (int i = 0; i < c.count; ++i)
            extra.push_back(BarPolylineAt(7 + i));
        const auto inserted = points.insert(points.begin() + c.at, extra.data(), extra.data() + extra.size());
        EXPECT_EQ(BarPolylineXs(points), c.afterInsert) << c.size << " " << c.at;
        EXPECT_EQ(inserted->x, 700.0);
        const auto after = points.erase(points.begin() + c.at, points.begin() + c.at + c.count);
        EXPECT_EQ(points, BarPolylineRun(c.size).ToVector()) << c.size << " " << c.at;
        // The answer points at what followed the erased points, even where they moved inline.
        EXPECT_EQ(after - points.begin(), c.at);
        points.push_back(BarPolylineAt(9));
        EXPECT_EQ(points.back().x, 900.0);
        EXPECT_EQ(points.size(), static_cast<std::size_t>(c.size) + 1);
    }
}

TEST(BarPolyline, ErasingDownToTwoKeepsThePointsLeft) {
    // 0 100 200 300 400 on the heap; erasing the first three leaves 300 400, then erasing
    // the middle of 0 100 200 leaves 0 200.
    BarPolyline points = BarPolylineRun(5);
    points.erase(points.begin(), points.begin() + 3);
    EXPECT_EQ(BarPolylineXs(points), std::vector<double>({300, 400}));
    BarPolyline three = BarPolylineRun(3);
    three.erase(three.begin() + 1);
    EXPECT_EQ(BarPolylineXs(three), std::vector<double>({0, 200}));
}

TEST(BarPolyline, InsertsItsOwnPointsWhileGrowing) {
    // Two inline points appended to themselves move to the heap mid-insert: 0 100 0 100.
    BarPolyline points = BarPolylineRun(2);
    points.insert(points.end(), points.begin(), points.end());
    EXPECT_EQ(BarPolylineXs(points), std::vector<double>({0, 100, 0, 100}));
    // Its last point pushed onto a full heap list.
    points.push_back(points.back());
    EXPECT_EQ(BarPolylineXs(points), std::vector<double>({0, 100, 0, 100, 100}));
}

TEST(BarPolyline, ResizesAndComparesPointForPoint) {
    BarPolyline points = BarPolylineRun(5);
    points.resize(2);
    EXPECT_EQ(points, (BarPolyline{BarPolylineAt(0), BarPolylineAt(1)}));
    points.resize(3);
    EXPECT_EQ(points, (std::vector<sys::Point3d>{BarPolylineAt(0), BarPolylineAt(1), {0, 0, 0}}));
    EXPECT_FALSE(points == (BarPolyline{BarPolylineAt(0), BarPolylineAt(1)}));
    BarPolyline nearly = points;
    nearly[2].z = 1e-12;
    EXPECT_FALSE(points == nearly);
    points.pop_back();
    points.clear();
    EXPECT_TRUE(points.empty());
}

} // namespace
} // namespace korvath
