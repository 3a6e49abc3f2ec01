// Partition placement: the tidying and clipping of a drawn outline (a table of outlines and
// the partitions already there), and the commands "Partition" and "PartitionRect" through
// the document with injected input, which mark the partitions as changed for the next save.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tolvek/sys/document/command/partition_placement.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using namespace edittest;
using sys::Point2d;
using Polygon = std::vector<Point2d>;

// The sign matters here: the expected areas in these tests are positive, so an outline stored with
// the opposite winding would fail the comparison and not just one of the wrong size.
double Area(const Polygon& p) {
    return sys::PolygonArea(p.data(), static_cast<int>(p.size()));
}

// An axis-aligned rectangle, not necessarily a square. With x0 < x1 and y0 < y1 the corners run
// counter-clockwise from the lower left.
Polygon Square(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(AddPartitionPolygon, OutlinesAgainstThePartitionsThere) {
    struct Case {
        const char* name;
        std::vector<Polygon> existing;
        Polygon drawn;
        bool added;
        // Compared only when the outline is added; the zeros of the refused cases are never read.
        double area; // of the stored partition
    };
    // Worked areas: the quadrilateral has parallel sides of 4000 and 5000 at a height of 3000, so
    // 4500 * 3000 = 13.5e6. In "overlapping" the existing partition covers x up to 4000, which
    // leaves 4000 to 6000 by 1000 to 2000, or 2e6. In "split in two" the bar from x = 2000 to 3000
    // would leave two separate pieces, and the outline is refused as a whole.
    const Case cases[] = {
        {"a quadrilateral", {}, {{0, 0}, {4000, 0}, {5000, 3000}, {0, 3000}}, true, 13.5e6},
        {"clockwise", {}, {{0, 0}, {0, 3000}, {4000, 3000}, {4000, 0}}, true, 12e6},
        {"a triangle", {}, {{0, 0}, {4000, 0}, {0, 3000}}, false, 0},
        {"a collinear corner is dropped",
         {},
         {{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {0, 3000}},
         true,
         12e6},
        {"flat", {}, {{0, 0}, {4000, 0}, {4000, 0}, {0, 0}}, false, 0},
        {"crossing itself", {}, {{0, 0}, {4000, 3000}, {4000, 0}, {0, 3000}}, false, 0},
        {"overlapping", {Square(0, 0, 4000, 3000)}, Square(2000, 1000, 6000, 2000), true, 2e6},
        {"split in two", {Square(2000, -1000, 3000, 5000)}, Square(0, 0, 4000, 3000), false, 0},
        {"covered", {Square(-100, -100, 5000, 5000)}, Square(0, 0, 4000, 3000), false, 0},
        {"far out", {}, Square(0, 0, 1e300, 1e300), false, 0},
        {"not a number", {}, Square(0, 0, NAN, 1000), false, 0},
    };
    for (const Case& c : cases) {
        // A new task for each case, since partitions left from an earlier row would clip the
        // outline of the next one.
        sys::PartitionTask task;
        for (const Polygon& p : c.existing)
            task.AddPath(p, nullptr);
        // The table is const, so the call gets its own copy of the outline to work on.
        Polygon drawn = c.drawn;
        EXPECT_EQ(sys::AddPartitionPolygon(task, drawn), c.added) << c.name;
        // Checked for refused outlines too: they must leave the count as it was. It has to be an
        // ASSERT because back() below needs a stored path.
        ASSERT_EQ(task.Paths().size(), c.existing.size() + (c.added ? 1 : 0)) << c.name;
        if (!c.added) continue;
        const Polygon& stored = task.Paths().back().points;
        EXPECT_NEAR(Area(stored), c.area, 1.0) << c.name << ": counter-clockwise, of that area";
        EXPECT_TRUE(task.Paths().back().name.empty()) << c.name;
        // The area cannot show this: a corner on a straight edge adds nothing, so five corners
        // would give 12e6 as well. Only the count tells them apart.
        if (std::string(c.name) == "a collinear corner is dropped") {
            EXPECT_EQ(stored.size(), 4u);
        }
    }
}

class PartitionCommands : public EditTest {
protected:
    sys::PartitionTask& Partitions() { return Floor().Partitions(); }
};

TEST_F(PartitionCommands, APolygonNeedsFourCornersAndMarksThePartitionsChanged) {
    // Cleared first, so that the flag read after each run shows what the command did and not an
    // earlier state.
    document_->SetPartitionsChanged(false);
    // The start and two more points: a triangle, not taken.
    document_->RunCommandByName("Partition");
    EXPECT_EQ(PointAnswer(-300, -200), L"指定起点");
    EXPECT_EQ(PointAnswer(300, -200), L"指定下一点");
    PointAnswer(300, 200);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    // The right click ends the picking and is not a corner itself. In the second run below, a
    // fifth corner at (0, 0) would change the area of 600 by 400.
    ClickModel(0, 0, VK_RBUTTON);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(Partitions().Paths().empty());
    EXPECT_FALSE(document_->PartitionsChanged());

    document_->RunCommandByName("Partition");
    PointAnswer(-300, -200);
    PointAnswer(300, -200);
    PointAnswer(300, 200);
    PointAnswer(-300, 200);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickModel(0, 0, VK_RBUTTON);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Partitions().Paths().size(), 1u);
    EXPECT_NEAR(Area(Partitions().Paths()[0].points), 600.0 * 400.0, 1.0);
    EXPECT_TRUE(document_->PartitionsChanged());
    EXPECT_FALSE(document_->Undo()) << "no undo record";
}

TEST_F(PartitionCommands, ARectangleFromTwoCorners) {
    struct Case {
        double x0, y0, x1, y1;
        bool added;
    };
    // The first rectangle is picked from its upper right to its lower left corner and must still
    // come out as 400 by 300 with a positive area. The second has both corners at y = 100, so it
    // has no height and is refused.
    const Case cases[] = {{200, 200, -200, -100, true}, {-200, 100, 200, 100, false}};
    for (const Case& c : cases) {
        // The partitions stay on the floor from one case to the next, so each case is measured
        // against the count before it.
        const std::size_t before = Partitions().Paths().size();
        document_->RunCommandByName("PartitionRect");
        PointAnswer(c.x0, c.y0);
        PointAnswer(c.x1, c.y1);
        ASSERT_TRUE(WaitIdle());
        ASSERT_EQ(Partitions().Paths().size(), before + (c.added ? 1 : 0));
        if (c.added) {
            EXPECT_NEAR(Area(Partitions().Paths().back().points), 400.0 * 300.0, 1.0);
        }
    }
}

// Only picks are corners: a typed text at "指定起点" ends either command, one at the
// rectangle's "指定下一点" ends it with nothing added, and one at the polygon's "指定下一点"
// ends its loop, the corners picked so far making the partition (400 by 300 here). Nothing is
// said.
TEST_F(PartitionCommands, TypedTextsEndTheCornersAndNoneIsAPoint) {
    // Compared again at the end of the test, so a message from any of the runs in between would
    // show.
    const std::size_t said = App().Prompts().size();
    for (const char* command : {"PartitionRect", "Partition"}) {
        document_->RunCommandByName(command);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        // The text reads like a coordinate pair on purpose: if it were taken as a point, the
        // command would go on to its next prompt and not become idle.
        Type(L"200,200");
        ASSERT_TRUE(WaitIdle()) << command;
    }
    document_->RunCommandByName("PartitionRect");
    PointAnswer(-200, -100);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"200,200");
    ASSERT_TRUE(WaitIdle());
    // Covers all three runs so far: both commands ended at their first prompt and the rectangle
    // ended at its second.
    EXPECT_TRUE(Partitions().Paths().empty());

    document_->RunCommandByName("Partition");
    PointAnswer(-200, -100);
    PointAnswer(200, -100);
    PointAnswer(200, 200);
    PointAnswer(-200, 200);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"-200,-100");
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Partitions().Paths().size(), 1u);
    EXPECT_NEAR(Area(Partitions().Paths()[0].points), 400.0 * 300.0, 1.0);
    EXPECT_EQ(App().Prompts().size(), said);
}

TEST_F(PartitionCommands, TheNextSaveWritesThePartitionFileOnceOnly) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path project = fs::temp_directory_path() / ("quarnel-partition-" + std::to_string(getpid()));
    const fs::path floors = project / "楼层";
    std::error_code ignored;
    fs::remove_all(project, ignored);
    // create_directories returns true only if it made a directory, so this also fails when an old
    // folder survived the removal above.
    ASSERT_TRUE(fs::create_directories(floors));
    document_->SetProjectFolder(project.wstring().c_str());
    document_->SetProjectName(L"工程");
    document_->SetPartitionsChanged(false);

    document_->RunCommandByName("PartitionRect");
    PointAnswer(-200, -100);
    PointAnswer(200, 100);
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Partitions().Paths().size(), 1u);
    ASSERT_TRUE(document_->PartitionsChanged());

    ASSERT_TRUE(document_->SaveModel());
    EXPECT_TRUE(fs::exists(floors / "Partition.data"));
    EXPECT_TRUE(fs::exists(floors / "工程.raro"));
    // The save clears the flag, and that is what lets the second save below skip the partition
    // file.
    EXPECT_FALSE(document_->PartitionsChanged());

    // Without a new partition the file is left alone: gone, it stays gone.
    fs::remove(floors / "Partition.data");
    // Skipping the partition file is no failure: the save still has to return true.
    ASSERT_TRUE(document_->SaveModel());
    EXPECT_FALSE(fs::exists(floors / "Partition.data"));
    fs::remove_all(project, ignored);
}

} // namespace
