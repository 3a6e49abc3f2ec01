// The rules of the foundation parameter records: second-tier layout, sump pit outlines,
// raft level comparison and levels, strip sections, the beam-type pile cap's notation and
// hooks, the cage's bar texts.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/foundation/pile_beam_settings.h"
#include "plugins/korvath/foundation/pile_cage_settings.h"
#include "plugins/korvath/foundation/pile_cap_params.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/strip_footing_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"

namespace korvath {
namespace {

// Fills parameter records in memory and compares the values they derive: layouts, outlines,
// levels, hook lengths and notation texts. Where a rule draws on the floor or the project, a
// HostFixture is built first and its fields supply those numbers. Several tests first put a record
// or an output list into a different state, so that a call which did nothing would be noticed.
// Expected numbers are written as sums where the derivation matters.
TEST(FootingParamsRules, UnplacedSecondTierTakesTheMiddleThird) {
    const struct {
        double base;
        int offset;
        int size;
    } cases[] = {{1000, 333, 333}, {1001, 334, 333}, {1400, 467, 466}};
    for (const auto& c : cases) {
        FootingParams p = FootingParams::ForKind(FootingBlock::kStepped);
        p.tiers[0].length = c.base;
        p.tiers[0].width = c.base;
        // The offset is a third of the base rounded to the nearest whole number, the size the same
        // third with its fraction dropped. For 1400 the third is 466.67, so the offset is 467 and
        // the size 466; for 1000 both are 333.
        const SecondTierPlacement layout = p.SecondTierLayout();
        EXPECT_EQ(layout.offsetAlongLength, c.offset) << c.base;
        EXPECT_EQ(layout.length, c.size) << c.base;
        EXPECT_EQ(layout.offsetAlongWidth, c.offset) << c.base;
        EXPECT_EQ(layout.width, c.size) << c.base;
    }
}

// The corner order matters to ExpectGrown, which takes index 0 as the corner at the origin and
// index 2 as the one opposite. No vertex gets a width or an angle of its own here, so the pit's
// 500 and its angle hold on all sides.
SumpPitParams SquarePit(int angle) {
    SumpPitParams pit;
    // Only the first element spells out std::pair; the type of the list is deduced from it and the
    // bare braces after it convert to that type.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 1000.0}, {0.0, 1000.0}}) {
        SumpPitVertex v;
        v.x = x;
        v.y = y;
        pit.outline.push_back(v);
    }
    pit.extensionWidth = L"500";
    pit.SetAngle(angle, true);
    return pit;
}

// Outline i of the square pit grown by `by` on every side.
void ExpectGrown(const std::vector<sys::Point2d>& outline, double by) {
    // A failed ASSERT returns from this helper only, before the indexing below; the calling test
    // goes on.
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_DOUBLE_EQ(outline[0].x, -by);
    EXPECT_DOUBLE_EQ(outline[0].y, -by);
    EXPECT_DOUBLE_EQ(outline[2].x, 1000 + by);
    EXPECT_DOUBLE_EQ(outline[2].y, 1000 + by);
}

TEST(SumpPitRules, OutlinesGrowByTheWidthThenBySlopeRuns) {
    std::vector<std::vector<sys::Point2d>> outlines;
    SquarePit(45).Outlines(&outlines, 500);
    // The three are the pit itself, the pit widened by its extension width, and that one widened
    // again by the run of the slope.
    ASSERT_EQ(outlines.size(), 3u);
    ExpectGrown(outlines[0], 0);
    ExpectGrown(outlines[1], 500);
    // The run at 45 degrees over a depth of 500 is expected as 499, one short of the exact 500, so
    // other arithmetic that yields an even 500 fails here.
    ExpectGrown(outlines[2], 500 + 499);

    // The same vector is passed again without clearing, so Outlines has to replace its content.
    // The run is the depth over the tangent of the angle in whole numbers: 1000 / 1.732 = 577.35
    // gives 577, and 90 degrees gives no run at all.
    SquarePit(60).Outlines(&outlines, 1000);
    ExpectGrown(outlines[2], 500 + 577);
    SquarePit(90).Outlines(&outlines, 1000);
    ExpectGrown(outlines[2], 500);
}

TEST(SumpPitRules, WidthsAnglesAndTheSymbol) {
    SumpPitParams pit = SquarePit(45);
    pit.extensionWidth = L"h+200";
    // Index -1 asks for the pit's own width. The h in the text takes the second argument: 400 +
    // 200 = 600.
    EXPECT_EQ(pit.ExtensionWidth(-1, 400), 600);
    pit.outline[1].vertexFlags = SumpPitVertex::kHasWidthText;
    pit.outline[1].widthText = L"100";
    EXPECT_EQ(pit.ExtensionWidth(1, 400), 100);
    EXPECT_EQ(pit.ExtensionWidth(7, 400), 600) << "an index past the outline takes the pit's width";

    // An own angle is the kOwnAngle bit plus the degrees in the low seven bits. That is why one
    // check below masks with 0x7F, while a cleared angle is compared as a whole 0.
    pit.outline[0].angle = SumpPitVertex::kOwnAngle | 30;
    pit.outline[1].angle = SumpPitVertex::kOwnAngle | 40;
    pit.SetAngle(50, false);
    EXPECT_EQ(pit.outline[0].angle & 0x7F, 30) << "differing own angles stay";
    pit.outline[1].angle = SumpPitVertex::kOwnAngle | 30;
    pit.SetAngle(30, false);
    EXPECT_EQ(pit.outline[0].angle, 0) << "own angles equal to the pit's are cleared";

    std::vector<sys::Point2d> symbol;
    pit.SymbolPolyline(&symbol);
    ASSERT_EQ(symbol.size(), 3u);
    EXPECT_DOUBLE_EQ(symbol[1].x, 200);
    EXPECT_DOUBLE_EQ(symbol[1].y, 700);
    SumpPitParams few;
    few.outline.resize(3);
    // The three points of the first call are still in the vector; without this, a call that adds
    // nothing would leave them there and the check would fail.
    symbol.clear();
    few.SymbolPolyline(&symbol);
    EXPECT_TRUE(symbol.empty()) << "a pit of three vertices has no mark, and no fault";
}

TEST(RaftRules, CompareLevels) {
    const auto raft = [](int offset, int thickness) {
        RaftParams r;
        r.levelOffset = offset;
        r.thickness = static_cast<std::uint16_t>(thickness);
        return r;
    };
    // A raft reaches from its offset down to offset minus thickness. Equal ranges give 1. The
    // range 0 to -500 lies inside 200 to -600, which gives 2, and 3 when asked from the larger
    // raft. The last raft spans 500 to 200, wholly above the first, and gives 0.
    EXPECT_EQ(raft(0, 500).CompareLevels(raft(0, 500)), 1);
    EXPECT_EQ(raft(0, 500).CompareLevels(raft(200, 800)), 2);
    EXPECT_EQ(raft(200, 800).CompareLevels(raft(0, 500)), 3);
    EXPECT_EQ(raft(0, 500).CompareLevels(raft(500, 300)), 0);
}

TEST(RaftRules, LevelsGradeTextHooksAndSlopeHeight) {
    testing::HostFixture host;
    host.floor.storeyHeight = 3000;
    host.document.projectConcreteGrades[1] = 30;
    RaftParams raft;
    raft.levelOffset = -200;
    // Levels count from the storey height: 3000 - 200 = 2800 for the top, less the default
    // thickness of 500 for the bottom.
    EXPECT_EQ(raft.TopLevel(0), 2800);
    EXPECT_EQ(raft.BottomLevel(0), 2300);
    EXPECT_EQ(raft.ConcreteGradeText(), L"按工程(C30)");
    // The default hook is max(15d,200). With 6 mm bars 15d is only 90, so 200 wins; with the 16 mm
    // bars set next it is 240.
    EXPECT_EQ(raft.UEdgeHookLength(), 200);
    raft.uBars.Set(3, 16, 200);
    EXPECT_EQ(raft.UEdgeHookLength(), 240);

    raft.SetSlopeHeight(9000);
    EXPECT_EQ(raft.SlopeHeight(), RaftParams::kMaxSlopeHeight);
    EXPECT_FALSE(raft.IsUEdgeClosure()) << "a tall slope must not spill into the closure bit";

    FootingParams footing;
    footing.topOffset = -200;
    EXPECT_EQ(footing.TopLevel(0), 2800);
}

TEST(StripFootingRules, SectionBreaks) {
    StripFootingParams strip;
    // Two leftover entries show that SectionBreaks replaces the list instead of adding to it.
    std::vector<int> breaks{1, 2};
    strip.SectionBreaks(&breaks);
    EXPECT_EQ(breaks, (std::vector<int>{-720, -120, 120, 720}));
    // Half of W2 is taken in whole numbers, so 241 still gives a break at 120.
    strip.W2 = 241;
    strip.SectionBreaks(&breaks);
    EXPECT_EQ(breaks[2], 120);
}

TEST(PileBeamRules, WholeNotationRestoresTheDefault) {
    PileBeamSettings p;
    // Moves the record off its defaults first, so that the equality below can only come from the
    // notation being read.
    p.SetText(L"XYZ", PileBeamSettings::kWhole);
    EXPECT_NE(p, PileBeamSettings());
    // The parts may be typed on one line with blanks between them, although Text writes each on a
    // line ended by CR LF.
    p.SetText(L"CTL1 600x800 C8@150(2) 6C22;6C25 G4C8", PileBeamSettings::kWhole);
    EXPECT_EQ(p, PileBeamSettings()) << p.Text(PileBeamSettings::kWhole).c_str();
    EXPECT_EQ(PileBeamSettings().Text(PileBeamSettings::kWhole),
              L"CTL1 600x800\r\nC8@150(2)\r\n6C22;6C25\r\nG4C8\r\n");

    // Only part of this text is kept: the section comes back without its /600, and the 200 after
    // the slash does not reach normalSpacing.
    p.SetText(L"CTL2 300x700/600 C8@100/200(2)", PileBeamSettings::kWhole);
    EXPECT_EQ(p.Text(PileBeamSettings::kSection), L"300x700");
    EXPECT_EQ(p.stirrups.denseSpacing, 100);
    EXPECT_EQ(p.stirrups.normalSpacing, 0);
}

TEST(PileBeamRules, BarGroupsAndHooks) {
    // The length counts the characters of the first bar group from the start of the text. Added
    // bars, further rows and a row split such as 2/4 belong to it, a semicolon ends it, and
    // trailing blanks are counted, hence 6 for the fifth text. Without a leading count there is no
    // group, so C25 gives 0.
    const struct {
        const wchar_t* text;
        std::size_t length;
    } groups[] = {{L"4C25+2C22/3C20 2/2", 18},
                  {L"6C25 2/4", 8},
                  {L"6C22;6C25", 4},
                  {L"6C25  x", 6},
                  {L"6C25/ ", 6},
                  {L"C25", 0}};
    for (const auto& g : groups)
        EXPECT_EQ(FindBarGroupText(g.text), g.length) << g.text;

    PileBeamSettings p;
    p.SetText(L"G4C12", PileBeamSettings::kSideBars);
    // Without a diameter the side hook takes that of the side bars, 10 x 12 = 120; with one, the
    // top hook is 10 x 20 = 200.
    EXPECT_EQ(p.HookLength(3, nullptr), 120);
    const int d = 20;
    EXPECT_EQ(p.HookLength(1, &d), 200);
    p.SetHookText(L"15 d", 1);
    EXPECT_EQ(p.topHook, L"15d");
}

// A pile beam's hook without a diameter is the whole millimetres of the size of the number at
// the front of the text, its fraction dropped, 0 without one; nothing is said. A text with a d
// is kept as the hook's expression, its blanks removed.
TEST(PileBeamRules, AHookWithoutADiameterIsTheSizeOfItsLeadingNumber) {
    testing::HostFixture host;
    // The numbers for the hook are 1 top, 2 bottom and 3 side. Blanks go before the number is
    // read, which is why 1 2 ab gives 12 and not 1.
    const struct {
        const wchar_t* typed;
        int which;
        const wchar_t* stored;
    } cases[] = {
        {L"300", 1, L"300"},
        {L"0", 3, L"0"},
        {L"20 d", 2, L"20d"},
        {L"12.7", 2, L"12"},
        {L"12.5", 1, L"12"},
        {L"-12.7", 2, L"12"},
        {L"-0.5", 3, L"0"},
        {L"12x", 1, L"12"},
        {L"1 2 ab", 3, L"12"},
        {L"abc", 3, L"0"},
        {L"", 1, L"0"},
        {L"9999999999", 2, L"9999999999"}, // past an int: kept as the text it is, not wrapped
    };
    for (const auto& c : cases) {
        // One host serves all cases, so a prompt from an earlier case must not count against this
        // one.
        host.app.prompts.clear();
        PileBeamSettings p;
        // All three hooks start from the same known text, so a call that left its hook alone would
        // show 15d.
        for (int which = 1; which <= 3; ++which) p.SetHookText(L"15d", which);
        p.SetHookText(c.typed, c.which);
        const std::wstring& hook = c.which == 1 ? p.topHook : (c.which == 2 ? p.bottomHook : p.sideHook);
        EXPECT_EQ(hook, c.stored) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

TEST(PileCapRules, HooksAndBarTexts) {
    testing::HostFixture host;
    PileCapParams cap = PileCapParams::ForKind(FootingBlock::kSloped);
    // An empty text puts the default hook back.
    cap.SetHookText(L"", 1);
    EXPECT_EQ(cap.topHook, L"10d");
    cap.SetHookText(L"12 d", 2);
    EXPECT_EQ(cap.bottomHook, L"12d");
    // 240 is 12 x 20, from the 12d stored as the bottom hook; the top hook's 10d would give 200.
    EXPECT_EQ(cap.HookLength(1, RebarSpec{3, 20}), 240);
    // The word for none, given with 0, empties both directions at once.
    cap.SetTopBarsText(L"无", 0);
    EXPECT_TRUE(cap.topBarsX.IsEmpty());
    EXPECT_TRUE(cap.topBarsY.IsEmpty());

    int anchorage = 0;
    PileCapAnchorage(RebarSpec{3, 28}, &anchorage);
    // The double keeps the arguments of the last anchorage call. The final one tells thick bars
    // apart: 1 for a diameter of 28, still 0 for 25.
    EXPECT_EQ(host.document.lastAnchorageArgs.back(), 1);
    PileCapAnchorage(RebarSpec{3, 25}, &anchorage);
    EXPECT_EQ(host.document.lastAnchorageArgs.back(), 0);
    EXPECT_EQ(anchorage, 35 * 25);
}

TEST(PileCageRules, BarTexts) {
    PileCageSettings cage;
    // The number of specs decides where they go: two fill X and Y and leave H empty, one fills all
    // three, three fill X, Y and H in that order.
    cage.SetBarsText(L"C10@100 C12@150", PileCageSettings::kAll);
    EXPECT_EQ(cage.barsX.FormatSpacing(), L"C10@100");
    EXPECT_EQ(cage.barsY.FormatSpacing(), L"C12@150");
    EXPECT_TRUE(cage.barsH.spec.IsEmpty());
    cage.SetBarsText(L"C10@100", PileCageSettings::kAll);
    EXPECT_EQ(cage.barsH, cage.barsX);
    EXPECT_EQ(cage.BarsText(PileCageSettings::kY), L"C10@100");
    cage.SetBarsText(L"C10@100 C12@150 C8@200", PileCageSettings::kAll);
    EXPECT_EQ(cage.barsH.FormatSpacing(), L"C8@200");
    EXPECT_EQ(cage.BarsText(PileCageSettings::kAll), L"C10@100 C12@150 C8@200");
    // The word for none is ignored for X, which keeps its bars, but empties H below.
    cage.SetBarsText(L"无", PileCageSettings::kX);
    EXPECT_EQ(cage.barsX.FormatSpacing(), L"C10@100");
    cage.SetBarsText(L"无", PileCageSettings::kHorizontal);
    EXPECT_TRUE(cage.barsH.spec.IsEmpty());
}

} // namespace
} // namespace korvath
