/*
 * Checks the roof slab settings in two ways: as an XML file that is saved and loaded again, and as
 * rule texts that turn into lengths and label modes. The file tests work on a real folder of their
 * own and use the platform's file faults to make a save fail. The rule tests touch no file; where
 * a length needs the host's anchorage, a host double answers and records the arguments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/roof_slab_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

// The process id and a counter name the folder, so tests running in parallel or one after another
// do not meet. The Chinese folder and file names make every load and save pass a path outside
// ASCII.
class RoofSlabSettingsFileTest : public ::testing::Test {
protected:
    RoofSlabSettingsFileTest() {
        static std::atomic<int> counter{0};
        const fs::path project =
            fs::temp_directory_path() /
            ("korvath_roofslab_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        folder_ = project / "楼层";
        fs::create_directories(folder_);
        // Widening char by char is right only for ASCII, so it is done for the project folder
        // alone and the Chinese part is added as a wide literal.
        const std::string ascii = project.string();
        path_ = std::wstring(ascii.begin(), ascii.end()) + L"/楼层/屋面板设置.xml";
    }
    ~RoofSlabSettingsFileTest() override {
        // A test that stops between setting and clearing a fault would leave it on for the tests
        // after it, so it is cleared here as well.
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        fs::remove_all(folder_.parent_path(), ignored);
    }
    fs::path folder_;
    std::wstring path_;
};

TEST_F(RoofSlabSettingsFileTest, RoundTripKeepsEveryPart) {
    RoofSlabSettings settings;
    settings.project.lapLength = L"1.2*La";
    settings.project.coverSupportDeduction = 70;
    settings.project.SetLabelMode(L"钢筋长", false);
    settings.project.SetLabelMode(L"到支座中", true);
    settings.topBars.ParseBars(L"C10@150 C8@200", 0);
    settings.bottomBars.SetThickness(180);
    settings.coverBars.SetLength(1500, 1);
    ASSERT_TRUE(SaveRoofSlabSettingsFile(path_, settings));
    RoofSlabSettings back;
    ASSERT_EQ(LoadRoofSlabSettingsFile(path_, &back), RoofSlabSettingsLoad::kLoaded);
    EXPECT_EQ(back.project.lapLength, L"1.2*La");
    EXPECT_EQ(back.project.coverSupportDeduction, 70);
    EXPECT_EQ(back.project.LabelMode(false), 2);
    EXPECT_EQ(back.project.LabelMode(true), 1);
    // A missing hook attribute would read back as 100, so 15d shows that the untouched default was
    // written to the file.
    EXPECT_EQ(back.project.coverSupportHook, L"15d");
    EXPECT_TRUE(back.topBars.Equals(settings.topBars));
    EXPECT_EQ(back.bottomBars.thickness, 180);
    EXPECT_TRUE(back.coverBars.Equals(settings.coverBars));
}

TEST_F(RoofSlabSettingsFileTest, MissingAttributesTakeTheReadersDefaults) {
    sys::XmlNode root;
    root.Parse(L"<设置 version=\"1\"><项目设置><盖筋 起步距=\"S/3\"/><设置一 "
               L"忽略柱脚长度=\"100\"/></项目设置></设置>");
    ASSERT_TRUE(root.SaveFile(path_.c_str()));
    RoofSlabSettings settings;
    ASSERT_EQ(LoadRoofSlabSettingsFile(path_, &settings), RoofSlabSettingsLoad::kLoaded);
    EXPECT_EQ(settings.project.coverSupportHook, L"100") << "an older file's hook";
    EXPECT_EQ(settings.project.coverStartDistance, L"S/3");
    EXPECT_EQ(settings.project.ignoreColumnFootLength, 100);
    EXPECT_EQ(RoofSlabSettings().project.coverSupportHook, L"15d") << "a new project";

    // A cleared lap length is not written and reads back as its default.
    settings.project.lapLength.clear();
    ASSERT_TRUE(SaveRoofSlabSettingsFile(path_, settings));
    RoofSlabSettings again;
    // The marker makes sure that the 400 comes from the reader and is not a value the object
    // already had.
    again.project.lapLength = L"x";
    LoadRoofSlabSettingsFile(path_, &again);
    EXPECT_EQ(again.project.lapLength, L"400");
}

TEST_F(RoofSlabSettingsFileTest, DamagedFileIsKeptAsideAndFailedSaveIsReported) {
    // The text stops inside a tag, so it cannot be parsed as a whole document.
    std::ofstream(folder_ / "屋面板设置.xml", std::ios::binary) << "<设置 version=\"1\"><项目";
    RoofSlabSettings settings;
    settings.project.deleteLength = 999;
    EXPECT_EQ(LoadRoofSlabSettingsFile(path_, &settings), RoofSlabSettingsLoad::kDamaged);
    EXPECT_EQ(settings.project.deleteLength, 999) << "nothing read";
    EXPECT_TRUE(fs::exists(folder_ / "屋面板设置.xml.damaged"));
    EXPECT_EQ(LoadRoofSlabSettingsFile(path_ + L".none", &settings), RoofSlabSettingsLoad::kMissing);

    PlatformSetFileFault(PLATFORM_FAULT_CREATE | PLATFORM_FAULT_WRITE | PLATFORM_FAULT_MOVE, ERROR_DISK_FULL,
                         0);
    EXPECT_FALSE(SaveRoofSlabSettingsFile(path_, settings));
    // The fault goes off before the next save, so that its failure comes from the empty path
    // alone.
    PlatformSetFileFault(0, 0, 0);
    EXPECT_FALSE(SaveRoofSlabSettingsFile(L"", settings));
}

TEST(RoofSlabProjectSettings, RuleTexts) {
    testing::HostFixture host;
    RoofSlabProjectSettings p;
    EXPECT_EQ(p.StartDistance(200, RoofSlabProjectSettings::kTopBars), 100);
    p.topStartDistance = L"0";
    // A rule that gives 0 and one that cannot be evaluated (below) both end at 25, not at 0.
    EXPECT_EQ(p.StartDistance(200, RoofSlabProjectSettings::kTopBars), 25);
    p.coverStartDistance = L"nonsense(";
    EXPECT_EQ(p.StartDistance(200, RoofSlabProjectSettings::kCoverBars), 25);
    EXPECT_EQ(p.StartDistance(150, 3), 75) << "bottom bars";
    const RebarSpec c10{3, 10};
    EXPECT_EQ(p.HookLength(c10, 0), 150);
    EXPECT_EQ(p.HookLength(c10, 4), 150);
    EXPECT_EQ(p.HookLength(c10, 2), 280) << "0.8 la, la = 35d";
    EXPECT_EQ(p.HookLength(c10, 5), 0);
    // At 300 the result is half the width, 150. At 80 the half would be 40, and the result is 50,
    // five times the bar's diameter of 10.
    EXPECT_EQ(p.BottomAnchorage(c10, 300), 150);
    EXPECT_EQ(p.BottomAnchorage(c10, 80), 50);
    // The large-diameter flag from 26 mm on.
    p.HookLength(RebarSpec{3, 28}, 2);
    ASSERT_EQ(host.document.lastAnchorageArgs.size(), 3u);
    EXPECT_EQ(host.document.lastAnchorageArgs[2], 1);
    p.HookLength(RebarSpec{3, 25}, 2);
    EXPECT_EQ(host.document.lastAnchorageArgs[2], 0);
}

TEST(RoofSlabProjectSettings, LabelModes) {
    RoofSlabProjectSettings p;
    p.SetLabelMode(L"到支座中", true);
    // The earlier mode 1 has to survive the refused text, which is why it is set first.
    p.SetLabelMode(L"钢筋长", true);
    EXPECT_EQ(p.LabelMode(true), 1) << "the middle refuses 钢筋长";
    p.SetLabelMode(L"钢筋长", false);
    EXPECT_EQ(p.LabelMode(false), 2);
    EXPECT_EQ(p.LabelModeText(false), L"钢筋长");
    p.SetLabelMode(L"到支座中", false);
    EXPECT_EQ(p.LabelMode(false), 1);
    EXPECT_EQ(p.LabelMode(true), 1);
}

} // namespace
} // namespace korvath
