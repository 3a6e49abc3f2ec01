// The slab settings file 楼层\板设置.xml: what it holds, written and read back; the readers'
// defaults for what is missing; the history limits; and the files it cannot read, which
// change no value and are never written over.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/settings/slab_settings_file.h"
#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace gravik {
namespace {

namespace fs = std::filesystem;
using testing::SlabHost;

// Encodes text as the settings file stores it. The first call, without a buffer, returns the byte
// count; the second fills a string of just that size. Passing the text's length keeps a terminator
// out of the count, so the results can be compared and cut byte by byte.
std::string Gbk(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    return bytes;
}

// Gives each test an empty project folder and a host whose open project is that folder. The
// settings records and the kept-file marks belong to the whole process, so they are reset before
// and after each test; otherwise one test's values could satisfy the next one's checks.
class SlabSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart, and the removal clears
        // what an aborted run with the same id left behind.
        root_ = fs::path(::testing::TempDir()) / ("gravik_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        const std::string folder = root_.string();
        // Widens byte by byte, which is right for an ASCII temporary path.
        host.document.folder = std::wstring(folder.begin(), folder.end());
        Reset();
    }
    // Access to the folder is restored before the removal, which needs it. The error_code
    // overloads keep this from throwing when a test never made the folder.
    void TearDown() override {
        Reset();
        std::error_code ignored;
        fs::permissions(Folder(), fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    // Puts the four records that a load fills back to their initial state. A test that saves and
    // then loads calls this in between, so that matching values can only have come from the file.
    static void Reset() {
        ModuleSlabProjectSettings() = SlabProjectSettings{};
        ModuleSlabFloorSettings().clear();
        ModuleSlabLayoutSettings() = SlabLayoutSettings{};
        ModuleSlabRebarPageData() = SlabRebarPageData{};
        sys::ForgetKeptFiles(); // as a project opening
    }
    // SlabSettingsPath joins the same two names with backslashes; this is the native form, used to
    // place and inspect the file directly.
    fs::path Folder() const { return root_ / fs::path(u8"楼层"); }
    fs::path File() const { return Folder() / fs::path(u8"板设置.xml"); }
    // Places a file without going through the save. It makes the folder itself, since SetUp
    // creates only the project's root, and binary mode keeps the encoded bytes unchanged.
    void Write(const std::wstring& text) const {
        fs::create_directories(Folder());
        std::ofstream out(File(), std::ios::binary);
        out << Gbk(text);
    }
    std::string Read() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    SlabHost host;
    fs::path root_;
};

// Every project value is set to something other than its initial value, so one that the writer or
// the reader leaves out shows up as a mismatch after the reset. A field added to the stored
// settings needs a line in both halves of this test.
TEST_F(SlabSettingsFile, EverythingStoredComesBack) {
    SlabProjectSettings& p = ModuleSlabProjectSettings();
    p.StartDistance = L"S";
    p.TextHeight = 300;
    p.TopBarJointZoning = false;
    p.BottomBarLap = L"40*d";
    p.PartitionStub1 = L"900";
    p.PartitionStub2 = L"1900";
    p.NumberBySlab = true;
    p.Anchorage = L"w/2";
    p.BottomCover = 20;
    p.IgnoreColumnCorner = 600;
    p.BottomBarRounding = 10;
    p.StrengtheningAnchorage = L"Lae";
    p.EdgeDimension = L"钢筋长";
    p.MiddleDimension = L"到支座中";
    p.SupportHook = L"0.6*labe";
    p.MidSlabHook = L"70";
    p.EndSupportDeduction = 60;
    p.UnlabelledLength = 700;
    p.SupportTopBarRounding = 50;
    p.DistributionBarLap = L"200";
    p.DistributionBarRounding = 20;
    p.TemperatureBarLap = L"350";
    p.TemperatureBarFrom = 4000;
    p.TemperatureBarRounding = 30;
    const SlabProjectSettings saved = p;
    ModuleSlabFloorSettings()[SlabHost::kFloor].Thickness = 130;
    ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows = {{L"B1", L"C8@150"}, {L"B2", L"C10@100"}};
    ModuleSlabFloorSettings()[999].Thickness = 150; // a floor the project no longer has
    SlabLayoutSettings& l = ModuleSlabLayoutSettings();
    l.thickness = 140;
    l.elevation = -20;
    l.numberPattern = L"LB3+";
    l.chairSpec = L"C10@1200*600矩";
    l.fullLayout = false;
    SlabRebarPageData& d = ModuleSlabRebarPageData();
    d.TopBars = true;
    d.Strengthening = L"3C18";
    d.BottomHistory = {L"C8@200", L"C10@150"};
    ASSERT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kSaved);
    const std::string bytes = Read();
    // Searching backwards from position 0 can match only at the very start, so this is a test of
    // the file's first bytes.
    EXPECT_EQ(bytes.rfind(Gbk(L"<板设置>"), 0), 0u) << "no declaration line, code page 936";

    Reset();
    // Put in after the reset to show that loading a stored table replaces the rows in memory: the
    // result has the two saved rows, not three.
    ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows = {{L"old", L"C6@100"}};
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    const SlabProjectSettings& r = ModuleSlabProjectSettings();
    EXPECT_EQ(r.StartDistance, L"S");
    EXPECT_EQ(r.TextHeight, 300);
    EXPECT_FALSE(r.TopBarJointZoning);
    EXPECT_EQ(r.BottomBarLap, L"40*d");
    EXPECT_EQ(r.PartitionStub1, L"900");
    EXPECT_EQ(r.PartitionStub2, L"1900");
    // It was true when saved; the false seen here is the initial value set by the reset.
    EXPECT_FALSE(r.NumberBySlab) << "never stored";
    EXPECT_EQ(r.Anchorage, L"w/2");
    EXPECT_EQ(r.BottomCover, 20);
    EXPECT_EQ(r.IgnoreColumnCorner, 600);
    EXPECT_EQ(r.BottomBarRounding, 10);
    EXPECT_EQ(r.StrengtheningAnchorage, L"Lae");
    EXPECT_EQ(r.EdgeDimension, L"钢筋长");
    EXPECT_EQ(r.MiddleDimension, L"到支座中");
    EXPECT_EQ(r.SupportHook, L"0.6*labe");
    EXPECT_EQ(r.MidSlabHook, L"70");
    EXPECT_EQ(r.EndSupportDeduction, 60);
    EXPECT_EQ(r.UnlabelledLength, 700);
    EXPECT_EQ(r.SupportTopBarRounding, 50);
    EXPECT_EQ(r.DistributionBarLap, L"200");
    EXPECT_EQ(r.DistributionBarRounding, 20);
    EXPECT_EQ(r.TemperatureBarLap, L"350");
    EXPECT_EQ(r.TemperatureBarFrom, 4000);
    EXPECT_EQ(r.TemperatureBarRounding, 30);
    const SlabFloorSettings& floor = ModuleSlabFloorSettings()[SlabHost::kFloor];
    EXPECT_EQ(floor.Thickness, 130);
    ASSERT_EQ(floor.BottomBars.rows.size(), 2u) << "the table is refilled, not added to";
    EXPECT_EQ(floor.BottomBars.rows[1].second, L"C10@100");
    EXPECT_EQ(ModuleSlabFloorSettings().count(999), 0u) << "a floor that is gone is not written";
    EXPECT_EQ(ModuleSlabLayoutSettings().thickness, 140);
    EXPECT_EQ(ModuleSlabLayoutSettings().elevation, -20);
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"LB3+");
    EXPECT_EQ(ModuleSlabLayoutSettings().chairSpec, L"C10@1200*600矩");
    EXPECT_FALSE(ModuleSlabLayoutSettings().fullLayout);
    EXPECT_TRUE(ModuleSlabRebarPageData().TopBars);
    EXPECT_EQ(ModuleSlabRebarPageData().Strengthening, L"3C18");
    EXPECT_EQ(ModuleSlabRebarPageData().BottomHistory, (std::vector<std::wstring>{L"C8@200", L"C10@150"}));
    // The list was empty at the save, so the file holds no rows for it and the reader seeds its
    // two notations. The current choice 3C18 is not added to the history.
    EXPECT_EQ(ModuleSlabRebarPageData().StrengtheningHistory,
              (std::vector<std::wstring>{L"2C16", L"200,C6@200,4C16"}));
}

// The records are primed with other values to show that an element in the file overwrites even
// what it does not mention. The fallbacks are the reader's: the lap becomes 400, not the initial
// 42*d, and the anchorage is spelled with blanks.
TEST_F(SlabSettingsFile, MissingAttributesTakeTheReadersDefaults) {
    ModuleSlabProjectSettings().Anchorage = L"w/2";
    ModuleSlabProjectSettings().BottomBarLap = L"1";
    ModuleSlabLayoutSettings().numberPattern = L"X1+";
    ModuleSlabLayoutSettings().thickness = 180;
    // The layout element occurs twice. The second names only the elevation, yet its pass also sets
    // the thickness, to the default 100, so nothing of the first one's thickness remains.
    Write(L"<板设置><工程设置 字高=\"250\" 面筋接头分区=\"是 \"/><板布置设置 板厚=\"0\"/>"
          L"<板布置设置 标高=\"5\"/></板设置>");
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    const SlabProjectSettings& r = ModuleSlabProjectSettings();
    EXPECT_EQ(r.TextHeight, 250);
    EXPECT_EQ(r.Anchorage, L"Max(w / 2, 5 * d)");
    EXPECT_EQ(r.BottomBarLap, L"400");
    EXPECT_EQ(r.SupportHook, L"15 * d");
    EXPECT_FALSE(r.TopBarJointZoning) << "是 followed by a blank";
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"#B1+");
    EXPECT_EQ(ModuleSlabLayoutSettings().thickness, 100) << "the second element wins, with its defaults";
    EXPECT_EQ(ModuleSlabLayoutSettings().elevation, 5);
}

// Tells two kinds of absence apart. A stored value missing from the element falls back to its
// default, so 100 becomes S/2, while NumberBySlab is not touched by the reader and keeps the true
// set in memory.
TEST_F(SlabSettingsFile, AProjectElementWithoutTheSwitchHasItOnAndKeepsWhatIsNeverStored) {
    ModuleSlabProjectSettings().TopBarJointZoning = false;
    ModuleSlabProjectSettings().NumberBySlab = true;
    ModuleSlabProjectSettings().StartDistance = L"100";
    Write(L"<板设置><工程设置 字高=\"250\"/></板设置>");
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    const SlabProjectSettings& r = ModuleSlabProjectSettings();
    EXPECT_TRUE(r.TopBarJointZoning);
    EXPECT_TRUE(r.NumberBySlab) << "编号按板块显示 is no attribute of the file";
    EXPECT_EQ(r.StartDistance, L"S/2");
    EXPECT_EQ(r.TextHeight, 250);
}

// A floor with no table element gets B1 to B3 appended, so the one row in memory makes four. A
// table element without rows is a real, empty table and clears the list. Ids may be hexadecimal:
// 0x1A is 16 + 10 = 26. A floor without an id is dropped rather than filed under 0.
TEST_F(SlabSettingsFile, FloorsWithoutChildrenGetThreeRowsAndAnEmptyTableEmpties) {
    ModuleSlabFloorSettings()[7].BottomBars.rows = {{L"X", L"C6@100"}};
    ModuleSlabFloorSettings()[26].BottomBars.rows = {{L"Y", L"C6@100"}};
    Write(L"<板设置><楼层设置><Floor ID=\"7\" 板厚=\"110\"/><Floor ID=\"0x1A\"><底筋表数据 行数=\"0\"/></Floor>"
          L"<Floor 板厚=\"300\"><底筋表数据><Row 编号=\"Z\" 配筋=\"C6@1\"/></底筋表数据></Floor></楼层设置></板设置>");
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    const SlabFloorSettings& seven = ModuleSlabFloorSettings()[7];
    EXPECT_EQ(seven.Thickness, 110);
    ASSERT_EQ(seven.BottomBars.rows.size(), 4u) << "appended to what was there";
    EXPECT_EQ(seven.BottomBars.rows[1], (std::pair<std::wstring, std::wstring>{L"B1", L"C8@200"}));
    EXPECT_EQ(seven.BottomBars.rows[3].first, L"B3");
    EXPECT_TRUE(ModuleSlabFloorSettings()[26].BottomBars.rows.empty()) << "an empty table empties (id 0x1A)";
    EXPECT_EQ(ModuleSlabFloorSettings()[26].Thickness, 100);
    EXPECT_EQ(ModuleSlabFloorSettings().count(0), 0u) << "a Floor without an id changes no floor";
}

// The save has to write a table element even for no rows. Without it the floor would have no
// children, and the load would append the three default rows to X instead of clearing it.
TEST_F(SlabSettingsFile, AnEmptiedTableStaysEmpty) {
    ModuleSlabFloorSettings()[SlabHost::kFloor] = SlabFloorSettings{120, {}};
    ASSERT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kSaved);
    ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows = {{L"X", L"C6@100"}};
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    EXPECT_TRUE(ModuleSlabFloorSettings()[SlabHost::kFloor].BottomBars.rows.empty());
}

TEST_F(SlabSettingsFile, HistoriesReadUpToTheirLimitsOnceEach) {
    std::wstring rows;
    // Indexes 0 to 2 all give C1, then come C3 to C19. The first 15 rows hold C1 and C3 to C14,
    // which is 13 notations; the first 10 hold C1 and C3 to C9, which is 8.
    for (int i = 0; i < 20; ++i) rows += L"<Row 配筋=\"C" + std::to_wstring(i < 3 ? 1 : i) + L"\"/>";
    Write(L"<板设置><底筋配筋数据>" + rows + L"</底筋配筋数据><分布筋配筋数据>" + rows +
          L"</分布筋配筋数据><页面数据 面筋=\"TRUE\"/></板设置>");
    ASSERT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
    EXPECT_EQ(ModuleSlabRebarPageData().BottomHistory.size(), 13u) << "15 rows, the first three equal";
    EXPECT_EQ(ModuleSlabRebarPageData().DistributionHistory.size(), 8u);
    EXPECT_TRUE(ModuleSlabRebarPageData().TopBars);
    EXPECT_TRUE(ModuleSlabRebarPageData().Openings) << "absent: on";
    // The reader's fallback for an absent attribute. The record's initial value is 2C16, so this
    // also proves that the page element was read.
    EXPECT_EQ(ModuleSlabRebarPageData().Strengthening, L"2C14");
}

// Settings take the copied road: a damaged file gives none of its values (the strengthening
// history is seeded as for an empty tree), goes aside as "板设置.xml.damaged" when it is read
// and is told once with the reason; the save then writes the values in memory.
TEST_F(SlabSettingsFile, ADamagedFileChangesNothingAndGoesAside) {
    // The well-formed text from which the cut cases are made. Its height of 250 differs from the
    // initial 200, so a value taken from a damaged file would be noticed.
    const std::string good = Gbk(L"<板设置><工程设置 字高=\"250\"/></板设置>");
    std::string random(good.size(), '\0');
    // A fixed start value gives the same bytes on every run, so a failure can be repeated.
    // Unsigned arithmetic wraps by definition, and the top byte is used because the low bits of
    // such a generator repeat after short periods.
    std::uint32_t state = 124;
    for (char& c : random) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>(state >> 24);
    }
    struct Case {
        const char* what;
        std::string bytes;
        const wchar_t* reason;
    };
    // The reason is the part of the message that varies. Three bytes are the opening bracket and
    // one two-byte character, which still counts as an incomplete file rather than a wrong start.
    // A declaration line or another root is refused as a wrong start although the text is proper
    // XML.
    const Case cases[] = {
        {"cut to half", good.substr(0, good.size() / 2), L"文件不完整"},
        {"cut to 3 bytes", good.substr(0, 3), L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"a closing tag of another name", Gbk(L"<板设置><工程设置 字高=\"250\"></板设置x>"), L"XML格式不对"},
        {"a declaration line first", Gbk(L"<?xml version=\"1.0\"?>\n<板设置><工程设置 字高=\"250\"/></板设置>"),
         L"文件头不对"},
        {"another file's root", Gbk(L"<柱设置><工程设置 字高=\"250\"/></柱设置>"), L"文件头不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Emptied for each case, so that the count of one below belongs to this file alone.
        host.app.messages.clear();
        fs::create_directories(Folder());
        // The unnamed stream is closed at the end of the statement, so the bytes are in the file
        // before the load opens it.
        std::ofstream(File(), std::ios::binary) << c.bytes;
        EXPECT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kDamaged);
        EXPECT_EQ(ModuleSlabProjectSettings().TextHeight, 200);
        // Had the page reader run on an element without this attribute, the value would be 2C14;
        // 2C16 is the untouched initial value.
        EXPECT_EQ(ModuleSlabRebarPageData().Strengthening, L"2C16") << "no value of the file is taken";
        EXPECT_EQ(ModuleSlabRebarPageData().StrengtheningHistory,
                  (std::vector<std::wstring>{L"2C16", L"200,C6@200,4C16"}))
            << "seeded as an empty tree seeds it";
        ASSERT_EQ(host.app.messages.size(), 1u);
        EXPECT_EQ(host.app.messages[0], std::wstring(L"板设置.xml无法读取：") + c.reason +
                                            L"。\n其中的内容未载入；原文件已另存为“板设置.xml.damaged”。\n" +
                                            SlabSettingsPath(nullptr));
        // concat extends the name without a separator and keeps the .xml, giving the name that the
        // message quotes. It changes the path in place, hence the copy.
        std::ifstream aside(fs::path(File()).concat(".damaged"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), c.bytes);
        // With the damaged file moved away, the save needs no answer from the user. Memory is set
        // back to 200 before the second load, so the 333 can only come from the newly written
        // file.
        ModuleSlabProjectSettings().TextHeight = 333;
        EXPECT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kSaved);
        EXPECT_EQ(host.app.messages.size(), 1u) << "told once";
        ModuleSlabProjectSettings().TextHeight = 200;
        EXPECT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kLoaded);
        EXPECT_EQ(ModuleSlabProjectSettings().TextHeight, 333);
    }
}

// A directory under the file's name exists but cannot be read as a file. The load has to come
// first, because it is what finds the file unreadable, and the save then declines to replace it.
// KeptSlabSettingsEdited is not called, so no settings page counts as applied and the user is not
// asked. The entry inside keeps the directory from being empty.
TEST_F(SlabSettingsFile, AFileThatIsThereButUnreadableIsKept) {
    fs::create_directories(File() / "inside");
    EXPECT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kUnreadable);
    EXPECT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kKeptUnread);
    EXPECT_TRUE(fs::is_directory(File()));
}

// The folder's name is taken by a plain file. SaveSlabSettingsFile finds that the name exists and
// does not try to create the folder, so the failure comes from writing the XML file beneath it.
TEST_F(SlabSettingsFile, AFolderThatCannotBeMadeIsAFailedSave) {
    std::ofstream(Folder()) << "a file where the folder should be";
    EXPECT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kFailed);
}

// SetUp makes the project's root but no settings file. A missing file returns before any reader is
// called, unlike a damaged one, so even the strengthening history stays unseeded.
TEST_F(SlabSettingsFile, NoFileAndNoProjectReadNothing) {
    EXPECT_EQ(LoadSlabSettingsFile(nullptr), SlabSettingsLoad::kMissing);
    EXPECT_TRUE(ModuleSlabRebarPageData().StrengtheningHistory.empty()) << "no reader ran";
    // Without a project folder the path is empty, and the save stops before it touches any file.
    host.document.folder.clear();
    EXPECT_EQ(SaveSlabSettingsFile(), SlabSettingsSave::kFailed);
    EXPECT_EQ(SlabSettingsPath(nullptr), L"");
}

// A folder passed in is used instead of the open project's. The path is only put together as text,
// so the folder need not exist.
TEST_F(SlabSettingsFile, ThePathOfAnotherProject) {
    EXPECT_EQ(SlabSettingsPath(L"D:\\p"), L"D:\\p\\楼层\\板设置.xml");
}

} // namespace
} // namespace gravik
