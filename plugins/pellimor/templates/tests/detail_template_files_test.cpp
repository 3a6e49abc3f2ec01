// The three detail template files of a project: their bytes, older forms, newer and
// damaged files that must survive the next save, backups, and failed saves.
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kFirstBuilding = 0x100;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string StreamBytes(const sys::MemoryStream& stream) {
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}

// An entry with a drawing of one rectangle outline and the name: a column detail, or the
// library's own kind.
template <typename Drawing = ZhuDaYang> std::unique_ptr<DataBase_DaYang> Entry(const std::wstring& name) {
    auto drawing = std::make_unique<Drawing>();
    drawing->name = name;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    drawing->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

template <typename Drawing = ZhuDaYang> std::string EntryBytes(const std::wstring& name) {
    sys::MemoryStream stream;
    Entry<Drawing>(name)->Write(stream);
    return StreamBytes(stream);
}

// An entry of the civil-air-defence library: its drawings carry the door member's kind and
// diagonals in front.
std::unique_ptr<DataBase_DaYang> RenFangEntry(const std::wstring& name) {
    auto drawing = std::make_unique<RenFangDaYang>();
    drawing->name = name;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    drawing->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    return std::make_unique<DataBase_DaYang>(std::move(drawing));
}

std::string RenFangEntryBytes(const std::wstring& name) {
    sys::MemoryStream stream;
    RenFangEntry(name)->Write(stream);
    return StreamBytes(stream);
}

// An entry of the node library: its drawings carry the path offset in front.
std::string NodeEntryBytes(const std::wstring& name) {
    auto drawing = std::make_unique<ZaoXingDaYang>();
    drawing->name = name;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    drawing->AddItem(std::make_unique<BianKuang_Base>(v, 4));
    sys::MemoryStream stream;
    DataBase_DaYang(std::move(drawing)).Write(stream);
    return StreamBytes(stream);
}

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

std::string Counted(const std::string& utf8) {
    return std::string(1, static_cast<char>(utf8.size())) + utf8;
}

std::string U16(int v) {
    return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

std::string U64(std::uint64_t v) {
    std::string out;
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

class DetailTemplateFiles : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = fs::temp_directory_path() /
                  ("pellimor_templates_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        project_ = std::make_unique<testing::OpenProject>(folder_.wstring());
        Libraries().ProjectOpened();
    }
    void TearDown() override {
        Libraries().ProjectOpened();
        project_.reset();
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    fs::path ColumnFile() const { return folder_ / "柱" / "柱大样" / "柱大样.f"; }
    fs::path ColumnBackup() const { return folder_ / "柱" / "柱大样" / "柱大样.bak"; }
    fs::path RenFangFile() const { return folder_ / "人防" / "人防大样" / "人防大样.f"; }
    fs::path NodeFile() const { return folder_ / "线条造型" / "线条造型大样" / "线条造型大样.f"; }
    const std::vector<testing::ShownMessage>& Messages() const { return project_->app.messages; }

    fs::path folder_;
    std::unique_ptr<testing::OpenProject> project_;
};

TEST_F(DetailTemplateFiles, NoFileNoDetailsWritesNothingThenOneDetailWritesVersionTwo) {
    DetailLibraries& libraries = Libraries();
    libraries.OpenColumnLibrary();
    EXPECT_EQ(libraries.ColumnDetailDb.EntryCount(), 0);
    EXPECT_TRUE(libraries.Save());
    EXPECT_FALSE(fs::exists(ColumnFile())) << "nothing to write, also after the library was opened";
    EXPECT_FALSE(fs::exists(RenFangFile()));

    libraries.ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"KZ1"));
    EXPECT_TRUE(libraries.Save());
    const std::string expected =
        Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(1) + EntryBytes(L"KZ1");
    EXPECT_EQ(Bytes(ColumnFile()), expected);
    EXPECT_TRUE(Messages().empty());

    // Read back in a newly opened project.
    libraries.ProjectOpened();
    libraries.OpenColumnLibrary();
    ASSERT_EQ(libraries.ColumnDetailDb.EntryCount(), 1);
    EXPECT_EQ(libraries.ColumnDetailDb.ListFor(kFirstBuilding).At(0)->drawing->name, L"KZ1");
    EXPECT_EQ(libraries.ReadDetailDbVersion, 2);
}

TEST_F(DetailTemplateFiles, TheBackupHasTheBytesOfTheFile) {
    Dong_DataListEx& map = Libraries().ColumnDetailDb;
    map.ListFor(kFirstBuilding).Add(Entry(L"KZ1"));
    map.ListFor(kFirstBuilding).Add(Entry(L"KZ2"));
    ASSERT_TRUE(SaveColumnDetailDb(map, true));
    EXPECT_FALSE(fs::exists(ColumnFile())) << "a backup writes only the backup";
    ASSERT_TRUE(SaveColumnDetailDb(map, false));
    EXPECT_EQ(Bytes(ColumnBackup()), Bytes(ColumnFile()));
}

TEST_F(DetailTemplateFiles, HeaderTextInAnyCaseAndTheFirstVersion) {
    // Version 1: the entries of the first building, a lower-case header; a drawing without
    // an outline is dropped.
    auto bare = std::make_unique<DataBase_DaYang>(std::make_unique<ZhuDaYang>());
    sys::MemoryStream bareBytes;
    bare->Write(bareBytes);
    Put(ColumnFile(), Counted("zhudayang") + Counted("1") + U16(3) + EntryBytes(L"A") +
                          StreamBytes(bareBytes) + EntryBytes(L"B"));
    project_->document.database.AddBuilding(0x200);
    DetailLibraries& libraries = Libraries();
    libraries.OpenColumnLibrary();
    ASSERT_EQ(libraries.ColumnDetailDb.lists.size(), 1u);
    const DataListEx& list = libraries.ColumnDetailDb.ListFor(kFirstBuilding);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(1)->drawing->name, L"B");
    EXPECT_TRUE(Messages().empty());
}

// The version text is read as a whole number at its start: blanks and a sign before it, what
// follows it left. " 2", "+2" and "2a" are version 2 and load; "-1" is below 1 and is refused,
// the version kept as read.
TEST_F(DetailTemplateFiles, TheVersionTextIsReadAsTheNumberAtItsStart) {
    const struct {
        const char* text;
        int version;
        int entries;
    } cases[] = {{" 2", 2, 1}, {"+2", 2, 1}, {"2a", 2, 1}, {"-1", -1, 0}, {"x2", 0, 0}};
    for (const auto& c : cases) {
        sys::ForgetKeptFiles();
        project_->app.messages.clear();
        Put(ColumnFile(), Counted("ZhuDaYang") + Counted(c.text) + U16(1) + U64(kFirstBuilding) + U16(1) +
                              EntryBytes(L"A"));
        Libraries().ProjectOpened();
        Libraries().OpenColumnLibrary();
        EXPECT_EQ(Libraries().ReadDetailDbVersion, c.version) << c.text;
        EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount(), c.entries) << c.text;
    }
}

// Another header, a version of 0 or one that is no number: the file holds no library of ours.
TEST_F(DetailTemplateFiles, OtherHeadersAndVersionZeroAreRefusedAndKept) {
    for (const std::string& head : {Counted("DaYang") + Counted("2"), Counted("ZhuDaYang") + Counted("0"),
                                    Counted("ZhuDaYang") + Counted("x")}) {
        sys::ForgetKeptFiles();
        project_->app.messages.clear();
        const std::string bytes = head + U16(1) + U64(kFirstBuilding) + U16(1) + EntryBytes(L"A");
        Put(ColumnFile(), bytes);
        Libraries().ProjectOpened();
        Libraries().OpenColumnLibrary();
        EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount(), 0);
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(Messages()[0].text.rfind(L"柱大样.f无法读取：文件头不对。", 0), 0u);
        EXPECT_TRUE(Libraries().Save());
        EXPECT_EQ(Bytes(ColumnFile()), bytes);
    }
}

// A newer file is told once, with the file and the reason, and no save writes over it while
// nothing was added; a detail added meanwhile is asked about at the save (No here).
TEST_F(DetailTemplateFiles, ANewerFileIsToldAndLeftUntouchedBySaves) {
    const std::string newer = Counted("ZhuDaYang") + Counted("3") + "whatever a newer program writes";
    Put(ColumnFile(), newer);
    DetailLibraries& libraries = Libraries();
    libraries.OpenColumnLibrary();
    EXPECT_EQ(libraries.ColumnDetailDb.EntryCount(), 0);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, L"柱大样.f无法读取：需要新版程序打开。\n其中的内容未载入；保存工程时不改写该文件。\n" +
                                      folder_.wstring() + L"\\柱\\柱大样\\柱大样.f");

    EXPECT_TRUE(libraries.Save()) << "nothing was added: nothing lost";
    EXPECT_EQ(Bytes(ColumnFile()), newer);
    EXPECT_EQ(Messages().size(), 1u);
    libraries.ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"KZ9"));
    EXPECT_TRUE(libraries.Save()) << "the user chose to keep the file";
    EXPECT_EQ(Bytes(ColumnFile()), newer);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].text.rfind(L"柱大样.f在打开工程时未能读取", 0), 0u);
}

// The three files, each damaged every way: refused whole, told once with the reason, and left
// as they are by the project's saves while nothing was added.
TEST_F(DetailTemplateFiles, EachDamageOfEachFileIsRefusedToldOnceAndKept) {
    struct Kind {
        const char* what;
        fs::path file;
        std::string good;
        std::size_t countAt; // the first count of the file
        void (*open)();
        // 人防大样.f has no header: random bytes begin with a count of thousands.
        const wchar_t* randomReason;
    };
    const std::string column =
        Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(1) + EntryBytes(L"KZ1");
    const std::string node = std::string("ZXDO\x02", 5) + U16(1) + U64(kFirstBuilding) + U16(1) + NodeEntryBytes(L"N1");
    const std::string renfang = U16(1) + RenFangEntryBytes(L"RF1");
    const Kind kinds[] = {
        {"柱大样.f", ColumnFile(), column, 12, [] { Libraries().OpenColumnLibrary(); }, L"文件头不对"},
        {"线条造型大样.f", NodeFile(), node, 5, [] { Libraries().OpenNodeLibrary(); }, L"文件头不对"},
        {"人防大样.f", RenFangFile(), renfang, 0, [] { Libraries().OpenRenFangLibrary(); }, L"记录数超出文件长度"},
    };
    for (const Kind& kind : kinds) {
        std::string random(kind.good.size(), '\0');
        std::uint32_t state = 124;
        for (char& c : random) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>(state >> 24);
        }
        struct Damage {
            const char* what;
            std::string bytes;
            const wchar_t* reason;
        };
        std::vector<Damage> damages = {
            {"cut to half", kind.good.substr(0, kind.good.size() / 2), L"文件不完整"},
            {"random bytes of its length", random, kind.randomReason},
            {"a count past its bytes", kind.good.substr(0, kind.countAt) + U16(0xFFFF) + kind.good.substr(kind.countAt + 2),
             L"记录数超出文件长度"},
            {"bytes after its end", kind.good + "\x01", L"文件末尾有多余的数据"},
        };
        if (kind.countAt > 0) {
            damages.push_back({"cut to 3 bytes", kind.good.substr(0, 3), L"文件不完整"});
            damages.push_back({"another header", "Q" + kind.good.substr(1), L"文件头不对"});
        }
        for (const Damage& damage : damages) {
            SCOPED_TRACE(std::string(kind.what) + ": " + damage.what);
            sys::ForgetKeptFiles();
            project_->app.messages.clear();
            Libraries().ProjectOpened();
            Put(kind.file, damage.bytes);
            kind.open();
            EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount() + Libraries().NodeDetailDb.EntryCount() +
                          (Libraries().RenFangDetailDb ? Libraries().RenFangDetailDb->Count() : 0),
                      0);
            ASSERT_EQ(Messages().size(), 1u);
            EXPECT_EQ(Messages()[0].text.rfind(Wide(kind.what) + L"无法读取：" + damage.reason + L"。\n", 0), 0u);
            EXPECT_TRUE(Libraries().Save());
            EXPECT_EQ(Bytes(kind.file), damage.bytes);
            EXPECT_EQ(Messages().size(), 1u) << "told once; nothing added, nothing asked";
        }
        // The good file reads.
        sys::ForgetKeptFiles();
        project_->app.messages.clear();
        Libraries().ProjectOpened();
        Put(kind.file, kind.good);
        kind.open();
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount() + Libraries().NodeDetailDb.EntryCount() +
                      (Libraries().RenFangDetailDb ? Libraries().RenFangDetailDb->Count() : 0),
                  1);
        fs::remove(kind.file);
    }
}

// A detail added over a kept file: Yes at the save keeps the damaged bytes aside and writes.
TEST_F(DetailTemplateFiles, AnAddedDetailReplacesAKeptFileWhenTheUserSaysYes) {
    const std::string whole = Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(2) +
                              EntryBytes(L"A") + EntryBytes(L"B");
    const std::string cut = whole.substr(0, whole.size() - 10);
    Put(ColumnFile(), cut);
    Libraries().OpenColumnLibrary();
    EXPECT_EQ(Libraries().ColumnDetailDb.EntryCount(), 0) << "nothing of a damaged file is read";
    // Looking at a building makes its list, empty: no edit.
    Libraries().ColumnDetailDb.ListFor(kFirstBuilding);
    EXPECT_TRUE(Libraries().Save());
    EXPECT_EQ(Messages().size(), 1u) << "nothing added, nothing asked";
    Libraries().ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"C"));
    project_->app.messageAnswer = 6; // IDYES
    EXPECT_TRUE(Libraries().Save());
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Bytes(fs::path(ColumnFile()).concat(".damaged")), cut);
    EXPECT_EQ(Bytes(ColumnFile()), Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(1) +
                                       EntryBytes(L"C"));
}

TEST_F(DetailTemplateFiles, SavingDropsTheListsOfRemovedBuildings) {
    project_->document.database.AddBuilding(0x200);
    Dong_DataListEx& map = Libraries().ColumnDetailDb;
    map.ListFor(kFirstBuilding).Add(Entry(L"A"));
    map.ListFor(0x200).Add(Entry(L"B"));
    map.ListFor(0x300).Add(Entry(L"C"));
    ASSERT_TRUE(SaveColumnDetailDb(map, false));
    EXPECT_EQ(map.lists.size(), 2u);
    const std::string expected = Counted("ZhuDaYang") + Counted("2") + U16(2) + U64(kFirstBuilding) + U16(1) +
                                 EntryBytes(L"A") + U64(0x200) + U16(1) + EntryBytes(L"B");
    EXPECT_EQ(Bytes(ColumnFile()), expected);
}

TEST_F(DetailTemplateFiles, NodeFileWithMagicOlderFormAndNewerVersion) {
    DetailLibraries& libraries = Libraries();
    libraries.OpenNodeLibrary();
    ASSERT_TRUE(libraries.Save());
    EXPECT_EQ(Bytes(NodeFile()), std::string("ZXDO\x02", 5) + U16(0)) << "opened: written, empty";

    // The older form: a u16 count first; read into the first building, written back with the
    // magic.
    Put(NodeFile(), U16(1) + NodeEntryBytes(L"N1"));
    libraries.ProjectOpened();
    libraries.OpenNodeLibrary();
    ASSERT_EQ(libraries.NodeDetailDb.ListFor(kFirstBuilding).Count(), 1);
    ASSERT_TRUE(libraries.Save());
    EXPECT_EQ(Bytes(NodeFile()),
              std::string("ZXDO\x02", 5) + U16(1) + U64(kFirstBuilding) + U16(1) + NodeEntryBytes(L"N1"));

    // Versions 0 and 1 after the magic read like 2; 3 is refused.
    Put(NodeFile(), std::string("ZXDO\x01", 5) + U16(1) + U64(kFirstBuilding) + U16(1) + NodeEntryBytes(L"N2"));
    Dong_DataListEx map;
    LoadNodeDetailDb(map);
    EXPECT_EQ(map.EntryCount(), 1);
    const std::string newer = std::string("ZXDO\x03", 5) + U16(0);
    Put(NodeFile(), newer);
    libraries.ProjectOpened();
    libraries.OpenNodeLibrary();
    EXPECT_EQ(libraries.NodeDetailDb.EntryCount(), 0);
    ASSERT_EQ(Messages().size(), 1u) << "the library reports it";
    EXPECT_EQ(Messages()[0].text.rfind(L"线条造型大样.f无法读取：需要新版程序打开。", 0), 0u);
    EXPECT_TRUE(libraries.Save());
    EXPECT_EQ(Bytes(NodeFile()), newer);
}

TEST_F(DetailTemplateFiles, RenFangFileHasNoHeader) {
    DetailLibraries& libraries = Libraries();
    EXPECT_TRUE(libraries.Save());
    EXPECT_FALSE(fs::exists(RenFangFile())) << "not written before its windows were used";
    DataListEx& list = libraries.OpenRenFangLibrary();
    list.Add(RenFangEntry(L"RF1"));
    ASSERT_TRUE(libraries.Save());
    EXPECT_EQ(Bytes(RenFangFile()), U16(1) + RenFangEntryBytes(L"RF1"));
    libraries.ProjectOpened();
    EXPECT_EQ(libraries.RenFangDetailDb, nullptr);
    EXPECT_EQ(libraries.OpenRenFangLibrary().Count(), 1);
}

TEST_F(DetailTemplateFiles, ASecondProjectReadsItsOwnFilesAndLeavesThemAlone) {
    Libraries().ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"P1"));
    ASSERT_TRUE(Libraries().Save());
    const fs::path second = folder_ / "second";
    const std::string secondFile =
        Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(1) + EntryBytes(L"P2");
    Put(second / "柱" / "柱大样" / "柱大样.f", secondFile);
    project_->document.folder = second.wstring();
    Libraries().ProjectOpened();
    EXPECT_TRUE(Libraries().Save());
    EXPECT_EQ(Bytes(second / "柱" / "柱大样" / "柱大样.f"), secondFile) << "not opened, not written";
    Libraries().OpenColumnLibrary();
    EXPECT_EQ(Libraries().ColumnDetailDb.ListFor(kFirstBuilding).At(0)->drawing->name, L"P2");
}

TEST_F(DetailTemplateFiles, AFailedSaveIsReportedAndKeepsTheOldFile) {
    Dong_DataListEx& map = Libraries().ColumnDetailDb;
    map.ListFor(kFirstBuilding).Add(Entry(L"A"));
    ASSERT_TRUE(SaveColumnDetailDb(map, false));
    const std::string before = Bytes(ColumnFile());
    map.ListFor(kFirstBuilding).Add(Entry(L"B"));
    // The new file is written beside the old one; when that cannot be made the save fails.
    fs::create_directories(folder_ / "柱" / "柱大样" / "柱大样.f.~save");
    EXPECT_FALSE(SaveColumnDetailDb(map, false));
    EXPECT_EQ(Bytes(ColumnFile()), before);
    ASSERT_EQ(Messages().size(), 1u);
    // Named by its path, which a project save's one message groups with the others of its reason.
    EXPECT_EQ(Messages()[0].text, L"保存文件失败!\n" + folder_.wstring() + L"\\柱\\柱大样\\柱大样.f");
    EXPECT_FALSE(Libraries().Save()) << "the project's save hears of it";
}

TEST_F(DetailTemplateFiles, ASaveIntoAReadOnlyFolderFails) {
    fs::create_directories(folder_ / "柱" / "柱大样");
    fs::permissions(folder_ / "柱" / "柱大样",
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::access((folder_ / "柱" / "柱大样").c_str(), W_OK) == 0)
        GTEST_SKIP() << "the folder stays writable for root";
    Libraries().ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"A"));
    EXPECT_FALSE(Libraries().Save());
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(DetailTemplateFiles, AFolderThatIsAFileFailsAlsoForRoot) {
    Put(folder_ / "柱", "not a folder");
    Libraries().ColumnDetailDb.ListFor(kFirstBuilding).Add(Entry(L"A"));
    EXPECT_FALSE(Libraries().Save());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Bytes(folder_ / "柱"), "not a folder");
}

TEST_F(DetailTemplateFiles, WithoutAProjectNothingIsReadOrWritten) {
    project_->app.document = nullptr;
    Put(ColumnFile(),
        Counted("ZhuDaYang") + Counted("2") + U16(1) + U64(kFirstBuilding) + U16(1) + EntryBytes(L"A"));
    Dong_DataListEx map;
    LoadColumnDetailDb(map);
    EXPECT_EQ(map.EntryCount(), 0);
    map.ListFor(kFirstBuilding).Add(Entry(L"B"));
    EXPECT_FALSE(SaveColumnDetailDb(map, false));
    EXPECT_EQ(map.EntryCount(), 1) << "no building list is dropped without a project";
}

} // namespace
} // namespace pellimor
