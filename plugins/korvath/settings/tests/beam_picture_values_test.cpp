#include "plugins/korvath/settings/beam_picture_values.h"

#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath {
namespace {

TEST(BeamPictureValues, CoverValuesKeepThreeDifferentOrTheFirst)
{
    struct Case {
        const wchar_t* entry;
        const wchar_t* stored;
    };
    const Case cases[] = {{L"25,30,35", L"25 30 35"}, {L"30,30,30", L"30"}, {L"30,40", L"30"},
                          {L"250", L"200"},           {L"0,40,0", L"40"},   {L"abc", L"50"},
                          {L"99999999999999999999", L"200"}};
    for (const Case& c : cases) {
        BeamSettings s;
        s.coverSmall = L"50";
        BeamPictureValues(&s, nullptr, nullptr).Set(103, 2, c.entry);
        EXPECT_EQ(s.coverSmall, c.stored) << c.entry;
    }
}

TEST(BeamPictureValues, SideBarRulesOfPicture206)
{
    BeamSettings s;
    s.sideBarS1 = 0;
    s.sideBarS2 = 0;
    BeamPictureValues values(&s, nullptr, nullptr);
    EXPECT_EQ(values.Get(206, 2), L"S");
    values.Set(206, 2, L"300");
    EXPECT_EQ(s.sideBarS1, 250);
    s.sideBarS1 = 30;
    values.Set(206, 8, L"50");
    EXPECT_EQ(s.sideBarS2, 0) << "S2 above S1 is ignored";
    s.sideBarS2 = 100;
    values.Set(206, 2, L"99");
    EXPECT_EQ(s.sideBarS1, 30) << "S1 below S2 is ignored";
    values.Set(206, 2, L"100");
    EXPECT_EQ(s.sideBarS1, 100) << "S1 equal to S2 is taken";
    values.Set(206, 1, L"70000");
    EXPECT_EQ(s.webHeight, 450);
    values.Set(206, 4, L"70000");
    EXPECT_EQ(s.slabThickness, 200);
    values.Set(206, 1, L"-5");
    EXPECT_EQ(s.webHeight, 0);
    values.Set(206, 3, L"C14@150");
    EXPECT_EQ(values.Get(206, 3), L"C14@150");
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
    floor.useProject = true;
    floor.beamEndCover = 40;
    BeamPictureValues values(&working, &floor, &project);
    EXPECT_EQ(values.Get(1062, 1), L"300[*]");
    EXPECT_EQ(values.Get(1062, 7), L"1");
    values.Set(1062, 1, L"55");
    EXPECT_EQ(floor.beamEndCover, 40) << "entries are ignored while the project's values show";
    values.Set(1062, 7, L"");
    EXPECT_FALSE(floor.useProject);
    EXPECT_EQ(values.Get(1062, 1), L"40");
    values.Set(1062, 1, L"70000");
    EXPECT_EQ(floor.beamEndCover, 32767) << "held within the signed field";
    values.Set(1062, 6, L"151");
    EXPECT_EQ(floor.llStirrupCover, 30);
}

TEST(BeamPictureValues, MechanicalSteelColumnJointHidesTheHookLength)
{
    BeamSettings s;
    BeamPictureValues values(&s, nullptr, nullptr);
    values.Set(220, 3, L"true");
    EXPECT_EQ(s.SteelColumnType(), 2);
    EXPECT_FALSE(values.ShapeShown(220, 6));
    EXPECT_TRUE(values.ShapeShown(220, 1003));
    values.Set(220, 2, L"true");
    EXPECT_TRUE(values.ShapeShown(220, 6));
    EXPECT_EQ(values.Get(220, 2), L"1");
}

TEST(BeamPictureValues, NegativeCoverEntriesAreIgnored)
{
    BeamSettings s;
    s.stirrupCoverSides = 25;
    BeamPictureValues values(&s, nullptr, nullptr);
    values.Set(103, 4, L"-10");
    EXPECT_EQ(s.stirrupCoverSides, 25);
    values.Set(103, 4, L" 35 ");
    EXPECT_EQ(values.Get(103, 4), L"35");
}

} // namespace
} // namespace korvath
