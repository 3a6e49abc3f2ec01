// The wall module's entry in process: what it registers in the formwork edition and in the
// full one, the version it answers, what project opening, saving and importing do to its
// tables and forms, and what it tells the user about files it cannot read or write.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/entry/durvane_module.h"
#include "plugins/durvane/forms/member_window_openers.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/settings_pages.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/settings/wall_settings_file.h"
#include "plugins/durvane/wall/member_windows.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/durvane/wallcalc/wall_bar_engine.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "plugins/testing/registration_recorder.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::TestApplication;
using testing::WallHost;

// Records what the module registers.
using Registrations = plugintest::RegistrationRecorder;

// Attach keeps the first host it is given, so the kept one is cleared before each test to let that
// test's recorder take its place. It is cleared again afterwards because the recorder is a local
// of the test body and its address would outlive it.
class Entry : public ::testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(nullptr); }
    void TearDown() override { sys::SetAppInstance(nullptr); }
};

// The recorder's edition tag is left as it comes, which takes the early return of
// RegisterWallModule: ten classes, two categories and one button, with no command registered.
TEST_F(Entry, TheFormworkEditionRegistersTheColumnWallsAndTheirButtonAlone) {
    Registrations app;
    OnPluginMessage(1, &app);
    // The whole vector is compared, so the order counts too: it is the order of the classes array
    // in RegisterWallModule.
    EXPECT_EQ(app.ClassNames(), (std::vector<std::string>{"CQiangGouJian", "CQiang_SPGangJin", "CQiang_LiJin", "CQiang_LaGou",
                                                     "CQiang_ZQJin", "CQiang_YDJin", "CQiang_YDLGuJin", "CDongK_GangJin",
                                                     "CGGQiangGj", "ErCiCGGQiangGj"}));
    EXPECT_EQ(app.CategoryPaths(), (std::vector<std::wstring>{L"柱墙", L"柱墙/柱墙名称"}));
    // The address is compared, not the value: the host flips the byte through this pointer, so a
    // copy of the toggle would never reach the module.
    EXPECT_EQ(app.categories[1].toggle, &ModuleDisplayToggles().ShowWallNames);
    EXPECT_EQ(app.PrefetchedClassNames(), std::vector<std::string>{"CQiangGouJian"})
        << "the walls name their path and segments to the floor loops";
    ASSERT_EQ(app.buttons.size(), 1u);
    EXPECT_EQ(app.buttons[0].category, L"柱墙");
    EXPECT_EQ(app.buttons[0].panel, L"柱墙");
    EXPECT_EQ(app.buttons[0].caption, L"放置柱墙");
    // The placement button names no command. Its text comes from CallbackText, and "->" is what
    // the recorder holds for such a button.
    EXPECT_EQ(app.buttons[0].command, "->");
    EXPECT_EQ(app.buttons[0].image, 120);
    EXPECT_TRUE(app.commands.empty());
    ASSERT_EQ(app.pages.size(), 2u) << "both settings pages stay";
    EXPECT_EQ(app.pages[0], &ModuleSettingPage());
    EXPECT_EQ(app.pages[1], &ModuleFloorSettingPage());
    // The caption shows that BuildForm was told the edition, since the same page object serves
    // both.
    wchar_t caption[16] = {};
    ModuleSettingPage().form.GetText(caption, 16);
    EXPECT_STREQ(caption, L"柱墙");
}

TEST_F(Entry, TheFullEditionRegistersEverything) {
    Registrations app;
    // With this tag IsFormworkEdition answers false and registration goes on into
    // RegisterFullEdition.
    app.editionTag = 0x3130305A;
    OnPluginMessage(1, &app);
    // The ten classes shared by both editions, plus CWaStop_GouJian, which the full edition adds
    // after its ribbon rows.
    EXPECT_EQ(app.classes.size(), 11u);
    EXPECT_EQ(app.ClassNames().back(), "CWaStop_GouJian") << "registered last";
    EXPECT_EQ(app.PrefetchedClassNames(), std::vector<std::string>{"CQiangGouJian"});
    EXPECT_EQ(app.CategoryPaths(), (std::vector<std::wstring>{L"墙", L"墙/上接钢筋排布", L"墙/下插钢筋排布", L"墙/墙名称",
                                                         L"墙/标高标注", L"墙/洞口标注", L"止水钢板"}));
    // Ten of the twelve ribbon rows name a command, and FZWaterStop makes 11. The buttons are all
    // twelve rows plus the one for FZWaterStop, so 13.
    EXPECT_EQ(app.commands.size(), 11u);
    ASSERT_EQ(app.buttons.size(), 13u);
    EXPECT_EQ(app.buttons[0].caption, L"放置墙");
    EXPECT_EQ(app.buttons[0].tooltip, L"显示墙表及墙剖面图操作界面");
    EXPECT_EQ(app.buttons[2].caption, L"钢筋编辑");
    EXPECT_EQ(app.buttons[2].command, "") << "the group button";
    EXPECT_EQ(app.buttons[3].panel, L"墙:钢筋编辑");
    EXPECT_EQ(app.buttons[3].command, "QiangNeiWaiDD");
    EXPECT_EQ(app.buttons[12].category, L"基础");
    EXPECT_EQ(app.buttons[12].panel, L"零星钢筋");
    EXPECT_EQ(app.buttons[12].image, 121);
    std::vector<int> images;
    for (const auto& b : app.buttons) images.push_back(b.image);
    // The images follow the row order. The first 0 is the group button, the next four are the last
    // rows of the table, and 121 closes the list because FZWaterStop is added after the loop.
    EXPECT_EQ(images, (std::vector<int>{120, 130, 0, 119, 127, 128, 133, 134, 0, 0, 0, 0, 121}));
}

TEST_F(Entry, ATakenCommandGetsNoButton) {
    Registrations app;
    app.editionTag = 0x3130305A;
    // The recorder turns these two names down, as a host does when a name is taken. One comes from
    // the row table and the other from the separate call after it, so both paths to a button are
    // tried.
    app.refused = {"QiangLaTong", "FZWaterStop"};
    OnPluginMessage(1, &app);
    // The recorder lists refused names as well, so the count stays 11 while the buttons fall from
    // 13 to 11.
    EXPECT_EQ(app.commands.size(), 11u) << "registration goes on";
    EXPECT_EQ(app.buttons.size(), 11u);
    for (const auto& b : app.buttons) {
        EXPECT_NE(b.caption, L"墙拉通");
        EXPECT_NE(b.caption, L"止水钢板");
    }
}

TEST_F(Entry, VersionAndTheFirstHostKept) {
    std::int32_t version = 0;
    // Message 6 answers through its argument: the pointer must lead to a 32-bit integer, which the
    // module overwrites.
    OnPluginMessage(6, &version);
    EXPECT_EQ(version, 48);
    Registrations first, second;
    OnPluginMessage(1, &first);
    OnPluginMessage(1, &second);
    EXPECT_EQ(sys::AppInstance(), &first);
    EXPECT_EQ(second.classes.size(), 0u) << "registration goes to the host kept";
    // Both attach messages register with the first host, so it sees the ten classes of the
    // formwork edition twice.
    EXPECT_EQ(first.classes.size(), 20u);
}

// The members reach the calculation and the windows above them only through what attach hands
// over: before it a wall has no calculation and opens no window.
TEST_F(Entry, AttachHandsTheCalculationAndTheWindowsToTheMembers) {
    // The test program may already have been connected at start-up, so each slot is emptied first;
    // otherwise the checks after attach would pass without attach doing anything. Attach fills
    // them again, which leaves later tests connected.
    SetModuleWallBarGeneration(nullptr);
    ModuleMemberWindows() = MemberWindows{};
    sys::EditorOpenerHook<CQiangGouJian>() = nullptr;
    sys::EditorOpenerHook<ErCiCGGQiangGj>() = nullptr;
    EXPECT_THROW(ActiveWallBarGeneration(), std::logic_error);
    Registrations app;
    OnPluginMessage(1, &app);
    EXPECT_EQ(&ActiveWallBarGeneration(), &ModuleWallBarEngine());
    const MemberWindows& windows = ModuleMemberWindows();
    EXPECT_EQ(windows.drawWallLayout, &DrawWallLayout);
    EXPECT_EQ(windows.editCoping, &EditCopingInDialog);
    EXPECT_EQ(sys::EditorOpenerHook<CQiangGouJian>(), &OpenWallRebarEditor);
    EXPECT_EQ(sys::EditorOpenerHook<ErCiCGGQiangGj>(), &OpenSecondaryWallEditor);
}

// Runs the project messages (4 opens, 5 saves, 7 imports, 2 detaches) on real files in a temporary
// project folder. The settings, tables and forms belong to the module and not to the fixture, so
// they are reset around each test.
class ProjectCodes : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side out of each other's folder;
        // removing the folder first drops what an aborted run with the same id left behind.
        root_ = fs::path(::testing::TempDir()) / ("durvane_entry_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"墙"));
        const std::string folder = root_.string();
        // Each byte is widened by itself, which gives the right path only while the temporary
        // folder's name is plain ASCII.
        host.document.folder = std::wstring(folder.begin(), folder.end());
        ModuleWallSettings() = MakeDefaultWallSettings();
        ClearWallTable();
        ClearSectionTable();
    }
    // The fixture's members are destroyed after TearDown, so the forms go while the host still
    // exists. The floor records are cleared here alone, not in SetUp, so without this step they
    // would carry over into the next test.
    void TearDown() override {
        ModuleWallForms().placementForm.reset();
        ModuleWallForms().wallTableForm.reset();
        ModuleWallForms().sectionForm.reset();
        ModuleWallSettings() = MakeDefaultWallSettings();
        ModuleWallFloorRecords().clear();
        ClearWallTable();
        ClearSectionTable();
        std::error_code ignored;
        // The error code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        fs::remove_all(root_, ignored);
    }
    // The char8_t name makes the path UTF-8 by type, whatever the narrow encoding of the system
    // is.
    fs::path File(const char8_t* name) const { return root_ / fs::path(u8"墙") / fs::path(name); }
    // Replaces the whole file. Binary mode keeps the bytes as given, and the stream closes on
    // return, so the module can read the file at once.
    void Write(const char8_t* name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary);
        out << bytes;
    }
    // A missing file reads as an empty string, so a check for non-empty content also proves that
    // the file exists.
    std::string Read(const char8_t* name) const {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    WallHost host;
    fs::path root_;
};

TEST_F(ProjectCodes, OpeningAProjectRebuildsTheTablesAndClosesTheTableForms) {
    ModuleWallForms().placementForm = std::make_unique<ui::Form>();
    ModuleWallForms().wallTableForm = std::make_unique<ui::Form>();
    ModuleWallForms().sectionForm = std::make_unique<ui::Form>();
    // A value other than the default of 50. The project folder holds no settings file, so opening
    // has to bring back 50 and not leave 99 standing.
    ModuleWallSettings().EndCover = 99;
    WallTableFor(1);
    SetWallFloorRecord(WallHost::kFloor, WallFloorRecord{L"x", L"", 1});
    OnPluginMessage(4, nullptr);
    EXPECT_NE(ModuleWallForms().placementForm, nullptr) << "the placement form survives";
    EXPECT_EQ(ModuleWallForms().wallTableForm, nullptr);
    EXPECT_EQ(ModuleWallForms().sectionForm, nullptr);
    EXPECT_EQ(ModuleWallSettings().EndCover, 50);
    EXPECT_TRUE(ModuleWallTable().empty());
    EXPECT_TRUE(ModuleWallFloorRecords().empty());
    // The folder holds none of the three files: a missing file is an ordinary new project and is
    // not reported.
    EXPECT_TRUE(host.app.messages.empty());

    // Detaching is tried after opening because the placement form is the one that opening leaves
    // alive.
    OnPluginMessage(2, nullptr);
    EXPECT_EQ(ModuleWallForms().placementForm, nullptr) << "detaching deletes every form";
}

TEST_F(ProjectCodes, SavingWritesTheThreeFilesAndOpeningReadsThemBack) {
    ModuleWallSettings().JointSpacing = 700;
    // WallTableFor gives building 1 its default row, so index 0 can be used at once.
    WallTableFor(1)[0].thickness = 350;
    CurrentSectionList().push_back(WallSectionRecord());
    EXPECT_EQ(OnPluginMessage(5, nullptr), 1) << "every file written";
    EXPECT_TRUE(host.app.messages.empty());
    EXPECT_FALSE(Read(u8"墙设置.xml").empty());
    // Each table file begins with its own four-byte magic, which keeps one kind from being read as
    // the other.
    EXPECT_EQ(Read(u8"墙表.f").substr(0, 4), "QBDO");
    EXPECT_EQ(Read(u8"墙剖面.f").substr(0, 4), "PMDO");
    // Memory is emptied between saving and opening, so the values found afterwards can only have
    // come from the files.
    ModuleWallSettings() = MakeDefaultWallSettings();
    ClearWallTable();
    ClearSectionTable();
    OnPluginMessage(4, nullptr);
    EXPECT_EQ(ModuleWallSettings().JointSpacing, 700);
    EXPECT_EQ(ModuleWallTable()[1].at(0).thickness, 350);
    EXPECT_EQ(ModuleSectionTable()[1].size(), 1u);
}

// A file the module cannot write is said, and the host's save learns it did not go well.
TEST_F(ProjectCodes, ASaveThatCannotWriteItsFilesAnswersTheHostSo) {
    std::error_code ignored;
    fs::remove_all(root_ / fs::path(u8"墙"), ignored);
    // A plain file now has the folder's name, so no file can be created beneath it. The temporary
    // stream closes at the end of the statement, before the save runs.
    std::ofstream(root_ / fs::path(u8"墙")) << "a file where the folder goes";
    WallTableFor(1)[0].thickness = 350;
    // The return value is the host's answer: 1 when every file was written, as in the test above,
    // and 0 here.
    EXPECT_EQ(OnPluginMessage(5, nullptr), 0);
    EXPECT_FALSE(host.app.messages.empty());
}

TEST_F(ProjectCodes, ImportResetsTheProjectSettingsBeforeReadingTheOthers) {
    // The file gives JointSpacing but no EndCover. Were the import laid over the current settings,
    // EndCover would stay at 99; it becomes 50 because the defaults are restored first.
    Write(u8"墙设置.xml", "<\xc7\xbd\xc9\xe8\xd6\xc3><\xb9\xa4\xb3\xcc\xc9\xe8\xd6\xc3 JointSpacing=\"1\"/></\xc7\xbd\xc9\xe8\xd6\xc3>");
    ModuleWallSettings().EndCover = 99;
    SetWallFloorRecord(WallHost::kFloor, WallFloorRecord{L"keep", L"", 1});
    // Makes the list of building 1, so the count of 1 at the end shows that the import left the
    // table alone.
    WallTableFor(1);
    const std::string folder = root_.string();
    const std::wstring other(folder.begin(), folder.end());
    // Message 7 takes the other project's folder as wide text. The cast is there because the
    // message argument is an untyped, non-const pointer; here the folder is the open project's
    // own.
    OnPluginMessage(7, const_cast<wchar_t*>(other.c_str()));
    EXPECT_EQ(ModuleWallSettings().EndCover, 50) << "a key missing there takes its default";
    EXPECT_EQ(FindWallFloorRecord(WallHost::kFloor).LowStubText, L"keep") << "floor records stay";
    EXPECT_EQ(ModuleWallTable().size(), 1u) << "the wall table stays";
}

// A file cut, filled with random bytes, under another header, newer, with a count past its
// bytes or bytes after its end is refused whole and told of once with the file and the reason.
// The wall tables are the user's own and are kept unwritten; the settings go aside as
// "墙设置.xml.damaged" and their defaults are saved. The other files read and save as ever.
TEST_F(ProjectCodes, ADamagedFileIsToldOnceWithItsReasonAndItsBytesAreKept) {
    ModuleWallSettings().JointSpacing = 700;
    WallTableFor(1)[0].thickness = 350;
    CurrentSectionList().push_back(WallSectionRecord());
    OnPluginMessage(5, nullptr);
    ASSERT_TRUE(host.app.messages.empty());
    // The saved bytes serve as the starting point of each damage case and as the expected content
    // of the files left undamaged.
    const std::map<std::u8string, std::string> good = {
        {u8"墙表.f", Read(u8"墙表.f")}, {u8"墙剖面.f", Read(u8"墙剖面.f")}, {u8"墙设置.xml", Read(u8"墙设置.xml")}};
    // 墙表.f is 7 bytes of head, 11 of its building, and the row "默认Q1" of 38 bytes: half of
    // it ends inside the row.
    ASSERT_EQ(good.at(u8"墙表.f").size(), 56u);

    // One way to spoil a file and the reason the user must be given for it. The make member is a
    // plain function pointer, so its lambdas can capture nothing.
    struct Damage {
        const char* what;
        std::string (*make)(const std::string& good);
        const wchar_t* reason;
    };
    // The generator starts from a fixed seed at each call, so the bytes are the same in every run.
    // The length stays that of the good file, which leaves the content alone to cause the refusal.
    const auto random = [](const std::string& bytes) {
        std::mt19937 draw(124);
        std::string out(bytes.size(), '\0');
        for (char& c : out) c = static_cast<char>(draw() & 0xFF);
        return out;
    };
    // Both table files share these cases because their heads are laid out alike: magic in bytes 0
    // to 3, version in byte 4, building count in bytes 5 and 6. Cutting the 56 bytes of 墙表.f to 28
    // ends ten bytes into its row, which starts at byte 18.
    const Damage tables[] = {
        {"cut to half", [](const std::string& b) { return b.substr(0, b.size() / 2); }, L"文件不完整"},
        {"cut to 3 bytes", [](const std::string& b) { return b.substr(0, 3); }, L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"another magic", [](const std::string& b) { return "XXXX" + b.substr(4); }, L"文件头不对"},
        {"a newer version", [](const std::string& b) { return b.substr(0, 4) + '\x03' + b.substr(5); },
         L"需要新版程序打开"},
        {"a building count past its bytes",
         [](const std::string& b) { return b.substr(0, 5) + std::string("\xff\xff", 2) + b.substr(7); },
         L"记录数超出文件长度"},
        {"bytes after its end", [](const std::string& b) { return b + "\x01\x02"; }, L"文件末尾有多余的数据"},
    };
    // The settings are XML and have no version byte or count to spoil. A well-formed document with
    // a different root counts as a wrong file head.
    const Damage settings[] = {
        {"cut to half", [](const std::string& b) { return b.substr(0, b.size() / 2); }, L"文件不完整"},
        {"cut to 3 bytes", [](const std::string& b) { return b.substr(0, 3); }, L"文件不完整"},
        {"random bytes of its length", random, L"文件头不对"},
        {"another file's root", [](const std::string&) { return std::string("<Directory/>"); }, L"文件头不对"},
    };
    // The count goes with the pointer because the two case arrays differ in length. The copied
    // flag tells the two policies apart: true when the bytes are set aside and the file replaced,
    // false when the file is left in place.
    struct Kind {
        const char8_t* file;
        const wchar_t* name;
        const Damage* damages;
        std::size_t count;
        bool copied;
    };
    const Kind kinds[] = {
        {u8"墙表.f", L"墙表.f", tables, std::size(tables), false},
        {u8"墙剖面.f", L"墙剖面.f", tables, std::size(tables), false},
        {u8"墙设置.xml", L"墙设置.xml", settings, std::size(settings), true},
    };
    for (const Kind& kind : kinds) {
        for (std::size_t i = 0; i < kind.count; ++i) {
            const Damage& damage = kind.damages[i];
            SCOPED_TRACE(std::string(reinterpret_cast<const char*>(kind.file)) + ": " + damage.what);
            // Each pass starts from three good files, which undoes what the save of the pass
            // before wrote.
            for (const auto& [file, bytes] : good) Write(file.c_str(), bytes);
            // A copy left by an earlier settings case must not be taken for the one this pass has
            // to make.
            fs::remove(File(u8"墙设置.xml.damaged"));
            const std::string bad = damage.make(good.at(kind.file));
            Write(kind.file, bad);
            host.app.messages.clear();

            OnPluginMessage(4, nullptr);
            const std::wstring path = WallFilePath(nullptr, kind.name);
            const std::wstring road = kind.copied ? L"其中的内容未载入；原文件已另存为“墙设置.xml.damaged”。\n"
                                                  : L"其中的内容未载入；保存工程时不改写该文件。\n";
            // An assertion that stops the test, because the next line reads the first message.
            ASSERT_EQ(host.app.messages.size(), 1u);
            EXPECT_EQ(host.app.messages[0], std::wstring(kind.name) + L"无法读取：" + damage.reason + L"。\n" + road + path);
            // Nothing of the damaged file is taken in; the others are.
            const bool table = kind.file == std::u8string(u8"墙表.f");
            // Wrapping the literal in a u8string compares the characters; two bare pointers would
            // be compared by address.
            const bool sections = kind.file == std::u8string(u8"墙剖面.f");
            // The count is tested first because indexing a missing building would add it to the
            // very table under test. The row must be there exactly when 墙表.f was not the damaged
            // file.
            EXPECT_EQ(ModuleWallTable().count(1) != 0 && ModuleWallTable()[1].at(0).thickness == 350, !table);
            EXPECT_EQ(ModuleSectionTable().count(1) != 0 && ModuleSectionTable()[1].size() == 1, !sections);
            // Damaged settings fall back to the defaults, so the saved 700 must be gone in just
            // that case.
            EXPECT_EQ(ModuleWallSettings().JointSpacing == 700, !kind.copied);

            // Nothing has been edited since opening, so this save may neither ask nor repeat the
            // message, whichever file was damaged.
            OnPluginMessage(5, nullptr);
            EXPECT_EQ(host.app.messages.size(), 1u) << "told once; nothing edited, nothing asked";
            if (kind.copied) {
                EXPECT_EQ(Read(u8"墙设置.xml.damaged"), bad);
                EXPECT_NE(Read(u8"墙设置.xml"), bad) << "the defaults are saved";
            } else {
                EXPECT_EQ(Read(kind.file), bad) << "not written over";
                EXPECT_FALSE(fs::exists(File(u8"墙设置.xml.damaged")));
            }
            // Reading a good file and saving it again must give the same bytes, even while one of
            // its neighbours is refused.
            for (const auto& [file, bytes] : good)
                if (file != kind.file) EXPECT_EQ(Read(file.c_str()), bytes) << "saved as it was read";
        }
    }
}

// A kept table edited in the program: the save asks once before it replaces the file. No
// leaves the file, and the same table is not asked about again; Yes keeps the damaged bytes
// as "墙表.f.damaged" and writes the table.
TEST_F(ProjectCodes, AnEditedKeptTableIsReplacedOnlyWhenTheUserSaysYes) {
    WallTableFor(1)[0].thickness = 350;
    OnPluginMessage(5, nullptr);
    // Twenty bytes hold the 7 of the head, the 11 of the building and 2 of the row, so the file
    // breaks off inside its first row.
    const std::string damaged = Read(u8"墙表.f").substr(0, 20);
    Write(u8"墙表.f", damaged);
    OnPluginMessage(4, nullptr);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_TRUE(ModuleWallTable().empty());
    // Looking at a building makes its list, empty: no edit.
    WallTableOfCurrentBuilding();
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(host.app.messages.size(), 1u) << "nothing edited, nothing asked";

    WallTableRow row;
    row.name = L"Q9";
    // WallTableFor puts the default row into the empty list first, so Q9 lands at index 1 and the
    // table counts as edited.
    WallTableFor(1).push_back(row);
    // The answer the test application gives to the question box raised by the next save.
    host.app.answer = IDNO;
    OnPluginMessage(5, nullptr);
    ASSERT_EQ(host.app.messages.size(), 2u);
    // A reference into the message list, so it is read before a later save can add to that list.
    const std::wstring& question = host.app.messages[1];
    EXPECT_NE(question.find(L"墙表.f在打开工程时未能读取"), std::wstring::npos);
    EXPECT_NE(question.find(L"“墙表.f.damaged”"), std::wstring::npos);
    EXPECT_NE(question.find(WallFilePath(nullptr, L"墙表.f")), std::wstring::npos);
    EXPECT_EQ(Read(u8"墙表.f"), damaged);
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(host.app.messages.size(), 2u) << "the same table is not asked about again";

    // The refusal holds for the table as it stood then. Changing Q9 makes it a different table, so
    // the next save asks again, and this time gets Yes.
    WallTableFor(1)[1].thickness = 400;
    host.app.answer = IDYES;
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(host.app.messages.size(), 3u);
    EXPECT_EQ(Read(u8"墙表.f.damaged"), damaged);
    // The table is emptied and loaded from disk, which proves that the replaced file is whole and
    // holds both rows.
    ClearWallTable();
    ASSERT_EQ(LoadWallTable(), TableLoad::kLoaded);
    ASSERT_EQ(ModuleWallTable()[1].size(), 2u);
    EXPECT_EQ(ModuleWallTable()[1][1].name, L"Q9");
    EXPECT_EQ(ModuleWallTable()[1][1].thickness, 400);
}

TEST_F(ProjectCodes, AFailedSaveIsReported) {
    // Not even a privileged user can create folders under /proc, so the writing fails whoever runs
    // the test.
    host.document.folder = L"/proc/no-such-project";
    OnPluginMessage(5, nullptr);
    // One message for each of the three files: a failed write does not keep the next file from
    // being tried.
    ASSERT_EQ(host.app.messages.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves the rest free.
    for (const std::wstring& message : host.app.messages)
        EXPECT_EQ(message.rfind(L"保存文件失败!", 0), 0u) << std::string(message.begin(), message.end());
}

TEST_F(ProjectCodes, SettingsPagesEditWorkingCopies) {
    QiangSettingPage& page = ModuleSettingPage();
    // The first argument selects the kind of settings: 0 for the project, 1 for a floor. Each page
    // answers null for the kind it does not serve.
    ASSERT_EQ(page.GetPage(1, WallHost::kFloor), nullptr);
    ui::Form* form = page.GetPage(0, 0);
    ASSERT_EQ(form, &page.form);
    ModuleWallSettings().EndCover = 60;
    page.LoadPage(form);
    // LoadPage copies the settings into the form and ApplyPage copies them back, so an edit in
    // between must not show in the module's settings.
    page.form.working.EndCover = 70;
    EXPECT_EQ(ModuleWallSettings().EndCover, 60) << "a working copy";
    page.ApplyPage(form);
    EXPECT_EQ(ModuleWallSettings().EndCover, 70);

    QiangLCSettingPage& floors = ModuleFloorSettingPage();
    EXPECT_EQ(floors.GetPage(0, 0), nullptr);
    ui::Form* floorForm = floors.GetPage(1, 555);
    floors.LoadPage(floorForm);
    // Floor 555 has no record yet. The page then shows a default one, and applying it creates the
    // floor's record.
    EXPECT_EQ(floors.form.working, WallFloorRecord()) << "the default record";
    floors.form.working.TieHook = 1;
    floors.ApplyPage(floorForm);
    EXPECT_EQ(FindWallFloorRecord(555).TieHook, 1);
}

// A file that did not read at opening is told of once and kept through every save; once the
// user applies a settings page of the file, the save asks, and Yes replaces it, the bytes the
// device reads again kept aside.
TEST_F(ProjectCodes, AnUnreadSettingsFileIsAskedAboutOnceItsPageIsApplied) {
    const std::string user = "<\xc7\xbd\xc9\xe8\xd6\xc3><\xb9\xa4\xb3\xcc\xc9\xe8\xd6\xc3 JointSpacing=\"1\"/></\xc7\xbd\xc9\xe8\xd6\xc3>";
    Write(u8"墙设置.xml", user);
    // Makes reads fail as a faulty device would while the file itself stays good. The fault is
    // lifted right after opening, since the checks below have to read the file.
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    OnPluginMessage(4, nullptr);
    PlatformSetFileFault(0, 0, 0);
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_NE(host.app.messages[0].find(L"墙设置.xml无法读取"), std::wstring::npos);
    EXPECT_NE(host.app.messages[0].find(L"系统无法从指定的设备上读取"), std::wstring::npos);
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(Read(u8"墙设置.xml"), user) << "the device reads again, but memory holds the defaults";
    EXPECT_EQ(host.app.messages.size(), 1u);

    QiangSettingPage& page = ModuleSettingPage();
    ui::Form* form = page.GetPage(0, 0);
    page.LoadPage(form);
    // Nothing on the page was changed: applying it is enough to make the settings the user's own,
    // so the next save asks.
    page.ApplyPage(form);
    host.app.answer = IDNO;
    OnPluginMessage(5, nullptr);
    ASSERT_EQ(host.app.messages.size(), 2u);
    EXPECT_NE(host.app.messages[1].find(L"墙设置.xml在打开工程时未能读取"), std::wstring::npos);
    EXPECT_EQ(Read(u8"墙设置.xml"), user);

    // After the No, the page is applied once more with the same values. The apply itself, not a
    // changed value, brings the question back.
    page.ApplyPage(form);
    host.app.answer = IDYES;
    OnPluginMessage(5, nullptr);
    EXPECT_EQ(host.app.messages.size(), 3u);
    EXPECT_EQ(Read(u8"墙设置.xml.damaged"), user);
    EXPECT_NE(Read(u8"墙设置.xml"), user) << "the user's settings replace it";
}

} // namespace
} // namespace durvane
