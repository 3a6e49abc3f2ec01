// The slab module's entry in process: what it registers in the formwork edition and in the
// full one, the version it answers, what the project codes do with the settings file, and
// what it tells the user about a file it cannot read or write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/entry/gravik_module.h"
#include "plugins/gravik/forms/ban_form.h"
#include "plugins/gravik/forms/settings_pages.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/testing/registration_recorder.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/kept_file.h"

namespace gravik {
namespace {

namespace fs = std::filesystem;
using testing::SlabHost;

using Registrations = plugintest::RegistrationRecorder;

class Entry : public ::testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(nullptr); }
    void TearDown() override { sys::SetAppInstance(nullptr); }
};

const std::vector<std::string> kClasses = {"Gravik",   "ZBanSteel2",  "ZDJSteel", "ZMJSteel",    "ZGJSteel",
                                           "ZFBJSteel", "ZJQJSteel", "ZGuJinSteel", "ZMaDeng", "ZMaDengSteel"};

TEST_F(Entry, TheFormworkEditionRegistersOnlyTheDrawingButton) {
    Registrations app;
    OnPluginMessage(1, &app);
    ASSERT_EQ(app.pages.size(), 2u);
    EXPECT_EQ(app.pages[0], &ModuleBanSetting());
    EXPECT_EQ(app.pages[1], &ModuleBanLCSetting());
    EXPECT_EQ(app.ClassNames(), kClasses);
    EXPECT_EQ(app.CategoryPaths(), (std::vector<std::wstring>{L"板", L"板/板模型", L"板/底筋", L"板/面筋", L"板/盖筋",
                                                         L"板/分布筋", L"板/加强筋", L"板/马凳"}));
    EXPECT_EQ(app.categories[0].classes, "Gravik|ZDJSteel|ZMJSteel|ZGJSteel|ZFBJSteel|ZJQJSteel|ZMaDeng");
    EXPECT_EQ(app.categories[7].classes, "ZMaDeng");
    ASSERT_EQ(app.buttons.size(), 1u);
    EXPECT_EQ(app.buttons[0].category, L"板");
    EXPECT_EQ(app.buttons[0].panel, L"楼层板");
    EXPECT_EQ(app.buttons[0].caption, L"绘制板");
    EXPECT_EQ(app.buttons[0].tooltip, L"绘制板\n显示绘制板和计算马凳操作界面");
    EXPECT_EQ(app.buttons[0].command, "->");
    EXPECT_EQ(app.buttons[0].image, 114);
    EXPECT_TRUE(app.commands.empty()) << "no FenQuJiSuan, no SuoChiZhuanHuan";
}

TEST_F(Entry, AnyOtherEditionRegistersFiveButtonsAndBothCommands) {
    Registrations app;
    app.editionTag = 0x3130305A;
    OnPluginMessage(1, &app);
    EXPECT_EQ(app.ClassNames(), kClasses);
    EXPECT_EQ(app.commands, (std::vector<std::string>{"FenQuJiSuan", "SuoChiZhuanHuan"}));
    ASSERT_EQ(app.buttons.size(), 5u);
    std::vector<std::wstring> captions;
    std::vector<int> images;
    for (const auto& b : app.buttons) {
        captions.push_back(b.caption);
        images.push_back(b.image);
    }
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"绘制板", L"板钢筋", L"钢筋编辑", L"分区计算", L"缩尺转换"}));
    EXPECT_EQ(images, (std::vector<int>{114, 119, 0, 124, 135}));
    EXPECT_EQ(app.buttons[2].command, "") << "the group button";
    EXPECT_EQ(app.buttons[3].panel, L"楼层板:钢筋编辑");
    EXPECT_EQ(app.buttons[3].command, "FenQuJiSuan");
    EXPECT_EQ(app.buttons[4].command, "SuoChiZhuanHuan");
    EXPECT_EQ(app.separators, 1);
}

TEST_F(Entry, VersionAndTheFirstHostKept) {
    std::int32_t version = 0;
    OnPluginMessage(6, &version);
    EXPECT_EQ(version, 48);
    Registrations first, second;
    OnPluginMessage(1, &first);
    OnPluginMessage(1, &second);
    EXPECT_EQ(sys::AppInstance(), &first);
    EXPECT_TRUE(second.classes.empty());
    for (int code : {2, 8, 10, 11, 99}) EXPECT_EQ(OnPluginMessage(code, nullptr), 1);
}

TEST_F(Entry, ThePagesShowOnlyWhereTheyBelong) {
    EXPECT_EQ(ModuleBanSetting().GetPage(0, 0), &ModuleBanSetting().form);
    EXPECT_EQ(ModuleBanSetting().GetPage(1, 5), nullptr);
    EXPECT_EQ(ModuleBanLCSetting().GetPage(0, 0), nullptr);
    EXPECT_EQ(ModuleBanLCSetting().GetPage(1, 5), &ModuleBanLCSetting().form);
    ModuleBanLCSetting().LoadPage(&ModuleBanLCSetting().form);
    ModuleBanLCSetting().form.thickness.SetValue(L"160");
    ModuleBanLCSetting().ApplyPage(&ModuleBanLCSetting().form);
    EXPECT_EQ(ModuleSlabFloorSettings()[5].Thickness, 160);
    ModuleSlabFloorSettings().clear();
}

class ProjectCodes : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("gravik_entry_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "open");
        fs::create_directories(root_ / "other");
        const std::string folder = (root_ / "open").string();
        host.document.folder = std::wstring(folder.begin(), folder.end());
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
    }
    void TearDown() override {
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        sys::ForgetKeptFiles(); // the project ends
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path File(const char* project) const { return root_ / project / fs::path(u8"楼层") / fs::path(u8"板设置.xml"); }
    SlabHost host;
    fs::path root_;
};

TEST_F(ProjectCodes, SavingWritesTheOpenProjectsFileWhateverTheArgument) {
    ModuleSlabProjectSettings().TextHeight = 321;
    std::wstring other = (root_ / "other").wstring();
    OnPluginMessage(5, other.data());
    EXPECT_TRUE(fs::exists(File("open")));
    EXPECT_FALSE(fs::exists(File("other")));
    EXPECT_TRUE(host.app.messages.empty());

    ModuleSlabProjectSettings().TextHeight = 1;
    OnPluginMessage(4, other.data());
    EXPECT_EQ(ModuleSlabProjectSettings().TextHeight, 321) << "code 4 reads the open project's file";
}

TEST_F(ProjectCodes, ImportingFromAFolderWithoutTheFileChangesNothing) {
    ModuleSlabProjectSettings().TextHeight = 321;
    std::wstring other = (root_ / "other").wstring();
    OnPluginMessage(7, other.data());
    EXPECT_EQ(ModuleSlabProjectSettings().TextHeight, 321);
    EXPECT_TRUE(ModuleSlabRebarPageData().StrengtheningHistory.empty());
    EXPECT_TRUE(host.app.messages.empty());
}

// Told once, at opening, with the reason: the file goes aside as "板设置.xml.damaged" and the
// saves write the values in memory without a word more.
TEST_F(ProjectCodes, ADamagedFileIsReportedAtOpeningAndKeptAside) {
    fs::create_directories(File("open").parent_path());
    std::ofstream(File("open")) << "<broken";
    OnPluginMessage(4, nullptr);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_EQ(host.app.messages[0].rfind(L"板设置.xml无法读取：文件不完整。", 0), 0u);
    EXPECT_NE(host.app.messages[0].find(L"原文件已另存为“板设置.xml.damaged”"), std::wstring::npos);
    OnPluginMessage(5, nullptr);
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(host.app.messages.size(), 1u);
    std::ifstream in(fs::path(File("open")).concat(".damaged"));
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "<broken");
    EXPECT_TRUE(fs::exists(File("open")));
}

TEST_F(ProjectCodes, AFailedSaveIsReported) {
    std::ofstream(root_ / "open" / fs::path(u8"楼层")) << "a file where the folder should be";
    OnPluginMessage(5, nullptr);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_EQ(host.app.messages[0].rfind(L"保存文件失败!", 0), 0u);
}

} // namespace
} // namespace gravik
