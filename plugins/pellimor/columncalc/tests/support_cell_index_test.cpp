// The plan index of the cached support lookups answers exactly the entries whose boxes hold
// the point, in list order, as a walk of the list would: boxes on cell borders, boxes over
// many cells or beyond the grid, empty boxes and points off the grid included.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/support_cell_index.h"
#include "plugins/pellimor/column/support_lookup.h"

namespace pellimor {
namespace {

std::vector<std::uint32_t> Walk(const std::vector<SupportCacheEntry>& entries, const sys::Point2d& p) {
    std::vector<std::uint32_t> hits;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].box.Contains(p)) hits.push_back(static_cast<std::uint32_t>(i));
    return hits;
}

SupportCacheEntry Boxed(double x0, double y0, double x1, double y1) {
    return SupportCacheEntry::FromBox(nullptr, sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1)));
}

TEST(SupportCellIndex, AnswersWhatTheWalkAnswersInListOrder) {
    std::vector<SupportCacheEntry> entries;
    std::mt19937 random(53);
    std::uniform_real_distribution<double> where(-30000, 30000), size(0, 9000);
    for (int i = 0; i < 400; ++i) {
        const double x = where(random), y = where(random);
        entries.push_back(Boxed(x, y, x + size(random), y + size(random)));
    }
    // Boxes that end on cell borders, one over the whole site, one beyond the grid, an
    // empty one and one of a single point.
    entries.push_back(Boxed(-4000, -4000, 0, 0));
    entries.push_back(Boxed(0, 0, 4000, 4000));
    entries.push_back(Boxed(-1e6, -1e6, 1e6, 1e6));
    entries.push_back(Boxed(-1e300, -1, 1e300, 1));
    entries.push_back(SupportCacheEntry::FromBox(nullptr, sys::Bound2d()));
    entries.push_back(Boxed(1234, 5678, 1234, 5678));
    // A small box first, overlapped by many later ones.
    entries.insert(entries.begin(), Boxed(-100, -100, 100, 100));

    SupportCellIndex index;
    index.Build(entries);
    std::vector<sys::Point2d> points = {{0, 0},       {4000, 4000}, {-4000, -4000}, {1234, 5678},
                                        {-100, 100},  {100, -100},  {3999.999, 0},  {1e7, 0},
                                        {5e299, 0.5}, {-1e13, 0}};
    for (int i = 0; i < 2000; ++i)
        points.push_back({where(random), where(random)});
    std::vector<std::uint32_t> hits;
    for (const sys::Point2d& p : points) {
        index.Find(p, hits);
        EXPECT_EQ(hits, Walk(entries, p)) << p.x << ", " << p.y;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    index.Find({nan, 0}, hits);
    EXPECT_TRUE(hits.empty()) << "a point that is no point lies in no box";
    index.Find({std::numeric_limits<double>::infinity(), 0}, hits);
    EXPECT_EQ(hits, Walk(entries, {std::numeric_limits<double>::infinity(), 0}));
}

TEST(SupportCellIndex, AnIndexBuiltOnNothingOrClearedFindsNothing) {
    SupportCellIndex index;
    std::vector<std::uint32_t> hits{7};
    index.Find({0, 0}, hits);
    EXPECT_TRUE(hits.empty());
    std::vector<SupportCacheEntry> entries = {Boxed(-1, -1, 1, 1)};
    index.Build(entries);
    index.Find({0, 0}, hits);
    EXPECT_EQ(hits, std::vector<std::uint32_t>{0});
    index.Clear();
    index.Find({0, 0}, hits);
    EXPECT_TRUE(hits.empty());
}

} // namespace
} // namespace pellimor
