// The flight of type AT: its step heights, its record and its versions, its comparison and
// copy, its callout, the spread of its bars across the width and its bar layout.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "tolvek/sys/stream/file_stream.h"

namespace mirvale {
namespace {

// The bytes are copied into a vector because s.Data() belongs to the local stream, which is gone
// once the function returns. Tests use the vector to compare two records byte by byte or to alter
// a single byte before loading.
std::vector<std::uint8_t> Saved(const MirvaleData_AT& flight) {
    sys::FileStream s;
    flight.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Seek(0) takes the stream back to its start, so that Read meets the version byte first and not
// the end of what was just written. An exception from Read passes through to the caller, which the
// refusal test relies on.
void Load(const std::vector<std::uint8_t>& bytes, MirvaleData_AT& flight) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    flight.Read(&s);
}

// With n = 11 treads there are 12 risers. A given end riser is taken off the height, and the
// risers not given share the rest.
TEST(FlightSteps, RisersShareWhatTheGivenEndRisersLeave) {
    struct Case {
        int first, last;
        double riser, lastTop;
    };
    // Worked from H = 1600: first 150 leaves 1450 for 11 risers, 131.82 each. First 150 and last
    // 200 leave 1250 for 10 risers, 125 each, so the last tread top is 150 + 10 x 125 = 1400, one
    // last riser below 1600.
    const Case cases[] = {
        {0, 0, 1600.0 / 12, 1600.0 / 12 * 11},
        {150, 0, 1450.0 / 11, 150 + 10 * (1450.0 / 11)},
        {150, 200, 125.0, 1400.0},
        {800, 800, 1600.0 / 12, 800 + 10 * (1600.0 / 12)}, // nothing left: the even riser
    };
    for (const Case& c : cases) {
        MirvaleData_AT flight;
        flight.firstRiser = c.first;
        flight.lastRiser = c.last;
        // The -1 put in beforehand shows that StepHeights appends and does not clear: 1 old value,
        // the foot at 0 and 11 tread tops make 13.
        std::vector<double> out{-1};
        EXPECT_NEAR(flight.StepHeights(&out), c.riser, 1e-9) << c.first << "/" << c.last;
        ASSERT_EQ(out.size(), 13u) << "values already there stay in front";
        EXPECT_EQ(out[0], -1);
        EXPECT_EQ(out[1], 0);
        if (c.first != 0) {
            EXPECT_EQ(out[2], c.first);
        }
        EXPECT_NEAR(out.back(), c.lastTop, 1e-9);
    }
    MirvaleData_AT defaults;
    // A null list is allowed when only the shared riser is wanted.
    EXPECT_NEAR(defaults.StepHeights(nullptr), 133.33, 0.005);
    MirvaleData_AT rounded;
    rounded.firstRiser = 150;
    EXPECT_NEAR(rounded.StepHeights(nullptr), 131.82, 0.005);
}

TEST(FlightSteps, OneTreadWithBothEndRisersGivenKeepsAFiniteRiser) {
    // One tread (two risers), H = 1600, first 500 and last 600: 500 is left over but no riser
    // shares it. The even riser H / (n + 1) = 1600 / 2 = 800 stands in for a division by no
    // riser, so the layout keeps a slope; the one tread top is the first riser, 500.
    MirvaleData_AT flight;
    flight.stepCount = 1;
    flight.firstRiser = 500;
    flight.lastRiser = 600;
    std::vector<double> out;
    const double riser = flight.StepHeights(&out);
    EXPECT_TRUE(std::isfinite(riser));
    EXPECT_DOUBLE_EQ(riser, 800.0);
    EXPECT_EQ(out, (std::vector<double>{0.0, 500.0}));
    FlightBarLayout layout;
    flight.LayoutRebar(FlightLayoutInputs{}, &layout);
    ASSERT_EQ(layout.bottomBars.size(), 1u);
    for (const sys::Point3d& p : layout.bottomBars[0]) EXPECT_TRUE(std::isfinite(p.y) && std::isfinite(p.z));
}

// The fields are given values other than the defaults, so one that is dropped or read in the wrong
// order shows up. Bytes are compared as well as IsEqual because IsEqual lets the length differ by
// a little under 0.001.
TEST(FlightRecord, RoundTripsAndOlderVersionsKeepWhatTheyLack) {
    MirvaleData_AT flight;
    flight.name = L"TD7";
    flight.stepCount = 9;
    flight.height = 1500;
    flight.firstRiser = 160;
    flight.lastRiser = 170;
    flight.length = 2520.25;
    flight.thickness = 140;
    flight.topBarHigh = sys::RebarSpacingSpec::FromText(L"C12@100");
    flight.straightAnchor = false;
    flight.fullLengthTop = true;
    flight.section.figures.resize(1);
    flight.section.figures[0].path = {{1.25, 2.5}};
    MirvaleData_AT back;
    Load(Saved(flight), back);
    EXPECT_TRUE(back.IsEqual(flight));
    EXPECT_EQ(Saved(back), Saved(flight));

    // Version 2: no end risers, no straight-anchor byte, no section.
    sys::FileStream s;
    // The order of these writes is the version 2 layout: version, height, step count, length,
    // thickness, four bars of a byte and a 16-bit word each, the full-length flag, then the name.
    // Read has to take them in the same order, or all the later fields shift.
    s.WriteByte(2);
    s.WriteVarInt(1700);
    s.WriteVarInt(10);
    s.WriteDouble(2800);
    s.WriteVarInt(130);
    for (int i = 0; i < 4; ++i) {
        s.WriteByte(12);
        s.WriteUInt16(0x2000 | 150);
    }
    s.WriteByte(1);
    s.WriteWStringN(L"TD3", 3);
    MirvaleData_AT old;
    // Set before loading, because a version 2 record has no byte for it and Read must leave the
    // value the flight already has.
    old.straightAnchor = true;
    Load(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), old);
    EXPECT_EQ(old.height, 1700);
    EXPECT_EQ(old.stepCount, 10);
    EXPECT_EQ(old.firstRiser, 0);
    EXPECT_EQ(old.lastRiser, 0);
    EXPECT_TRUE(old.straightAnchor);
    EXPECT_TRUE(old.fullLengthTop);
    EXPECT_TRUE(old.section.figures.empty());
    EXPECT_EQ(old.name, L"TD3");
}

// The version has to be checked before the first assignment, so that a refused record leaves the
// flight as it was. The second byte is altered too, to make a field read too early visible in the
// height.
TEST(FlightRecord, AVersionSixIsRefusedBeforeAnyFieldChanges) {
    MirvaleData_AT flight;
    std::vector<std::uint8_t> bytes = Saved(flight);
    bytes[0] = 6;
    bytes[1] = 0x10;
    EXPECT_THROW(Load(bytes, flight), const char*);
    EXPECT_EQ(flight.height, 1600);
}

// The length is compared with a tolerance: 0.0005 apart is equal, 0.001 apart is not. The bars
// have to match, so changing one bar in the clone is enough to make it differ.
TEST(FlightCompare, LengthWithinAThousandthAndTheSameTypeAreEqual) {
    MirvaleData_AT a, b;
    b.length = a.length + 0.0005;
    EXPECT_TRUE(a.IsEqual(b));
    b.length = a.length + 0.001;
    EXPECT_FALSE(a.IsEqual(b));
    auto copy = a.Clone();
    EXPECT_TRUE(copy->IsEqual(a));
    copy->distributionBar = sys::RebarSpacingSpec::FromText(L"C8@200");
    EXPECT_FALSE(copy->IsEqual(a));
}

// Passing true asks for the formwork edition, which leaves out the line for the distribution bars.
// The limit of 100 characters applies to the finished text, so a name of 300 uses it up and the
// thickness no longer appears.
TEST(FlightCallout, TheFormworkEditionShowsOnlyTheFirstLine) {
    MirvaleData_AT flight;
    EXPECT_EQ(flight.CalloutText(false), L"TD1 H=120\n分布筋 C8@250");
    EXPECT_EQ(flight.CalloutText(true), L"TD1 H=120");
    flight.name = std::wstring(300, L'X');
    EXPECT_EQ(flight.CalloutText(true).size(), 100u) << "cut to 100 characters";
}

TEST(FlightBars, CountAndSpacingAcrossTheWidth) {
    struct Case {
        int width, spacing, actual, count;
    };
    // The width less 100 is divided by the spacing, whole, plus 1 space. For 1200 at 150: 1100 /
    // 150 + 1 = 8 spaces, 1100 / 8 = 137 apart, 9 bars. A width of 100 leaves 0: one space of 0
    // and 2 bars. A spacing of 0 or less, or a negative remainder, gives none.
    const Case cases[] = {
        {1200, 150, 137, 9}, {1600, 150, 136, 12}, {1600, 0, 0, 0}, {1600, -150, 0, 0}, {100, 150, 0, 2}, {-500, 150, 0, 0},
    };
    for (const Case& c : cases) {
        const BarSpread spread = SpreadAcross(c.width, c.spacing);
        EXPECT_EQ(spread.spacing, c.actual) << c.width << "@" << c.spacing;
        EXPECT_EQ(spread.count, c.count) << c.width << "@" << c.spacing;
    }
}

TEST(FlightGeometry, TheDefaultFlightsSlopeAndBars) {
    MirvaleData_AT flight;
    const double bs = flight.length / flight.stepCount;
    const double hs = static_cast<double>(flight.height) / (flight.stepCount + 1);
    EXPECT_DOUBLE_EQ(bs, 280.0);
    EXPECT_NEAR(std::atan(hs / bs) * 180.0 / std::numbers::pi, 25.46, 0.01);

    FlightLayoutInputs in;
    in.straightAnchor = false;
    FlightBarLayout out;
    flight.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 1u);
    ASSERT_EQ(out.bottomBars[0].size(), 2u);
    const sys::Point3d& S = out.bottomBars[0][0];
    const sys::Point3d& T = out.bottomBars[0][1];
    EXPECT_EQ(S.x, 50);
    EXPECT_EQ(S.y, -150) << "150 back from the first riser's foot with a support of 200";
    EXPECT_NEAR(T.y, 3080 + 100, 0.01) << "to the middle of an upper support of 200";
    ASSERT_EQ(out.topBarsLow.size(), 1u);
    ASSERT_EQ(out.topBarsLow[0].size(), 4u);
    EXPECT_NEAR(out.topBarsLow[0][1].z - out.topBarsLow[0][0].z, 150, 1e-9) << "a leg of 15 diameters";
    EXPECT_NEAR(out.topBarsLow[0][2].y, 770, 1e-9) << "a quarter of the length";
    const sys::Point3d& p2 = out.topBarsLow[0][2];
    const sys::Point3d& p3 = out.topBarsLow[0][3];
    EXPECT_NEAR(std::hypot(p3.y - p2.y, p3.z - p2.z), 60, 1e-9) << "half the slab into it";
    ASSERT_EQ(out.topBarsHigh.size(), 1u);
    EXPECT_EQ(out.topBarsHigh[0].size(), 4u);
    EXPECT_GT(out.distributionCount, 0);
    // distributionCount covers the bottom layer only. The positions list holds that layer first
    // and the positions along the top bars after it, so it is longer than the count.
    EXPECT_GT(out.distributionPositions.size(), static_cast<std::size_t>(out.distributionCount));
}

TEST(FlightGeometry, TheBottomBarReachesAtLeastFiveDiametersPastTheEnd) {
    MirvaleData_AT flight;
    FlightLayoutInputs in;
    // Half of 80 is 40, less than 5 x 12 = 60, so the 60 governs. It is measured along the slope,
    // which makes it 60 x cos 25.46° = 54.17 in plan.
    in.highSupport = 80;
    FlightBarLayout out;
    flight.LayoutRebar(in, &out);
    const sys::Point3d& T = out.bottomBars.at(0).at(1);
    // The riser and tread are narrowed to float as in the layout. In plain doubles the expected
    // value could miss the tolerance of 1e-6.
    const double hs = static_cast<float>(1600.0 / 12);
    const double alpha = std::atan(hs / static_cast<float>(3080.0 / 11));
    EXPECT_NEAR(T.y, 3080 + 60 * std::cos(alpha), 1e-6);
}

TEST(FlightGeometry, AStraightAnchorEndsOnTheSlopeOrRunsIntoTheLanding) {
    MirvaleData_AT flight;
    FlightLayoutInputs in;
    in.straightAnchor = true;
    in.anchorageLength = 50; // fits on the slope
    FlightBarLayout shortLa;
    flight.LayoutRebar(in, &shortLa);
    ASSERT_EQ(shortLa.topBarsHigh.size(), 1u);
    EXPECT_EQ(shortLa.topBarsHigh[0].size(), 3u);
    const sys::Point3d F = shortLa.topBarsHigh[0][1];
    // The slope offers about 228.7 before the bar reaches the landing's top layer. An anchorage of
    // 50 ends before that point, while 600 leaves about 371 to run level, which adds the fourth
    // point.
    in.anchorageLength = 600;
    FlightBarLayout longLa;
    flight.LayoutRebar(in, &longLa);
    ASSERT_EQ(longLa.topBarsHigh[0].size(), 4u);
    const auto& bar = longLa.topBarsHigh[0];
    EXPECT_GE(bar[3].y - bar[2].y, 50);
    EXPECT_EQ(bar[3].z, bar[2].z) << "horizontally into the landing";
    (void)F;
}

TEST(FlightGeometry, TheFullLengthTopBarMirrorsTheBottomLayer) {
    MirvaleData_AT flight;
    flight.fullLengthTop = true;
    FlightBarLayout out;
    flight.LayoutRebar({}, &out);
    EXPECT_TRUE(out.topBarsHigh.empty());
    EXPECT_EQ(out.topBarsLow.size(), 1u);
    EXPECT_EQ(out.distributionPositions.size(), 2u * static_cast<std::size_t>(out.distributionCount));
    // The second half of the list is the top layer, in the same order as the bottom one, so
    // position count + i lies at the same x as position i.
    for (int i = 0; i < out.distributionCount; ++i)
        EXPECT_EQ(out.distributionPositions[static_cast<std::size_t>(out.distributionCount + i)].x,
                  out.distributionPositions[static_cast<std::size_t>(i)].x);
}

TEST(FlightGeometry, AFlightWithoutTreadsOrRiseOrSpacingLaysOutNothingOfIt) {
    // Each variant sets one value to zero that the slope is worked out from: the treads, the rise
    // or the length. The layout must then return empty lists and not divide by it.
    for (int variant = 0; variant < 3; ++variant) {
        MirvaleData_AT flight;
        if (variant == 0) flight.stepCount = 0;
        if (variant == 1) flight.height = 0;
        if (variant == 2) flight.length = 0;
        FlightBarLayout out;
        flight.LayoutRebar({}, &out);
        EXPECT_TRUE(out.bottomBars.empty()) << variant;
        EXPECT_TRUE(out.distributionPositions.empty()) << variant;
    }
    MirvaleData_AT noSpacing;
    // The mask clears the low 12 bits, which hold the spacing, and keeps the upper four. Only the
    // distribution bars depend on this spacing, so the bottom bar is still laid out.
    noSpacing.distributionBar.word &= 0xF000;
    FlightBarLayout out;
    noSpacing.LayoutRebar({}, &out);
    EXPECT_EQ(out.bottomBars.size(), 1u);
    EXPECT_TRUE(out.distributionPositions.empty()) << "a spacing of 0 gives no positions";
}

} // namespace
} // namespace mirvale
