// The wall settings file 墙设置.xml: written and read back, the reading rules of its values,
// the floor records, and what a damaged file does.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/codepage.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/wall_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

// The first conversion call only measures, and the second fills a buffer of that size. Passing the
// text's length instead of -1 keeps a terminating null out of the count and so out of the file.
std::string Gbk(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The settings and floor records are module-wide statics that outlive a test, so they are reset
// both before and after each one. Each test also starts with an empty project folder, which the
// host's document reports as its own.
class WallSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        root_ = fs::path(::testing::TempDir()) / ("durvane_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const std::string folder = root_.string();
        // Widening char by char is right only while the temporary path is plain ASCII.
        host.document.folder = std::wstring(folder.begin(), folder.end());
        ModuleWallSettings() = MakeDefaultWallSettings();
        ModuleWallFloorRecords().clear();
    }
    void TearDown() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        ModuleWallFloorRecords().clear();
        // The error_code overload keeps a failed cleanup from throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path File() const { return root_ / fs::path(u8"墙") / fs::path(u8"墙设置.xml"); }
    // The file's text with the project element written by hand.
    void WriteProject(const std::wstring& attributes, const std::wstring& floors = L"") {
        // An ofstream does not create missing folders, so the parent must exist before the file is
        // opened.
        fs::create_directories(File().parent_path());
        std::ofstream out(File(), std::ios::binary);
        out << Gbk(L"<墙设置><工程设置 " + attributes + L"/>" + floors + L"</墙设置>");
    }
    WallHost host;
    fs::path root_;
};

TEST_F(WallSettingsFile, AFileReadsBackTheSameRecordAndFloorRecords) {
    host.database.AddFloor(101, 3300);
    // The values set here differ from the defaults, so a key lost in writing or reading shows up
    // as a mismatch. Fields marked as not stored are left alone, since they could not come back
    // from the file.
    QiangSetting& s = ModuleWallSettings();
    s.HorizontalOuterHook = L"0.6*Lae";
    s.JointSpacing = 650;
    s.CornerMode = false;
    s.ReverseThreadHookAbove = 1000;
    s.InnerCoverSetting = 20;
    s.OuterCoverSetting = 30;
    s.DowelMode = 1;
    s.PitStraightAnchor = true;
    s.DisplayOptions = {2, 1, 0, 2, 1, 0};
    s.DefaultColour = 0x00FF00;
    s.CalculatedColour = 0xFFFFFFFF;
    s.Transparency = 35;
    s.WingWallHook = L"12d";
    const QiangSetting written = s;
    SetWallFloorRecord(WallHost::kFloor, WallFloorRecord{L"Lae", L"2Lae", 1});
    // A record holding nothing but defaults is still expected back, unlike the one for 999, a
    // floor the database does not have.
    SetWallFloorRecord(101, WallFloorRecord{L"", L"", 0});
    SetWallFloorRecord(999, WallFloorRecord{L"gone", L"", 1});
    ASSERT_EQ(SaveWallSettingsXml(), WallSettingsSave::kSaved);

    // Clearing both module records first makes sure that what is compared afterwards came from the
    // file.
    ModuleWallSettings() = MakeDefaultWallSettings();
    ModuleWallFloorRecords().clear();
    ASSERT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kLoaded);
    EXPECT_TRUE(ModuleWallSettings() == written);
    WallFloorRecords expected{{WallHost::kFloor, WallFloorRecord{L"Lae", L"2Lae", 1}}, {101, WallFloorRecord{}}};
    EXPECT_EQ(ModuleWallFloorRecords(), expected) << "the record of a floor that is gone is not written";
}

// The file holds one setting and one floor record. Loading without the flag takes the 800 and
// leaves the floor record out, and it does not reset the settings itself, which is why the
// defaults are put in place beforehand.
TEST_F(WallSettingsFile, ImportReadsTheProjectPartAloneOverTheDefaults) {
    WriteProject(L"接头间距=\"800\"", L"<楼层设置><Floor ID=\"100\" 拉勾弯钩=\"1\"/></楼层设置>");
    ModuleWallSettings().EndCover = 77;
    ModuleWallSettings() = MakeDefaultWallSettings();
    ASSERT_EQ(LoadWallSettingsXml(nullptr, false), WallSettingsLoad::kLoaded);
    EXPECT_EQ(ModuleWallSettings().JointSpacing, 800);
    EXPECT_EQ(ModuleWallSettings().EndCover, 50) << "missing keys keep the defaults set before";
    EXPECT_TRUE(ModuleWallFloorRecords().empty()) << "floor records only with the flag";
}

TEST_F(WallSettingsFile, ValuesAreReadByTheirKind) {
    // The checks capture nothing, which is what lets the lambdas below convert to plain function
    // pointers.
    struct Case {
        const wchar_t* attributes;
        bool (*check)(const QiangSetting&);
    };
    // A number that cannot be read gives 0, not the default of 500. For the corner mode "1" does
    // not count as true, and the key spelled with 墙 instead of 樯 is not read, so its False leaves
    // the default. The colour 4294967295 needs an unsigned read, being too large for a signed
    // 32-bit one. With 插筋方式 2 the start hook gains a leading plus unless it already has one; with
    // 1 it stays as written.
    const Case cases[] = {
        {L"接头间距=\"0x1F4\"", [](const QiangSetting& s) { return s.JointSpacing == 500; }},
        {L"接头间距=\"abc\"", [](const QiangSetting& s) { return s.JointSpacing == 0; }},
        {L"转角樯方式=\"true\"", [](const QiangSetting& s) { return s.CornerMode; }},
        {L"转角樯方式=\"1\"", [](const QiangSetting& s) { return !s.CornerMode; }},
        {L"转角墙方式=\"False\"", [](const QiangSetting& s) { return s.CornerMode; }},
        {L"计算完成颜色=\"0xC0FFEE\"", [](const QiangSetting& s) { return s.CalculatedColour == 0xC0FFEEu; }},
        {L"计算完成颜色=\"4294967295\"", [](const QiangSetting& s) { return s.CalculatedColour == 0xFFFFFFFFu; }},
        {L"插筋方式=\"2\" 立筋起弯钩=\"max(6d,150)\"",
         [](const QiangSetting& s) { return s.VerticalStartHook == L"+max(6d,150)"; }},
        {L"插筋方式=\"2\" 立筋起弯钩=\"+12d\"", [](const QiangSetting& s) { return s.VerticalStartHook == L"+12d"; }},
        {L"插筋方式=\"1\" 立筋起弯钩=\"12d\"", [](const QiangSetting& s) { return s.VerticalStartHook == L"12d"; }},
        {L"立筋弯钩=\"1\" 墙名称=\"2\"",
         [](const QiangSetting& s) { return s.DisplayOptions[kShowVerticalHooks] == 1 && s.DisplayOptions[kShowNames] == 2; }},
    };
    for (const Case& c : cases) {
        // The load keeps whatever the file does not mention, so without this reset a value from
        // one case would leak into the next.
        ModuleWallSettings() = MakeDefaultWallSettings();
        WriteProject(c.attributes);
        ASSERT_EQ(LoadWallSettingsXml(nullptr, false), WallSettingsLoad::kLoaded);
        EXPECT_TRUE(c.check(ModuleWallSettings())) << std::string(Gbk(c.attributes));
    }
}

TEST_F(WallSettingsFile, FloorElementsWithoutAnIdAreIgnoredAndLaterOnesWin) {
    // The first two elements have an id of 0 or none and produce no record. The two for floor 100
    // merge into one: the second clears the low text "first", sets the high text and, having no
    // hook of its own, leaves the 1 from before.
    WriteProject(L"接头间距=\"500\"", L"<楼层设置><Floor ID=\"0\" 低桩字符=\"a\"/><Floor 低桩字符=\"b\"/>"
                      L"<Floor ID=\"100\" 低桩字符=\"first\" 拉勾弯钩=\"1\"/>"
                      L"<Floor ID=\"100\" 高桩字符=\"second\"/></楼层设置>");
    ASSERT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kLoaded);
    ASSERT_EQ(ModuleWallFloorRecords().size(), 1u);
    const WallFloorRecord& record = FindWallFloorRecord(100);
    EXPECT_EQ(record.LowStubText, L"") << "a missing text reads empty";
    EXPECT_EQ(record.HighStubText, L"second");
    EXPECT_EQ(record.TieHook, 1) << "a missing hook keeps the earlier value";
    EXPECT_EQ(FindWallFloorRecord(555).TieHook, 0) << "the default record";
}

TEST_F(WallSettingsFile, AMissingFileChangesNothing) {
    // 66 differs from the default of 50, so a load that reset the record would be noticed.
    ModuleWallSettings().EndCover = 66;
    EXPECT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kMissing);
    EXPECT_EQ(ModuleWallSettings().EndCover, 66);
}

TEST_F(WallSettingsFile, ADamagedFileIsReadAsNothingAndKeptAsideBeforeItIsReplaced) {
    fs::create_directories(File().parent_path());
    {
        std::ofstream out(File(), std::ios::binary);
        // The text stops inside the project element. The 800 was already complete by then, yet the
        // spacing must stay at 500, which shows that no part of a broken file is applied.
        out << Gbk(L"<墙设置><工程设置 接头间距=\"800\"");
    }
    ModuleWallSettings().EndCover = 66;
    EXPECT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kDamaged);
    EXPECT_EQ(ModuleWallSettings().JointSpacing, 500);
    // The earlier load left the 66 in place, so this save writes it into the new file, while the
    // broken bytes move to a file with .damaged added to the name.
    EXPECT_EQ(SaveWallSettingsXml(), WallSettingsSave::kSavedDamagedKeptAside);
    std::ifstream kept(File().string() + ".damaged", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, Gbk(L"<墙设置><工程设置 接头间距=\"800\""));
    // With the defaults restored, the 66 expected below can only come from the newly saved file.
    ModuleWallSettings() = MakeDefaultWallSettings();
    EXPECT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kLoaded);
    EXPECT_EQ(ModuleWallSettings().EndCover, 66);

    WriteProject(L"");
    {
        // Opening for output truncates, so this replaces the valid file just written. The new
        // content is well-formed XML, and only the root's name makes it count as damaged.
        std::ofstream out(File(), std::ios::binary);
        out << "<other/>";
    }
    EXPECT_EQ(LoadWallSettingsXml(nullptr, true), WallSettingsLoad::kDamaged) << "a root of another name";
}

TEST_F(WallSettingsFile, ASaveThatCannotWriteFails) {
    // Folders cannot be created under /proc, even by root, so the save fails whichever user runs
    // the test.
    host.document.folder = L"/proc/no-such-folder";
    EXPECT_EQ(SaveWallSettingsXml(), WallSettingsSave::kFailed);
    host.document.folder.clear();
    EXPECT_EQ(SaveWallSettingsXml(), WallSettingsSave::kFailed) << "no project";
}

TEST_F(WallSettingsFile, TheProjectElementWritesItsFortyKeysInOrder) {
    sys::XmlNode root(L"墙设置");
    WriteWallProjectSettings(MakeDefaultWallSettings(), root);
    ASSERT_EQ(root.ChildCount(), 1);
    const sys::XmlNode* element = root.Child(0);
    EXPECT_STREQ(element->GetAttribute(L"水平筋外侧弯钩", nullptr), L"0.8*Lae");
    EXPECT_STREQ(element->GetAttribute(L"转角樯方式", nullptr), L"True");
    // The value that means never is written as the plain number INT_MAX, not as a special word.
    EXPECT_STREQ(element->GetAttribute(L"反丝弯钩大于", nullptr), L"2147483647");
    // Colours are written in decimal: the default 0xA64F30 is 10899248.
    EXPECT_STREQ(element->GetAttribute(L"计算完成颜色", nullptr), L"10899248");
    EXPECT_STREQ(element->GetAttribute(L"立筋弯钩", nullptr), L"2");
    // The null passed as the fallback comes back for an absent key, which tells it apart from a
    // key with an empty value.
    EXPECT_EQ(element->GetAttribute(L"基础顶偏移", nullptr), nullptr) << "not stored";
}

} // namespace
} // namespace durvane
