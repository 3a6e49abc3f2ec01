// The editable texts of a flight's detail: the riser dimension drawn and read back, the levels
// in metres, the callout, the bar labels, and a run that keeps the stair's length.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/flight_detail_text.h"
#include "plugins/mirvale/staircalc/lt_zz.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"

namespace mirvale {
namespace {

constexpr std::uint32_t Key(int sub) {
    return kFlightTextClass | static_cast<std::uint32_t>(sub);
}

struct Stair {
    std::vector<LT_ZZ> assemblies;
    std::vector<LT_ZZ*> flights;
    explicit Stair(std::vector<int> depths) : assemblies(depths.size()) {
        for (std::size_t i = 0; i < depths.size(); ++i) {
            assemblies[i].flight = std::make_unique<MirvaleData_AT>();
            assemblies[i].platform.width = depths[i];
            flights.push_back(&assemblies[i]);
        }
    }
    MirvaleData_AT& flight(std::size_t i) { return *assemblies[i].flight; }
};

TEST(DetailText, TheRiserDimensionIsDrawnAndReadBack) {
    struct Case {
        int first, last, steps, height;
        const wchar_t* text;
    };
    const Case cases[] = {
        {150, 0, 10, 1650, L"150+150.0x10=1650"},
        {0, 0, 11, 1800, L"150.0x12=1800"},
        {150, 200, 11, 1850, L"150+150.0x10+200=1850"},
        {0, 200, 10, 1700, L"150.0x10+200=1700"},
    };
    for (const Case& c : cases) {
        Stair drawn({1200});
        MirvaleData_AT& f = drawn.flight(0);
        f.firstRiser = c.first;
        f.lastRiser = c.last;
        f.stepCount = c.steps;
        f.height = c.height;
        EXPECT_EQ(HeightText(f), c.text);

        Stair edited({1200});
        EXPECT_TRUE(EditFlightText(edited.flights, 0, Key(5), c.text)) << c.text;
        EXPECT_EQ(edited.flight(0).firstRiser, c.first) << c.text;
        EXPECT_EQ(edited.flight(0).lastRiser, c.last) << c.text;
        EXPECT_EQ(edited.flight(0).stepCount, c.steps) << c.text;
        EXPECT_EQ(edited.flight(0).height, c.height) << c.text;
    }
    // Blanks around the "=" match none of the forms: nothing changes.
    Stair stair({1200});
    EXPECT_FALSE(EditFlightText(stair.flights, 0, Key(5), L"150.0x12 = 1800"));
    EXPECT_EQ(stair.flight(0).stepCount, 11);
    EXPECT_EQ(stair.flight(0).height, 1600);
    // ET's lower part alone, and its upper part under its own key.
    MirvaleData_ET et;
    EXPECT_EQ(HeightText(et), L"145.5x11=1600");
    EXPECT_EQ(UpperHeightText(et), L"160.0x10=1600");
}

TEST(DetailText, LevelsInMetres) {
    EXPECT_EQ(LevelText(3600), L"3.60m");
    EXPECT_EQ(LevelText(-450), L"-0.45m");
    EXPECT_EQ(LevelText(3600.9), L"3.60m") << "whole millimetres";
}

TEST(DetailText, TheCalloutSetsNameThicknessAndDistributionBars) {
    Stair stair({1200});
    EditFlightText(stair.flights, 0, Key(1), L"TD2 H=140\n分布筋 C10@200");
    EXPECT_EQ(stair.flight(0).name, L"TD2");
    EXPECT_EQ(stair.flight(0).thickness, 140);
    EXPECT_EQ(stair.flight(0).distributionBar.Spacing(), 200);
    EXPECT_EQ(stair.flight(0).distributionBar.Spec().DiameterInt(), 10);
    // The formwork edition's one line; a second line without a spec keeps the bars.
    EditFlightText(stair.flights, 0, Key(1), L"TD3 H=150");
    EXPECT_EQ(stair.flight(0).name, L"TD3");
    EXPECT_EQ(stair.flight(0).thickness, 150);
    EditFlightText(stair.flights, 0, Key(1), L"TD4 H=160\n分布筋 xyz");
    EXPECT_EQ(stair.flight(0).thickness, 160);
    EXPECT_EQ(stair.flight(0).distributionBar.Spacing(), 200);
    EditFlightText(stair.flights, 0, Key(1), L"no callout");
    EXPECT_EQ(stair.flight(0).name, L"TD4");
}

// The flight's callout keeps its notation "<name> H=<thickness>", its number read by the one rule
// for typed numbers: H=abc, an H out of range or a fraction past the millimetre are said, the
// first two taking nothing of the text (neither the name nor the bars).
TEST(DetailText, ACalloutsThicknessIsReadByTheRuleAndARefusalKeepsTheFlight) {
    Stair stair({1200});
    const struct {
        const wchar_t* typed;
        const wchar_t* said;
    } refused[] = {
        {L"TD2 H=abc", L"H “abc” 不是数，请输入 1～2147483647 之间的数"},
        {L"TD2 H=0\n分布筋 C10@100", L"H 0 不在 1～2147483647 之间，请重新输入"},
        {L"TD2 H=3000000000", L"H 3000000000 不在 1～2147483647 之间，请重新输入"},
    };
    for (const auto& c : refused) {
        std::wstring said;
        EXPECT_FALSE(EditFlightText(stair.flights, 0, Key(1), c.typed, &said));
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(stair.flight(0).name, L"TD1") << c.typed;
        EXPECT_EQ(stair.flight(0).thickness, 120) << c.typed;
        EXPECT_EQ(stair.flight(0).distributionBar.Spacing(), 250) << c.typed;
    }
    std::wstring said;
    EditFlightText(stair.flights, 0, Key(1), L"TD2 H=140.5", &said);
    EXPECT_EQ(stair.flight(0).thickness, 141);
    EXPECT_EQ(said, L"H 140.5 已取整为 141");
    // The landing slab's and the beams' callouts say theirs the same way.
    EXPECT_FALSE(EditFlightText(stair.flights, 0, 0x2000001, L"TB2 H=abc", &said));
    EXPECT_EQ(said, L"H “abc” 不是数，请输入 1～2147483647 之间的数");
    EXPECT_EQ(stair.assemblies[0].platform.name, L"TB1");
    const int depth = stair.assemblies[0].platform.width;
    EXPECT_FALSE(EditFlightText(stair.flights, 0, 0x4000001, L"TL1 200x0", &said));
    EXPECT_EQ(said, L"截面 0 不在 1～65535 之间，请重新输入");
    EXPECT_EQ(stair.assemblies[0].platform.width, depth) << "the depth keeps its share of the first beam";
    EXPECT_FALSE(EditFlightText(stair.flights, 0, 0x8000001, L"TL2 200x99999", &said));
    EXPECT_EQ(said, L"截面 99999 不在 1～65535 之间，请重新输入");
}

// The riser dimension keeps its notation, each number in it read by the one rule for typed
// numbers: 150.0x1=1800 would leave the flight no step (stepCount 0) and 150.0x0=1800 a count
// of -1, a height beyond an int was held at its end, and a count of letters was no form at all;
// each is now refused on the status bar, naming the number, the flight keeping its 11 steps
// and 1600.
TEST(DetailText, ARiserDimensionsNumbersAreReadByTheRuleAndARefusalKeepsTheFlight) {
    const struct {
        const wchar_t* typed;
        const wchar_t* said;
    } refused[] = {
        {L"150.0x1=1800", L"踏步数 1 不在 2～2147483647 之间，请重新输入"},
        {L"150.0x0=1800", L"踏步数 0 不在 2～2147483647 之间，请重新输入"},
        {L"150.0xabc=1800", L"踏步数 “abc” 不是数，请输入 2～2147483647 之间的数"},
        {L"150.0x12=99999999999", L"梯段高度 99999999999 不在 1～2147483647 之间，请重新输入"},
        {L"0+150.0x10=1650", L"踏步高 0 不在 1～2147483647 之间，请重新输入"},
        {L"150+150.0x0+200=1850", L"踏步数 0 不在 1～2147483646 之间，请重新输入"},
        {L"150+150.0x2147483647+200=1850", L"踏步数 2147483647 不在 1～2147483646 之间，请重新输入"},
        {L"150.0x10+20x0=1700", nullptr}, // of no form: nothing said, nothing changed
    };
    for (const auto& c : refused) {
        Stair stair({1200});
        std::wstring said;
        EXPECT_FALSE(EditFlightText(stair.flights, 0, Key(5), c.typed, &said)) << c.typed;
        EXPECT_EQ(said, c.said != nullptr ? c.said : L"") << c.typed;
        EXPECT_EQ(stair.flight(0).stepCount, 11) << c.typed;
        EXPECT_EQ(stair.flight(0).height, 1600) << c.typed;
        EXPECT_EQ(stair.flight(0).firstRiser, 0) << c.typed;
    }
    // A fraction in a count is rounded and said: 12.4 risers are 12, 11 steps below the top.
    Stair stair({1200});
    std::wstring said;
    EXPECT_TRUE(EditFlightText(stair.flights, 0, Key(5), L"150.0x12.4=1800", &said));
    EXPECT_EQ(stair.flight(0).stepCount, 11);
    EXPECT_EQ(stair.flight(0).height, 1800);
    EXPECT_EQ(said, L"踏步数 12.4 已取整为 12");
    // ET's upper part reads its numbers the same way.
    Stair etStair({1200});
    etStair.assemblies[0].flight = std::make_unique<MirvaleData_ET>();
    auto* et = static_cast<MirvaleData_ET*>(etStair.assemblies[0].flight.get());
    const int upper = et->upperStepCount;
    EXPECT_FALSE(EditFlightText(etStair.flights, 0, Key(20), L"160.0x1=1600", &said));
    EXPECT_EQ(said, L"踏步数 1 不在 2～2147483647 之间，请重新输入");
    EXPECT_EQ(et->upperStepCount, upper);
}

TEST(DetailText, ARunKeepsTheStairsLengthThroughTheLandings) {
    Stair stair({1200, 1500});
    EXPECT_TRUE(EditFlightText(stair.flights, 0, Key(6), L"2800"));
    EXPECT_EQ(stair.flight(0).TotalLength(), 2800);
    EXPECT_EQ(stair.assemblies[0].platform.width, 1480);
    EXPECT_EQ(stair.assemblies[1].platform.width, 1220);
    for (const wchar_t* rejected : {L"1000", L"4100"}) {
        Stair again({1200, 1500});
        EXPECT_FALSE(EditFlightText(again.flights, 0, Key(6), rejected)) << rejected;
        EXPECT_EQ(again.flight(0).TotalLength(), 3080) << rejected;
        EXPECT_EQ(again.assemblies[0].platform.width, 1200) << rejected;
        EXPECT_EQ(again.assemblies[1].platform.width, 1500) << rejected;
    }
    // The last flight's landing: the others take the change in turn.
    Stair depths({1200, 1500, 1000});
    EXPECT_TRUE(EditFlightText(depths.flights, 2, Key(8), L"900"));
    EXPECT_EQ(depths.assemblies[2].platform.width, 900);
    EXPECT_EQ(depths.assemblies[1].platform.width, 1600);
    EXPECT_EQ(depths.assemblies[0].platform.width, 1100);
}

// A length typed over a dimension is a whole number of millimetres: a text that is no number,
// or one outside the length's range, changes nothing and is said with the range; a fraction
// is rounded and said. An AT flight runs 3080 over 11 treads.
TEST(DetailText, TypedLengthsAreRefusedWithTheirRangeOrRounded) {
    std::wstring said;
    // Between two landings of 1200 and 1500: from 100 x 11 = 1100 to 3080 - 200 + 1200 = 4080.
    Stair two({1200, 1500});
    EXPECT_FALSE(EditFlightText(two.flights, 0, Key(6), L"abc", &said));
    EXPECT_EQ(said, L"梯段长度 “abc” 不是数，请输入 1100～4080 之间的数");
    EXPECT_FALSE(EditFlightText(two.flights, 0, Key(6), L"4081", &said));
    EXPECT_EQ(said, L"梯段长度 4081 不在 1100～4080 之间，请重新输入");
    EXPECT_EQ(two.flight(0).TotalLength(), 3080);
    // 2800.6 to the millimetre is 2801: the landings take 3080 - 2801 = 279, +279 and -279.
    EXPECT_TRUE(EditFlightText(two.flights, 0, Key(6), L"2800.6", &said));
    EXPECT_EQ(said, L"梯段长度 2800.6 已取整为 2801");
    EXPECT_EQ(two.flight(0).TotalLength(), 2801);
    EXPECT_EQ(two.assemblies[0].platform.width, 1479);
    EXPECT_EQ(two.assemblies[1].platform.width, 1221);

    // A single flight takes any length its field holds, but a word is no length (it was 0).
    Stair one({1200});
    EXPECT_FALSE(EditFlightText(one.flights, 0, Key(6), L"abc", &said));
    EXPECT_EQ(said, L"梯段长度 “abc” 不是数，请输入 -2147483648～2147483647 之间的数");
    EXPECT_EQ(one.flight(0).TotalLength(), 3080);

    // A landing's depth typed as a word leaves every landing as it was (it was 0, and the
    // others took its 1000 mm in turn).
    Stair three({1200, 1500, 1000});
    EXPECT_FALSE(EditFlightText(three.flights, 2, Key(8), L"x9", &said));
    EXPECT_EQ(said, L"平台宽度 “x9” 不是数，请输入 -2147483648～2147483647 之间的数");
    EXPECT_EQ(three.assemblies[2].platform.width, 1000);
    EXPECT_EQ(three.assemblies[1].platform.width, 1500);
    EXPECT_EQ(three.assemblies[0].platform.width, 1200);

    // A BT's flat part is shorter than its whole run of 3640.
    Stair bt({1200});
    bt.assemblies[0].flight = std::make_unique<MirvaleData_BT>();
    auto& f = static_cast<MirvaleData_BT&>(bt.flight(0));
    EXPECT_FALSE(EditFlightText(bt.flights, 0, Key(11), L"3640", &said));
    EXPECT_EQ(said, L"平段长度 3640 不在 0～3639 之间，请重新输入");
    EXPECT_TRUE(EditFlightText(bt.flights, 0, Key(11), L"800.5", &said));
    EXPECT_EQ(said, L"平段长度 800.5 已取整为 801");
    EXPECT_EQ(f.lowerLandingLength, 801.0f);
    EXPECT_EQ(f.TotalLength(), 3640);

    // ET's middle landing of 560 in a run of 3080 + 560 + 3080 = 6720 between landings: at
    // least 100 x its lower part's 10 treads = 1000; the stair at most 6720 - 200 + 1200 = 7720
    // long, so the landing at most 560 + 1000 = 1560.
    Stair et({1200, 1500});
    et.assemblies[0].flight = std::make_unique<MirvaleData_ET>();
    auto& e = static_cast<MirvaleData_ET&>(et.flight(0));
    EXPECT_FALSE(EditFlightText(et.flights, 0, Key(22), L"1561", &said));
    EXPECT_EQ(said, L"中间平台长度 1561 不在 1000～1560 之间，请重新输入");
    EXPECT_EQ(e.middleLandingLength, 560.0);
    // 1560 makes the stair 1000 longer: the landings take -1000 and +1000.
    EXPECT_TRUE(EditFlightText(et.flights, 0, Key(22), L"1560", &said));
    EXPECT_EQ(said, L"");
    EXPECT_EQ(e.middleLandingLength, 1560.0);
    EXPECT_EQ(et.assemblies[0].platform.width, 200);
    EXPECT_EQ(et.assemblies[1].platform.width, 2500);

    // A scissor pair's run: up to 3080 - 200 + 2 x 1200 = 5280.
    Stair pair({1200, 1200});
    EXPECT_FALSE(EditScissorFlightText(pair.flights, 0, Key(6), L"6000", &said));
    EXPECT_EQ(said, L"梯段长度 6000 不在 1100～5280 之间，请重新输入");
    EXPECT_EQ(pair.flight(0).TotalLength(), 3080);
}

TEST(DetailText, BarLabelsAndLandingLengths) {
    Stair stair({1200});
    stair.assemblies[0].flight = std::make_unique<MirvaleData_TaA>();
    auto& ata = static_cast<MirvaleData_TaA&>(stair.flight(0));
    EditFlightText(stair.flights, 0, Key(2), L"C14@100+2C16");
    EXPECT_EQ(ata.bottomBar.Spacing(), 100);
    EXPECT_EQ(ata.addedBar1.DiameterInt(), 16);
    EXPECT_EQ(ata.addedBar2.DiameterInt(), 16);
    EditFlightText(stair.flights, 0, Key(2), L"C12@150+C14+C18");
    EXPECT_EQ(ata.addedBar1.DiameterInt(), 14);
    EXPECT_EQ(ata.addedBar2.DiameterInt(), 18);
    EditFlightText(stair.flights, 0, Key(2), L"C12@120");
    EXPECT_FALSE(ata.addedBar1.IsValid());
    EXPECT_EQ(ata.bottomBar.Spacing(), 120);
    EditFlightText(stair.flights, 0, Key(3), L"C12@180");
    EXPECT_EQ(ata.topBarLow.Spacing(), 180);
    EditFlightText(stair.flights, 0, Key(4), L"nonsense");
    EXPECT_EQ(ata.topBarHigh.Spacing(), 200);

    Stair bt({1200});
    bt.assemblies[0].flight = std::make_unique<MirvaleData_BT>();
    auto& f = static_cast<MirvaleData_BT&>(bt.flight(0));
    EXPECT_TRUE(EditFlightText(bt.flights, 0, Key(11), L"800"));
    EXPECT_EQ(f.lowerLandingLength, 800.0f);
    EXPECT_EQ(f.TotalLength(), 3640) << "the stepped part takes the rest";
    EXPECT_FALSE(EditFlightText(bt.flights, 0, Key(11), L"3640"));
    EXPECT_FALSE(EditFlightText(bt.flights, 0, Key(12), L"100")) << "not a CT";
}

} // namespace
} // namespace mirvale

namespace mirvale {
namespace {

TEST(DetailText, AScissorPairCarriesTheSameDataAfterAnEdit) {
    Stair stair({1200, 1200, 1200, 1200});
    EXPECT_TRUE(EditScissorFlightText(stair.flights, 0, Key(6), L"2800"));
    EXPECT_EQ(stair.flight(0).TotalLength(), 2800);
    EXPECT_EQ(stair.assemblies[0].platform.width, 1340) << "half the change in its own landing";
    EXPECT_EQ(stair.flight(1).TotalLength(), 2800) << "the partner is a copy";
    EXPECT_EQ(stair.assemblies[1].platform.width, 1340);
    EXPECT_EQ(stair.assemblies[2].platform.width, 1200) << "no other flight changes";
    EXPECT_EQ(stair.flight(2).TotalLength(), 3080);
    // Twice the landing counts in the limit; beyond it nothing changes, the partner included.
    EXPECT_FALSE(EditScissorFlightText(stair.flights, 2, Key(6), L"6000"));
    EXPECT_EQ(stair.flight(2).TotalLength(), 3080);
    EXPECT_TRUE(EditScissorFlightText(stair.flights, 2, Key(6), L"4100"));

    // A second callout line without a spec clears the bars; the last flight's partner is the first.
    EditScissorFlightText(stair.flights, 3, Key(1), L"TD2 H=140\n分布筋 xyz");
    EXPECT_EQ(stair.flight(3).distributionBar.Spacing(), 0);
    EXPECT_EQ(stair.flight(0).name, L"TD2");
    EXPECT_EQ(stair.flight(0).thickness, 140);
    EXPECT_FALSE(EditScissorFlightText(stair.flights, 1, Key(8), L"900"));
    EXPECT_EQ(stair.assemblies[1].platform.width, 1340);
}

} // namespace
} // namespace mirvale
