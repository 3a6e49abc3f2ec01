// The column settings file 柱设置.xml: its round trip, the reading rules of its values, the
// floor records, and what a missing, damaged or unwritable file does.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// The first call, without a buffer, returns the byte count and the second fills the string. The
// length is passed explicitly, so no terminating null is counted or written.
std::string Gbk(const std::wstring& text) {
    const int n =
        WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The way back, by the same two calls, so that tests can search the written bytes as wide text.
std::wstring FromGbk(const std::string& bytes) {
    const int n = MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(), n);
    return out;
}

// The records, the covers and the floor table are shared by the whole process, so whatever one
// test leaves in them would otherwise be the next one's starting point.
void ResetAll() {
    InitProjectColumnDefaults(CurrentColumnSettings());
    InitRenFangDefaults(CurrentRenFangSettings());
    CurrentFloorSettingsTable().clear();
    sys::ForgetKeptFiles(); // each test is a project of its own
}

// Every test works in a real folder of its own below the temporary one. File() spells out the
// expected path by itself instead of asking ColumnSettingsPath, so a wrong path in the code under
// test shows up as a missing file.
class ColumnSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder; what
        // an earlier process of the same id left is removed first.
        root_ = fs::path(::testing::TempDir()) / ("pellimor_settings_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        ResetAll();
    }
    void TearDown() override {
        ResetAll();
        std::error_code ignored;
        // Permissions come back before the removal, and the error_code overloads keep a failed
        // clean-up from throwing out of TearDown.
        fs::permissions(root_, fs::perms::owner_all, ignored);
        fs::remove_all(root_, ignored);
    }
    std::wstring Folder() const { return root_.wstring(); }
    fs::path File() const { return root_ / fs::path(u8"柱") / fs::path(u8"柱设置.xml"); }
    // Puts down exactly the given text in the file's code page, past the settings writer, so tests
    // can read files the writer would never make. The stream does not create folders, hence the
    // first line.
    void WriteFile(const std::wstring& text) {
        fs::create_directories(File().parent_path());
        std::ofstream out(File(), std::ios::binary);
        out << Gbk(text);
    }
    std::string FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A project open in the folder with one floor of the id.
    struct Project {
        testing::OpenProject project;
        testing::ProjectFloor floor;
        Project(const std::wstring& folder, std::uint64_t floorId) : project(folder) {
            floor.name = L"3层";
            // The database is handed the address of a member, so a Project must not be copied or
            // moved while it is in use.
            project.document.database.Store(floorId, &floor);
        }
    };
    fs::path root_;
};

TEST_F(ColumnSettingsFile, AMissingFileGivesTheDefaultsAndTheFirstSaveCreatesFolderAndFile) {
    testing::OpenProject project(Folder());
    CurrentColumnSettings().columnHook = L"changed";
    // The reader does not reset the record itself. With the file missing it leaves what it finds,
    // so the default hook expected below comes from this call.
    InitProjectColumnDefaults(CurrentColumnSettings());
    EXPECT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kMissing);
    EXPECT_EQ(CurrentColumnSettings().columnHook, L"max(6d,150)");
    EXPECT_EQ(CurrentColumnSettings().reverseThreadHookAbove, 2147483647);
    EXPECT_EQ(CurrentRenFangSettings().sillBottom, 100);
    // Reading must leave no trace on the disk; only the save makes the folder.
    EXPECT_FALSE(fs::exists(File().parent_path()));
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);
    ASSERT_TRUE(fs::exists(File()));
    const std::wstring text = FromGbk(FileBytes());
    // rfind with position 0 can match only at the very start, so this is a test for the beginning
    // of the text.
    EXPECT_EQ(text.rfind(L"<柱设置>", 0), 0u) << "no declaration; the root first";
    EXPECT_NE(text.find(L"<工程设置 柱弯钩=\"max(6d,150)\""), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"<人防设置 防护内=\"50\""), std::wstring::npos);
    EXPECT_EQ(text.find(L"楼层设置"), std::wstring::npos) << "an empty floor element is left out";
    // The list is still empty because a missing file applies no project element; after a load
    // whose element does not name the list, it holds one entry.
    EXPECT_EQ(text.find(L"箍筋数量="), std::wstring::npos) << "an empty list is not written";
}

TEST_F(ColumnSettingsFile, EveryFieldComesBackFromTheFile) {
    // The id is 2^32 + 258, so a reader or writer that cut it to 32 bits would turn it into 258
    // and lose the floor.
    Project p(Folder(), 4294967554ull);
    ColumnProjectSettings& s = CurrentColumnSettings();
    s.columnHook = L"+15d";
    s.lapJointLength = L"1.5*Lae";
    s.foundationBottomCover = 40;
    s.barSmallToLarge = false;
    s.coreZoneTies = false;
    s.reverseThreadHookAbove = 300;
    s.frameStirrupCover = 25;
    s.hiddenStirrupCover = 20;
    // With the top byte set, the colour is beyond a signed 32-bit integer and comes back only if
    // it is written and read as unsigned.
    s.defaultColour = 0xFF102030;
    s.transparency = 77;
    s.stirrupCounts = {{0, 3, 1, 150}, {200, 1, 0, 100}};
    // Set to something other than its default of 100, so that the 100 found after loading shows
    // the field was not in the file.
    s.foundationStirrupOffset = 75;
    CurrentRenFangSettings().ends = 35;
    ColumnFloorSettings floor;
    floor.topDenseZone = L"Hn/6";
    floor.adjustStirrupCount = false;
    floor.stirrupCounts = {{0, 2, 2, 100}};
    SetFloorSettings(4294967554ull, floor);
    // A copy is needed: s refers to the current record, which ResetAll and the reading overwrite
    // before the lists are compared.
    const ColumnProjectSettings written = s;
    ASSERT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);

    // After the reset the values set above can come only from the file.
    ResetAll();
    ASSERT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kLoaded);
    const ColumnProjectSettings& r = CurrentColumnSettings();
    EXPECT_EQ(r.columnHook, L"+15d");
    EXPECT_EQ(r.lapJointLength, L"1.5*Lae") << "the lap formula survives its key's trailing blank";
    EXPECT_EQ(r.foundationBottomCover, 40);
    EXPECT_FALSE(r.barSmallToLarge);
    EXPECT_FALSE(r.coreZoneTies);
    EXPECT_EQ(r.reverseThreadHookAbove, 300);
    EXPECT_EQ(r.frameStirrupCover, 25);
    EXPECT_EQ(r.hiddenStirrupCover, 20);
    EXPECT_EQ(r.defaultColour, 0xFF102030u);
    EXPECT_EQ(r.transparency, 77u);
    EXPECT_EQ(r.stirrupCounts, written.stirrupCounts);
    EXPECT_EQ(r.foundationStirrupOffset, 100) << "never stored";
    EXPECT_EQ(CurrentRenFangSettings().ends, 35);
    const ColumnFloorSettings& f = GetFloorSettings(4294967554ull);
    EXPECT_EQ(f.topDenseZone, L"Hn/6");
    // This text was left alone in the floor record above, so the default is what was written and
    // read.
    EXPECT_EQ(f.bottomDenseZone, L"max(Hc, Hn / 6, 500)");
    EXPECT_FALSE(f.adjustStirrupCount);
    EXPECT_EQ(f.stirrupCounts, floor.stirrupCounts);
    const std::wstring text = FromGbk(FileBytes());
    EXPECT_NE(text.find(L"<Floor Name=\"3层\" ID=\"4294967554\" 上加密=\"Hn/6\""), std::wstring::npos) << text;
    // The entry {0, 3, 1, 150} is written as <150,0,1,3>, with the spacing first and the count
    // last; the angle brackets have to be escaped inside an attribute.
    EXPECT_NE(text.find(L"箍筋数量=\"&lt;150,0,1,3&gt;&lt;100,200,0,1&gt;\""), std::wstring::npos) << text;
}

// Files saved by every earlier version are compared and merged by users' own tools, so a save
// keeps writing the same bytes: every attribute in its order and form.
TEST_F(ColumnSettingsFile, ASaveWritesTheProjectElementByteForByteAsBefore) {
    testing::OpenProject project(Folder());
    ColumnProjectSettings& s = CurrentColumnSettings();
    s.lapJointLength = L"1.5*Lae";
    s.tieHooksMainBar = true;
    // A negative value shows that integers are written signed, while the colour below has to come
    // out unsigned: as a signed number 0xFF102030 would read -15720400.
    s.reverseThreadHookAbove = -7;
    s.defaultColour = 0xFF102030;
    s.stirrupCounts = {{0, 3, 1, 150}};
    CurrentRenFangSettings().ends = 35;
    ASSERT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);
    // 0xFF102030 is 4279246896, 0xFFFF00 is 16776960; the lap key is kept without its blank.
    const std::wstring expected =
        L"<柱设置>\n"
        L"  <工程设置 柱弯钩=\"max(6d,150)\" 暗柱弯钩=\"max(6d,150)\" 暗柱非角筋=\"Lae\" "
        L"基础底保护层=\"150\" 梁上柱弯钩=\"15d\" 梁上柱保护层=\"50\" 变截面弯钩=\"12d\" "
        L"暗柱变截面弯钩=\"12d\" 变截面插筋=\"1.2Lae\" 暗柱变截面插筋=\"1.2Lae\" 连通长度=\"H/6\" "
        L"柱顶弯钩=\"12d\" 暗柱柱顶弯钩=\"12d\" 柱顶保护层=\"50\" 插筋弯钩伸至=\"1\" 框柱箍筋保护层=\"0\" "
        L"暗柱箍筋保护层=\"0\" 拉钩保护层=\"True\" 搭接加密=\"False\" 加密间距=\"100\" "
        L"钢筋小变大=\"True\" 搭接接头长度=\"1.5*Lae\" 内箍取整模数=\"10\" 圆形箍筋=\"1\" "
        L"圆形箍筋接头=\"False\" 电焊长度=\"10d\" 接下层柱筋=\"False\" 默认颜色=\"4279246896\" "
        L"计算完成颜色=\"16776960\" 全部封顶颜色=\"16776960\" 局部封顶颜色=\"16776960\" "
        L"透明度=\"10\" 使用三个桩长=\"False\" 定位箍数量=\"2\" 柱图转正=\"False\" 反丝弯钩大于=\"-7\" "
        L"箍筋数量调整=\"False\" 箍筋数量=\"&lt;150,0,1,3&gt;\" 柱字高编号=\"200\" "
        L"构造柱搭接加密=\"0\" 内箍宽度调整=\"0\" 核心箍分开=\"False\" 柱帽水平筋=\"0\" 拉勾两头135=\"0\" "
        L"核心区拉勾=\"True\"/>\n"
        L"  <人防设置 防护内=\"50\" 防护外=\"50\" 门梁顶=\"100\" 门梁底=\"50\" 门槛顶=\"50\" 门槛底=\"100\" 两端=\"35\"/>\n"
        L"</柱设置>";
    // Compared as bytes, so line breaks, indentation and the missing line break after the closing
    // root tag count as well. The floor table is empty, so no floor element is expected.
    EXPECT_EQ(FileBytes(), Gbk(expected)) << FromGbk(FileBytes());
}

// An empty text is not written, and a missing attribute leaves the field as it was, so an emptied
// text cannot outlast a save and a load: it returns as the default.
TEST_F(ColumnSettingsFile, AnEmptiedTextComesBackAsItsDefault) {
    testing::OpenProject project(Folder());
    CurrentColumnSettings().weldLength.clear();
    ASSERT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);
    EXPECT_EQ(FromGbk(FileBytes()).find(L"电焊长度"), std::wstring::npos);
    ResetAll();
    ReadColumnSettingsXml(nullptr, true);
    EXPECT_EQ(CurrentColumnSettings().weldLength, L"10d");
    EXPECT_EQ(CurrentColumnSettings().stirrupCounts, (StirrupCountList{{0, 0, 2, 200}}))
        << "a project list the file does not name starts with one entry";
}

// The first part is about the old single key "箍筋保护层", which sets both covers, and the two separate
// keys, which set one each. The second part is about how numbers, switches and stirrup lists are
// taken from untidy text.
TEST_F(ColumnSettingsFile, ReadingRulesOfTheProjectElement) {
    const struct {
        std::wstring attributes;
        int frame, hidden;
    } covers[] = {
        {L"箍筋保护层=\"30\"", 30, 30},
        {L"箍筋保护层=\"30\" 暗柱箍筋保护层=\"22\"", 30, 22},
        {L"框柱箍筋保护层=\"18\"", 18, 0},
        {L"", 0, 0},
    };
    for (const auto& c : covers) {
        WriteFile(L"<柱设置><工程设置 " + c.attributes + L"/></柱设置>");
        ResetAll();
        // The folder is passed in, so no project has to be open here.
        ASSERT_EQ(ReadColumnSettingsXml(Folder().c_str(), false), ColumnSettingsLoad::kLoaded);
        EXPECT_EQ(CurrentColumnSettings().frameStirrupCover, c.frame) << c.attributes;
        EXPECT_EQ(CurrentColumnSettings().hiddenStirrupCover, c.hidden) << c.attributes;
    }
    // Hexadecimal works with either case of the prefix: "0x20" is 32 and "0XFF" is 255. "12abc"
    // stops at 12, and "x" gives 0 instead of keeping the default, because the attribute is there.
    WriteFile(L"<柱设置><工程设置 柱顶保护层=\"0x20\" 基础底保护层=\"12abc\" 梁上柱保护层=\"x\" 默认颜色=\"0XFF\" "
              L"计算完成颜色=\"16711680\" 钢筋小变大=\"TRUE\" 接下层柱筋=\"1\" 箍筋数量=\"a&lt;1,2,3,4&gt;b&lt;5,6&gt;"
              L"&lt;-1,2,3,4&gt;&lt;7,8,9,10&gt;\"/></柱设置>");
    ResetAll();
    ReadColumnSettingsXml(Folder().c_str(), false);
    const ColumnProjectSettings& s = CurrentColumnSettings();
    EXPECT_EQ(s.columnTopCover, 32);
    EXPECT_EQ(s.foundationBottomCover, 12);
    EXPECT_EQ(s.beamColumnCover, 0);
    EXPECT_EQ(s.defaultColour, 0xFFu);
    EXPECT_EQ(s.computedColour, 0xFF0000u);
    EXPECT_TRUE(s.barSmallToLarge);
    EXPECT_FALSE(s.joinLowerFloorBars) << "only True in any case is true";
    // Only groups of four unsigned numbers count; the letters between them, the pair <5,6> and the
    // group with -1 are passed over. <1,2,3,4> becomes {2, 4, 3, 1}, as the record's order differs
    // from the text's.
    EXPECT_EQ(s.stirrupCounts, (StirrupCountList{{2, 4, 3, 1}, {8, 10, 9, 7}}));
}

TEST_F(ColumnSettingsFile, FloorEntriesOfOneIdMergeAndAnIdOfZeroIsSkipped) {
    // The second element of id 7 names no "上加密", so the 500 of the first stays, while its list is
    // added behind the first one's. The id "abc" has no leading digits and reads as 0, which is
    // skipped.
    WriteFile(L"<柱设置><楼层设置>"
              L"<Floor ID=\"7\" 上加密=\"500\" 箍筋数量=\"&lt;100,0,2,1&gt;\"/>"
              L"<Floor ID=\"7\" 下加密=\"600\" 箍筋数量=\"&lt;200,0,1,3&gt;\"/>"
              L"<floor ID=\"abc\" 上加密=\"1\"/>"
              L"</楼层设置></柱设置>");
    ASSERT_EQ(ReadColumnSettingsXml(Folder().c_str(), true), ColumnSettingsLoad::kLoaded);
    ASSERT_EQ(CurrentFloorSettingsTable().size(), 1u);
    const ColumnFloorSettings& f = GetFloorSettings(7);
    EXPECT_EQ(f.topDenseZone, L"500");
    EXPECT_EQ(f.bottomDenseZone, L"600");
    EXPECT_EQ(f.stirrupCounts, (StirrupCountList{{0, 1, 2, 100}, {0, 3, 1, 200}}));
    // Emptied first, so that an entry found afterwards could come only from this second read.
    CurrentFloorSettingsTable().clear();
    ReadColumnSettingsXml(Folder().c_str(), false);
    EXPECT_TRUE(CurrentFloorSettingsTable().empty()) << "an import takes no floor entry";
}

TEST_F(ColumnSettingsFile, FloorsOnlyOfTheProjectAreWrittenAndLookupsMakeNoEntry) {
    Project p(Folder(), 9);
    // The addresses are compared: a floor without an entry gets the shared default record itself,
    // so looking one up neither copies nor adds anything.
    EXPECT_EQ(&GetFloorSettings(9), &DefaultFloorSettings());
    EXPECT_TRUE(CurrentFloorSettingsTable().empty());
    ColumnFloorSettings floor;
    floor.topDenseZone = L"Hc";
    SetFloorSettings(9, floor);
    // Only floor 9 is in the project's database. The save passes over 10 but leaves its entry in
    // the table.
    SetFloorSettings(10, floor); // no such floor any more
    ASSERT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);
    const std::wstring text = FromGbk(FileBytes());
    EXPECT_NE(text.find(L"ID=\"9\""), std::wstring::npos);
    EXPECT_EQ(text.find(L"ID=\"10\""), std::wstring::npos);
    EXPECT_EQ(CurrentFloorSettingsTable().size(), 2u) << "the entry stays in the table";
}

// Settings take the copied road: a damaged file goes aside as "柱设置.xml.damaged" when it is
// read, the user is told once with the reason, the defaults stand and the save writes them.
TEST_F(ColumnSettingsFile, AMalformedFileLeavesTheDefaultsAndIsKeptAsideBeforeTheSave) {
    testing::OpenProject project(Folder());
    // Never written as it stands; it is the source of the cut cases and sets the length of the
    // random one.
    const std::string good = Gbk(L"<柱设置><工程设置 柱弯钩=\"20d\"/></柱设置>");
    std::string random(good.size(), '\0');
    // A fixed start value gives the same bytes in every run, so a failure can be repeated. The
    // unsigned state wraps by definition, and each byte is taken from its top eight bits, which
    // vary most in a generator of this kind.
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
    // Three bytes hold just "<" and the first two-byte character. The file with the other root is
    // well-formed and still counts as damaged, and the reason shown is the same as for random
    // bytes.
    const Case cases[] = {
        {"cut to half", good.substr(0, good.size() / 2), L"文件不完整"},
        {"cut to 3 bytes", good.substr(0, 3), L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"another file's root", Gbk(L"<墙设置><工程设置 柱弯钩=\"20d\"/></墙设置>"), L"文件头不对"},
        {"an element left open", Gbk(L"<柱设置><工程设置 柱弯钩=\"20d\"></柱设置>"), L"XML格式不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Besides the records this forgets the files kept so far, so that each case is treated as
        // the first opening of its file.
        ResetAll();
        project.app.messages.clear();
        // The copy of the case before must go, or the check below could read it in place of this
        // case's bytes.
        fs::remove(File().string() + ".damaged");
        fs::create_directories(File().parent_path());
        // The unnamed stream is closed at the end of the statement, so the bytes are on disk
        // before the read.
        std::ofstream(File(), std::ios::binary) << c.bytes;
        EXPECT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kDamaged);
        EXPECT_EQ(CurrentColumnSettings().columnHook, L"max(6d,150)");
        ASSERT_EQ(project.app.messages.size(), 1u);
        EXPECT_EQ(project.app.messages[0].text, std::wstring(L"柱设置.xml无法读取：") + c.reason +
                                                    L"。\n其中的内容未载入；原文件已另存为“柱设置.xml.damaged”。\n" +
                                                    ColumnSettingsPath(nullptr));
        std::ifstream kept(File().string() + ".damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.bytes) << "aside when read";
        // The copy was already made when the file was read; the save still reports it, without a
        // second message.
        EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSavedDamagedKeptAside);
        EXPECT_EQ(project.app.messages.size(), 1u) << "told once";
        EXPECT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kLoaded) << "the defaults were saved";
    }
}

TEST_F(ColumnSettingsFile, AnUnreadableFileIsNeverReplaced) {
    testing::OpenProject project(Folder());
    // A folder where the file should be cannot be read, whoever runs the test.
    fs::create_directories(File());
    // A path that is there but cannot be read must not be taken for a missing file, since a
    // missing one is simply created by the next save.
    EXPECT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kUnreadable);
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kUnreadable);
    // The folder still stands in the file's place: the refused save neither removed nor renamed
    // it.
    EXPECT_TRUE(fs::is_directory(File()));
}

// A file that did not read at the open is kept through the saves while nothing was edited.
// Once a column page was applied (the pages mark the edit), the save asks once: No leaves the
// file as it is, Yes keeps its bytes as "柱设置.xml.damaged" and writes the settings.
TEST_F(ColumnSettingsFile, AKeptFileIsReplacedOnlyAfterAnAppliedPageAndTheUsersYes) {
    testing::OpenProject project(Folder());
    WriteFile(L"<柱设置 version=\"1\"><工程设置 柱字高编号=\"250\"/></柱设置>");
    // Kept to compare twice: with the file after the No, and with the copy set aside after the
    // Yes.
    const std::string mine = FileBytes();
    // The fault covers just this one read. It is switched off before the result is asserted,
    // because a failing assertion leaves the test at once and would leave the fault on for the
    // tests after it.
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    const ColumnSettingsLoad load = ReadColumnSettingsXml(nullptr, true);
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(load, ColumnSettingsLoad::kUnreadable);
    ASSERT_EQ(project.app.messages.size(), 1u) << "told at the open";
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kUnreadable);
    EXPECT_EQ(project.app.messages.size(), 1u) << "nothing edited: nothing asked";

    CurrentColumnSettings().labelTextHeight = 300;
    // Changing the record alone does not count as an edit; this call marks it, as an applied page
    // would, and only then may the save ask.
    sys::KeptContentEdited(ColumnSettingsPath(nullptr).c_str());
    // The answer is set beforehand, as the double replies to the question while the save is still
    // running.
    project.app.messageAnswer = IDNO;
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kUnreadable);
    ASSERT_EQ(project.app.messages.size(), 2u);
    EXPECT_EQ(project.app.messages[1].text.rfind(L"柱设置.xml在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(FileBytes(), mine);
    // The No settled this edit, so a further save keeps the file without asking again.
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kUnreadable);
    EXPECT_EQ(project.app.messages.size(), 2u) << "asked once for one edit";

    // A new edit opens the question anew, which is why the message count goes to 3.
    sys::KeptContentEdited(ColumnSettingsPath(nullptr).c_str());
    project.app.messageAnswer = IDYES;
    // The result is the plain kSaved and not kSavedDamagedKeptAside, although the old bytes are
    // set aside here too: the file was unreadable, not damaged.
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kSaved);
    EXPECT_EQ(project.app.messages.size(), 3u);
    std::ifstream copy(File().string() + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), mine);
    // Moved away from 300 first, so that the 300 found after the read can come only from the file.
    CurrentColumnSettings().labelTextHeight = 200;
    EXPECT_EQ(ReadColumnSettingsXml(nullptr, true), ColumnSettingsLoad::kLoaded);
    EXPECT_EQ(CurrentColumnSettings().labelTextHeight, 300) << "the settings were written";
}

TEST_F(ColumnSettingsFile, ASaveThatCannotWriteIsReportedAsFailed) {
    testing::OpenProject project(Folder());
    // The folder 柱 is a file: nothing can be made below it, for root as well.
    std::ofstream(File().parent_path(), std::ios::binary) << "x";
    EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kFailed);

    fs::remove(File().parent_path());
    fs::create_directories(File().parent_path());
    // The folder can still be entered and listed, but nothing can be created in it.
    fs::permissions(File().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Root is not held back by permission bits, so the save would succeed there and the check is
    // left out.
    if (::geteuid() != 0) {
        EXPECT_EQ(WriteColumnSettingsXml(), ColumnSettingsSave::kFailed) << "a read-only folder";
    }
    // TearDown gives permissions back only to the folder above, so this one has to be writable
    // again for its contents to be removed.
    fs::permissions(File().parent_path(), fs::perms::owner_all);
}

TEST(ColumnSettingsRecord, CoversColoursAndStirrupCountText) {
    ColumnProjectSettings s;
    s.frameStirrupCover = 25;
    // The tie cover lies 10 below the stirrup cover, 25 giving 15, until tieHooksMainBar is set;
    // then it is the full 25.
    EXPECT_EQ(s.TieCover(false), 15);
    s.tieHooksMainBar = true;
    EXPECT_EQ(s.TieCover(false), 25);
    EXPECT_EQ(s.TieCover(true), 0) << "no project cover without a project";
    // The lowest byte is red, then green, then blue; the top byte 0xAA is dropped.
    s.computedColour = 0xAA332211;
    EXPECT_EQ(s.ComputedColourRgb(), (Rgb{0x11, 0x22, 0x33}));
    // The text puts the fourth member first: {200, 3, 1, 100} becomes <100,200,1,3>. The negative
    // count is written as it is, though reading will not match it.
    const StirrupCountList list{{200, 3, 1, 100}, {0, -2, 0, 150}};
    EXPECT_EQ(FormatStirrupCounts(list), L"<100,200,1,3><150,0,0,-2>");
    // The list starts with an entry of its own to show that parsing adds behind it and does not
    // clear.
    StirrupCountList read{{1, 1, 1, 1}};
    ParseStirrupCounts(FormatStirrupCounts(list), read);
    EXPECT_EQ(read, (StirrupCountList{{1, 1, 1, 1}, {200, 3, 1, 100}})) << "appended; a negative count is no match";
    EXPECT_EQ(FormatStirrupCounts({}), L"");
}

} // namespace
} // namespace pellimor
