// Whole-file load and save: round trips, missing folders, empty files, oversized files,
// and saves under injected disk faults, which must answer false and keep the old file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using sys::MemoryStream;

// The first call, with no output buffer, returns the length in wide characters; the second fills a
// string of that length. The byte count is passed explicitly, so no terminating null is counted or
// written into the result.
std::wstring WideName(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

// A file that cannot be opened gives an empty result, just like an empty file. Where the
// difference matters, tests also check that the file exists or list the folder.
Bytes FileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads copy the file into a buffer that starts on a cache line: the kernel's copy into one
// off the line runs at half the speed.
bool OnACacheLine(const std::uint8_t* bytes) {
    return reinterpret_cast<std::uintptr_t>(bytes) % 64 == 0;
}

// The stream is closed when the function returns, so the bytes are in the file before the caller
// loads it. An existing file is cut to the new length.
void PutFile(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// i * 7 alone would repeat every 256 bytes; i / 251 shifts it, so byte 256 is 1 where byte 0 is 0,
// and a piece read from the wrong offset shows. A value depends only on its index, so a shorter
// pattern is the beginning of a longer one and the two differ in length alone.
Bytes Pattern(std::size_t n) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return b;
}

std::unique_ptr<MemoryStream> StreamOf(const Bytes& b) {
    auto s = std::make_unique<MemoryStream>();
    s->Write(b.data(), static_cast<std::uint32_t>(b.size()));
    return s;
}

struct Warning {
    std::wstring text;
    std::wstring caption;
};
// At namespace scope because the hook set in SetUp is a lambda without captures. SetUp empties it,
// so each test counts its own warnings.
std::vector<Warning> warnings;

// A fresh folder per test, removed afterwards; faults and hooks are always reset.
class FileTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id keeps test processes running side by side apart, and the counter
        // separates the tests within one process.
        dir_ = fs::temp_directory_path() /
               ("quarnel-stream-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        warnings.clear();
        sys::GetHostHooks().warning = [](const wchar_t* text, const wchar_t* caption) {
            warnings.push_back({text, caption});
        };
    }
    // The fault is cleared here too because a test may end with one still set, as
    // AFailingReadLoadsNothing does, or leave early at a failed ASSERT. Removal takes an error
    // code so that a folder that cannot be deleted does not throw.
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        sys::GetHostHooks().warning = nullptr;
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    static std::wstring W(const fs::path& p) { return WideName(p.string()); }
    // Directory order is unspecified, so compare the result only with lists of at most one name,
    // or sort it first. Subfolders are not entered.
    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(FileTest, LoadAndSaveBackGiveAnIdenticalFile) {
    const Bytes data = Pattern(100000);
    PutFile(Path("a.raro"), data);

    auto loaded = MemoryStream::LoadFile(W(Path("a.raro")).c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Size(), data.size());
    EXPECT_EQ(loaded->Tell(), 0u);
    EXPECT_TRUE(loaded->IsOwned());
    // LoadFile gives a stream that owns its buffer but refuses writes with a throw; LoadFrom,
    // tested further down, leaves its stream writable.
    EXPECT_FALSE(loaded->IsWritable());
    EXPECT_EQ(Bytes(loaded->Data(), loaded->Data() + loaded->Size()), data);
    EXPECT_TRUE(OnACacheLine(loaded->Data()));
    EXPECT_THROW(loaded->WriteByte(1), const char*);

    loaded->Seek(5000); // the position is neither used nor changed by a save
    EXPECT_TRUE(loaded->SaveFile(W(Path("b.raro")).c_str()));
    EXPECT_EQ(loaded->Tell(), 5000u);
    EXPECT_EQ(FileBytes(Path("b.raro")), data);
}

// Writing three bytes over the old file without cutting it would leave 4997 old bytes behind them.
// The folder listing then shows that nothing but the target remains.
TEST_F(FileTest, SaveReplacesALongerFileAndLeavesNoTemporary) {
    PutFile(Path("m.raro"), Pattern(5000));
    const Bytes fresh{1, 2, 3};
    EXPECT_TRUE(StreamOf(fresh)->SaveFile(W(Path("m.raro")).c_str()));
    EXPECT_EQ(FileBytes(Path("m.raro")), fresh);
    EXPECT_EQ(Listing(), std::vector<std::string>{"m.raro"});
}

// The file is whole and in place before its folder is synced: a folder that cannot be
// synced still leaves a finished save, reported as done.
TEST_F(FileTest, SaveWhoseFolderCannotBeSyncedIsDone) {
    PutFile(Path("m.raro"), Pattern(5000));
    const Bytes fresh = Pattern(700);
    PlatformSetFileFault(PLATFORM_FAULT_SYNC_FOLDER, ERROR_WRITE_FAULT, 0);
    EXPECT_TRUE(StreamOf(fresh)->SaveFile(W(Path("m.raro")).c_str()));
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(FileBytes(Path("m.raro")), fresh);
    EXPECT_EQ(Listing(), std::vector<std::string>{"m.raro"});
}

TEST_F(FileTest, SaveCreatesMissingFolders) {
    // Only dir_ exists, so three nested folders have to be made, with names that must survive the
    // conversion from UTF-8 to wide characters and back to the disk.
    const fs::path target = dir_ / "工程" / "楼层" / "备份" / "料表.lb";
    const Bytes data = Pattern(10);
    EXPECT_TRUE(StreamOf(data)->SaveFile(W(target).c_str()));
    EXPECT_EQ(FileBytes(target), data);
}

// Saving and loading are not symmetric here: no bytes make a real file of length 0, but loading
// that file gives null, the same answer as for a missing one.
TEST_F(FileTest, EmptyStreamSavesAnEmptyFileWhichLoadsAsMissing) {
    MemoryStream empty;
    EXPECT_TRUE(empty.SaveFile(W(Path("e.xml")).c_str()));
    ASSERT_TRUE(fs::exists(Path("e.xml")));
    EXPECT_EQ(fs::file_size(Path("e.xml")), 0u);
    EXPECT_EQ(MemoryStream::LoadFile(W(Path("e.xml")).c_str()), nullptr);
    EXPECT_TRUE(fs::remove(Path("e.xml")));
}

TEST_F(FileTest, NullAndMissingPaths) {
    MemoryStream s;
    s.WriteByte(1);
    EXPECT_FALSE(s.SaveFile(nullptr));
    EXPECT_EQ(MemoryStream::LoadFile(nullptr), nullptr);
    EXPECT_EQ(MemoryStream::LoadFile(W(Path("none.raro")).c_str()), nullptr);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(FileTest, PathsBeginningWithIpGoToTheNetworkStore) {
    // A local relative name that happens to begin with "ip" is not written locally.
    const fs::path before = fs::current_path();
    // The names are relative, so a local write would land in dir_ and show in the listing at the
    // end. The old folder has to be restored before TearDown deletes this one.
    fs::current_path(dir_);
    MemoryStream s;
    s.WriteByte(1);
    for (const wchar_t* name : {L"ip_notes.txt", L"IPnotes.txt", L"Ip.txt", L"iP"}) {
        EXPECT_FALSE(s.SaveFile(name));
        EXPECT_EQ(MemoryStream::LoadFile(name), nullptr);
    }
    fs::current_path(before);
    EXPECT_TRUE(Listing().empty());
}

TEST_F(FileTest, FilesOfFourGibibytesOrMoreAreRefused) {
    // Cut to 32 bits, the first size becomes 10 and the second 0, so a length narrowed before the
    // check would load ten bytes or look like an empty file.
    for (std::uintmax_t size : {(std::uintmax_t{1} << 32) + 10, std::uintmax_t{1} << 32}) {
        { std::ofstream create(Path("huge.raro"), std::ios::binary); }
        fs::resize_file(Path("huge.raro"), size); // sparse: takes no disk space
        EXPECT_EQ(MemoryStream::LoadFile(W(Path("huge.raro")).c_str()), nullptr) << size;
    }
}

TEST_F(FileTest, AFailingReadLoadsNothing) {
    PutFile(Path("r.raro"), Pattern(1000));
    // The budget lets 100 of the 1000 bytes through before the error, so there is a partial result
    // that must not be handed out.
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 100);
    EXPECT_EQ(MemoryStream::LoadFile(W(Path("r.raro")).c_str()), nullptr);
}

// ---------------------------------------------------------------------------------------
// Saves under injected faults

struct FaultCase {
    const char* name;
    DWORD ops;
    DWORD error;
    // Bytes that still go through before the fault strikes: with 19999, a save of 20000 bytes
    // fails on its last one.
    ULONGLONG budget;
};

// GoogleTest finds this overload by argument lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

// FileTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SaveFault : public FileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(SaveFault, AnswersFalseAndKeepsTheOldFileWhole) {
    const Bytes old = Pattern(3000);
    PutFile(Path("model.raro"), old);
    const auto fresh = StreamOf(Pattern(20000));

    PlatformSetFileFault(GetParam().ops, GetParam().error, GetParam().budget);
    EXPECT_FALSE(fresh->SaveFile(W(Path("model.raro")).c_str()));
    // The second target does not exist yet, so a failed save must also leave no new file behind.
    EXPECT_FALSE(fresh->SaveFile(W(Path("new.raro")).c_str()));
    PlatformSetFileFault(0, 0, 0);

    EXPECT_EQ(FileBytes(Path("model.raro")), old);
    EXPECT_EQ(Listing(), std::vector<std::string>{"model.raro"}); // no half file, no temporary
    // These errors are told by the return value alone; ERROR_USER_MAPPED_FILE, tested below, also
    // raises a warning.
    EXPECT_TRUE(warnings.empty());

    // Once the fault is gone the same save succeeds.
    EXPECT_TRUE(fresh->SaveFile(W(Path("model.raro")).c_str()));
    EXPECT_EQ(FileBytes(Path("model.raro")), Pattern(20000));
}

// The rows stop a save at creating, writing, flushing and renaming. Each name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    testing::Values(FaultCase{"DiskFullAfterSomeBytes", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 4096},
                    FaultCase{"DiskFullAtOnce", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},
                    FaultCase{"ShortByOneByte", PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 19999},
                    FaultCase{"ReadOnlyFolder", PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
                    FaultCase{"FlushFails", PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},
                    FaultCase{"RenameFails", PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(FileTest, AFileHeldByAnotherProgramIsReportedWithAWarning) {
    PutFile(Path("held.raro"), Pattern(10));
    const auto fresh = StreamOf(Pattern(50));
    // The same error can come when the file is created or when it is moved into place, and both
    // must give one warning. The list is cleared on each pass so that the count belongs to one
    // operation.
    for (DWORD ops : {PLATFORM_FAULT_CREATE, PLATFORM_FAULT_MOVE}) {
        warnings.clear();
        PlatformSetFileFault(ops, ERROR_USER_MAPPED_FILE, 0);
        EXPECT_FALSE(fresh->SaveFile(W(Path("held.raro")).c_str()));
        PlatformSetFileFault(0, 0, 0);
        ASSERT_EQ(warnings.size(), 1u) << ops;
        EXPECT_EQ(warnings[0].text, L"文件被其它程序占用!");
        EXPECT_EQ(warnings[0].caption, L"保存文件");
        EXPECT_EQ(FileBytes(Path("held.raro")), Pattern(10));
    }
}

// ---------------------------------------------------------------------------------------
// Loading into a stream's own buffer, and comparing a stream with a file

TEST_F(FileTest, LoadFromReusesTheBufferAndTakesEachFilesOwnLength) {
    const Bytes large = Pattern(300000);
    const Bytes small = Pattern(1000);
    PutFile(Path("large.raro"), large);
    PutFile(Path("small.raro"), small);

    MemoryStream s;
    s.WriteInt32(5); // whatever it held before goes
    ASSERT_TRUE(s.LoadFrom(W(Path("large.raro")).c_str()));
    EXPECT_EQ(Bytes(s.Data(), s.Data() + s.Size()), large);
    EXPECT_EQ(s.Tell(), 0u);
    EXPECT_TRUE(s.IsOwned());
    EXPECT_TRUE(s.IsWritable());
    const std::uint8_t* buffer = s.Data();
    const std::uint32_t capacity = s.Capacity();
    EXPECT_TRUE(OnACacheLine(buffer)) << "the buffer grown for the file";

    // 1234 lies beyond the 1000 bytes of the small file, so a position that was not reset would
    // stand past the end.
    s.Seek(1234);
    ASSERT_TRUE(s.LoadFrom(W(Path("small.raro")).c_str()));
    EXPECT_EQ(s.Data(), buffer) << "a file that fits is read into the buffer there is";
    EXPECT_EQ(s.Capacity(), capacity);
    EXPECT_EQ(s.Tell(), 0u);
    EXPECT_EQ(Bytes(s.Data(), s.Data() + s.Size()), small) << "nothing of the larger file is left";
    EXPECT_EQ(s.ReadInt32(), *reinterpret_cast<const std::int32_t*>(small.data()));

    ASSERT_TRUE(s.LoadFrom(W(Path("large.raro")).c_str()));
    EXPECT_EQ(Bytes(s.Data(), s.Data() + s.Size()), large);
    s.WriteByte(0x7F); // still a stream to write to
    EXPECT_EQ(s.Data()[0], 0x7F);
}

TEST_F(FileTest, FilesOfEverySizeAreReadIntoBuffersOnACacheLine) {
    // Apart from the first, the sizes are not chosen for their alignment: none is a multiple of
    // 64, so a buffer on the line cannot be owed to a round length.
    for (const std::size_t size : {1u, 17u, 100u, 1000u, 65537u}) {
        PutFile(Path("s.raro"), Pattern(size));
        const auto loaded = MemoryStream::LoadFile(W(Path("s.raro")).c_str());
        ASSERT_NE(loaded, nullptr) << size;
        EXPECT_TRUE(OnACacheLine(loaded->Data())) << size;
        MemoryStream into; // grown for the file
        ASSERT_TRUE(into.LoadFrom(W(Path("s.raro")).c_str())) << size;
        EXPECT_TRUE(OnACacheLine(into.Data())) << size;
        MemoryStream written(static_cast<std::uint32_t>(size)); // made for its size
        written.WriteByte(1);
        EXPECT_TRUE(OnACacheLine(written.Data())) << size;
    }
}

TEST_F(FileTest, LoadFromAnswersFalseAndEmptiesTheStreamWhereLoadFileGivesNothing) {
    PutFile(Path("empty.raro"), {});
    PutFile(Path("r.raro"), Pattern(1000));
    struct Case {
        const char* name;
        std::wstring path; // empty for a null path
        DWORD faultOps;
    };
    const Case cases[] = {
        {"null path", L"", 0},
        {"missing file", W(Path("none.raro")), 0},
        {"empty file", W(Path("empty.raro")), 0},
        {"read fails", W(Path("r.raro")), PLATFORM_FAULT_READ},
    };
    for (const Case& c : cases) {
        MemoryStream s;
        // The stream starts with 64 bytes so that a failed load has something to clear. In the
        // failing-read row, the 100 bytes let through must not remain either.
        s.Write(Pattern(64).data(), 64);
        PlatformSetFileFault(c.faultOps, ERROR_READ_FAULT, 100);
        EXPECT_FALSE(s.LoadFrom(c.path.empty() ? nullptr : c.path.c_str())) << c.name;
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(s.Size(), 0u) << c.name;
        EXPECT_EQ(s.Tell(), 0u) << c.name;
    }
}

TEST_F(FileTest, MatchesFileFindsEveryDifferenceOfLengthAndBytes) {
    // Longer than two of the pieces the comparison reads at a time.
    const Bytes data = Pattern(600000);
    const auto stream = StreamOf(data);
    stream->Seek(77); // the position plays no part
    struct Case {
        const char* name;
        std::ptrdiff_t flip;     // the byte changed in the file; -1 none
        std::ptrdiff_t resizeBy; // bytes added to (or cut from) the file's end
        bool matches;
    };
    const Case cases[] = {
        {"same bytes", -1, 0, true},
        {"first byte", 0, 0, false},
        {"last byte of the first piece", 256 * 1024 - 1, 0, false},
        {"first byte of the second piece", 256 * 1024, 0, false},
        {"last byte", 600000 - 1, 0, false},
        {"one byte more", -1, 1, false},
        {"one byte less", -1, -1, false},
    };
    for (const Case& c : cases) {
        Bytes file = data;
        if (c.flip >= 0) file[static_cast<std::size_t>(c.flip)] ^= 0x40;
        // The sum is signed so that -1 can shorten the file. With one byte more, all 600000
        // compared bytes agree and the length alone must give the mismatch.
        file.resize(static_cast<std::size_t>(static_cast<std::ptrdiff_t>(file.size()) + c.resizeBy), 0);
        PutFile(Path("m.raro"), file);
        EXPECT_EQ(stream->MatchesFile(W(Path("m.raro")).c_str()), c.matches) << c.name;
    }
    EXPECT_EQ(stream->Tell(), 77u);
}

TEST_F(FileTest, MatchesFileIsFalseForWhatCannotBeRead) {
    const Bytes data = Pattern(5000);
    PutFile(Path("m.raro"), data);
    const auto stream = StreamOf(data);
    EXPECT_FALSE(stream->MatchesFile(nullptr));
    EXPECT_FALSE(stream->MatchesFile(W(Path("none.raro")).c_str()));
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 100);
    // False means different or unreadable alike, so it is no proof that the contents differ. The
    // match after the fault is cleared shows that the read error alone caused this answer.
    EXPECT_FALSE(stream->MatchesFile(W(Path("m.raro")).c_str()));
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(stream->MatchesFile(W(Path("m.raro")).c_str()));
    // An empty stream matches an empty file only.
    PutFile(Path("empty.raro"), {});
    MemoryStream empty;
    EXPECT_TRUE(empty.MatchesFile(W(Path("empty.raro")).c_str()));
    EXPECT_FALSE(empty.MatchesFile(W(Path("m.raro")).c_str()));
}

} // namespace
