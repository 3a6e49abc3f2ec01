// 钢筋编号 from the slab rebar panel's pattern: kind by kind in pick order, one number for all,
// one per set of equal bars, the whole pattern, none; the box then shows the next start; with
// 编号按板块显示 only support top bars are offered. 板编号: slabs column by column, their bars by
// the slab they lie in, one number per pick with "++".
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/bar_numbering.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/forms/ban_form_dijin.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The project settings are module-wide, so they are reset before and after each test; otherwise
// NumberBySlab, switched on in two of the tests, would carry over. The host is a member, so every
// test starts with empty prompts, selections and commit counts.
class BarNumbering : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ShowSlabRebarDialog();
        ASSERT_NE(SlabRebarDialog(), nullptr);
    }
    void TearDown() override { ModuleSlabProjectSettings() = SlabProjectSettings{}; }
    // Bars run upwards from (x, 0) and are spread over 1000 to the right: x = 2000 gives a bar
    // from (2000, 0) to (2000, 3000), spread up to x = 3000. With the default length, groups of
    // one class, kind and notation are equal bars. The database takes ownership, so tests hold
    // only the id.
    template <class Group>
    std::uint64_t Add(int kind, const wchar_t* notation, double x, double length = 3000) {
        auto g = std::make_unique<Group>(static_cast<std::uint8_t>(kind), notation, sys::Point2d(x, 0),
                                         sys::Point2d(x, length), sys::Point2d(x, 0), sys::Point2d(x + 1000, 0), 0.5f);
        return host.database.Put(std::move(g), SlabHost::kFloor);
    }
    std::wstring Number(std::uint64_t id) { return static_cast<ZSteel*>(host.database.GetObject(id))->number; }
    std::wstring Box() {
        wchar_t text[64] = {};
        SlabRebarDialog()->NumberBox().GetText(text, 64);
        return text;
    }
    // The pattern and the pick must both be in place before the command is called, since it takes
    // its input from the box and the queued selection.
    void Run(const wchar_t* pattern, std::vector<std::uint64_t> ids) {
        SlabRebarDialog()->NumberBox().SetText(pattern);
        host.editor.selections.push_back(std::move(ids));
        NumberBarGroups();
    }
    SlabHost host;
};

// The runs build on each other. Two groups under 1+# use 1 and 2, so the box moves to 3; under
// B5++# both share 5 and it moves to 6. The last run picks only the top group, which is why 0
// clears that number while the bottom group keeps 7# from the run before. Each run commits once,
// four in all.
TEST_F(BarNumbering, EachPatternNumbersThePickedGroups) {
    const std::uint64_t top = Add<ZMJSteel>(2, L"C10@200", 0), bottom = Add<ZDJSteel>(1, L"C8@200", 2000);
    Run(L"1+#", {top, bottom});
    EXPECT_EQ(Number(bottom), L"1#") << "bottom bars come first whatever the pick order";
    EXPECT_EQ(Number(top), L"2#");
    EXPECT_EQ(Box(), L"3+#");
    Run(L"B5++#", {top, bottom});
    EXPECT_EQ(Number(bottom), L"B5#");
    EXPECT_EQ(Number(top), L"B5#");
    EXPECT_EQ(Box(), L"B6++#");
    Run(L"7#", {top, bottom});
    EXPECT_EQ(Number(top), L"7#");
    EXPECT_EQ(Box(), L"7#") << "no marks: the box stays";
    Run(L"0", {top});
    EXPECT_EQ(Number(top), L"");
    EXPECT_EQ(Number(bottom), L"7#");
    EXPECT_EQ(host.database.commits, 4);
}

// a and b differ only in position, so they count as equal, while c has another notation. Three
// groups use two numbers, and the box goes from 1 to 3 rather than 4.
TEST_F(BarNumbering, EqualBarsShareANumber) {
    const std::uint64_t a = Add<ZDJSteel>(1, L"C8@200", 0), b = Add<ZDJSteel>(1, L"C8@200", 2000),
                        c = Add<ZDJSteel>(1, L"C10@150", 4000);
    Run(L"1+?#", {a, b, c});
    EXPECT_EQ(Number(a), Number(b));
    EXPECT_NE(Number(a), Number(c));
    EXPECT_EQ(Box(), L"3+?#");
}

// The pick is empty because only the prompts matter here: they are recorded before anything is
// numbered. The ASSERT keeps the index below from reading an empty list.
TEST_F(BarNumbering, NumberingBySlabOffersOnlySupportTopBars) {
    ModuleSlabProjectSettings().NumberBySlab = true;
    Run(L"1+#", {});
    ASSERT_FALSE(host.editor.prompts.empty());
    EXPECT_EQ(host.editor.prompts[0], L"选取盖筋: 1+#");
    EXPECT_EQ(host.app.prompts[0], L"?选取要编号的盖筋");
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

// The slab is 1000 by 1000 around its centre, so cx = 6000 covers x from 5500 to 6500.
std::uint64_t SquareSlab(testing::SlabHost& host, double cx, double cy) {
    const sys::Point2d points[4] = {{cx - 500, cy - 500}, {cx + 500, cy - 500}, {cx + 500, cy + 500}, {cx - 500, cy + 500}};
    return host.database.Put(std::make_unique<Gravik>(points, 4, false), testing::SlabHost::kFloor);
}

std::wstring SlabNumber(testing::SlabHost& host, std::uint64_t id) {
    return static_cast<Gravik*>(host.database.GetObject(id))->Number();
}

// a and b are 300 apart in x yet count as one column, taken from the bottom up; c starts the next.
// The pick order c, b, a is the reverse of the expected numbering, so the result can only come
// from the positions.
TEST_F(BarNumbering, SlabsAreNumberedColumnByColumnAndTheirBarsTakeTheirNumber) {
    const std::uint64_t a = SquareSlab(host, 0, 0), b = SquareSlab(host, 300, 5000), c = SquareSlab(host, 6000, 0);
    SlabRebarDialog()->NumberBox().SetText(L"1+#");
    host.editor.selections.push_back({c, b, a});
    NumberSlabsAndBars();
    EXPECT_EQ(SlabNumber(host, a), L"1#");
    EXPECT_EQ(SlabNumber(host, b), L"2#");
    EXPECT_EQ(SlabNumber(host, c), L"3#");
    EXPECT_EQ(Box(), L"4+#");

    // The box is not set again: this pick goes on from the 4+# left by the first. It takes slabs
    // and bar groups together.
    ModuleSlabProjectSettings().NumberBySlab = true;
    auto inside = std::make_unique<ZDJSteel>(1, L"C8@200", sys::Point2d(5600, -300), sys::Point2d(6400, -300),
                                             sys::Point2d(5600, -300), sys::Point2d(5600, 300), 0.5f);
    auto outside = std::make_unique<ZDJSteel>(1, L"C8@200", sys::Point2d(9000, 0), sys::Point2d(9800, 0),
                                              sys::Point2d(9000, 0), sys::Point2d(9000, 300), 0.5f);
    // The marker x tells a group that was renumbered from one that was left alone; an empty number
    // could also mean it had been cleared.
    inside->number = L"x";
    outside->number = L"x";
    const std::uint64_t in = host.database.Put(std::move(inside), SlabHost::kFloor);
    const std::uint64_t out = host.database.Put(std::move(outside), SlabHost::kFloor);
    host.editor.selections.push_back({a, c, in, out});
    NumberSlabsAndBars();
    EXPECT_EQ(SlabNumber(host, a), L"4#");
    EXPECT_EQ(SlabNumber(host, c), L"5#");
    EXPECT_EQ(Number(in), L"5#") << "the group in slab c";
    EXPECT_EQ(Number(out), L"x") << "a group in no picked slab keeps its number";
    EXPECT_EQ(host.editor.prompts.back(), L"选取要编号的板和钢筋");
}

// Both picks are queued before a single call, so the second slab gets B2# only if the command
// itself asks again and reads the raised start.
TEST_F(BarNumbering, OneNumberPerPickWithTwoPlusMarksAndTheWholePatternOtherwise) {
    const std::uint64_t a = SquareSlab(host, 0, 0), b = SquareSlab(host, 3000, 0);
    SlabRebarDialog()->NumberBox().SetText(L"B1++#");
    host.editor.selections.push_back({a});
    host.editor.selections.push_back({b});
    NumberSlabsAndBars();
    EXPECT_EQ(SlabNumber(host, a), L"B1#");
    EXPECT_EQ(SlabNumber(host, b), L"B2#") << "the command asks again with the next number";
    EXPECT_EQ(Box(), L"B3++#");
    // Without plus marks the text itself becomes the number, so slabs are given 0 here, whereas
    // NumberBarGroups clears the number of a bar group on the same pattern.
    SlabRebarDialog()->NumberBox().SetText(L"0");
    host.editor.selections.push_back({a, b});
    NumberSlabsAndBars();
    EXPECT_EQ(SlabNumber(host, a), L"0");
    EXPECT_EQ(SlabNumber(host, b), L"0");
}

} // namespace
} // namespace gravik
