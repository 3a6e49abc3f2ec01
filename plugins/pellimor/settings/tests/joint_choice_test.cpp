// The module's one joint choice: its lap text starts as the project's lap setting, and every
// window that asks gets the same values.
#include <gtest/gtest.h>

#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/joint_choice.h"

namespace pellimor {
namespace {

TEST(JointChoice, TheFirstLapTextIsTheProjectsLapSettingAndTheChoiceIsShared) {
    // A project whose lap joints are 50d: nothing has asked for the choice yet.
    CurrentColumnSettings().lapJointLength = L"50d";
    EXPECT_EQ(LapJointLength(), L"50d");
    EXPECT_EQ(LapJointTypeIndex(), 2) << "搭接";
    // One owner confirms a choice; another reads the same one.
    LapJointTypeIndex() = 4;
    LapJointLength() = L"10d";
    EXPECT_EQ(&LapJointLength(), &LapJointLength());
    EXPECT_EQ(LapJointTypeIndex(), 4);
    EXPECT_EQ(LapJointLength(), L"10d");
    // A later change of the setting leaves a confirmed choice alone.
    CurrentColumnSettings().lapJointLength = L"1.4*Lae";
    EXPECT_EQ(LapJointLength(), L"10d");
    InitProjectColumnDefaults(CurrentColumnSettings());
}

} // namespace
} // namespace pellimor
