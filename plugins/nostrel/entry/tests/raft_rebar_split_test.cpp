// ADDREBARSPLIT: an object of ten bars split after three gives three and seven, halved
// without a count, left alone for a count of ten or for kinds never split; the typed count at
// the prompt.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/raft_rebar_split.h"
#include "plugins/nostrel/entry/tests/member_command_host.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {
namespace {

// Ten X bars 3000 long, 200 apart.
std::unique_ptr<ZrdAddRebar> TenBars(int kind = 2) {
    // Bar starts run from y 0 to 1800 at the spacing of 200 in the spec, which makes 1800 / 200 +
    // 1 = 10 bars. The spec text and lastStart have to change together to keep that count.
    auto o = std::make_unique<ZrdAddRebar>();
    o->SetKindFromLayerCode(kind);
    o->barDir = sys::Point3d(1, 0, 0);
    o->spreadDir = sys::Point3d(0, 1, 0);
    o->firstStart = {0, 0, 0};
    o->lastStart = {0, 1800, 0};
    o->firstLength = o->lastLength = 3000;
    o->spec.AssignText(L"C12@200");
    return o;
}

// Counts the bars from the lines the object itself generates, so the tests check its geometry and
// not a stored number.
int Bars(const ZrdAddRebar& o) {
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    return static_cast<int>(lines.size());
}

TEST(RaftRebarSplit, TenBarsAtThreeGiveThreeAndSevenAndWithoutACountTwoHalves) {
    struct Case {
        int count;
        bool split;
        int first;
        int second;
    };
    // Count 0 asks for halves. A count of 10 would leave nothing for the second part and -2 is no
    // count, so both are refused and the object keeps its ten bars.
    for (const Case c : {Case{3, true, 3, 7}, Case{0, true, 5, 5}, Case{10, false, 10, 0}, Case{-2, false, 10, 0}}) {
        auto a = TenBars();
        ASSERT_EQ(Bars(*a), 10);
        ZrdAddRebar b;
        EXPECT_EQ(SplitRaftRebar(*a, b, c.count), c.split) << c.count;
        EXPECT_EQ(Bars(*a), c.first) << c.count;
        if (!c.split) continue;
        EXPECT_EQ(Bars(b), c.second) << c.count;
        // Split at 3, the first part ends at y 400 and the second starts at 600: the parts stay
        // one spacing apart and no bar is doubled or lost.
        EXPECT_EQ(b.firstStart.y, 200.0 * c.first);
        EXPECT_EQ(a.get()->lastStart.y, 200.0 * (c.first - 1));
        EXPECT_EQ(b.firstLength, 3000u);
    }
}

// The start legs grow from 200 to 380 over ten bars, 20 a bar. Split at 5, the fifth bar has 200 +
// 4 * 20 = 280 and the sixth 300, so each part gets its own first and last length.
TEST(RaftRebarSplit, LegsGrowingOverTheBarsKeepTheirLengthsInEachPart) {
    auto a = TenBars();
    a->defaultGroup.startLegs.segments = {{1.5707964f, 200, 380}};
    // A lastLength of 0 stands for legs that do not vary, so it must stay 0 in both parts and not
    // be interpolated.
    a->defaultGroup.endLegs.segments = {{1.5707964f, 300, 0}};
    ZrdAddRebar b;
    ASSERT_TRUE(SplitRaftRebar(*a, b, 5));
    EXPECT_EQ(a->defaultGroup.startLegs.segments[0].length, 200);
    EXPECT_EQ(a->defaultGroup.startLegs.segments[0].lastLength, 280);
    EXPECT_EQ(b.defaultGroup.startLegs.segments[0].length, 300);
    EXPECT_EQ(b.defaultGroup.startLegs.segments[0].lastLength, 380);
    EXPECT_EQ(b.defaultGroup.endLegs.segments[0].length, 300); // the same at every bar
    EXPECT_EQ(b.defaultGroup.endLegs.segments[0].lastLength, 0);
}

// A typed count is the number at the start of the text cut to a whole number, without a word;
// a negative count or no number is 0 (halving): -4 shows "[对半]" again.
TEST(RaftRebarSplit, TheTypedCountIsItsLeadingNumberCutAndNoneOrANegativeOneHalves) {
    testing::StoringHost host;
    testing::ScriptedEditor editor;
    auto object = TenBars();
    const std::uint64_t id = host.database.Store(object.get());
    // The typed "3" is only remembered and the prompt asked again; the split happens at the pick
    // that follows.
    editor.entities.emplace_back(2, L"3", 0, sys::Point3d(), 0);
    editor.entities.emplace_back(1, nullptr, 0, sys::Point3d(), id);
    EXPECT_TRUE(RunRaftRebarSplit(editor, host.database));
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"输入分割数量[对半]", L"输入分割数量[3]"}));
    // The picked object is shortened in place to the first three bars, and one new object holding
    // the other seven is added to the database.
    ASSERT_EQ(host.database.Added<ZrdAddRebar>().size(), 1u);
    EXPECT_EQ(Bars(*host.database.Added<ZrdAddRebar>()[0]), 7);
    EXPECT_EQ(Bars(*object), 3);
    EXPECT_EQ(SplitPrompt(0), L"输入分割数量[对半]");

    EXPECT_TRUE(host.app.prompts.empty()) << "a count taken as typed says nothing";

    editor.prompts.clear();
    host.app.prompts.clear();
    // Each text replaces the count before it and shows in the next prompt: "4x" gives 4, "1.6"
    // gives 1, and "-4" and "abc" fall back to halving.
    editor.entities.emplace_back(2, L"4", 0, sys::Point3d(), 0);
    editor.entities.emplace_back(2, L"-4", 0, sys::Point3d(), 0);
    editor.entities.emplace_back(2, L"4x", 0, sys::Point3d(), 0);
    editor.entities.emplace_back(2, L"1.6", 0, sys::Point3d(), 0);
    editor.entities.emplace_back(2, L"abc", 0, sys::Point3d(), 0);
    // Status 0 ends the command without a pick, so the run answers false although counts were
    // typed.
    editor.entities.emplace_back(0, nullptr, 0, sys::Point3d(), 0);
    EXPECT_FALSE(RunRaftRebarSplit(editor, host.database));
    EXPECT_EQ(editor.prompts,
              (std::vector<std::wstring>{L"输入分割数量[对半]", L"输入分割数量[4]", L"输入分割数量[对半]",
                                         L"输入分割数量[4]", L"输入分割数量[1]", L"输入分割数量[对半]"}));
    EXPECT_TRUE(host.app.prompts.empty() ||
                std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                             [](const std::wstring& line) { return line.starts_with(L"分割数量"); }));
}

} // namespace
} // namespace nostrel
