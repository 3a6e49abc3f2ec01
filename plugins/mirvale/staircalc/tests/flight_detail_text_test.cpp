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

// The flight's callout is read by its two forms, whole-text matches whose thickness is a run of
// digits: a text of neither form (H=abc, H=140.5) changes nothing, without a word. Only a
// thickness past the int32 it is kept in is refused, naming H, taking nothing of the text. The
// flight starts as TD1 of 120 with distribution bars @250.
TEST(DetailText, ACalloutsThicknessIsItsRunOfDigits) {
    const struct {
        const wchar_t* typed;
        const wchar_t* name;
        int thickness;
        int spacing;
        const wchar_t* said;
    } cases[] = {
        {L"TD2 H=140", L"TD2", 140, 250, L""},
        {L"TD2 H=0\n分布筋 C10@100", L"TD2", 0, 100, L""},
        {L"TD2 H=abc", L"TD1", 120, 250, L""},
        {L"TD2 H=140.5", L"TD1", 120, 250, L""},
        {L"TD2 H=-140", L"TD1", 120, 250, L""},
        {L"TD2 H=3000000000", L"TD1", 120, 250, L"H 3000000000 不在 0～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        Stair stair({1200});
        std::wstring said;
        EXPECT_FALSE(EditFlightText(stair.flights, 0, Key(1), c.typed, &said)) << "no layout";
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(stair.flight(0).name, c.name);
        EXPECT_EQ(stair.flight(0).thickness, c.thickness);
        EXPECT_EQ(stair.flight(0).distributionBar.Spacing(), c.spacing);
    }
}

// The landing slab's and the beams' callouts in the flight's detail, as their records read them
// (TL1's platform depth taking a change of its width): the platform starts 1500 deep, TL1 200
// wide.
TEST(DetailText, TheSlabAndBeamCalloutsReadTheirRunsOfDigits) {
    const struct {
        std::uint32_t key;
        const wchar_t* typed;
        bool laidOut;
        const wchar_t* slabName;
        int tl1Width, tl1Height, depth, tl2Width;
        const wchar_t* said;
    } cases[] = {
        {0x2000001, L"TB2 H=abc", true, L"TB", 200, 400, 1500, 200, L""},
        {0x2000001, L"TB2 H=150", true, L"TB2", 200, 400, 1500, 200, L""},
        {0x4000001, L"TL1 200x0", true, L"TB1", 200, 0, 1500, 200, L""},
        {0x4000001, L"TL1 0x400", true, L"TB1", 200, 400, 1500, 200, L""}, // the width set back
        {0x4000001, L"TL1 250x400", true, L"TB1", 250, 400, 1450, 200, L""},
        {0x8000001, L"TL2 0x400", true, L"TB1", 200, 400, 1500, 0, L""}, // TL2 absent
        {0x8000001, L"TL2 200x99999", false, L"TB1", 200, 400, 1500, 200,
         L"截面 99999 不在 0～65535 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        Stair stair({1500});
        std::wstring said;
        EXPECT_EQ(EditFlightText(stair.flights, 0, c.key, c.typed, &said), c.laidOut);
        EXPECT_EQ(said, c.said);
        const LT_ZZ& a = stair.assemblies[0];
        EXPECT_EQ(a.platform.name, c.slabName);
        EXPECT_EQ(a.beams[0].width, c.tl1Width);
        EXPECT_EQ(a.beams[0].beamHeight, c.tl1Height);
        EXPECT_EQ(a.platform.width, c.depth);
        EXPECT_EQ(a.beams[1].width, c.tl2Width);
    }
}

// The riser dimension is read by the four forms the drawing writes, whole-text matches of
// digits: a text of no form (letters, a fraction in a count, no decimal in the step height)
// changes nothing, without a word. Only a number past its int32, or a count that leaves the
// flight no step (its treads and risers are divided by it), is refused on the status bar,
// naming the number typed; the flight keeps its 11 steps and 1600.
TEST(DetailText, ARiserDimensionsNumbersAreItsRunsOfDigits) {
    const struct {
        const wchar_t* typed;
        bool changed;
        int first, steps, last, height;
        const wchar_t* said;
    } cases[] = {
        {L"150.0x12=1800", true, 0, 11, 0, 1800, L""},
        {L"0+150.0x10=1650", true, 0, 10, 0, 1650, L""},
        {L"150+150.0x0+200=1850", true, 150, 1, 200, 1850, L""},
        {L"150.0x12.4=1800", false, 0, 11, 0, 1600, L""},
        {L"150.0xabc=1800", false, 0, 11, 0, 1600, L""},
        {L"150x12=1800", false, 0, 11, 0, 1600, L""},
        {L"150.0x10+20x0=1700", false, 0, 11, 0, 1600, L""},
        {L"150.0x1=1800", false, 0, 11, 0, 1600, L"踏步数 1 不在 2～2147483647 之间，请重新输入"},
        {L"150.0x0=1800", false, 0, 11, 0, 1600, L"踏步数 0 不在 2～2147483647 之间，请重新输入"},
        {L"150+150.0x0=1800", false, 0, 11, 0, 1600, L"踏步数 0 不在 1～2147483646 之间，请重新输入"},
        {L"150.0x12=99999999999", false, 0, 11, 0, 1600,
         L"梯段高度 99999999999 不在 -2147483648～2147483647 之间，请重新输入"},
        {L"150+150.0x2147483647+200=1850", false, 0, 11, 0, 1600,
         L"踏步数 2147483647 不在 0～2147483645 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        Stair stair({1200});
        std::wstring said;
        EXPECT_EQ(EditFlightText(stair.flights, 0, Key(5), c.typed, &said), c.changed);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(stair.flight(0).firstRiser, c.first);
        EXPECT_EQ(stair.flight(0).stepCount, c.steps);
        EXPECT_EQ(stair.flight(0).lastRiser, c.last);
        EXPECT_EQ(stair.flight(0).height, c.height);
    }
    // ET's upper part reads its numbers the same way.
    Stair etStair({1200});
    etStair.assemblies[0].flight = std::make_unique<MirvaleData_ET>();
    auto* et = static_cast<MirvaleData_ET*>(etStair.assemblies[0].flight.get());
    const int upper = et->upperStepCount;
    std::wstring said;
    EXPECT_FALSE(EditFlightText(etStair.flights, 0, Key(20), L"160.0x1=1600", &said));
    EXPECT_EQ(said, L"踏步数 1 不在 2～2147483647 之间，请重新输入");
    EXPECT_EQ(et->upperStepCount, upper);
    EXPECT_TRUE(EditFlightText(etStair.flights, 0, Key(20), L"160.0x9=1440", &said));
    EXPECT_EQ(et->upperStepCount, 8);
    EXPECT_EQ(et->upperHeight, 1440);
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

// A length typed over a dimension is the single-precision number at the front of the text, 0
// for none, a flat part's the whole number there: a length outside its limits is rejected
// without a word, the flights as they were. Only one past the int32 the flight keeps it in is
// refused on the status bar. An AT flight runs 3080 over 11 treads.
TEST(DetailText, TypedLengthsAreTheirLeadingNumbers) {
    std::wstring said;
    // Between two landings of 1200 and 1500: from 100 x 11 = 1100 to 3080 - 200 + 1200 = 4080.
    const struct {
        const wchar_t* typed;
        bool taken;
        int length, depth0, depth1;
        const wchar_t* said;
    } runs[] = {
        {L"2800", true, 2800, 1480, 1220, L""},
        {L"2800abc", true, 2800, 1480, 1220, L""},
        // 2800.6 is cut to 2800; the landings take 279.4, cut after the sum: 1479 and 1220.
        {L"2800.6", true, 2800, 1479, 1220, L""},
        {L"4080", true, 4080, 200, 2500, L""},
        {L"abc", false, 3080, 1200, 1500, L""},
        {L"1099", false, 3080, 1200, 1500, L""},
        {L"4081", false, 3080, 1200, 1500, L""},
        {L"3e9", false, 3080, 1200, 1500, L"梯段长度 3000000000 不在 -2147483648～2147483647 之间，请重新输入"},
        {L"inf", false, 3080, 1200, 1500, L"梯段长度 “inf” 不是数，请输入 -2147483648～2147483647 之间的数"},
    };
    for (const auto& c : runs) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        Stair two({1200, 1500});
        EXPECT_EQ(EditFlightText(two.flights, 0, Key(6), c.typed, &said), c.taken);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(two.flight(0).TotalLength(), c.length);
        EXPECT_EQ(two.assemblies[0].platform.width, c.depth0);
        EXPECT_EQ(two.assemblies[1].platform.width, c.depth1);
    }

    // A single flight takes any length without a test: a word is 0.
    Stair one({1200});
    EXPECT_TRUE(EditFlightText(one.flights, 0, Key(6), L"abc", &said));
    EXPECT_EQ(said, L"");
    EXPECT_EQ(one.flight(0).TotalLength(), 0);

    // The last landing's depth typed as a word is 0, the others taking its 1000 mm in turn.
    Stair three({1200, 1500, 1000});
    EXPECT_TRUE(EditFlightText(three.flights, 2, Key(8), L"x9", &said));
    EXPECT_EQ(said, L"");
    EXPECT_EQ(three.assemblies[2].platform.width, 0);
    EXPECT_EQ(three.assemblies[1].platform.width, 2500);
    EXPECT_EQ(three.assemblies[0].platform.width, 200);

    // A BT's flat part is shorter than its whole run of 3640.
    Stair bt({1200});
    bt.assemblies[0].flight = std::make_unique<MirvaleData_BT>();
    auto& f = static_cast<MirvaleData_BT&>(bt.flight(0));
    EXPECT_FALSE(EditFlightText(bt.flights, 0, Key(11), L"3640", &said));
    EXPECT_EQ(said, L"");
    EXPECT_TRUE(EditFlightText(bt.flights, 0, Key(11), L"800.5", &said));
    EXPECT_EQ(f.lowerLandingLength, 800.0f);
    EXPECT_EQ(f.TotalLength(), 3640);
    EXPECT_FALSE(EditFlightText(bt.flights, 0, Key(11), L"-3000000000", &said));
    EXPECT_EQ(said, L"平段长度 -3000000000 不在 -2147483648～2147483647 之间，请重新输入");
    EXPECT_EQ(f.lowerLandingLength, 800.0f);

    // ET's middle landing of 560 in a run of 3080 + 560 + 3080 = 6720 between landings: the
    // stair at most 6720 - 200 + 1200 = 7720 long, so the landing at most 560 + 1000 = 1560.
    Stair et({1200, 1500});
    et.assemblies[0].flight = std::make_unique<MirvaleData_ET>();
    auto& e = static_cast<MirvaleData_ET&>(et.flight(0));
    EXPECT_FALSE(EditFlightText(et.flights, 0, Key(22), L"1561", &said));
    EXPECT_EQ(said, L"");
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
    EXPECT_EQ(said, L"");
    EXPECT_EQ(pair.flight(0).TotalLength(), 3080);
    EXPECT_FALSE(EditScissorFlightText(pair.flights, 0, Key(1), L"TD5 H=3000000000", &said));
    EXPECT_EQ(said, L"H 3000000000 不在 0～2147483647 之间，请重新输入");
    EXPECT_EQ(pair.flight(1).name, L"TD1") << "a refusal copies nothing to the partner";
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
