// The host's rebar edits on a slab bar group: extending the picked end (corners, or a split
// group's end extension, or a support top bar's support distance); breaking at a point with the
// typed lap after, before or centred on it, at a joint of line 1 near the point, and a split
// group's line 2 staggered; the joints for typed stock lengths; end texts typed or flipped; and
// joining groups side by side or end to end.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/bar_group_edits.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/common/tests/slab_host.h"

namespace gravik {
namespace {

using testing::SlabHost;

constexpr std::uint64_t kStart1 = 0x81, kEnd1 = 0x82, kStart2 = 0x41, kEnd2 = 0x42;

// Works on a fresh SlabHost for each test. Groups go into the floor's entity list, picks are fed
// through editor.viewTags, and refusals are read back from app.prompts.
class BarGroupEdits : public ::testing::Test {
protected:
    // Bars along x from x0 to x1, the first at y0 and the last at y1.
    template <class Group = ZDJSteel>
    ZSteel& Add(double x0, double x1, double y0 = 0, double y1 = 2000, const wchar_t* notation = L"C10@200") {
        // The kind is 11 whatever class is asked for, so a test of another kind sets it
        // afterwards. The 0.5 places the representative bar half-way: with y 0 to 2000, barStart.y
        // is 1000.
        auto group = std::make_unique<Group>(11, notation, sys::Point2d{x0, y0}, sys::Point2d{x1, y0},
                                             sys::Point2d{x0, y1}, sys::Point2d{x1, y1}, 0.5f);
        const std::uint64_t id = host.database.Put(std::move(group), SlabHost::kFloor);
        return *static_cast<ZSteel*>(host.database.GetObject(id));
    }
    // An erased group's id stays in the entity list while GetObject gives null for it, so the null
    // test is what leaves erased groups out. The result keeps the order of the list.
    std::vector<ZSteel*> Live() {
        std::vector<ZSteel*> out;
        for (std::uint64_t id : host.Floor().entities)
            if (auto* o = host.database.GetObject(id); o != nullptr && o->IsKindOfName("ZSteel"))
                out.push_back(static_cast<ZSteel*>(o));
        return out;
    }
    // The group added last, which after a break is the second half. At least one group must be
    // live, since back() on an empty vector is undefined.
    ZSteel& Last() { return *Live().back(); }
    SlabHost host;
};

TEST_F(BarGroupEdits, ExtendingMovesThePickedEnd) {
    ZSteel& g = Add(0, 3000);
    const double barY = g.barStart.y;
    // An edit uses up one queued pick, so each call that should find an end needs its own push;
    // the third call below has none and finds nothing.
    host.editor.viewTags.push_back({kStart1});
    // A positive length moves the end outward, so the start goes from 0 to -100. Both corner bars
    // and the representative bar must move together.
    g.ExtendRebar(&host.database, sys::Bound3d(), L"100");
    EXPECT_DOUBLE_EQ(g.barStart.x, -100);
    EXPECT_DOUBLE_EQ(g.firstStart.x, -100);
    EXPECT_DOUBLE_EQ(g.lastStart.x, -100);
    EXPECT_DOUBLE_EQ(g.barStart.y, barY);
    // The end, by a length of the bar's diameter.
    host.editor.viewTags.push_back({kEnd1});
    // With d = 10 from C10, 5*d is 50, so the end goes from 3000 to 3050.
    g.ExtendRebar(&host.database, sys::Bound3d(), L"5*d");
    EXPECT_DOUBLE_EQ(g.firstEnd.x, 3050);
    EXPECT_DOUBLE_EQ(g.lastEnd.x, 3050);
    // Nothing found at the pick: nothing changes.
    g.ExtendRebar(&host.database, sys::Bound3d(), L"100");
    EXPECT_DOUBLE_EQ(g.firstStart.x, -100);

    // A split group moves the picked line's end extension and no point.
    ZSteel& split = Add(0, 3000, 3000, 5000);
    split.splitInTwo = true;
    host.editor.viewTags.push_back({kEnd2});
    split.ExtendRebar(&host.database, sys::Bound3d(), L"100");
    host.editor.viewTags.push_back({kStart2});
    split.ExtendRebar(&host.database, sys::Bound3d(), L"30");
    EXPECT_EQ(split.endOffsets[3], 100);
    EXPECT_EQ(split.endOffsets[2], -30);
    EXPECT_EQ(split.endOffsets[0], 0);
    EXPECT_DOUBLE_EQ(split.firstEnd.x, 3000);
}

TEST_F(BarGroupEdits, ExtendingASupportTopBarAddsToItsSupportDistanceAndItsEndPiece) {
    ZSteel& g = Add<ZGJSteel>(0, 3000);
    g.kind = kSupportTopBars;
    // The mark holds one distance per side. The picked end adds 200 to the second, 1200 to 1400,
    // and the start pick further down changes the first.
    g.supportMarks = {{800, 1200}};
    g.segments1 = {{0, 500, 2000, 0, false}, {0, 500, 1500, 1500, false}};
    host.editor.viewTags.push_back({kEnd1});
    g.ExtendRebar(&host.database, sys::Bound3d(), L"200");
    EXPECT_EQ(g.supportMarks[0], (SupportMark{800, 1400}));
    // The last piece grows with the end, 1500 + 200 = 1700. Its longest length was 1500, the same
    // as its length, so it is reset to 0 and not left behind as a stale value.
    ASSERT_EQ(g.segments1.size(), 2u);
    EXPECT_EQ(g.segments1[1].length, 1700) << "the piece at the lengthened end";
    EXPECT_EQ(g.segments1[1].length2, 0) << "a longest length equal to the length is dropped";
    EXPECT_EQ(g.segments1[0].length, 2000);
    // Filled by hand so that there are computed results for the edit to drop.
    g.runs.emplace_back();
    g.rebarIds = {7};
    host.editor.viewTags.push_back({kStart1});
    // The first piece would be left with 2000 - 1990 = 10. The support distance takes the full
    // change as well and may go negative: 800 - 1990 = -1190.
    g.ExtendRebar(&host.database, sys::Bound3d(), L"-1990");
    EXPECT_TRUE(g.segments1.empty()) << "a piece left under 30 empties the list";
    EXPECT_EQ(g.supportMarks[0].front, 800 - 1990);
    EXPECT_TRUE(g.runs.empty());
    EXPECT_TRUE(g.rebarIds.empty());
}

TEST_F(BarGroupEdits, ABreakPutsTheTypedLapAfterBeforeOrCentredOnThePoint) {
    const struct {
        const wchar_t* text;
        std::int32_t firstEnd, secondStart;
    } cases[] = {{L"500", 500, 0}, {L"-500", 0, -500}, {L"+500", 250, -250}, {nullptr, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text != nullptr ? c.text : L"(none)");
        // Live reads only this list, so emptying it keeps the groups of earlier cases out of the
        // count and out of Last.
        host.Floor().entities.clear();
        ZSteel& g = Add(0, 6000);
        const sys::Point2d line = g.barStart;
        g.BreakRebar(&host.database, sys::Point3d(3002, line.y, 0), c.text);
        ASSERT_EQ(Live().size(), 2u);
        ZSteel& copy = Last();
        EXPECT_DOUBLE_EQ(g.firstEnd.x, 3000) << "at the point, to 10 mm";
        EXPECT_DOUBLE_EQ(copy.firstStart.x, 3000);
        EXPECT_DOUBLE_EQ(copy.lastEnd.x, 6000);
        // The corners of both halves meet at the cut and the lap is held in the end offsets alone.
        // For "+500" the first half runs 250 past the point and the second starts 250 before it,
        // 500 together.
        EXPECT_EQ(g.endOffsets[1], c.firstEnd);
        EXPECT_EQ(copy.endOffsets[0], c.secondStart);
        EXPECT_EQ(g.rightEnd, L"0");
        EXPECT_EQ(copy.leftEnd, L"0");
        EXPECT_DOUBLE_EQ(copy.barStart.y, line.y - 100) << "the second half's line drawn beside the first's";
    }
}

TEST_F(BarGroupEdits, ASplitGroupsSecondLineIsCutEarlierByOnePointThreeLaps) {
    const struct {
        const wchar_t* text;
        // 1.3 times 800 is 1040; 1.3 times 500 is only 650 and is raised to the least stagger,
        // 1000.
        std::int32_t stagger;
    } cases[] = {{L"800", 1040}, {L"500", 1000}};
    for (const auto& c : cases) {
        host.Floor().entities.clear();
        ZSteel& g = Add(0, 6000);
        g.splitInTwo = true;
        g.BreakRebar(&host.database, sys::Point3d(3000, g.barStart.y, 0), c.text);
        ASSERT_EQ(Live().size(), 2u);
        const std::int32_t lap = std::stoi(c.text);
        EXPECT_EQ(g.endOffsets[3], -c.stagger) << c.text;
        EXPECT_EQ(Last().endOffsets[2], -lap - c.stagger) << c.text;
    }
}

TEST_F(BarGroupEdits, ABreakNearAJointOfLineOneCutsAtTheJoint) {
    // The first piece is 9000 long, so the joint lies at x = 9000. The reach is not symmetric: a
    // point 700 before the joint is drawn to it, one 500 after it is not.
    const struct {
        double at;
        double cut;
        const wchar_t* firstEndText;
        const wchar_t* secondStartText;
    } cases[] = {
        {9300, 9000, L"丝", L"套"}, // 300 after the sleeve
        {8300, 9000, L"丝", L"套"}, // 700 before it
        {9500, 9500, L"0", L"0"},   // 500 after it: at the point
    };
    for (const auto& c : cases) {
        host.Floor().entities.clear();
        ZSteel& g = Add(0, 12000);
        g.segments1 = {{1, 0, 9000, 0, false}, {1, 0, 3000, 0, false}};
        g.BreakRebar(&host.database, sys::Point3d(c.at, g.barStart.y, 0), nullptr);
        ASSERT_EQ(Live().size(), 2u) << c.at;
        EXPECT_DOUBLE_EQ(g.firstEnd.x, c.cut) << c.at;
        EXPECT_EQ(g.rightEnd, c.firstEndText) << c.at;
        EXPECT_EQ(Last().leftEnd, c.secondStartText) << c.at;
    }
    // A reverse-thread sleeve.
    host.Floor().entities.clear();
    ZSteel& g = Add(0, 12000);
    // Joint type 2 in place of 1 changes the text at the second half's start.
    g.segments1 = {{2, 0, 9000, 0, false}, {2, 0, 3000, 0, false}};
    g.BreakRebar(&host.database, sys::Point3d(9100, g.barStart.y, 0), nullptr);
    EXPECT_EQ(Last().leftEnd, L"反");
}

TEST_F(BarGroupEdits, ABreakOffTheBarLineIsRefused) {
    ZSteel& g = Add(0, 6000);
    // The first point lies 151 beside the bar line, the second on the line but 200 beyond its end.
    // Both must leave the group whole, with only a prompt.
    for (const sys::Point3d p : {sys::Point3d(3000, g.barStart.y + 151, 0), sys::Point3d(6200, g.barStart.y, 0)}) {
        g.BreakRebar(&host.database, p, L"500");
        EXPECT_EQ(host.app.prompts.back(), L"!指定打断的点,只能在下一条钢筋线打断");
    }
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_DOUBLE_EQ(g.firstEnd.x, 6000);
}

TEST_F(BarGroupEdits, TypedStockLengthsLayOutTheJoints) {
    ZSteel& g = Add(0, 20000);
    g.CombineRebar(&host.database, false, sys::Bound3d(), L"9000-6000");
    ASSERT_FALSE(g.segments1.empty());
    ASSERT_FALSE(g.segments2.empty());
    EXPECT_EQ(g.segments1.front().length, 9000);
    EXPECT_EQ(g.segments2.front().length, 6000);
    // Lengths joined by "+" go to the picked line only.
    g.segments1.clear();
    g.segments2.clear();
    host.editor.viewTags.push_back({1});
    g.CombineRebar(&host.database, false, sys::Bound3d(), L"6000+8000");
    ASSERT_GE(g.segments1.size(), 2u);
    EXPECT_EQ(g.segments1[0].length, 6000);
    EXPECT_EQ(g.segments1[1].length, 8000);
    EXPECT_TRUE(g.segments2.empty());
    // No number: from the settings (stock 9000).
    g.CombineRebar(&host.database, false, sys::Bound3d(), L"");
    ASSERT_FALSE(g.segments1.empty());
    EXPECT_EQ(g.segments1.front().length, 9000);
}

TEST_F(BarGroupEdits, TheEndTextIsTypedOrFlipped) {
    ZSteel& g = Add(0, 3000);
    // The steps run in order on one group, and each row starts from the texts the row before left.
    // A missing or empty text flips the sign, 150 to -150 and back, while a typed -150 is stored
    // as 150.
    const struct {
        std::uint64_t tag;
        const wchar_t* text;
        const wchar_t* left;
        const wchar_t* right;
    } steps[] = {
        {kStart1, L"150", L"150", L"0"}, {kStart1, nullptr, L"-150", L"0"}, {kStart1, L"", L"150", L"0"},
        {kEnd1, L"FS", L"150", L"反丝"},  {kEnd1, L"-150", L"150", L"150"}, {kEnd1, L"20", L"150", L"20"},
        {kEnd2, L"100-200", L"150", L"100-200"}, // no whole integer: kept as typed
    };
    g.leftEnd = g.rightEnd = L"0";
    for (const auto& s : steps) {
        host.editor.viewTags.push_back({s.tag});
        g.SetRebarEnd(&host.database, sys::Bound3d(), s.text);
        EXPECT_EQ(g.leftEnd, s.left) << (s.text != nullptr ? s.text : L"(none)");
        EXPECT_EQ(g.rightEnd, s.right) << (s.text != nullptr ? s.text : L"(none)");
    }
    // No pick is queued here, so the typed 300 must reach neither end.
    g.SetRebarEnd(&host.database, sys::Bound3d(), L"300");
    EXPECT_EQ(g.leftEnd, L"150") << "no end at the pick";
}

TEST_F(BarGroupEdits, GroupsSideBySideJoinIntoTheirCommonPartAndWhatStandsOut) {
    ZSteel& a = Add(0, 3000, 0, 2000);
    ZSteel& b = Add(2000, 5000, 1000, 3000);
    a.JoinRebar(&host.database, {}, &b, {});
    const std::vector<ZSteel*> groups = Live();
    ASSERT_EQ(groups.size(), 3u);
    struct Span {
        // The groups share y 1000 to 2000, where the joined bars run from 0 to 5000. Below that
        // only a remains, above it only b, each with its own x range.
        double x0, x1, y0, y1;
    } expected[] = {{0, 3000, 0, 1000}, {0, 5000, 1000, 2000}, {2000, 5000, 2000, 3000}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(groups[i]->firstStart.x, expected[i].x0, 1e-6) << i;
        EXPECT_NEAR(groups[i]->firstEnd.x, expected[i].x1, 1e-6) << i;
        EXPECT_NEAR(groups[i]->firstStart.y, expected[i].y0, 1e-6) << i;
        EXPECT_NEAR(groups[i]->lastStart.y, expected[i].y1, 1e-6) << i;
    }
    // Entries 0 and 1 are a and b, so those references must not be used after the join.
    EXPECT_EQ(host.database.GetObject(host.Floor().entities[0]), nullptr) << "both joined groups are erased";
    EXPECT_EQ(host.database.GetObject(host.Floor().entities[1]), nullptr);
}

TEST_F(BarGroupEdits, GroupsEndToEndJoinWhenTheirExtensionsDiffer) {
    ZSteel& a = Add(0, 3000);
    // The gap of 20 still counts as end to end. Here a survives and takes over b's end point, end
    // offset and end text, and b is gone.
    ZSteel& b = Add(3020, 6000);
    b.endOffsets[1] = 100;
    b.rightEnd = L"15*d";
    a.JoinRebar(&host.database, {}, &b, {});
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_DOUBLE_EQ(a.firstEnd.x, 6000);
    EXPECT_DOUBLE_EQ(a.lastEnd.x, 6000);
    EXPECT_EQ(a.endOffsets[1], 100);
    EXPECT_EQ(a.rightEnd, L"15*d");

    // This group starts 1000 beyond a's end at 6000, and its start offset is not zero.
    ZSteel& far = Add(7000, 9000);
    far.endOffsets[0] = -50;
    a.JoinRebar(&host.database, {}, &far, {});
    EXPECT_EQ(host.app.prompts.back(), L"端部有延伸,不是相邻且布筋范围一样无法连接");
    // This one touches a at 6000 over the same range, so only the bar size, C12 against C10,
    // stands in the way.
    ZSteel& other = Add(6000, 8000, 0, 2000, L"C12@200");
    a.JoinRebar(&host.database, {}, &other, {});
    EXPECT_EQ(host.app.prompts.back(), L"规格类型不一样无法连接");
    EXPECT_EQ(Live().size(), 3u);
}

TEST(BarGroupEditTexts, LabelsAndLengths) {
    EXPECT_EQ(EndTextLabel(L"-150"), L"150");
    EXPECT_EQ(EndTextLabel(L"20"), L"20");
    EXPECT_EQ(EndTextLabel(L"9999"), L"9999") << "outside 50 .. 9998: as typed";
    EXPECT_EQ(EndTextLabel(L"50"), L"50");
    EXPECT_EQ(EndTextLabel(L"FS"), L"反丝");
    EXPECT_EQ(EndTextLabel(L"s"), L"s") << "one character stays";
    // The bounds themselves are excluded, so 999 is dropped, and a part that is not a number is
    // skipped.
    EXPECT_EQ(SplitIntegersInRange(L"9000+999+6000+x", L'+', 999, 99999), (std::vector<std::int32_t>{9000, 6000}));
    EXPECT_EQ(EvalEditLength(L"5*d", 12), 60);
    // A text that cannot be evaluated gives 0.
    EXPECT_EQ(EvalEditLength(L"abc", 12), 0);
}

} // namespace
} // namespace gravik
