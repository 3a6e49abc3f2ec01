// The overlap test of a new column against the columns of its floor, with real clipping.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/library/floor_column_index.h"

namespace pellimor {
namespace {

// Fills a FloorColumnIndex with square columns, through Add or from a stored floor through
// LoadFloor, and asks Overlaps whether a new square cuts into one of them. The clipping goes
// through ClipperPaths, whose call counter shows how many intersections a query cost. Each square
// is drawn from its own origin and moved by its placement, so x and y give its lower left corner,
// not its centre.
std::unique_ptr<CZhuGouJian> Square(double x, double y, double size = 500) {
    auto column = std::make_unique<CZhuGouJian>();
    const sys::PolyVertex v[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    column->sectionOutlines.emplace_back(v, 4);
    column->placement = sys::Matrix44::Translation(x, y, 0);
    return column;
}

class FloorColumnIndexTest : public ::testing::Test {
protected:
    FloorColumnIndexTest() : project(L"/tmp") { project.app.paths = &paths; }
    testing::OpenProject project;
    testing::ClipperPaths paths;
};

TEST_F(FloorColumnIndexTest, TenSquareMillimetresOrLessIsNoOverlap) {
    FloorColumnIndex floor;
    // The column is a temporary that is gone after this statement, so the checks below rely on the
    // index not needing it any more.
    floor.Add(*Square(0, 0));
    struct Case {
        double x;
        bool overlaps;
    };
    // Overlapping strips 500 high: 0.02 wide is 10 mm², 0.021 wide 10.5 mm².
    for (const Case& c : {Case{500, false}, Case{499.98, false}, Case{499.979, true}, Case{250, true}, Case{600, false}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(floor.Overlaps(*Square(c.x, 0), paths), c.overlaps);
    }
}

TEST_F(FloorColumnIndexTest, OnlyTheColumnsNearTheNewOneAreIntersected) {
    FloorColumnIndex floor;
    for (int i = 0; i < 100; ++i)
        floor.Add(*Square((i % 10) * 6000.0, (i / 10) * 6000.0));
    // The counter is set to zero after the grid is filled, so the limit of 2 below covers just the
    // first two queries against 100 columns.
    paths.calls = 0;
    // The columns stand 6000 apart and are 500 wide. This one shares 400 by 400 with the column at
    // (6000, 6000), while (3000, 3000) lies in the gap between four columns.
    EXPECT_TRUE(floor.Overlaps(*Square(6100, 6100), paths));
    EXPECT_FALSE(floor.Overlaps(*Square(3000, 3000), paths));
    EXPECT_LE(paths.calls, 2) << "the floor is not scanned";
    floor.Add(*Square(3000, 3000));
    EXPECT_TRUE(floor.Overlaps(*Square(3100, 3000), paths)) << "a column of the run counts as well";
}

TEST_F(FloorColumnIndexTest, TheStoredColumnsOfTheFloorAreRead) {
    constexpr std::uint64_t kFloor = 0x321;
    testing::ProjectFloor stored;
    const auto a = Square(0, 0);
    const auto b = Square(6000, 0);
    project.document.database.Store(kFloor, &stored);
    project.document.database.Store(0x401, a.get());
    project.document.database.Store(0x402, b.get());
    project.document.database.Store(0x403, &stored);  // not a column
    // Four ids are listed but two columns are loaded: 0x403 leads to a floor object and 0x404 was
    // not stored, and both are passed over.
    stored.entities = {0x401, 0x402, 0x403, 0x404};
    FloorColumnIndex floor;
    floor.LoadFloor(kFloor);
    EXPECT_EQ(floor.Size(), 2U);
    EXPECT_TRUE(floor.Overlaps(*Square(6100, 0), paths));
    FloorColumnIndex none;
    // An id with nothing stored under it leaves the index empty, and an empty index reports no
    // overlap.
    none.LoadFloor(0x999);
    EXPECT_EQ(none.Size(), 0U);
    EXPECT_FALSE(none.Overlaps(*Square(0, 0), paths));
    CZhuGouJian bare;
    EXPECT_FALSE(floor.Overlaps(bare, paths)) << "no outline, no overlap";
}

} // namespace
} // namespace pellimor
