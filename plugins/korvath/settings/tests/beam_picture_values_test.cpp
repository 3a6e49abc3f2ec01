/*
 * Exercises BeamPictureValues, which reads and writes settings as texts addressed by a picture
 * number and an id within that picture. The tests type entries with Set, then check the settings
 * field behind them, the text Get returns or which shapes are shown. Most use a local BeamSettings
 * alone; the floor test also passes a floor record and the project's settings. Pictures treat bad
 * entries differently: some keep the old value, some hold it at a limit and some fall back to a
 * fixed number, so the expected values are particular to their ids.
 */
#include "plugins/korvath/settings/beam_picture_values.h"

#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

TEST(BeamPictureValues, CoverValuesKeepThreeDifferentOrTheFirst)
{
    struct Case {
        const wchar_t* entry;
        const wchar_t* stored;
    };
    // Runs of digits, each held at 200, zeros skipped; no cover read keeps the field.
    const Case cases[] = {{L"25,30,35", L"25 30 35"}, {L"30,30,30", L"30"}, {L"30,40", L"30"},
                          {L"250", L"200"},           {L"0,40,0", L"40"},   {L"abc", L"50"},
                          {L"99999999999999999999", L"200"}, {L"25x,30,35", L"25 30 35"}, {L"0", L"50"},
                          {L" 25 30；35 ", L"25 30 35"}, {L"25.5", L"25"}, {L"c25c30c35c40", L"25 30 35"}};
    SettingsBoxes boxes;
    for (const Case& c : cases) {
        BeamSettings s;
        // Every case starts from 50, so an expected 50 means that the entry left the field alone.
        s.coverSmall = L"50";
        BeamPictureValues(&s, nullptr, nullptr).Set(103, 2, c.entry);
        EXPECT_EQ(s.coverSmall, c.stored) << c.entry;
    }
}

TEST(BeamPictureValues, SideBarRulesOfPicture206)
{
    SettingsBoxes boxes;
    BeamSettings s;
    // An S1 of zero is shown as the letter S, not as a number.
    s.sideBarS1 = 0;
    s.sideBarS2 = 0;
    BeamPictureValues values(&s, nullptr, nullptr);
    EXPECT_EQ(values.Get(206, 2), L"S");
    values.Set(206, 2, L"300");
    EXPECT_EQ(s.sideBarS1, 250) << "S1 above 250 is 250";
    // The fraction is dropped, not rounded: 240.9 becomes 240.
    values.Set(206, 2, L"240.9");
    EXPECT_EQ(s.sideBarS1, 240);
    s.sideBarS1 = 30;
    values.Set(206, 8, L"50");
    EXPECT_EQ(s.sideBarS2, 0) << "S2 above S1 is refused";
    // Writing the field directly sets up S1 at 30 with S2 at 100, a pair Set would refuse. The
    // entry 99 is then still below S2 and leaves 30, while 100 meets the limit exactly and is
    // taken.
    s.sideBarS2 = 100;
    values.Set(206, 2, L"99");
    EXPECT_EQ(s.sideBarS1, 30) << "S1 below S2 is refused";
    values.Set(206, 2, L"100");
    EXPECT_EQ(s.sideBarS1, 100) << "S1 equal to S2 is taken";
    // Starts from 600 so that the 450 expected below is seen to be written, not left over. Cut to
    // 16 bits, 70000 would have become 4464.
    s.webHeight = 600;
    values.Set(206, 1, L"70000");
    EXPECT_EQ(s.webHeight, 450) << "beyond the 16-bit field: the rule's 450";
    s.slabThickness = 120;
    values.Set(206, 4, L"70000");
    EXPECT_EQ(s.slabThickness, 200) << "and the slab's 200";
    values.Set(206, 1, L"-5");
    EXPECT_EQ(s.webHeight, 0);
    values.Set(206, 1, L"650.7");
    EXPECT_EQ(s.webHeight, 650);
    // The limits, refusals and fallbacks up to here are silent; a message box from one of them
    // would be caught by boxes.
    EXPECT_TRUE(boxes.Take().empty());
    values.Set(206, 3, L"C14@150");
    EXPECT_EQ(values.Get(206, 3), L"C14@150");
    // The word for none clears both parts of the entry, the spacing and the bar spec, so neither
    // is left behind from C14@150.
    values.Set(206, 3, L"无");
    EXPECT_EQ(s.sideBarSpacing, 0);
    EXPECT_TRUE(s.sideBarSpec.IsEmpty());
}

TEST(BeamPictureValues, FloorCoversFollowTheProjectWhileMarked)
{
    BeamSettings project;
    project.beamEndCover = 300;
    BeamSettings working;
    FloorBeamSettings floor;
    // While this mark is set, Get shows the project's value with [*] after it, here 300 and not
    // the floor's own 40. Id 7 is the mark itself, and an empty text switches it off.
    floor.useProject = true;
    floor.beamEndCover = 40;
    BeamPictureValues values(&working, &floor, &project);
    SettingsBoxes boxes;
    EXPECT_EQ(values.Get(1062, 1), L"300[*]");
    EXPECT_EQ(values.Get(1062, 7), L"1");
    values.Set(1062, 1, L"55");
    EXPECT_EQ(floor.beamEndCover, 40) << "entries are ignored while the project's values show";
    values.Set(1062, 7, L"");
    EXPECT_FALSE(floor.useProject);
    // The floor's own 40 survived the time under the project's values, so clearing the mark brings
    // it back without a new entry.
    EXPECT_EQ(values.Get(1062, 1), L"40");
    values.Set(1062, 1, L"70000");
    EXPECT_EQ(floor.beamEndCover, 40) << "refused beyond the signed field";
    values.Set(1062, 6, L"151");
    EXPECT_EQ(floor.llStirrupCover, 30);
}

TEST(BeamPictureValues, MechanicalSteelColumnJointHidesTheHookLength)
{
    BeamSettings s;
    BeamPictureValues values(&s, nullptr, nullptr);
    // Ids 2 and 3 choose between joint types. Choosing 3 gives type 2, which hides shape 6 and
    // shows 1003; choosing 2 afterwards brings shape 6 back.
    values.Set(220, 3, L"true");
    EXPECT_EQ(s.SteelColumnType(), 2);
    EXPECT_FALSE(values.ShapeShown(220, 6));
    EXPECT_TRUE(values.ShapeShown(220, 1003));
    values.Set(220, 2, L"true");
    EXPECT_TRUE(values.ShapeShown(220, 6));
    EXPECT_EQ(values.Get(220, 2), L"1");
}

TEST(BeamPictureValues, SteelColumnMarksConnectTheirBarsOneByOne)
{
    // Marks 7, 8, 9 of picture 220: top, bottom and side bars; a click switches that one
    // alone and leaves the connection type in the low bits as it was.
    struct Case {
        int id;
        int part;
    };
    for (const Case c : {Case{7, 1}, Case{8, 2}, Case{9, 3}}) {
        BeamSettings s;
        // A nonzero type is set first, so a mark that wrote over the type's bits would be noticed
        // when the type is compared with 3 below.
        s.SetSteelColumnType(3);
        BeamPictureValues values(&s, nullptr, nullptr);
        EXPECT_EQ(values.Get(220, c.id), L"0") << c.id;
        values.Set(220, c.id, L"true");
        // The three parts are read after each click, so a mark that also switched on a neighbour
        // fails here, not only one that misses its own part.
        for (int part = 1; part <= 3; ++part)
            EXPECT_EQ(s.SteelColumnConnection(part), part == c.part) << c.id << " part " << part;
        EXPECT_EQ(values.Get(220, c.id), L"1") << c.id;
        EXPECT_EQ(s.SteelColumnType(), 3) << c.id;
        values.Set(220, c.id, L"");
        EXPECT_FALSE(s.SteelColumnConnection(c.part)) << c.id;
    }
}

TEST(BeamPictureValues, TheSteelColumnDistanceIsHeldTo0To200)
{
    SettingsBoxes boxes;
    struct Case {
        const wchar_t* entry;
        int stored;
    };
    // Held to 0～200 without a word.
    for (const Case c : {Case{L"150", 150}, Case{L"250", 200}, Case{L"-30", 0}, Case{L"200", 200},
                         Case{L"abc", 0}, Case{L"120.9", 120}}) {
        BeamSettings s;
        // The starting 80 is not among the expected results, so each case proves a write. In
        // particular abc stores 0 and does not keep the old distance.
        s.steelColumnDistance = 80;
        BeamPictureValues values(&s, nullptr, nullptr);
        values.Set(220, 5, c.entry);
        EXPECT_EQ(s.steelColumnDistance, c.stored) << static_cast<const void*>(c.entry);
    }
}

TEST(BeamPictureValues, NegativeCoverEntriesAreIgnored)
{
    SettingsBoxes boxes;
    BeamSettings s;
    s.stirrupCoverSides = 25;
    BeamPictureValues values(&s, nullptr, nullptr);
    // A negative cover keeps the old 25, unlike the pad start of picture 224, where a negative
    // number becomes 0.
    values.Set(103, 4, L"-10");
    EXPECT_EQ(s.stirrupCoverSides, 25);
    values.Set(103, 4, L" 35 ");
    EXPECT_EQ(values.Get(103, 4), L"35");
}

TEST(BeamPictureValues, TextValuesOfTheRulePicturesAreTrimmedAndCutToTheirField)
{
    struct Case {
        int picture;
        int id;
        // A pointer to member lets one loop check fields of many pictures: s.*c.field is the field
        // that the picture and id of the same table line must write.
        std::wstring BeamSettings::*field;
        std::size_t capacity;
    };
    const Case cases[] = {
        {102, 1, &BeamSettings::wklMiddleTopHook, BeamSettings::kShortCapacity},
        {102, 3, &BeamSettings::wklEndTopHook, BeamSettings::kRuleCapacity},
        {104, 2, &BeamSettings::hangerHeight, BeamSettings::kShortCapacity},
        {105, 5, &BeamSettings::jlExtensionBottom, BeamSettings::kRuleCapacity},
        {106, 4, &BeamSettings::lExtension, BeamSettings::kLongCapacity},
        {107, 2, &BeamSettings::kzlTopHook, BeamSettings::kShortCapacity},
        {108, 5, &BeamSettings::lStepTopHook, BeamSettings::kRuleCapacity},
        {109, 1, &BeamSettings::cantileverTopAnchorage, BeamSettings::kLongCapacity},
        {165, 3, &BeamSettings::lBottomAnchorage, BeamSettings::kLongCapacity},
        {166, 2, &BeamSettings::torsionLap, BeamSettings::kRuleCapacity},
        {216, 3, &BeamSettings::haunchDenseZone, BeamSettings::kRuleCapacity},
        {223, 2, &BeamSettings::topBarConnectionOffset, BeamSettings::kRuleCapacity},
        {224, 5, &BeamSettings::padLength, BeamSettings::kRuleCapacity},
    };
    for (const Case& c : cases) {
        BeamSettings s;
        BeamPictureValues values(&s, nullptr, nullptr);
        values.Set(c.picture, c.id, L"  12d ");
        EXPECT_EQ(s.*c.field, L"12d") << c.picture << " " << c.id;
        EXPECT_EQ(values.Get(c.picture, c.id), L"12d") << c.picture << " " << c.id;
        // A hundred characters are meant to overrun these fields; the stored length must then
        // equal the capacity exactly, which catches a cut that is too short as well as one that is
        // too long.
        values.Set(c.picture, c.id, std::wstring(100, L'9'));
        EXPECT_EQ((s.*c.field).size(), c.capacity) << c.picture << " " << c.id << ": cut, never past the field";
    }
}

TEST(BeamPictureValues, NumbersAndMarksOfTheRulePictures)
{
    SettingsBoxes boxes;
    BeamSettings s;
    BeamPictureValues values(&s, nullptr, nullptr);
    values.Set(106, 3, L"40");
    EXPECT_EQ(s.rowIndent, 40);
    // 51 is refused and not held at the upper limit: the field stays at 40 and does not become 50.
    values.Set(106, 3, L"51");
    EXPECT_EQ(s.rowIndent, 40) << "各排缩进 only from 0 to 50";
    // Two refused entries in a row, one above and one below the range, must both leave the 25 the
    // settings start with. The limit 50 itself is accepted further down.
    values.Set(109, 3, L"60");
    values.Set(109, 3, L"-1");
    EXPECT_EQ(s.cantileverCover, 25) << "悬挑梁保护层 only from 0 to 50";
    values.Set(109, 3, L"50");
    EXPECT_EQ(s.cantileverCover, 50);

    // The high four bits hold the overhang style and the low bits separate marks. Id 4 of picture
    // 109 adds 0x08, giving 0x18, and id 2 of picture 165 adds 0x04, giving 0x14; clearing a mark
    // must bring back 0x10.
    s.label = 0x10;
    values.Set(109, 4, L"true");
    EXPECT_EQ(s.label, 0x18);
    EXPECT_EQ(values.Get(109, 4), L"1");
    values.Set(109, 4, L"");
    EXPECT_EQ(s.label, 0x10) << "the style bits stay";
    values.Set(165, 2, L"true");
    EXPECT_EQ(s.label, 0x14);
    values.Set(165, 4, L"true");
    EXPECT_TRUE(s.LLG5D());
    values.Set(165, 4, L"");
    EXPECT_FALSE(s.LLG5D());

    // The starting state is read and not assumed: the test asks only that the click flips it and
    // that shapes 1001 and 1002 are never shown together.
    const bool through = s.HaunchMiddleThrough();
    values.Set(216, 1, L"true");
    EXPECT_NE(s.HaunchMiddleThrough(), through);
    EXPECT_EQ(values.ShapeShown(216, 1001), s.HaunchMiddleThrough());
    EXPECT_NE(values.ShapeShown(216, 1002), s.HaunchMiddleThrough());

    // A spacing of 0 stands for no calculation and is shown as words instead of the number.
    s.padTopSpacing = 0;
    EXPECT_EQ(values.Get(224, 2), L"不计算");
    s.padTopStart = 300;
    values.Set(224, 1, L"-5");
    EXPECT_EQ(s.padTopStart, 0) << "a negative number is 0";
    const bool up = s.PadRoundUp();
    // Ids 7 and 8 are two views of one rounding flag, so choosing 8 flips the flag and the two
    // must then read differently.
    values.Set(224, 8, L"true");
    EXPECT_NE(s.PadRoundUp(), up);
    EXPECT_NE(values.Get(224, 7), values.Get(224, 8));
}

TEST(BeamPictureValues, OverhangStyleShowsItsVariant)
{
    BeamSettings s;
    BeamPictureValues values(&s, nullptr, nullptr);
    // The style is the high four bits of label, and in the two styles tried here the variant's
    // shape is 1000 plus that number: 0x00 shows 1000 and 0x20 shows 1002, with the other one
    // hidden.
    s.label = 0x00;
    EXPECT_TRUE(values.ShapeShown(109, 1000));
    EXPECT_FALSE(values.ShapeShown(109, 1002));
    EXPECT_FALSE(values.ShapeShown(109, 15)) << "造型1 draws without the second-row shapes";
    s.label = 0x20;
    EXPECT_TRUE(values.ShapeShown(109, 1002));
    EXPECT_FALSE(values.ShapeShown(109, 1000));
    EXPECT_TRUE(values.ShapeShown(109, 4));
}

} // namespace
} // namespace korvath
