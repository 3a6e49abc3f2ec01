// The editing form's size, the copy offsets, the split of a run and the export's order and name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/durvane/barcommands/editor_form_logic.h"
#include "plugins/durvane/bars/run_path_split.h"
#include "plugins/durvane/common/tests/wall_host.h"

namespace durvane {
namespace {

TEST(EditorForm, TheFirstFormTakes60By70PercentAndLaterOnesTheLastSize) {
    EditorFormSize size;
    EXPECT_EQ(size.Opening(1920, 1000), std::make_pair(1152, 700));
    size.Closed(900, 600);
    EXPECT_EQ(size.Opening(2560, 1400), std::make_pair(900, 600)) << "a resized main window changes nothing";
}

TEST(EditorForm, Typing200ThreeTimesCopiesAt200400And600) {
    std::vector<double> levels{1000};
    std::vector<std::int32_t> made;
    std::int32_t offset = 0;
    const std::wstring typed = L"200";
    for (int i = 0; i < 3; ++i) {
        offset = NextCopyOffset(offset, &typed, nullptr, 1000);
        if (!CopyLevelFree(levels, 1000 + offset)) continue;
        levels.push_back(1000 + offset);
        made.push_back(offset);
    }
    EXPECT_EQ(made, (std::vector<std::int32_t>{200, 400, 600}));
    const double picked = 1640;
    EXPECT_EQ(NextCopyOffset(600, nullptr, &picked, 1000), 640) << "a point sets the offset from the base";
    EXPECT_FALSE(CopyLevelFree(levels, 1640)) << "40 from a bar copies nothing";
    EXPECT_TRUE(CopyLevelFree(levels, 1650)) << "at 50 it copies";
}

// A step typed at the copy's place prompt is its leading base-10 whole number, added to the
// offset without a word: "2OO" is 2, "-200.5" is -200, a text without a number 0 (no second copy
// is made there).
TEST(EditorForm, ACopyStepIsItsLeadingWholeNumber) {
    testing::WallHost host;
    const struct {
        const wchar_t* typed;
        std::int32_t offset;
    } cases[] = {{L"2OO", 402}, {L"-200.5", 200}, {L"abc", 400}, {L"300mm", 700}, {L"2147483647", 2147483647}};
    for (const auto& c : cases) {
        const std::wstring typed = c.typed;
        EXPECT_EQ(NextCopyOffset(400, &typed, nullptr, 1000), c.offset) << c.typed;
    }
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST(EditorForm, ARunSplitsAtThePointAndAFailedSplitLeavesItWhole) {
    const QiangBarPath run{QiangBarVertex(0, 0, 0), QiangBarVertex(1000, 0, 0), QiangBarVertex(1000, 500, 0)};
    const auto parts = SplitRunPath(run, 0, {400, 30});
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->first.size(), 2u);
    EXPECT_EQ(parts->first.back().point, sys::Point2d(400, 0));
    ASSERT_EQ(parts->second.size(), 3u);
    EXPECT_EQ(parts->second.front().point, sys::Point2d(400, 0));
    EXPECT_EQ(parts->second.back().point, sys::Point2d(1000, 500));

    const QiangBarPath degenerate{QiangBarVertex(0, 0, 0), QiangBarVertex(0, 0, 0)};
    EXPECT_FALSE(SplitRunPath(degenerate, 0, {0, 0})) << "the picked group is kept";
    EXPECT_FALSE(SplitRunPath(run, 2, {0, 0})) << "no edge after the last vertex";
}

TEST(LayoutExport, FloorNameAndWallsByNumber) {
    EXPECT_EQ(LayoutDrawingFileName(L"1F"), L"1F墙排布图");
    EXPECT_EQ(LayoutExportOrder({L"Q10", L"Q9", L"Q2"}), (std::vector<std::size_t>{2, 1, 0}));
}

} // namespace
} // namespace durvane
