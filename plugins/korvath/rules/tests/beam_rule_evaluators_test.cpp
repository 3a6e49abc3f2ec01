#include "plugins/korvath/rules/beam_settings.h"

#include <gtest/gtest.h>

#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

RebarSpec Bar(int diameter, int grade = 3)
{
    return RebarSpec{static_cast<std::uint8_t>(grade), static_cast<std::uint8_t>(diameter)};
}

class BeamRulesTest : public ::testing::Test {
protected:
    testing::ScopedFakeRuleHost scope;
    testing::FakeRuleHost& host = scope.host;
    BeamSettings settings;
};

TEST_F(BeamRulesTest, LapJointOfATopBarEvaluatesTheLapText)
{
    host.laeFactor = 40;
    JointType joint = kJointLap;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kTopBars, 3, false, false, Bar(25), &joint, nullptr), 1400);

    // The joint-length change of the host is added, then the value is rounded to 10.
    host.jointChanges[0] = 6;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kTopBars, 3, false, false, Bar(25), &joint, nullptr), 1410);
    host.jointChanges[0] = 4;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kTopBars, 3, false, false, Bar(25), &joint, nullptr), 1400);
}

TEST_F(BeamRulesTest, JointTypeIsLookedUpAndWeldsUseTheHostFactors)
{
    // The default raw-material table joins C16 top bars by single-sided welds.
    host.weldFactors = {10, 5};
    host.jointChanges = {0, 0, 0, 0, 3, 0};
    JointType joint = kJointNone;
    std::vector<int> stock;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kTopBars, 3, false, false, Bar(16), &joint, &stock),
              10 * 16 + 3); // no rounding for welds
    EXPECT_EQ(joint, kJointSingleWeld);
    EXPECT_EQ(stock.front(), 12000);

    // Side bars of C16 lap: construction bars take "15d", torsion bars "1.4*lae".
    joint = kJointNone;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kSideBars, 3, false, false, Bar(16), &joint, nullptr), 240);
    joint = kJointNone;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kSideBars, 3, true, true, Bar(16), &joint, nullptr),
              780); // 1.4 * 35 * 16 = 784 -> 780
    // Butt welds have no length of their own.
    joint = kJointButtWeld;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kBottomBars, 3, false, false, Bar(20), &joint, nullptr), 0);
}

TEST_F(BeamRulesTest, TopHookOfAKLEndSupport)
{
    struct Case {
        const wchar_t* text;
        int expected;
    } const cases[] = {
        {L"15d", 300}, {L"7", 0}, {L"35", 50}, {L"10", 50}, {L"9.9", 0}, {L"", 300}, {L"nonsense(", 300},
    };
    for (const Case& c : cases) {
        settings.klEndTopHook = c.text;
        int out = -1;
        settings.TopHookLength(kBeamKindKL, 3, Bar(20), 800, 1, 2, 0, 600, 0, 400, 0, &out);
        EXPECT_EQ(out, c.expected) << c.text;
    }
}

TEST_F(BeamRulesTest, TopHookChoosesItsTextByKindSideAndSupport)
{
    settings.klEndTopHook = L"101";
    settings.klMiddleTopHook = L"102";
    settings.lStepTopHook = L"103";
    settings.wklEndTopHook = L"104";
    settings.wklMiddleTopHook = L"105";
    settings.kzlTopHook = L"106";
    settings.jlHook = L"107";
    struct Case {
        BeamKind kind;
        int side;
        int supportKind;
        int flag;
        int step;
        int expected;
    } const cases[] = {
        {kBeamKindKL, 1, 2, 0, 0, 101},
        {kBeamKindKL, 2, 2, 0, 0, 102},
        {kBeamKindL, 2, 2, 0, 20, 103 + 20}, // a step adds itself
        {kBeamKindL, 2, 2, 0, 0, 102},
        {kBeamKindWKL, 1, 2, 0, 0, 104},
        {kBeamKindWKL, 1, 1, 0, 0, 101},
        {kBeamKindWKL, 2, 5, 0, 0, 102},
        {kBeamKindWKL, 1, 3, 0, 0, 101}, // support kind 3 makes WKL a KL
        {kBeamKindKZL, 1, 2, 0, 0, 106 + 600},
        {kBeamKindKZL, 2, 2, 1, 0, 300}, // raised to 15d
        {kBeamKindJL, 2, 2, 0, 0, 107},
        {kBeamKindXTL, 1, 2, 0, 0, 300}, // no text: 15d
    };
    for (const Case& c : cases) {
        int out = -1;
        settings.TopHookLength(c.kind, 3, Bar(20), 800, c.side, c.supportKind, c.flag, 600, c.step, 400, 0, &out);
        EXPECT_EQ(out, c.expected) << int(c.kind) << " side " << c.side << " T " << c.supportKind;
    }
}

TEST_F(BeamRulesTest, BottomHookFallsBackTo15dAndRefusesWideTexts)
{
    int out = -1;
    settings.BottomHookLength(kBeamKindKL, Bar(20), 800, 1, 2, 400, 0, &out);
    EXPECT_EQ(out, 300);
    settings.klEndBottomHook = L"lae";
    settings.BottomHookLength(kBeamKindKL, Bar(20), 800, 1, 2, 400, 0, &out);
    EXPECT_EQ(out, 800);
    settings.klEndBottomHook = L"２0d"; // a full-width digit is not evaluated
    settings.BottomHookLength(kBeamKindKL, Bar(20), 800, 1, 2, 400, 0, &out);
    EXPECT_EQ(out, 300);
    settings.kzlBottomHook = L"5d"; // KZL keeps at least 15d
    settings.BottomHookLength(kBeamKindKZL, Bar(20), 800, 2, 2, 400, 0, &out);
    EXPECT_EQ(out, 300);
}

TEST_F(BeamRulesTest, AnchorageOfCouplingBeamsIsAtLeast600)
{
    host.laeFactor = 24; // lae = 480 for d 20
    int out = -1;
    settings.AnchorageLength(1, 3, kBeamKindLL, Bar(20), 2, false, 2, 0, false, 0, &out);
    EXPECT_EQ(out, 600);
    settings.AnchorageLength(1, 3, kBeamKindKL, Bar(20), 2, false, 2, 0, false, 0, &out);
    EXPECT_EQ(out, 480);
    // A frame kind adds the support minimum 0.5hc + 5d.
    settings.AnchorageLength(1, 3, kBeamKindKL, Bar(20), 2, false, 2, 1000, false, 0, &out);
    EXPECT_EQ(out, 600);
}

TEST_F(BeamRulesTest, SupportKind4TreatsEveryKindButFoundationBeamsAsL)
{
    host.laFactor = 30;
    host.laeFactor = 40;
    // Bottom bars at a middle support: an L beam takes "12d" on support kinds other than
    // 2, 3 and 5; a foundation beam takes its JL anchorage "La".
    for (BeamKind kind : {kBeamKindKL, kBeamKindWKL, kBeamKindKZL, kBeamKindLL, kBeamKindLLK, kBeamKindXTL, kBeamKindL}) {
        int out = -1;
        settings.AnchorageLength(2, 3, kind, Bar(20), 2, false, 4, 300, false, 0, &out);
        EXPECT_EQ(out, 240) << int(kind);
    }
    for (BeamKind kind : {kBeamKindJL, kBeamKindJCL}) {
        int out = -1;
        settings.AnchorageLength(2, 3, kind, Bar(20), 2, false, 4, 300, false, 0, &out);
        EXPECT_EQ(out, 600) << int(kind);
    }
    int out = -1;
    settings.AnchorageLength(2, 3, kBeamKindKL, Bar(20), 2, false, 2, 300, false, 0, &out);
    EXPECT_EQ(out, 800) << "KL on a column keeps lae";
}

TEST_F(BeamRulesTest, AnchorageTextsByPositionAndSide)
{
    host.laFactor = 30;
    host.laeFactor = 40;
    struct Case {
        int position;
        BeamKind kind;
        int side;
        int hc;
        bool second;
        int expected;
    } const cases[] = {
        {1, kBeamKindKL, 3, 500, false, 600},  // cantilever top: max(la,0.5hc+5d) = max(600, 350)
        {1, kBeamKindKL, 3, 1400, false, 800}, // 0.5hc+5d = 800
        {2, kBeamKindKL, 3, 500, false, 300},  // cantilever bottom "15d"
        {2, kBeamKindKL, 3, 500, true, 800},   // its second text "lae"
        {2, kBeamKindKZL, 1, 450, false, 450}, // KZL bottom bars at an end support: hc
        {2, kBeamKindKZL, 1, 0, false, 800},
        {3, kBeamKindKL, 2, 0, true, 800},     // torsion side bars "lae"
        {3, kBeamKindL, 2, 0, true, 600},      // for L beams lae is la
        {3, kBeamKindKL, 2, 0, false, 300},    // construction side bars "15d"
        {3, kBeamKindLL, 2, 0, false, 600},    // coupling beams: at least 600
        {11, kBeamKindKL, 2, 0, false, 800},
    };
    for (const Case& c : cases) {
        int out = -1;
        settings.AnchorageLength(c.position, 3, c.kind, Bar(20), c.side, false, 2, c.hc, c.second, 0, &out);
        EXPECT_EQ(out, c.expected) << c.position << " kind " << int(c.kind) << " side " << c.side;
    }
}

// The default rules against the detailing standard 22G101-1, for C30 concrete, HRB400 bars
// (grade C) and seismic grade 2: l_ab = 35d and l_abE = 40d (so la = 35d, laE = 40d).
//   KL top bar, straight into an end column 600 wide, d 25: laE = 40 x 25 = 1000, which must
//     also reach 0.5hc + 5d = 300 + 125 = 425: 1000.
//   KL top bar, straight into an end column 1600 wide, d 16: laE = 640, but 0.5hc + 5d =
//     800 + 80 = 880 governs: 880.
//   KL bottom bar through a middle column 500 wide, d 20: laE = 800 >= 250 + 100: 800.
//   L beam bottom bar on a supporting beam, d 20: 12d (ribbed bars) = 240.
//   Coupling-beam top bar, d 12: laE = 480, but at least 600: 600; d 14: laE = 560, also
//     600; d 20: laE = 800.
//   Construction side bars (G), d 12: anchorage and lap 15d = 180.
//   Torsion side bars (N), d 12: anchorage laE = 480; lap l_lE = 1.4 laE = 672, written to
//     the next 10 mm: 670.
//   KL top bar bent at an end column, d 25: hook 15d = 375; WKL top bar at an end column:
//     1.7 l_abE = 1.7 x 1000 = 1700.
//   KL top bars lapped, d 25 (half the bars in one lap zone): l_lE = 1.4 laE = 1400.
TEST_F(BeamRulesTest, TheDefaultRulesGiveTheDetailingStandardsLengths)
{
    host.laFactor = 35;
    host.laeFactor = 40;
    struct Case {
        const char* what;
        int position;
        BeamKind kind;
        int side;
        int supportKind;
        int hc;
        bool torsion;
        int diameter;
        int expected;
    } const anchorages[] = {
        {"KL top, end column", 1, kBeamKindKL, 1, 2, 600, false, 25, 1000},
        {"KL top, wide end column", 1, kBeamKindKL, 1, 2, 1600, false, 16, 880},
        {"KL bottom, middle column", 2, kBeamKindKL, 2, 2, 500, false, 20, 800},
        {"L bottom, on a beam", 2, kBeamKindL, 1, 4, 300, false, 20, 240},
        {"LL top, short laE", 1, kBeamKindLL, 1, 2, 400, false, 12, 600},
        {"LL top, laE just short", 1, kBeamKindLL, 1, 2, 400, false, 14, 600},
        {"LL top", 1, kBeamKindLL, 1, 2, 400, false, 20, 800},
        {"construction side bars", 3, kBeamKindKL, 2, 2, 500, false, 12, 180},
        {"torsion side bars", 3, kBeamKindKL, 2, 2, 500, true, 12, 480},
    };
    for (const Case& c : anchorages) {
        int out = -1;
        settings.AnchorageLength(c.position, 3, c.kind, Bar(c.diameter), c.side, false, c.supportKind, c.hc,
                                 c.torsion, 0, &out);
        EXPECT_EQ(out, c.expected) << c.what;
    }

    JointType joint = kJointLap;
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kTopBars, 3, false, false, Bar(25), &joint, nullptr), 1400);
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kSideBars, 3, false, false, Bar(12), &joint, nullptr), 180);
    EXPECT_EQ(settings.EvaluateBeamBarRule(BeamSettings::kSideBars, 3, true, false, Bar(12), &joint, nullptr), 670);

    int hook = -1;
    settings.TopHookLength(kBeamKindKL, 3, Bar(25), 1000, 1, 2, 0, 600, 0, 600, 0, &hook);
    EXPECT_EQ(hook, 375);
    settings.TopHookLength(kBeamKindWKL, 3, Bar(25), 1000, 1, 2, 0, 600, 0, 600, 0, &hook);
    EXPECT_EQ(hook, 1700);
}

TEST_F(BeamRulesTest, AnchorageLeavesTheResultAloneWithoutASpec)
{
    int out = 77;
    settings.AnchorageLength(1, 3, kBeamKindKL, Bar(0), 2, false, 2, 0, false, 0, &out);
    EXPECT_EQ(out, 77);
    settings.AnchorageLength(1, 3, kBeamKindKL, Bar(20, 0), 2, false, 2, 0, false, 0, &out);
    EXPECT_EQ(out, 77);
    settings.AnchorageLa(Bar(20, 0), 3, &out);
    EXPECT_EQ(out, 77);
}

TEST_F(BeamRulesTest, RoundInnerStirrup)
{
    struct Case {
        std::vector<std::uint8_t> list;
        int value;
        int expected;
    } const cases[] = {
        {{10}, 234, 230},          {{10}, 235, 240},       {{50}, 224, 200},    {{50}, 225, 250},
        {{25, 50, 75}, 1238, 1250}, {{25, 50, 75}, 1262, 1250}, {{25, 75}, 1250, 1275}, // equal distance: the later
        {{}, 235, 240},            {{1}, 234, 230},        {{0}, 234, 234},
    };
    for (const Case& c : cases) {
        settings.innerStirrupRounding = c.list;
        EXPECT_EQ(settings.RoundInnerStirrup(c.value), c.expected) << c.value;
    }
    settings.innerStirrupRounding = {10};
    settings.innerStirrupWidening = 6;
    EXPECT_EQ(settings.RoundInnerStirrup(229), 240);
}

TEST_F(BeamRulesTest, TopBarConnectionZoneFallsBackToASixth)
{
    settings.topBarConnectionZone = L"";
    EXPECT_EQ(settings.TopBarConnectionZone(6000), 1000);
    settings.topBarConnectionZone = L"L/4";
    EXPECT_EQ(settings.TopBarConnectionZone(6000), 1500);
    settings.topBarConnectionOffset = L"x";
    EXPECT_EQ(settings.TopBarConnectionOffset(600), 100);
}

TEST_F(BeamRulesTest, ValuesAnIntCannotHoldGiveNothing)
{
    settings.cantileverLength = L"1e30";
    EXPECT_EQ(settings.CantileverLength(20), 0);
    settings.cantileverLength = L"-1e30";
    EXPECT_EQ(settings.CantileverLength(20), 0);
    settings.cantileverLength = L"10d";
    EXPECT_EQ(settings.CantileverLength(20), 200);
    settings.haunchDenseZone = L"h/2";
    EXPECT_EQ(settings.HaunchDenseZone(501), 250);
}

TEST_F(BeamRulesTest, SmallEvaluators)
{
    host.laFactor = 30;
    host.laeFactor = 40;
    int out = -1;
    settings.SteelColumnHookLength(3, kBeamKindKL, Bar(20), &out);
    EXPECT_EQ(out, 0);
    settings.SetSteelColumnType(1);
    settings.SteelColumnHookLength(3, kBeamKindKL, Bar(20), &out);
    EXPECT_EQ(out, 300);
    settings.SetSteelColumnType(2);
    settings.SteelColumnHookLength(3, kBeamKindKL, Bar(20), &out);
    EXPECT_EQ(out, -1);
    settings.SetSteelColumnType(3);
    settings.SteelColumnHookLength(3, kBeamKindKL, Bar(20), &out);
    EXPECT_EQ(out, -2);

    settings.ThroughBarLap(3, Bar(20), kBeamKindL, &out);
    EXPECT_EQ(out, 840); // lae taken as la for L beams
    settings.ThroughBarLap(3, Bar(20), kBeamKindKL, &out);
    EXPECT_EQ(out, 1120);

    settings.JLCantileverHook(200, Bar(20), true, &out);
    EXPECT_EQ(out, 150); // 12d = 240 is more than h: h - 50
    settings.EvaluateRowExtension(3, 1, 6000, 7200, Bar(20), 600, &out);
    EXPECT_EQ(out, 2400);
    settings.EvaluateRowExtension(3, 2, 6000, 7200, Bar(20), 600, &out);
    EXPECT_EQ(out, 1800);
    settings.PadLength(300, &out);
    EXPECT_EQ(out, 250);
    settings.HangerBarHeight(700, &out);
    EXPECT_EQ(out, 620);

    settings.variableSectionAnchorage = L"lae  la 20d";
    EXPECT_EQ(settings.VariableSectionAnchorage(3, 1, Bar(20), false), 800);
    EXPECT_EQ(settings.VariableSectionAnchorage(3, 2, Bar(20), false), 400);
    EXPECT_EQ(settings.VariableSectionAnchorage(3, 3, Bar(20), false), 600);
    EXPECT_EQ(settings.VariableSectionAnchorage(3, 1, Bar(20), true), 600);

    host.floorSeismicGrade = 1;
    settings.EvaluateWithSeismicMinimum(L"h", 20, 500, 0, &out);
    EXPECT_EQ(out, 1000);
}

// The default dense-zone rule gives 1.5h and never less than 500 (2h at seismic grade 1); a
// rule the user typed is taken as typed, the grade-1 minimum still applying.
TEST_F(BeamRulesTest, DenseZoneOfTheDefaultRuleIsAtLeast500)
{
    const wchar_t* standard = FloorBeamSettings::kDefaultDenseZone;
    const struct {
        const wchar_t* rule;
        int grade;
        int h;
        int expected;
    } cases[] = {
        {standard, 2, 300, 500}, {standard, 3, 333, 500}, {standard, 2, 334, 501}, {standard, 2, 600, 900},
        {standard, 1, 200, 500}, {standard, 1, 300, 600}, {L"1.5*h", 2, 300, 450}, {L"400", 4, 300, 400},
        {L"400", 1, 300, 600},
    };
    for (const auto& c : cases) {
        host.floorSeismicGrade = c.grade;
        int out = -1;
        settings.EvaluateWithSeismicMinimum(c.rule, 300, c.h, 6000, &out);
        EXPECT_EQ(out, c.expected) << "grade " << c.grade << " h " << c.h;
    }
    EXPECT_EQ(FloorBeamSettings().denseZone, standard);
}

TEST_F(BeamRulesTest, CoversFromTheProjectOrTheFloor)
{
    int out = -1;
    settings.CoverForBar(200, 1, 0, &out); // narrow support: small value
    EXPECT_EQ(out, 30);
    settings.CoverForBar(400, 3, 2, &out); // wide support: large value, bottom bars keep it
    EXPECT_EQ(out, 50);
    settings.CoverForBar(400, 1, 2, &out); // rows indent: 2 x 50 + 50
    EXPECT_EQ(out, 150);
    settings.coverLarge = L"40 60 300";
    settings.CoverForBar(400, 1, 0, &out);
    EXPECT_EQ(out, 40);
    settings.CoverForBar(400, 3, 0, &out);
    EXPECT_EQ(out, 60);
    settings.CoverForBar(1000, 2, 0, &out);
    EXPECT_EQ(out, 200); // capped
    settings.coverLarge = L"40 60";
    settings.CoverForBar(400, 3, 0, &out);
    EXPECT_EQ(out, 50);

    host.floorId = 9;
    FloorBeamSettings& floor = GetFloorBeamSettings(9);
    floor.coverLarge = L"70";
    settings.CoverForBar(400, 3, 0, &out);
    EXPECT_EQ(out, 50) << "a floor that uses the project's values";
    floor.useProject = false;
    settings.CoverForBar(400, 3, 0, &out);
    EXPECT_EQ(out, 70);
    int side = 0;
    int topBottom = 0;
    floor.llStirrupCover = 35;
    settings.StirrupCovers(true, &side, &topBottom);
    EXPECT_EQ(side, 35);
    EXPECT_EQ(topBottom, 25);
}

TEST_F(BeamRulesTest, TiePattern)
{
    std::vector<std::uint8_t> flags;
    int n = -1;
    settings.label = 0x38;
    settings.TiePattern(7, 2, &flags, &n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(flags, (std::vector<std::uint8_t>{1, 0, 1, 0, 1, 0, 1}));
    settings.TiePattern(6, 2, &flags, &n);
    EXPECT_EQ(flags, (std::vector<std::uint8_t>{1, 0, 1, 1, 0, 1}));
    settings.TiePattern(5, 9, &flags, &n);
    EXPECT_EQ(flags, (std::vector<std::uint8_t>(5, 1)));
    settings.TiePattern(-3, 0, &flags, &n);
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(settings.HasTiePattern());
}

TEST_F(BeamRulesTest, HangerBarsAndTieBarsPickedFromTheirLists)
{
    FloorBeamSettings floor;
    floor.hangerBars.bars = L"<=100 1,<=150 2，>150 3";
    JunctionHangerSettings out;
    settings.SelectBeamMouthHangerBars(floor, 600, 120, &out);
    EXPECT_EQ(out.bars, L"2");
    settings.SelectBeamMouthHangerBars(floor, 600, 400, &out);
    EXPECT_EQ(out.bars, L"3");
    floor.hangerBars.bars = L"1";
    settings.hangerBars.bars = L"<=200 4";
    settings.hangerBars.spec = RebarSpecSpacing{Bar(18), 2};
    floor.hangerBars.attr = 127;
    settings.SelectBeamMouthHangerBars(floor, 900, 150, &out);
    EXPECT_EQ(out.bars, L"4");
    EXPECT_EQ(out.attr, 60);
    EXPECT_EQ(out.spec.spec, Bar(18));

    settings.tieBar = L"≤350 C6,>350 C8";
    RebarSpec tie;
    settings.PickTieBarEntry(300, &tie);
    EXPECT_EQ(tie, Bar(6));
    settings.PickTieBarEntry(400, &tie);
    EXPECT_EQ(tie, Bar(8));
    settings.tieBar = L"A10";
    settings.PickTieBarEntry(400, &tie);
    EXPECT_EQ(tie, Bar(10, 1));
}

TEST(BeamSettingsRecord, ByteListsAndLayerSets)
{
    std::vector<std::uint8_t> list;
    ParseByteList(&list, L"10,20,10,150");
    EXPECT_EQ(list, (std::vector<std::uint8_t>{10, 20}));
    ParseByteList(&list, L"50 30 30 0 150");
    EXPECT_EQ(list, (std::vector<std::uint8_t>{30, 50}));
    ParseByteList(&list, std::wstring(5000, L'9'));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(FormatByteList({30, 50, 80}), L"30,50,80");

    BeamSettings settings;
    EXPECT_TRUE(settings.AddLeaderLineLayer(L"A"));
    EXPECT_FALSE(settings.AddLeaderLineLayer(L"A"));
    EXPECT_TRUE(settings.AddLeaderLineLayer(L"a"));
    EXPECT_TRUE(settings.AddHangerMarkLayer(L"A"));
    EXPECT_EQ(settings.LayerKindOf(L"A"), 2);
    EXPECT_TRUE(settings.AddBeamLineLayer(L"A"));
    EXPECT_EQ(settings.LayerKindOf(L"A"), 1);
    EXPECT_EQ(settings.LayerKindOf(L"B"), 0);
}

TEST(BeamSettingsRecord, FlagAccessors)
{
    BeamSettings settings;
    EXPECT_TRUE(settings.TopBarJointZoned());
    EXPECT_TRUE(settings.BottomBarJointZoned());
    EXPECT_EQ(settings.Continuity(BeamSettings::kContinuityLBottom), 2);
    settings.SetContinuity(BeamSettings::kContinuitySide, 7);
    EXPECT_EQ(settings.Continuity(BeamSettings::kContinuitySide), 2);
    EXPECT_EQ(settings.Continuity(BeamSettings::kContinuityNonLBottom), 0);
    settings.SetReverseThreadEnds(1);
    settings.SetReverseThreadEnds(2);
    EXPECT_EQ(settings.ReverseThreadEnds(), 2);
    EXPECT_EQ(settings.optionFlags & BeamSettings::kReverseThreadAll, 0);
    settings.SetLLG5D(2);
    EXPECT_FALSE(settings.LLG5D());
    EXPECT_TRUE(settings.HaunchMiddleThrough());
    EXPECT_FALSE(settings.HaunchBottomIntoHaunch());
    settings.SetSteelColumnType(5);
    settings.ToggleSteelColumnConnection(2);
    EXPECT_EQ(settings.steelColumn, 0x25);
    EXPECT_TRUE(settings.SteelColumnConnection(2));
    EXPECT_EQ(settings.hangerBars.attr, 0);
    EXPECT_EQ(settings.rawMaterialTable.rows.size(), 3u);
}

} // namespace
} // namespace korvath
