// 基础筏板设置.xml: what it holds, written and read back; the defaults and limits of the
// reader; damaged files, which change no value and go aside; and files that cannot be read,
// which are written over only when the user chooses so.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/stream/kept_file.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "plugins/nostrel/forms/raft_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace nostrel {
namespace {

namespace fs = std::filesystem;

// The first call, with no buffer, only measures; the second fills exactly that many bytes. The
// length is passed explicitly, so no terminator is counted and the result compares byte for byte
// with the file's contents.
std::string Gbk(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

// Stands in for the user: it keeps the text of each message and answers a yes/no box with
// `answer`, any other box with OK. A test counts `told` to see whether something was reported or
// asked.
class TellingApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t type) override {
        told.emplace_back(text);
        // The type also carries icon and default-button bits, so the button set is masked out
        // before it is compared.
        return (type & MB_TYPEMASK) == MB_YESNO ? answer : IDOK;
    }
    std::vector<std::wstring> told;
    // No by default, so a test that wants a file replaced after a question has to say so.
    int answer = IDNO;
};

// Gives each test an empty settings folder under the temp directory, named by process id so that
// parallel runs do not share it. path_ is what the code under test gets; File() names the same
// file for direct access to its bytes.
class RaftSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        sys::SetAppInstance(&app_);
        // A save learns that an earlier load failed from state kept outside its arguments, so that
        // state is cleared before and after each test.
        sys::ForgetKeptFiles();
        root_ = fs::path(::testing::TempDir()) / ("nostrel_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(Folder());
        const std::string folder = root_.string();
        // Each byte of the folder becomes one wide character, which is right only while the temp
        // path is plain ASCII.
        path_ = RaftSettingsPath(std::wstring(folder.begin(), folder.end()));
    }
    void TearDown() override {
        // Comes first, so that a test that stopped at an ASSERT with a fault still set cannot
        // disturb the cleanup or the next test.
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles();
        // app_ dies with the fixture, so the global pointer must not outlive it.
        sys::SetAppInstance(nullptr);
        std::error_code ignored;
        // The error_code overload does not throw when the folder cannot be removed.
        fs::remove_all(root_, ignored);
    }
    fs::path Folder() const { return root_ / fs::path(u8"楼层"); }
    fs::path File() const { return Folder() / fs::path(u8"基础筏板设置.xml"); }
    void Write(const std::wstring& text) const {
        std::ofstream out(File(), std::ios::binary);
        out << Gbk(text);
    }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    RaftSettingsLoad Load(RaftPanelSettings& s) const { return LoadRaftSettingsFile(path_, s); }
    fs::path root_;
    std::wstring path_;
    TellingApplication app_;
};

TEST_F(RaftSettingsFile, WhatThePanelHoldsComesBackAndAnEmptyStartDistanceIsNotWritten) {
    RaftPanelSettings s;
    s.raftName = L"FB1+";
    s.raftThickness = L"800";
    s.raftElevation = L"-1200";
    s.raftTopBars = L"C18@200 C20@150";
    s.raftMiddleBars = L"C8@200*2";
    s.raftBottomBars = L"0 C22@200";
    s.addBarKind = AddBarKind::kBottom;
    s.addBarCover = L"30,60";
    s.pitName = L"K1+";
    s.pitDepth = L"2000";
    s.pitAngle = L"60";
    s.pitMouthBars = L"C14@150";
    s.pitBottomBars = L"C20@200 C18@200";
    s.pierTemplate.number = L"ZD1+";
    s.pierTemplate.SetBarsFromText(L"C16@150", 16);
    s.pierTemplate.width = 1200;
    s.pierTemplate.slopeWidth = {100, 200, 300, 400};
    s.recognizePierSpecs = true;
    // In order: width, slant width, angle, height. The angle is -1 because the slant width gives
    // the slope here.
    s.chamfer = {500, 250, -1, 600};
    ASSERT_EQ(SaveRaftSettingsFile(path_, s), RaftSettingsSave::kSaved);
    // Looks at the raw bytes: reading back an empty text alone would not tell a missing attribute
    // from an empty one.
    EXPECT_EQ(Read().find(Gbk(L"起步距")), std::string::npos);

    RaftPanelSettings r;
    // Filled beforehand, so the empty text expected below proves that the load cleared it and did
    // not just leave it alone.
    r.addBarStart = L"S/2";
    ASSERT_EQ(Load(r), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(r.raftName, L"FB1+");
    EXPECT_EQ(r.raftThickness, L"800");
    EXPECT_EQ(r.raftElevation, L"-1200");
    EXPECT_EQ(r.raftTopBars, L"C18@200 C20@150");
    EXPECT_EQ(r.raftMiddleBars, L"C8@200*2");
    EXPECT_EQ(r.raftBottomBars, L"0 C22@200");
    EXPECT_EQ(r.addBarKind, AddBarKind::kBottom);
    EXPECT_EQ(r.addBarStart, L"");
    EXPECT_EQ(r.addBarCover, L"30,60");
    EXPECT_EQ(r.pitName, L"K1+");
    EXPECT_EQ(r.pitDepth, L"2000");
    EXPECT_EQ(r.pitAngle, L"60");
    EXPECT_EQ(r.pitMouthBars, L"C14@150");
    EXPECT_EQ(r.pitBottomBars, L"C20@200 C18@200");
    EXPECT_EQ(r.pierTemplate.number, L"ZD1+");
    EXPECT_TRUE(r.recognizePierSpecs);
    EXPECT_EQ(r.pierTemplate.LayerSpec(16).word, s.pierTemplate.LayerSpec(16).word);
    EXPECT_EQ(r.pierTemplate.LayerSpec(16).diameterByte, s.pierTemplate.LayerSpec(16).diameterByte);
    EXPECT_EQ(r.pierTemplate.width, 1200);
    EXPECT_EQ(r.pierTemplate.slopeWidth[3], 400);
    EXPECT_EQ(r.chamfer.width, 500);
    EXPECT_EQ(r.chamfer.slantWidth, 250);
    EXPECT_EQ(r.chamfer.angle, -1);
    EXPECT_EQ(r.chamfer.height, 600);
}

// A stored bar text that holds no notation (a hostile or foreign file: the panel writes none,
// an emptied box being left out) leaves its box empty, and only a missing one gives the
// default; grade 10 has no letter and counts as no notation. Written out, an empty box leaves
// its attribute out, so the file read again gives the defaults, and from there on it settles.
TEST_F(RaftSettingsFile, ABarTextWithoutANotationLeavesItsBoxEmpty) {
    // "%%139" is the symbol code and the digits after it are the diameter: "%%13918@200" is grade
    // 10, diameter 18, spacing 200.
    Write(L"<设置 version=\"1\"><基础筏板 中筋=\"%%1398@200*2\" 面筋=\"%%13918@200\" "
          L"底筋=\"C22@200 %%13920@200\"/><集水坑 坑口筋=\"\uFFFD8@200*2\" 底筋=\"none\"/></设置>");
    RaftPanelSettings s;
    ASSERT_EQ(Load(s), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(s.raftMiddleBars, L"");
    EXPECT_EQ(s.raftTopBars, L"");
    EXPECT_EQ(s.raftBottomBars, L"C22@200 0") << "the pair keeps the side that holds a notation";
    EXPECT_EQ(s.pitMouthBars, L"");
    EXPECT_EQ(s.pitBottomBars, L"");
    // Writing to a node and reading from it again tests the attributes without a file in between.
    sys::XmlNode root;
    WriteRaftSettings(s, root);
    ASSERT_NE(root.Child(0), nullptr);
    // "absent" is the fallback, returned only when the attribute does not exist; an empty
    // attribute would give "".
    EXPECT_STREQ(root.Child(0)->GetAttribute(L"面筋", L"absent"), L"absent") << "an empty box is left out";
    RaftPanelSettings again;
    ReadRaftSettings(root, again);
    EXPECT_EQ(again.raftMiddleBars, L"C8@200");
    EXPECT_EQ(again.raftTopBars, L"C18/20@200");
    // The one box that was not empty keeps its text, with 0 holding the place of the dropped
    // second layer; the other four fall back to their defaults.
    EXPECT_EQ(again.raftBottomBars, L"C22@200 0");
    EXPECT_EQ(again.pitMouthBars, L"C16@200");
    EXPECT_EQ(again.pitBottomBars, L"C20@200");
    WriteRaftSettings(again, root);
    RaftPanelSettings third;
    // Marked so that a box the reader skipped would show up as "not read" in the comparisons.
    third.raftMiddleBars = third.raftTopBars = third.raftBottomBars = third.pitMouthBars = L"not read";
    ReadRaftSettings(root, third);
    EXPECT_EQ(third.raftMiddleBars, again.raftMiddleBars);
    EXPECT_EQ(third.raftTopBars, again.raftTopBars);
    EXPECT_EQ(third.raftBottomBars, again.raftBottomBars);
    EXPECT_EQ(third.pitMouthBars, again.pitMouthBars);
    EXPECT_EQ(third.pitBottomBars, again.pitBottomBars);
}

TEST_F(RaftSettingsFile, NumbersKeepTheirLow16BitsAndTheirLowerLimits) {
    // The root's name differs from the usual one and the file still loads, so the reader does not
    // depend on it.
    Write(L"<其它 version=\"1\">\n"
          L"  <基础筏板 板厚=\"30\" 底标高=\"-1200\"/>\n"
          L"  <集水坑 坑深=\"70000\" 角度=\"0x10\"/>\n"
          L"  <加筋 类型=\"其它\"/>\n"
          L"  <下柱墩 识别规格=\"是的\" 宽=\"65537\"/>\n"
          L"  <基础倒角 宽=\"20\"/>\n"
          L"</其它>");
    RaftPanelSettings r;
    ASSERT_EQ(Load(r), RaftSettingsLoad::kLoaded);
    // 30 is raised to the lower limit of 50.
    EXPECT_EQ(r.raftThickness, L"50");
    EXPECT_EQ(r.raftElevation, L"-1200");
    // 70000 - 65536 = 4464: the value wraps and is not held at 65000 as the panel's own box would
    // hold it.
    EXPECT_EQ(r.pitDepth, L"4464");
    // The number ends at the x of "0x10", leaving 0; the angle box's minimum of 20 is not applied
    // on reading.
    EXPECT_EQ(r.pitAngle, L"0");
    EXPECT_EQ(r.addBarKind, AddBarKind::kOther);
    EXPECT_TRUE(r.recognizePierSpecs);
    // 65537 wraps to 1, and no lower limit lifts it, whereas the chamfer's width of 20 below
    // becomes 100.
    EXPECT_EQ(r.pierTemplate.width, 1);
    EXPECT_EQ(r.chamfer.width, 100);
    // Absent attributes of a present element take the defaults.
    EXPECT_EQ(r.raftName, L"B1+");
    EXPECT_EQ(r.raftTopBars, L"C18/20@200");
    EXPECT_EQ(r.raftMiddleBars, L"C8@200");
    EXPECT_EQ(r.pitMouthBars, L"C16@200");

    Write(L"<设置><基础筏板 板厚=\"70000\"/><下柱墩/></设置>");
    RaftPanelSettings w;
    ASSERT_EQ(Load(w), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(w.raftThickness, L"4464");
    // The pier element is there but lacks the attribute, which reads as false.
    EXPECT_FALSE(w.recognizePierSpecs);
}

// Unlike the box texts, which take a default when their attribute is missing, the pier's bars stay
// as the template had them.
TEST_F(RaftSettingsFile, APierWithoutValidBarsWritesNoneAndReadingKeepsTheTemplatesBars) {
    RaftPanelSettings s;
    s.pierTemplate.rebarLayers.clear();
    ASSERT_EQ(SaveRaftSettingsFile(path_, s), RaftSettingsSave::kSaved);
    EXPECT_EQ(Read().find(Gbk(L"X向")), std::string::npos);
    RaftPanelSettings r;
    r.pierTemplate.SetBarsFromText(L"C25@100", 16);
    const auto before = r.pierTemplate.LayerSpec(16);
    ASSERT_EQ(Load(r), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(r.pierTemplate.LayerSpec(16).word, before.word);
    EXPECT_EQ(r.pierTemplate.LayerSpec(16).diameterByte, before.diameterByte);
}

// Grade 10's letter (J) reads as no bar, and its rebar symbol is a control character in the
// file's code page: the file holds the symbol's code, and the pier's bars come back.
TEST_F(RaftSettingsFile, APiersGradeTenBarsComeBack) {
    RaftPanelSettings s;
    s.pierTemplate.SetBarsFromText(L"%%13920@150", 17);
    // The top four bits of the word hold the grade; this makes sure that the text really gave
    // grade 10 before the round trip is judged.
    ASSERT_EQ(s.pierTemplate.LayerSpec(17).word >> 12, 10);
    ASSERT_EQ(SaveRaftSettingsFile(path_, s), RaftSettingsSave::kSaved);
    EXPECT_NE(Read().find(Gbk(L"Y向=\"%%13920@150\"")), std::string::npos) << Read();
    RaftPanelSettings r;
    ASSERT_EQ(Load(r), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(r.pierTemplate.LayerSpec(17).word, s.pierTemplate.LayerSpec(17).word);
    EXPECT_EQ(r.pierTemplate.LayerSpec(17).diameterByte, s.pierTemplate.LayerSpec(17).diameterByte);
}

// Settings take the copied road: a damaged file changes no value, goes aside as
// "基础筏板设置.xml.damaged" when read and is told once with the reason; the save writes the
// panel's values.
TEST_F(RaftSettingsFile, AFileThatDoesNotParseChangesNothingAndGoesAside) {
    struct Case {
        std::wstring text;
        const wchar_t* reason;
    };
    // One file cut off inside an attribute, one with an element closed by the wrong tag, and one
    // without any markup.
    const Case cases[] = {
        {L"<设置><基础筏板 板厚=\"900\"/><集水坑 坑深=", L"文件不完整"},
        {L"<设置><基础筏板 板厚=\"900\"></设置>", L"XML格式不对"},
        {L"not a settings file", L"文件头不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // All cases use the same path, so what is remembered of the last one is dropped and each
        // starts as a first load.
        sys::ForgetKeptFiles();
        app_.told.clear();
        Write(c.text);
        RaftPanelSettings r;
        EXPECT_EQ(Load(r), RaftSettingsLoad::kDamaged);
        // 700 is the panel's default: the 900 that stands before the damage in two of the cases
        // must not get through.
        EXPECT_EQ(r.raftThickness, L"700");
        ASSERT_EQ(app_.told.size(), 1u);
        EXPECT_EQ(app_.told[0], std::wstring(L"基础筏板设置.xml无法读取：") + c.reason +
                                    L"。\n其中的内容未载入；原文件已另存为“基础筏板设置.xml.damaged”。\n" + path_);
        // concat appends to the file name itself; the / operator would look for a file beneath it.
        std::ifstream aside(fs::path(File()).concat(".damaged"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), Gbk(c.text));
        EXPECT_EQ(SaveRaftSettingsFile(path_, r), RaftSettingsSave::kSaved);
        // The damaged file has already gone aside, so the save neither asks nor reports again.
        EXPECT_EQ(app_.told.size(), 1u) << "told once";
        EXPECT_EQ(Load(r), RaftSettingsLoad::kLoaded);
    }
}

// A file that cannot be read is kept; its values edited, the save asks before replacing it.
TEST_F(RaftSettingsFile, AnUnreadFileIsReplacedOnlyAfterAnEditAndAYes) {
    Write(L"<设置><基础筏板 板厚=\"900\"/></设置>");
    const std::string user = Read();
    RaftPanelSettings r;
    // The fault covers the load alone: the file on disk stays intact, and the later saves meet no
    // error.
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_EQ(Load(r), RaftSettingsLoad::kUnreadable);
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_EQ(SaveRaftSettingsFile(path_, r), RaftSettingsSave::kKeptUnread) << "nothing edited, nothing asked";
    EXPECT_EQ(app_.told.size(), 1u);
    r.raftThickness = L"800";
    app_.answer = IDNO;
    EXPECT_EQ(SaveRaftSettingsFile(path_, r), RaftSettingsSave::kKeptUnread);
    ASSERT_EQ(app_.told.size(), 2u);
    // rfind from position 0 matches only at the start, so this checks the message's opening words.
    EXPECT_EQ(app_.told[1].rfind(L"基础筏板设置.xml在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(Read(), user);
    app_.answer = IDYES;
    // A further edit, so that 850 read back at the end shows that the values of this save were
    // written.
    r.raftThickness = L"850";
    EXPECT_EQ(SaveRaftSettingsFile(path_, r), RaftSettingsSave::kSaved);
    std::ifstream aside(fs::path(File()).concat(".damaged"), std::ios::binary);
    // Even after a Yes the user's old bytes survive, under the same name a damaged file gets.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), user);
    RaftPanelSettings back;
    EXPECT_EQ(Load(back), RaftSettingsLoad::kLoaded);
    EXPECT_EQ(back.raftThickness, L"850");
}

TEST_F(RaftSettingsFile, NoFileKeepsTheDefaultsAndAFailedSaveIsReported) {
    RaftPanelSettings r;
    EXPECT_EQ(Load(r), RaftSettingsLoad::kMissing);
    EXPECT_EQ(r.pitName, L"JSK1+");
    // An empty path counts as no file when loading but as a failure when saving, since the values
    // would be lost.
    EXPECT_EQ(LoadRaftSettingsFile(L"", r), RaftSettingsLoad::kMissing);
    EXPECT_EQ(SaveRaftSettingsFile(L"", r), RaftSettingsSave::kFailed);
    EXPECT_EQ(RaftSettingsPath(L""), L"");
    // 楼层 is a file: nothing can be written beneath it, and the save does not say it was.
    fs::remove_all(Folder());
    // A plain file in the folder's place blocks the write whatever rights the test runs with.
    std::ofstream(Folder()) << "x";
    EXPECT_NE(SaveRaftSettingsFile(path_, r), RaftSettingsSave::kSaved);
}

} // namespace
} // namespace nostrel
