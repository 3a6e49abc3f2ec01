// The eight flight types beside AT: their whole lengths and rises, their records with the
// landing lengths held as floats, their comparisons and copies, and the bar layouts of the
// types with a flat part at one end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/lt_zz.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_ct.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"
#include "tolvek/sys/stream/file_stream.h"

namespace mirvale {
namespace {

// The flight is taken as the AT base, and the call to Write still reaches the derived type's own
// version. One helper therefore serves all the types, landing lengths and added bars included.
std::vector<std::uint8_t> Saved(const MirvaleData_AT& flight) {
    sys::FileStream s;
    flight.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The caller must pass a flight of the type the bytes were saved from, since the bytes are read by
// that object's own Read. MakeFlight with the saved flight's code provides it.
void Load(const std::vector<std::uint8_t>& bytes, MirvaleData_AT& flight) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    flight.Read(&s);
}

// The codes of the types beside AT, whose own code is 1. Tests that loop over this list cover a
// new type only once its code is added here.
const int kCodes[] = {2, 3, 4, 5, 21, 22, 23, 24};

TEST(FlightTypes, EachCodeMakesItsTypeAndNoOtherCodeMakesOne) {
    for (int code : kCodes) {
        const auto flight = MakeFlight(code);
        ASSERT_NE(flight, nullptr) << code;
        EXPECT_EQ(flight->TypeCode(), code);
        EXPECT_EQ(flight->Clone()->TypeCode(), code);
        EXPECT_TRUE(flight->Clone()->IsEqual(*flight)) << code;
        // Checked in both directions, because AT's own comparison could find all the base fields
        // equal and overlook that the other flight is a derived type.
        EXPECT_FALSE(MirvaleData_AT().IsEqual(*flight)) << code;
        EXPECT_FALSE(flight->IsEqual(MirvaleData_AT())) << code;
    }
    // These codes lie just outside the two used ranges, 1 to 5 and 21 to 24. A caller has to be
    // ready for null.
    for (int code : {0, 6, 20, 25}) EXPECT_EQ(MakeFlight(code), nullptr) << code;
    // Equal base fields under different types are different flights.
    EXPECT_FALSE(MirvaleData_BT().IsEqual(MirvaleData_CT()));
    EXPECT_FALSE(MirvaleData_TaA().IsEqual(MirvaleData_TbB()));
}

TEST(FlightTypes, WholeLengthsAndRisesOfTheDefaultsAndAfterASet) {
    MirvaleData_BT bt;
    EXPECT_EQ(bt.TotalLength(), 3640);
    // The landing keeps its 560 and the stepped part takes the rest, 3000 - 560 = 2440. The calls
    // build on each other: 400 is less than 560, so both parts become 200, and the next call
    // starts from a landing of 200.
    bt.SetTotalLength(3000);
    EXPECT_EQ(bt.lowerLandingLength, 560.0f);
    EXPECT_DOUBLE_EQ(bt.length, 2440.0);
    bt.SetTotalLength(400);
    EXPECT_EQ(bt.lowerLandingLength, 200.0f) << "nothing left: halves";
    EXPECT_DOUBLE_EQ(bt.length, 200.0);
    bt.SetTotalLength(200);
    EXPECT_EQ(bt.lowerLandingLength, 100.0f) << "exactly nothing left is none: halves";

    MirvaleData_CT ct;
    EXPECT_EQ(ct.TotalLength(), 3640);
    ct.SetTotalLength(560);
    EXPECT_EQ(ct.upperLandingLength, 280.0f) << "a stepped part of 0 is none";
    EXPECT_DOUBLE_EQ(ct.length, 280.0);

    MirvaleData_DT dt;
    EXPECT_EQ(dt.TotalLength(), 4200);
    // Both landings stay and the steps get 4000 - 2 x 560 = 2880. A whole length of 1000 is less
    // than the 1120 of the landings, so each landing takes a quarter, 250, and the steps take
    // half, 500.
    dt.SetTotalLength(4000);
    EXPECT_DOUBLE_EQ(dt.length, 2880.0);
    EXPECT_EQ(dt.lowerLandingLength, 560.0f);
    dt.SetTotalLength(1000);
    EXPECT_EQ(dt.lowerLandingLength, 250.0f);
    EXPECT_EQ(dt.upperLandingLength, 250.0f);
    EXPECT_DOUBLE_EQ(dt.length, 500.0);

    MirvaleData_ET et;
    EXPECT_EQ(et.stepCount, 10);
    EXPECT_EQ(et.TotalLength(), 6720);
    EXPECT_EQ(et.TotalHeight(), 3200);
    // The middle landing keeps its 560 and the two stepped parts share the rest equally: (6000 -
    // 560) / 2 = 2720 each.
    et.SetTotalLength(6000);
    EXPECT_DOUBLE_EQ(et.length, 2720.0);
    EXPECT_DOUBLE_EQ(et.upperLength, 2720.0);
    EXPECT_DOUBLE_EQ(et.middleLandingLength, 560.0);
    // The lower part gets the whole-number half, 3201 / 2 = 1600, and the upper part what is left,
    // so the two always add up to the height that was set.
    et.SetTotalHeight(3201);
    EXPECT_EQ(et.height, 1600);
    EXPECT_EQ(et.upperHeight, 1601) << "the odd millimetre goes up";
    EXPECT_EQ(et.TotalHeight(), 3201);

    MirvaleData_TaA ata;
    EXPECT_EQ(ata.TotalLength(), 3080);
    MirvaleData_TaC cta;
    EXPECT_EQ(cta.TotalLength(), 3640);
    MirvaleData_TbB btb;
    btb.SetTotalLength(4000);
    EXPECT_DOUBLE_EQ(btb.length, 3440.0);
    EXPECT_DOUBLE_EQ(btb.lowerLandingLength, 560.0);
    btb.SetTotalLength(300);
    EXPECT_DOUBLE_EQ(btb.lowerLandingLength, 150.0);
    EXPECT_DOUBLE_EQ(btb.length, 150.0);
    MirvaleData_TbD dtb;
    EXPECT_EQ(dtb.TotalLength(), 4200);
    dtb.SetTotalLength(1000);
    EXPECT_EQ(dtb.lowerLandingLength, 250.0f);
    EXPECT_DOUBLE_EQ(dtb.length, 500.0);
    // The landings stay at the 250 the call before left them with and do not return to 560, so the
    // steps get 5000 - 2 x 250 = 4500.
    dtb.SetTotalLength(5000);
    EXPECT_DOUBLE_EQ(dtb.length, 4500.0);
}

TEST(FlightTypes, RecordsRoundTripTheirOwnFieldsAndRefuseANewerVersion) {
    MirvaleData_BT bt;
    bt.lowerLandingLength = 560.3f;
    bt.name = L"TD4";
    MirvaleData_ET et;
    // ET compares its landing exactly although the record holds it as a float. 560.25 and 2100.125
    // are values a float holds without loss, so the round trip can be equal; the loss with 560.3
    // is checked further down.
    et.middleLandingLength = 560.25;
    et.upperStepCount = 7;
    et.upperHeight = 1234;
    et.upperLength = 2100.125;
    MirvaleData_TaA ata;
    ata.addedBar1 = sys::GradeDiameter(3, 14);
    // The top bit of the diameter byte is set on purpose: the record must keep the byte whole and
    // not cut it to a plain diameter.
    ata.addedBar2 = sys::GradeDiameter(3, 16 | 0x80);
    MirvaleData_TaC cta;
    // 700.7 has no exact float, so it comes back slightly changed. CTa's comparison allows for
    // that, and saving again gives the same bytes because the value is by then already a float.
    cta.upperLandingLength = 700.7;
    cta.addedBar2 = sys::GradeDiameter(2, 12);
    MirvaleData_TbB btb;
    btb.lowerLandingLength = 610.2;
    MirvaleData_TbD dtb;
    dtb.lowerLandingLength = 333.5f;
    dtb.upperLandingLength = 444.25f;
    MirvaleData_CT ct;
    ct.upperLandingLength = 612.0f;
    MirvaleData_DT dt;
    dt.upperLandingLength = 700.0f;
    const MirvaleData_AT* flights[] = {&bt, &ct, &dt, &et, &ata, &cta, &btb, &dtb};
    for (const MirvaleData_AT* flight : flights) {
        const auto back = MakeFlight(flight->TypeCode());
        Load(Saved(*flight), *back);
        EXPECT_TRUE(back->IsEqual(*flight)) << flight->TypeCode();
        EXPECT_EQ(Saved(*back), Saved(*flight)) << flight->TypeCode();

        // A newer version is refused before anything is read.
        std::vector<std::uint8_t> bytes = Saved(*flight);
        // Byte 0 is the type's own version, which stands before AT's record with a version byte of
        // its own. The highest version these types read is 2, so 3 is refused, and the name still
        // being "kept" shows that the base fields were not touched.
        bytes[0] = 3;
        const auto fresh = MakeFlight(flight->TypeCode());
        fresh->name = L"kept";
        EXPECT_THROW(Load(bytes, *fresh), const char*) << flight->TypeCode();
        EXPECT_EQ(fresh->name, L"kept");
        // Versions 0 and 1 read as 2.
        bytes[0] = 0;
        const auto old = MakeFlight(flight->TypeCode());
        Load(bytes, *old);
        EXPECT_TRUE(old->IsEqual(*flight)) << flight->TypeCode();
    }
    // The doubles kept as floats come back as the nearest float.
    et.middleLandingLength = 560.3;
    MirvaleData_ET etBack;
    Load(Saved(et), etBack);
    // Writing narrows the double to a float and reading widens it again, so the landing moves by
    // less than 0.0001. That is already enough for ET's exact comparison to call the two flights
    // different.
    EXPECT_EQ(etBack.middleLandingLength, static_cast<double>(560.3f));
    EXPECT_NE(etBack.middleLandingLength, 560.3);
    EXPECT_FALSE(etBack.IsEqual(et)) << "ET compares its landing exactly";
    MirvaleData_TbB btbBack;
    Load(Saved(btb), btbBack);
    EXPECT_EQ(btbBack.lowerLandingLength, static_cast<double>(610.2f));
    // ATa's record is AT's with its own version byte and the four added-bar bytes.
    EXPECT_EQ(Saved(MirvaleData_TaA()).size(), Saved(MirvaleData_AT()).size() + 5);
    // The added bars close the record, two bytes each, grade before diameter. With the version
    // byte in front they make the 5 bytes by which the record is longer than AT's.
    const std::vector<std::uint8_t> ataBytes = Saved(ata);
    EXPECT_EQ(std::vector<std::uint8_t>(ataBytes.end() - 4, ataBytes.end()),
              (std::vector<std::uint8_t>{3, 14, 3, 16 | 0x80}));
}

TEST(FlightTypes, LandingComparisonsTolerateWhatEachTypeAllows) {
    struct Case {
        std::unique_ptr<MirvaleData_AT> a, b;
        bool equal;
    };
    // Each of these helpers makes a default flight that differs only in its landings, so the
    // result of a comparison depends on the landing tolerance alone.
    auto bt = [](float l) {
        auto f = std::make_unique<MirvaleData_BT>();
        f->lowerLandingLength = l;
        return f;
    };
    auto ct = [](float l) {
        auto f = std::make_unique<MirvaleData_CT>();
        f->upperLandingLength = l;
        return f;
    };
    auto dt = [](float lower, float upper) {
        auto f = std::make_unique<MirvaleData_DT>();
        f->lowerLandingLength = lower;
        f->upperLandingLength = upper;
        return f;
    };
    auto et = [](double l) {
        auto f = std::make_unique<MirvaleData_ET>();
        f->middleLandingLength = l;
        return f;
    };
    auto cta = [](double l) {
        auto f = std::make_unique<MirvaleData_TaC>();
        f->upperLandingLength = l;
        return f;
    };
    auto dtb = [](float lower, float upper) {
        auto f = std::make_unique<MirvaleData_TbD>();
        f->lowerLandingLength = lower;
        f->upperLandingLength = upper;
        return f;
    };
    // The limits differ by type and the limit itself counts as different: CT accepts 0.9 but not
    // 1, while DT, CTa and DTb accept 4.9 but not 5. BT already refuses 0.5 and ET 0.001. DT and
    // DTb check each landing separately.
    Case cases[] = {
        {bt(560), bt(560.5f), false},     {ct(560), ct(560.9f), true},     {ct(560), ct(561), false},
        {dt(560, 560), dt(564.9f, 560), true}, {dt(560, 560), dt(560, 565), false},
        {et(560), et(560.001), false},    {cta(560), cta(564.9), true},    {cta(560), cta(565), false},
        {dtb(560, 560), dtb(560, 564.9f), true}, {dtb(560, 560), dtb(565, 560), false},
    };
    // Both orders are tried because the result must not depend on which flight is asked.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a->IsEqual(*c.b), c.equal) << c.a->TypeCode();
        EXPECT_EQ(c.b->IsEqual(*c.a), c.equal) << c.a->TypeCode();
    }
    MirvaleData_TaA a, b;
    b.addedBar1 = sys::GradeDiameter(3, 14);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(FlightTypes, AnAssemblyStoresAndReadsEveryType) {
    for (int code : kCodes) {
        LT_ZZ a;
        a.flight = MakeFlight(code);
        // A length that is not a default shows that the flight really came from the stream. A
        // fresh flight of the right type would pass the check of the code but not IsEqual.
        a.flight->SetTotalLength(3333);
        sys::FileStream s;
        a.Write(&s);
        s.Seek(0);
        LT_ZZ back;
        // The reading assembly is not told the type beforehand, so the record itself has to carry
        // the code from which the right flight is made.
        back.Read(&s);
        ASSERT_NE(back.flight, nullptr);
        EXPECT_EQ(back.flight->TypeCode(), code);
        EXPECT_TRUE(back.flight->IsEqual(*a.flight)) << code;
    }
}

// The bars of the type with a lower landing, at the defaults (bs 280, hs 133.33, α 25.46°).
TEST(FlightTypeBars, BTsBarsBendAndCrossAtTheLowerJunction) {
    MirvaleData_BT bt;
    FlightLayoutInputs in;
    in.straightAnchor = false;
    // The anchorage depends on the bar's diameter, 420 for C12 and 350 for C10, so the expected
    // points reveal which bar it was asked for.
    in.anchorage = [](const sys::GradeDiameter& bar) { return 35.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    bt.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 1u);
    ASSERT_EQ(out.bottomBars[0].size(), 3u);
    const sys::Point3d K2 = out.bottomBars[0][1];
    // The bar lies 105 below the landing's top, the thickness of 120 less 15 of cover. Its bend is
    // where the landing's line and the sloped line at that depth meet: 560 + 105 x tan(25.46° / 2)
    // = 583.72.
    EXPECT_NEAR(K2.y, 583.72, 0.01);
    EXPECT_NEAR(K2.z, -105.0, 1e-9);
    EXPECT_EQ(out.bottomBars[0][0].y, -100) << "max(5 x 12, 200 / 2)";
    for (const auto& bar : out.bottomBars)
        for (const sys::Point3d& p : bar) EXPECT_EQ(p.x, 50);

    // Landing top bar with its hook in the lower support, then past Q by la - s along the slope.
    ASSERT_EQ(out.topBarsLow.size(), 2u);
    const auto& landingTop = out.topBarsLow[0];
    ASSERT_EQ(landingTop.size(), 4u);
    EXPECT_EQ(landingTop[0].y, -150);
    EXPECT_EQ(landingTop[0].z, -15 - 150);
    // Q is where the landing's top layer, 15 down, meets the bottom layer of the sloped part. The
    // two layers of the landing are 105 - 15 = 90 apart in height, so the slope between them is s
    // = 90 / sin 25.46° = 209.335 long.
    EXPECT_NEAR(landingTop[2].y, 772.72, 0.01);
    EXPECT_NEAR(landingTop[2].z, -15.0, 1e-9);
    // The lower top bar of the stepped part runs from C to G, ext = 616 past the landing.
    const auto& lower = out.topBarsLow[1];
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(lower[1].y, 374.39, 0.01);
    EXPECT_NEAR(lower[1].z, -105.0, 1e-9);
    // The bar ends 616, a fifth of 3080, past the landing: 560 + 616 = 1176. Its height there is
    // 616 x 0.47619 - 15 = 278.33.
    EXPECT_NEAR(lower[2].y, 1176.0, 1e-9);
    EXPECT_NEAR(lower[2].z, 278.33, 0.01);
    // Of the 350 of anchorage, 209.335 is used up on the slope down to C. The remaining 140.665
    // runs level from C back towards the lower support.
    EXPECT_NEAR(lower[0].y, 374.39 - (350 - 209.335), 0.01) << "la of C10 = 350";
    ASSERT_EQ(out.topBarsHigh.size(), 1u);
    EXPECT_EQ(out.topBarsHigh[0].size(), 4u) << "into the upper support with a hook";
    EXPECT_GT(out.distributionCount, 0);
    EXPECT_GT(static_cast<int>(out.distributionPositions.size()), out.distributionCount);

    // With la shorter than the slanted distance s, the landing top bar ends on the landing.
    in.anchorage = [](const sys::GradeDiameter&) { return 100.0; };
    in.straightAnchor = true;
    FlightBarLayout shortLa;
    bt.LayoutRebar(in, &shortLa);
    const auto& shortTop = shortLa.topBarsLow[0];
    ASSERT_EQ(shortTop.size(), 2u);
    EXPECT_EQ(shortTop[0].y, -100);
    // An anchorage of 100 is 109.335 less than s, so the bar stops that much before Q and needs no
    // sloped point. Its start at -100 is the same anchorage measured straight into the support,
    // without a hook.
    EXPECT_NEAR(shortTop[1].y, 772.72 - (209.335 - 100), 0.01);
    EXPECT_EQ(shortLa.topBarsLow[1].size(), 3u) << "starts on the slope, without C";
    ASSERT_EQ(shortLa.topBarsHigh[0].size(), 3u) << "la fits on the slope";

    // Full length: one bar over the stepped part and no upper one.
    bt.fullLengthTop = true;
    // The one long bar replaces both partial top bars of the stepped part. The landing's own top
    // bar is still laid out, which is why the lower list holds two.
    FlightBarLayout whole;
    bt.LayoutRebar(in, &whole);
    EXPECT_EQ(whole.topBarsLow.size(), 2u);
    EXPECT_TRUE(whole.topBarsHigh.empty());
}

TEST(FlightTypeBars, CTsHooksAndAnchoragesAreMeasuredWithTheBottomBar) {
    MirvaleData_CT ct;
    FlightLayoutInputs in;
    in.straightAnchor = false;
    in.anchorage = [](const sys::GradeDiameter& bar) { return 35.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    ct.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 2u);
    // The waist's bottom bar straight through the kink to Q, then la - s along the landing.
    ASSERT_EQ(out.bottomBars[0].size(), 3u);
    // Q is where the waist's bottom layer reaches the landing's top layer at 1600 - 15 = 1585. The
    // anchorage of C12 is 420; 209.335 of it lies on the slope below Q and 210.665 follows along
    // the landing.
    EXPECT_NEAR(out.bottomBars[0][1].y, 3572.72, 0.01);
    EXPECT_NEAR(out.bottomBars[0][1].z, 1585.0, 1e-9);
    EXPECT_NEAR(out.bottomBars[0][2].y, 3572.72 + 420 - 209.335, 0.01) << "la of C12";
    // The second bar comes from the waist's top layer and meets the landing's bottom layer, at
    // 1600 - 105 = 1495, where y is 3174.39. The two bottom bars therefore cross near the kink and
    // neither bends round it.
    EXPECT_NEAR(out.bottomBars[1][1].y, 3174.39, 0.01);
    EXPECT_NEAR(out.bottomBars[1][2].y, 3640 + 100, 1e-9) << "max(200 / 2, 5 x 12) beyond the landing";

    ASSERT_EQ(out.topBarsLow.size(), 1u);
    const auto& lower = out.topBarsLow[0];
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_EQ(lower[1].z, -88);
    EXPECT_EQ(lower[1].z - lower[0].z, 180) << "15 x 12 of the bottom bar, not 15 x 10";
    ASSERT_EQ(out.topBarsHigh.size(), 1u);
    const auto& upper = out.topBarsHigh[0];
    ASSERT_EQ(upper.size(), 5u);
    EXPECT_EQ(upper[1].y, 3080 - 616);
    // Heights on the slope are cut to whole millimetres. At y = 2464 the step line is at 1173.33;
    // less the cover measured upright, 15 / cos 25.46° = 16.61, that gives 1156.72, kept as 1156.
    EXPECT_EQ(upper[1].z, 1156);
    EXPECT_NEAR(upper[2].y, 3363.39, 0.01);
    EXPECT_NEAR(upper[2].z, 1585.0, 1e-9);
    // With a hook the bar runs to 50 short of the support's far face, 200 - 50 = 150, and then
    // turns down by 15 x 12 = 180. A straight anchorage has no turn and goes 420 past the
    // landing's end, so it has one point fewer.
    EXPECT_EQ(upper[3].y, 3640 + 150);
    EXPECT_EQ(upper[3].z - upper[4].z, 180);

    in.straightAnchor = true;
    FlightBarLayout straight;
    ct.LayoutRebar(in, &straight);
    ASSERT_EQ(straight.topBarsHigh[0].size(), 4u);
    EXPECT_EQ(straight.topBarsHigh[0][3].y, 3640 + 420);
    EXPECT_EQ(straight.topBarsLow[0].size(), 4u) << "the lower end keeps its hook";
}

TEST(FlightTypeBars, ETsTailsAreAtLeastFiftyAndAShortAnchorageShortensTheBar) {
    MirvaleData_ET et;
    // ET's lower part has 10 treads and 11 risers, hence 3080 / 10 = 308 and 1600 / 11. s1, about
    // 210.8, is the slope between the landing's bottom and top layers, the part of the anchorage
    // used before X.
    const double alpha1 = std::atan((1600.0 / 11) / 308.0);
    const double s1 = 90.0 / std::sin(alpha1);
    struct Case {
        double la;
        std::size_t points;
        double tail; // horizontal beyond X, or along the slope before it when negative
    };
    // A rest of 20 beyond X is raised to 50 and a rest of 80 is kept. A rest of exactly 0 adds no
    // third point, and an anchorage 30 too short moves the end 30 back down the slope.
    const Case cases[] = {{s1 + 20, 3, 50}, {s1 + 80, 3, 80}, {s1, 2, 0}, {s1 - 30, 2, -30}};
    for (const Case& c : cases) {
        FlightLayoutInputs in;
        in.anchorage = [&](const sys::GradeDiameter&) { return c.la; };
        FlightBarLayout out;
        et.LayoutRebar(in, &out);
        ASSERT_EQ(out.bottomBars.size(), 2u);
        ASSERT_EQ(out.topBarsLow.size(), 1u);
        ASSERT_EQ(out.topBarsHigh.size(), 1u);
        const auto& lower = out.bottomBars[0];
        ASSERT_EQ(lower.size(), c.points) << c.la;
        const sys::Point3d& end = lower.back();
        if (c.points == 3) {
            EXPECT_NEAR(end.y - lower[1].y, c.tail, 1e-6);
            EXPECT_NEAR(end.z, 1600 - 15, 1e-9) << "along the landing's top layer";
        } else {
            // X on the landing's top layer, moved back up the slope by the negative tail.
            EXPECT_NEAR(end.z, 1585 + c.tail * std::sin(alpha1), 1e-6);
        }
        EXPECT_GT(out.distributionCount, 0);
    }
    // The lower part's top bar keeps its hook whatever the anchorage says.
    FlightLayoutInputs in;
    in.anchorageLength = 350;
    FlightBarLayout out;
    et.LayoutRebar(in, &out);
    const auto& top = out.topBarsLow[0];
    EXPECT_NEAR(top[1].z - top[0].z, 150, 1e-9);
    // One part without a rise is enough to lay out nothing at all: the lower part is still
    // complete here, yet its bottom bar is missing too.
    et.upperHeight = 0;
    FlightBarLayout none;
    et.LayoutRebar(in, &none);
    EXPECT_TRUE(none.bottomBars.empty());
}

TEST(FlightTypeBars, DTsBottomBarsLapAtTheUpperKinkAndItsTopBarsUseTheBottomBar) {
    MirvaleData_DT dt;
    FlightLayoutInputs in;
    in.straightAnchor = false;
    in.anchorage = [](const sys::GradeDiameter& bar) { return 35.0 * bar.DiameterInt(); };
    FlightBarLayout out;
    dt.LayoutRebar(in, &out);
    ASSERT_EQ(out.bottomBars.size(), 2u);
    ASSERT_EQ(out.topBarsLow.size(), 2u);
    ASSERT_EQ(out.topBarsHigh.size(), 1u);
    // The riser is divided in float, as in the layout, so that the comparisons within 1e-6 hold.
    const double alpha = std::atan((1600.0f / 12.0f) / 280.0);
    const double s = 90.0 / std::sin(alpha);
    // The lower bottom bar reaches la of C12 (420) beyond the upper kink: s up the slope,
    // then the rest level along the upper landing's top layer.
    const auto& lower = out.bottomBars[0];
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_EQ(lower[0].y, -100);
    EXPECT_NEAR(lower[1].z, -105, 1e-6);
    EXPECT_NEAR(lower[2].z, 1585, 1e-6);
    // The anchorage of 420 counts from the landing's bottom layer: s, about 209.3, lies on the
    // slope up to the kink, and about 210.7 is left to run level.
    EXPECT_NEAR(lower[3].y - lower[2].y, 420 - s, 1e-6);
    EXPECT_NEAR(out.bottomBars[1][2].y, 4200 + 100, 1e-9);
    // The lower landing's top bar: hooked 15 x 10 in the lower support without straight anchorage.
    const auto& landingTop = out.topBarsLow[0];
    ASSERT_EQ(landingTop.size(), 4u);
    EXPECT_EQ(landingTop[0].y, 50 - 200);
    EXPECT_EQ(landingTop[1].z - landingTop[0].z, 150);
    // The upper partial bar is hooked 15 x 12 of the bottom bar, 50 short of the support's far face.
    const auto& upper = out.topBarsHigh[0];
    ASSERT_EQ(upper.size(), 5u);
    EXPECT_EQ(upper[3].y, 4200 + 150);
    EXPECT_EQ(upper[3].z - upper[4].z, 180);
    // The start on the slope has its height cut to a whole millimetre, as in CT.
    EXPECT_EQ(upper[1].z, std::trunc(upper[1].z));

    in.straightAnchor = true;
    dt.fullLengthTop = true;
    FlightBarLayout whole;
    dt.LayoutRebar(in, &whole);
    EXPECT_TRUE(whole.topBarsHigh.empty());
    ASSERT_EQ(whole.topBarsLow.size(), 2u);
    EXPECT_EQ(whole.topBarsLow[0].size(), 3u) << "straight: from -la";
    EXPECT_EQ(whole.topBarsLow[0][0].y, -350);
    // The full-length bar goes on past the upper landing by the anchorage of the C12 bottom bar,
    // 420, while the landing's top bar at the lower end uses the 350 of its own C10.
    EXPECT_EQ(whole.topBarsLow[1].back().y, 4200 + 420);
}

TEST(FlightTypeBars, AFlightWithoutRiseOrTreadsLaysNothing) {
    for (int code : {2, 3, 4, 5}) {
        // Zero rise and zero treads are tried separately, since each would otherwise leave the
        // layout without a usable slope. For ET the value set to zero belongs to the lower part.
        for (int variant = 0; variant < 2; ++variant) {
            auto flight = MakeFlight(code);
            if (variant == 0) flight->height = 0;
            else flight->stepCount = 0;
            FlightBarLayout out;
            flight->LayoutRebar(FlightLayoutInputs{}, &out);
            EXPECT_TRUE(out.bottomBars.empty() && out.topBarsLow.empty() && out.distributionPositions.empty());
        }
    }
}

TEST(FlightTypeDrawing, TheSectionOutlineTurnsAtTheSoffitKinkAndTheLandingIsDimensioned) {
    MirvaleData_BT bt;
    const auto K = bt.SoffitKink();
    ASSERT_TRUE(K.has_value());
    // The soffit turns where the two undersides meet, 120 below the landing and 120 square to the
    // slope: 120 x tan(25.46° / 2) = 27.11 past the foot of the first riser.
    EXPECT_NEAR(K->x, 587.11, 0.01) << "27.11 past the foot of the first riser";
    EXPECT_NEAR(K->y, -120.0, 1e-9);
    quicktest::StrokeSink render;
    // The last argument is the direction in which the flight runs. With -1 a distance along the
    // flight is taken away from the origin's x of 1000, so the landing's edge at 560 is drawn at
    // 440.
    bt.DrawProfile(&render, 3, {1000, 0}, 100, -1);
    EXPECT_EQ(render.lastColor, 3);
    EXPECT_EQ(render.textTag, 0x100000B);
    ASSERT_FALSE(render.texts.empty());
    EXPECT_EQ(render.texts.back().text, L"560");
    // The closed outline of 2n + 5 points runs to the left from the origin.
    ASSERT_GE(render.strokes.size(), 27u);
    EXPECT_DOUBLE_EQ(render.strokes[0].a.x, 1000 - 560);
    EXPECT_NEAR(render.strokes[2].b.x, 1000 - 587.11, 0.01);

    MirvaleData_CT ct;
    const auto KC = ct.SoffitKink();
    ASSERT_TRUE(KC.has_value());
    EXPECT_NEAR(KC->x, 3387.11, 0.01);
    EXPECT_NEAR(KC->y, 1480.0, 1e-9);
    // Without a rise there is no kink: the dimension alone.
    bt.height = 0;
    EXPECT_FALSE(bt.SoffitKink().has_value());
    quicktest::StrokeSink flat;
    bt.DrawProfile(&flat, 3, {0, 0}, 100, 1);
    EXPECT_EQ(flat.textTag, 0x100000B);
    EXPECT_EQ(flat.texts.size(), 1u);
}

TEST(FlightTypeDrawing, ThePlanSymbolRunsOverTheWholeLengthWithALineAtEachTreadEdge) {
    struct Case {
        int code;
        std::size_t across; // lines across the width inside the outline
        double first, total, text;
    };
    // BT has lines at 560, 840 and so on up to 3360, which makes 11. DT has one more, at its upper
    // landing's edge at 3640. ET has 10 from 308 to 3080 and 9 from 3640 on, which makes 19.
    const Case cases[] = {
        {2, 11, 560, 3640, 560 + 56},  // BT: the landing edge and the risers
        {3, 11, 280, 3640, 560 + 56},  // CT: up to the landing edge at L
        {4, 12, 560, 4200, 560 + 56},  // DT: both landing edges
        {5, 19, 308, 6720, 3080 + 224}, // ET: the text in the middle landing
        {22, 11, 280, 3640, 560 + 56}, // CTa: as CT
        {23, 11, 560, 3640, 560 + 56}, // BTb
        {24, 12, 560, 4200, 560 + 56}, // DTb
    };
    for (const Case& c : cases) {
        const auto flight = MakeFlight(c.code);
        drawtest::RecordingSink sink;
        flight->DrawPlan(&sink, 1200);
        std::vector<double> ys;
        double top = 0;
        for (const drawtest::Segment& line : sink.lines) {
            top = std::max({top, line.a.y, line.b.y});
            // Only level lines over the full width count, strictly between the two ends. This
            // leaves out the outline's own cross lines at 0 and at the whole length, which would
            // otherwise add two.
            if (line.a.x == 0 && line.b.x == 1200 && line.a.y == line.b.y && line.a.y > 0 && line.a.y < c.total)
                ys.push_back(line.a.y);
        }
        ASSERT_EQ(ys.size(), c.across) << c.code;
        EXPECT_NEAR(ys.front(), c.first, 1e-3) << c.code;
        EXPECT_NEAR(top, c.total, 1e-3) << c.code;
        ASSERT_EQ(sink.texts.size(), 1u) << c.code;
        EXPECT_EQ(sink.texts[0].text, L"上");
        EXPECT_NEAR(sink.texts[0].position.y, c.text, 1e-3) << c.code;
    }
}

// The faces as they arrive, with their flags and normals.
class FaceSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> faces;
    std::vector<std::uint64_t> flags;
    std::vector<sys::Point3d> faceNormals;
    // Flags are set ahead of the faces they apply to and stay in force until the next call, so the
    // last value is remembered and noted with each face.
    std::uint64_t lastFlags = 0;
    void SetFaceFlags(std::uint64_t f) override { lastFlags = f; }
    // The points are copied, and one entry goes into each of the three lists, so the same index
    // gives a face, its flags and its normal.
    void DrawPolygon(const sys::Point3d* p, int n) override {
        faces.emplace_back(p, p + n);
        flags.push_back(lastFlags);
        faceNormals.push_back(normal);
    }
};

TEST(FlightTypeDrawing, TheSolidsOfTheLandingTypesTurnTheirSoffitsAtTheKinks) {
    MirvaleData_BT bt;
    FaceSink sink;
    bt.DrawSolid(&sink, 1200, false);
    // Two faces for each of the 11 treads come first, 0 to 21, so the landing's faces start at 22.
    // The two sides come last, which is why they are reached from the back.
    ASSERT_EQ(sink.faces.size(), 2u * 11 + 7);
    EXPECT_EQ(sink.flags[22], 0u) << "the landing's top";
    EXPECT_EQ(sink.faces[22][1].y, 0);
    EXPECT_EQ(sink.flags[25], 2u);
    EXPECT_NEAR(sink.faces[25][0].y, 587.11, 0.01) << "the landing's soffit ends at the kink";
    EXPECT_EQ(sink.flags.back(), 0x81u);
    EXPECT_EQ(sink.faces.back().size(), 2u * 11 + 5);
    EXPECT_EQ(sink.faces.back().front().x, 0);
    // The sides' normals point out of the solid: +x at x = w, −x at x = 0.
    EXPECT_EQ(sink.faceNormals[sink.faceNormals.size() - 2].x, 1);
    EXPECT_EQ(sink.faceNormals.back().x, -1);
    FaceSink mirrored;
    bt.DrawSolid(&mirrored, 1200, true);
    ASSERT_EQ(mirrored.faces.size(), sink.faces.size());
    // Mirroring reverses the order of a face's points, so its first point is the last one of the
    // plain solid. The number and order of the faces stay the same.
    EXPECT_EQ(mirrored.faces[22].front().y, sink.faces[22].back().y) << "each face turned round";

    drawtest::RecordingSink edges;
    bt.DrawEdges(&edges, 1200);
    EXPECT_EQ(edges.lines.size(), 7u * 11 + 10 + 4);
    // An edge matches only if it was drawn from a to b; the same edge drawn the other way is not
    // found. The 0.01 allows for rounding in the computed ends.
    auto drawn = [](const drawtest::RecordingSink& sink, sys::Point3d a, sys::Point3d b) {
        for (const auto& s : sink.lines)
            if (std::hypot(s.a.x - a.x, s.a.y - a.y, s.a.z - a.z) < 0.01 &&
                std::hypot(s.b.x - b.x, s.b.y - b.y, s.b.z - b.z) < 0.01)
                return true;
        return false;
    };
    // The lower landing's top along the side at x = 0 (0 to 560) and its end face 120 deep.
    EXPECT_TRUE(drawn(edges, {0, 0, 0}, {0, 560, 0}));
    EXPECT_TRUE(drawn(edges, {1200, 0, 0}, {1200, 0, -120}));

    // CT: the landing at the top, the sides wound the other way with their normals inwards.
    MirvaleData_CT ct;
    FaceSink ctFaces;
    ct.DrawSolid(&ctFaces, 1200, false);
    // CT has one face more than BT, so the indices of its landing and soffit are not the same as
    // BT's: the landing's top is 23, not 22.
    ASSERT_EQ(ctFaces.faces.size(), 2u * 11 + 8);
    EXPECT_EQ(ctFaces.faces[23][0].y, 3640) << "the landing's top from its far end";
    EXPECT_NEAR(ctFaces.faces[26][0].y, 3387.11, 0.01) << "the waist's soffit from the kink";
    EXPECT_EQ(ctFaces.faces.back().size(), 2u * 11 + 7);
    EXPECT_EQ(ctFaces.flags.back(), 0x81u);
    EXPECT_EQ(ctFaces.faceNormals[ctFaces.faceNormals.size() - 2].x, -1) << "inwards at x = w";
    EXPECT_EQ(ctFaces.faceNormals.back().x, 1) << "inwards at x = 0";
    drawtest::RecordingSink ctEdges;
    ct.DrawEdges(&ctEdges, 1200);
    EXPECT_EQ(ctEdges.lines.size(), 7u * 11 + 12 + 4);
    // The last riser at y = 3080 from the top 1600 down one riser, 1600 / 12, and the upper
    // landing's end at 3080 + 560 one thickness deep.
    EXPECT_TRUE(drawn(ctEdges, {0, 3080, 1600}, {0, 3080, 1600 - 1600.0 / 12}));
    EXPECT_TRUE(drawn(ctEdges, {1200, 3640, 1600}, {1200, 3640, 1600 - 120}));

    // DT: both landings; the soffit turns under each.
    MirvaleData_DT dt;
    FaceSink dtFaces;
    dt.DrawSolid(&dtFaces, 1200, false);
    ASSERT_EQ(dtFaces.faces.size(), 2u * 11 + 10);
    EXPECT_EQ(dtFaces.faces.back().size(), 2u * 11 + 8);
    EXPECT_EQ(dtFaces.flags.back(), 129u);
    EXPECT_EQ(dtFaces.flags[27], 2u);
    EXPECT_NEAR(dtFaces.faces[27][0].z, -120, 1e-9) << "the lower landing's soffit";
    drawtest::RecordingSink dtEdges;
    dt.DrawEdges(&dtEdges, 1200);
    EXPECT_EQ(dtEdges.lines.size(), 7u * 11 + 16 + 6);
    // Without a rise the solid is left out altogether, landings included, and not drawn flat.
    dt.height = 0;
    FaceSink none;
    dt.DrawSolid(&none, 1200, false);
    EXPECT_TRUE(none.faces.empty());

    // ET: both stepped parts, the middle landing, the two sides, then the soffits and ends.
    MirvaleData_ET et;
    FaceSink etFaces;
    et.DrawSolid(&etFaces, 1200, false);
    // 38 faces for the 10 + 9 treads, then two of the landing at 38 and 39, the sides at 40 and
    // 41, and five soffits and ends from 42 on. Unlike in the other types the sides do not come
    // last, so the last face's flag is a different one.
    ASSERT_EQ(etFaces.faces.size(), 2u * (10 + 9) + 2 + 2 + 5);
    EXPECT_EQ(etFaces.faces[38].size(), 4u) << "the landing's top";
    EXPECT_EQ(etFaces.faces[40].size(), 2u * (10 + 9) + 6);
    EXPECT_EQ(etFaces.flags.back(), 130u);
    EXPECT_NEAR(etFaces.faces[44][0].z, 1600 - 120, 1e-9) << "the landing's soffit";
    drawtest::RecordingSink etEdges;
    et.DrawEdges(&etEdges, 1200);
    EXPECT_EQ(etEdges.lines.size(), 7u * (10 + 9) + 5 + 12);
}

TEST(FlightTypeDrawing, TreadLinesOfTheDetailPlan) {
    struct Case {
        std::unique_ptr<MirvaleData_AT> flight;
        int steps;
        std::size_t lines;
        double firstX;
    };
    // The helper takes the flight over, sets its step count and hands it back, so a case can be
    // written in one line. The pointers can only be moved, not copied.
    auto with = [](std::unique_ptr<MirvaleData_AT> f, int n) {
        f->stepCount = n;
        return f;
    };
    // The returned number is not the number of lines. BT with one tread returns 1 and draws none,
    // and DT draws 12 for its 11 treads. ET returns 9, the count of its upper part, while its
    // lines cover both parts, 10 + 9 = 19.
    Case cases[] = {
        {with(std::make_unique<MirvaleData_BT>(), 1), 1, 0, 0},
        {with(std::make_unique<MirvaleData_BT>(), 2), 2, 2, 560},
        {with(std::make_unique<MirvaleData_CT>(), 1), 1, 1, 3080},
        {with(std::make_unique<MirvaleData_DT>(), 11), 11, 12, 560},
        {std::make_unique<MirvaleData_ET>(), 9, 19, 308},
    };
    for (Case& c : cases) {
        quicktest::StrokeSink render;
        EXPECT_EQ(c.flight->DrawTreadLines(&render, {0, 0}, 1200), c.steps) << c.flight->TypeCode();
        ASSERT_EQ(render.strokes.size(), c.lines) << c.flight->TypeCode();
        if (c.lines > 0) {
            // Only looked at when a line is expected, since the one-tread BT leaves the list
            // empty. The lines run from the origin's level down by the width, hence -1200.
            EXPECT_DOUBLE_EQ(render.strokes[0].a.x, c.firstX);
            EXPECT_DOUBLE_EQ(render.strokes[0].b.y, -1200);
        }
    }
}

} // namespace
} // namespace mirvale
