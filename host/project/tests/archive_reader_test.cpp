// The archive reader over minizip: safe item names, extraction into files, a handle and
// memory, passwords, lookup by name, times from the extra field, and hostile input.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "host/project/archive_names.h"
#include "host/project/archive_reader.h"
#include "host/project/tests/archive_test_zip.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"

namespace {

namespace fs = std::filesystem;
using test::MakeZip;
using test::NoiseBytes;
using test::ZipItem;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Joins the two halves into one count of 100 ns units since 1601, so that times compare as plain
// integers. The high half is widened before the shift, which would otherwise lose it.
std::uint64_t Ticks(const FILETIME& t) {
    return static_cast<std::uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
}

// 11644473600 is the number of seconds from 1601 to 1970. For example 1600000000 becomes
// 13244473600 seconds, or 132444736000000000 ticks.
std::uint64_t UnixToTicks(std::int64_t seconds) {
    return static_cast<std::uint64_t>(seconds + 11644473600ll) * 10000000ull;
}

// A file that cannot be opened reads as an empty string, so a missing file fails a comparison with
// expected content.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs each test in a fresh folder "root/inner" as the current folder: extraction roots
// there, and anything that climbs out would land in "root".
class ArchiveReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = fs::current_path();
        // The process id keeps test processes running side by side out of each other's folders.
        // Leftovers under the same id are removed first.
        root_ = fs::temp_directory_path() / ("quarnel_archive_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "inner");
        fs::current_path(root_ / "inner");
    }
    void TearDown() override {
        // Cleared first, because a test that stops at a failed ASSERT may leave its fault set, and
        // the clean-up below works on files itself.
        PlatformSetFileFault(0, 0, 0);
        // The current folder lies inside root_, so it is left before root_ is removed.
        fs::current_path(saved_);
        fs::remove_all(root_);
    }

    fs::path saved_;
    fs::path root_;
};

TEST(ArchiveNamesTest, StoredNamesAreCutDownUntilTheyStayInTheFolder) {
    const struct {
        const char* stored;
        const wchar_t* safe;
    } cases[] = {
        {"C:\\a\\..\\b.txt", L"b.txt"},
        {"/x/y.txt", L"x/y.txt"},
        {"a/../../b", L"b"},
        {"../evil.txt", L"evil.txt"},
        {"..\\..\\..\\evil.txt", L"evil.txt"},
        {"\\\\server\\share\\f.txt", L"server\\share\\f.txt"},
        {"a\\../b/..\\c.txt", L"c.txt"},
        {"..", L""},
        {"dir/sub/file.txt", L"dir/sub/file.txt"},
        {"..name/x", L"..name/x"},
        {"图纸/一层.dwg", L"图纸/一层.dwg"},
    };
    // A ".." takes back the folder before it, and one with nothing left to take back is dropped:
    // in "a/../../b" the first cancels "a", the second vanishes, and "b" remains. Drive and
    // leading separators go too, while the separators inside stay as stored. "..name" is an
    // ordinary name, and a lone ".." leaves the empty string.
    for (const auto& c : cases)
        EXPECT_EQ(SafeArchiveName(c.stored, std::strlen(c.stored)), c.safe) << c.stored;
}

// What counts is whether the path ever rises above its start, not whether it contains "..".
// "a/../b.txt" goes to depth 1, back to 0 and passes; "a\..\..\b.txt" reaches -1 and is refused.
TEST(ArchiveNamesTest, TargetPathsThatClimbOutAreTold) {
    EXPECT_TRUE(StaysBelowFolder(L"a\\b\\c.txt"));
    EXPECT_TRUE(StaysBelowFolder(L"a/../b.txt"));
    EXPECT_TRUE(StaysBelowFolder(L"./a.txt"));
    EXPECT_FALSE(StaysBelowFolder(L"../a.txt"));
    EXPECT_FALSE(StaysBelowFolder(L"a\\..\\..\\b.txt"));
    EXPECT_FALSE(StaysBelowFolder(L".."));
}

TEST_F(ArchiveReaderTest, EntriesWhoseNamesClimbOutAreExtractedInsideTheTargetFolder) {
    const auto zip = MakeZip({{"../evil1.txt", Bytes("one")},
                              {"/tmp/evil2.txt", Bytes("two")},
                              {"sub/../../evil3.txt", Bytes("three")},
                              {"C:\\evil4.txt", Bytes("four")},
                              {"..\\..\\deep\\evil5.txt", Bytes("five")}});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    ArchiveEntry all;
    // Index -1 asks for the archive as a whole, and the record's index then holds the number of
    // items.
    ASSERT_EQ(archive->reader->GetItem(-1, &all), kArchiveOk);
    ASSERT_EQ(all.index, 5);
    for (int i = 0; i < all.index; ++i) {
        ArchiveEntry entry;
        ASSERT_EQ(archive->reader->GetItem(i, &entry), kArchiveOk);
        // The name from GetItem is already cut down, so it serves directly as a target relative to
        // the current folder.
        EXPECT_EQ(ExtractArchiveItem(archive.get(), i, entry.name, 0, kArchiveFileName), kArchiveOk) << i;
    }
    EXPECT_EQ(ReadText(root_ / "inner" / "evil1.txt"), "one");
    EXPECT_EQ(ReadText(root_ / "inner" / "tmp" / "evil2.txt"), "two");
    EXPECT_EQ(ReadText(root_ / "inner" / "evil3.txt"), "three");
    EXPECT_EQ(ReadText(root_ / "inner" / "evil4.txt"), "four");
    EXPECT_EQ(ReadText(root_ / "inner" / "deep" / "evil5.txt"), "five");
    // Nothing beside the target folder.
    int outside = 0;
    // Each comparison adds 1 for an entry other than "inner", so any stray file or folder directly
    // in root_ shows in the sum.
    for (const auto& e : fs::directory_iterator(root_))
        outside += e.path().filename() != "inner";
    EXPECT_EQ(outside, 0);
    // A relative target of the caller's that climbs out is refused as well.
    EXPECT_EQ(
        ExtractArchiveItem(archive.get(), 0, const_cast<wchar_t*>(L"..\\outside.txt"), 0, kArchiveFileName),
        kArchiveBadArgument);
    EXPECT_FALSE(fs::exists(root_ / "outside.txt"));
}

// Successive calls for the same item continue where the last one stopped. 40000 bytes through a
// 16384 byte buffer make 16384 + 16384 + 7232; the first two calls answer kArchiveMoreData and the
// one that reaches the end answers kArchiveOk.
TEST_F(ArchiveReaderTest, MemoryExtractionComesInBufferSizedParts) {
    const auto data = NoiseBytes(40000, 7);
    const auto zip = MakeZip({{"big.bin", data}});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    std::vector<std::uint8_t> buffer(16384);
    std::vector<std::uint8_t> all;
    std::uint32_t got = 0;
    const std::uint32_t expected[] = {kArchiveMoreData, kArchiveMoreData, kArchiveOk};
    const std::uint32_t sizes[] = {16384, 16384, 7232};
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ExtractArchiveItemToMemory(archive.get(), 0, buffer.data(), 16384, &got), expected[call]);
        EXPECT_EQ(got, sizes[call]);
        // Only the first got bytes are new; after the third call the rest of the buffer still
        // holds the second part.
        all.insert(all.end(), buffer.begin(), buffer.begin() + got);
    }
    EXPECT_EQ(all, data);
    EXPECT_EQ(lastArchiveResult, kArchiveOk);
}

TEST_F(ArchiveReaderTest, PasswordsAreTestedBeforeAnythingIsExtracted) {
    const auto data = NoiseBytes(3000, 3);
    ZipItem stored("secret.bin", data, "quarnelx");
    // The same data is tried compressed and stored. A stored item passes through no decompression
    // that could stumble over wrongly decrypted bytes, so the password check itself has to refuse
    // it.
    stored.stored = true;
    for (const auto& zip : {MakeZip({{"secret.bin", data, "quarnelx"}}), MakeZip({stored})}) {
        std::vector<std::uint8_t> buffer(4096);
        std::uint32_t got = 0;
        const struct {
            const char* password;
            std::uint32_t result;
        } cases[] = {{"quarnelx", kArchiveOk},
                     {"quarnely", kArchiveBadPassword},
                     {nullptr, kArchiveBadPassword},
                     {"", kArchiveBadPassword}};
        for (const auto& c : cases) {
            // The password is given on opening, so each case opens the archive anew. Opening
            // succeeds even with a wrong or missing password; the refusal comes on extraction.
            auto archive =
                OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), c.password);
            ASSERT_TRUE(archive);
            EXPECT_EQ(ExtractArchiveItemToMemory(archive.get(), 0, buffer.data(), 4096, &got), c.result)
                << (c.password ? c.password : "(none)");
            if (c.result == kArchiveOk) {
                EXPECT_EQ(got, 3000u);
                EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.begin()));
            }
            EXPECT_EQ(
                ExtractArchiveItem(archive.get(), 0, const_cast<wchar_t*>(L"out.bin"), 0, kArchiveFileName),
                c.result);
        }
    }
}

TEST_F(ArchiveReaderTest, FindingANameThatDiffersInCaseNeedsIgnoreCase) {
    const auto zip = MakeZip({{"first.txt", Bytes("1")}, {"Data/Block.bin", Bytes("22")}});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    // Starts at a value no result here uses, so the -1 expected below proves that a miss writes
    // the index.
    int index = 7;
    ArchiveEntry entry;
    EXPECT_EQ(FindArchiveItem(archive.get(), L"data/block.BIN", false, &index, &entry), kArchiveNoItem);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(entry.index, -1);
    EXPECT_EQ(lastArchiveResult, kArchiveNoItem);
    EXPECT_EQ(FindArchiveItem(archive.get(), L"data/block.BIN", true, &index, &entry), kArchiveOk);
    EXPECT_EQ(index, 1);
    EXPECT_STREQ(entry.name, L"Data/Block.bin");
    EXPECT_EQ(entry.unpackedSize, 2u);
    // The exact spelling is found without ignoring case, and the caller may pass null for a record
    // it does not want.
    EXPECT_EQ(FindArchiveItem(archive.get(), L"Data/Block.bin", false, &index, nullptr), kArchiveOk);
    // A lookup after a miss still finds items before the one that was current.
    EXPECT_EQ(FindArchiveItem(archive.get(), L"none", true, &index, nullptr), kArchiveNoItem);
    EXPECT_EQ(FindArchiveItem(archive.get(), L"FIRST.TXT", true, &index, &entry), kArchiveOk);
    EXPECT_EQ(index, 0);
}

TEST_F(ArchiveReaderTest, AnExtendedTimeRecordGivesOnlyTheTimesItHolds) {
    const std::int32_t modified = 1600000000;
    ZipItem item{"timed.txt", Bytes("t")};
    // An extra field in the local header: the id "UT", the length 5 as two bytes with the low one
    // first, a flag byte whose bit 0 says that only the modification time follows, and that time
    // as four bytes, lowest first. The length is 1 flag byte plus 4 time bytes.
    item.localExtra = {'U',
                       'T',
                       5,
                       0,
                       1,
                       static_cast<std::uint8_t>(modified),
                       static_cast<std::uint8_t>(modified >> 8),
                       static_cast<std::uint8_t>(modified >> 16),
                       static_cast<std::uint8_t>(modified >> 24)};
    ZipItem plain{"plain.txt", Bytes("p")};
    const auto zip = MakeZip({item, plain});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    ArchiveEntry timed;
    ArchiveEntry dos;
    ASSERT_EQ(archive->reader->GetItem(0, &timed), kArchiveOk);
    ASSERT_EQ(archive->reader->GetItem(1, &dos), kArchiveOk);
    // The write time comes from the extra field. The access and creation times, absent there, fall
    // back to the item's DOS time. The plain item supplies the value to compare with, as neither
    // item sets a DOS time of its own.
    EXPECT_EQ(Ticks(timed.writeTime), UnixToTicks(modified));
    EXPECT_NE(Ticks(dos.writeTime), 0u);
    EXPECT_EQ(Ticks(timed.accessTime), Ticks(dos.writeTime));
    EXPECT_EQ(Ticks(timed.creationTime), Ticks(dos.writeTime));
    // The same index again answers the same record.
    ArchiveEntry again;
    ASSERT_EQ(archive->reader->GetItem(1, &again), kArchiveOk);
    EXPECT_EQ(Ticks(again.writeTime), Ticks(dos.writeTime));
    EXPECT_STREQ(again.name, L"plain.txt");
}

TEST_F(ArchiveReaderTest, AttributesFollowTheHostSystemThatMadeTheItem) {
    ZipItem dosItem{"dos.txt", Bytes("d")};
    // The high byte of versionMadeBy names the host system, 0 for DOS and 3 for Unix. It decides
    // how the external attributes are read.
    dosItem.versionMadeBy = 0x0014;
    dosItem.externalAttributes = 0x23; // read-only, hidden, archive
    ZipItem unixItem{"unix.txt", Bytes("u")};
    unixItem.versionMadeBy = 0x0314;
    // Unix keeps the file mode in the upper 16 bits. Mode 0444 has no write bit, which becomes the
    // read-only attribute expected below.
    unixItem.externalAttributes = 0100444ul << 16; // r--r--r--
    ZipItem unixFolder{"folder/", {}};
    unixFolder.versionMadeBy = 0x0314;
    // The mode marks a directory with its owner's write bit set, so read-only is not expected.
    // 0x10 is the DOS directory bit in the low part.
    unixFolder.externalAttributes = (040755ul << 16) | 0x10;
    const auto zip = MakeZip({dosItem, unixItem, unixFolder});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    ArchiveEntry e;
    ASSERT_EQ(archive->reader->GetItem(0, &e), kArchiveOk);
    EXPECT_EQ(e.attributes, 0x23u);
    ASSERT_EQ(archive->reader->GetItem(1, &e), kArchiveOk);
    EXPECT_EQ(e.attributes, static_cast<DWORD>(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    ASSERT_EQ(archive->reader->GetItem(2, &e), kArchiveOk);
    EXPECT_EQ(e.attributes, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE));
    // A folder item makes the folder.
    EXPECT_EQ(ExtractArchiveItem(archive.get(), 2, const_cast<wchar_t*>(L"made\\here"), 0, kArchiveFileName),
              kArchiveOk);
    // The target path does not exist beforehand, so both "made" and "here" below it have to be
    // created.
    EXPECT_TRUE(fs::is_directory(root_ / "inner" / "made" / "here"));
}

TEST_F(ArchiveReaderTest, AnArchiveIsReadFromAFileNameAndFromAHandleAtItsPosition) {
    const auto zip = MakeZip({{"a.txt", Bytes("alpha")}, {"b/c.txt", Bytes("gamma")}});
    {
        // The inner block closes both streams, so their bytes are in the files before the archives
        // are opened.
        std::ofstream out(root_ / "plain.zip", std::ios::binary);
        out.write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));
        std::ofstream prefixed(root_ / "prefixed.bin", std::ios::binary);
        prefixed << "HEADER--";
        prefixed.write(reinterpret_cast<const char*>(zip.data()), static_cast<std::streamsize>(zip.size()));
    }
    const std::wstring plainPath = (root_ / "plain.zip").wstring();
    auto byName = OpenArchive(plainPath.c_str(), 0, kArchiveFileName, nullptr);
    ASSERT_TRUE(byName);
    // The target name is the caller's own and need not match the stored "b/c.txt"; the missing
    // folders x and y are made on the way.
    EXPECT_EQ(ExtractArchiveItem(byName.get(), 1, const_cast<wchar_t*>(L"x\\y\\c.txt"), 0, kArchiveFileName),
              kArchiveOk);
    EXPECT_EQ(ReadText(root_ / "inner" / "x" / "y" / "c.txt"), "gamma");

    const std::wstring prefixedPath = (root_ / "prefixed.bin").wstring();
    HANDLE file = CreateFileW(prefixedPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // The prefix "HEADER--" is 8 bytes long, so the archive starts at offset 8. The offsets stored
    // inside the zip count from that start, and the reader has to add the handle's position to
    // them.
    SetFilePointer(file, 8, nullptr, FILE_BEGIN);
    auto byHandle = OpenArchive(file, 0, kArchiveHandle, nullptr);
    ASSERT_TRUE(byHandle);
    const std::wstring target = (root_ / "from_handle.txt").wstring();
    HANDLE out =
        CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(out, INVALID_HANDLE_VALUE);
    // The last argument tells how the target pointer is read: as a file name in the calls above,
    // as an open handle here.
    EXPECT_EQ(ExtractArchiveItem(byHandle.get(), 0, out, 0, kArchiveHandle), kArchiveOk);
    CloseHandle(out);
    // The reader goes first, since it works through the file handle closed next.
    byHandle.reset();
    CloseHandle(file); // the layer never closes a handle it was given
    EXPECT_EQ(ReadText(root_ / "from_handle.txt"), "alpha");

    // A failed open answers an empty handle; the reason is left in lastArchiveResult.
    EXPECT_FALSE(OpenArchive(L"no such file.zip", 0, kArchiveFileName, nullptr));
    EXPECT_EQ(lastArchiveResult, kArchiveCannotOpen);
}

TEST_F(ArchiveReaderTest, HostileOrWrongInputGivesCodesNotCrashes) {
    const auto junk = NoiseBytes(500, 9);
    EXPECT_FALSE(OpenArchiveFromMemory(junk.data(), static_cast<std::uint32_t>(junk.size()), nullptr));
    EXPECT_EQ(lastArchiveResult, kArchiveCannotOpen);
    // The 9 is no known kind of source, so the call is refused as a bad argument and the bytes are
    // not tried as an archive.
    EXPECT_FALSE(OpenArchive(junk.data(), 500, 9, nullptr));
    EXPECT_EQ(lastArchiveResult, kArchiveBadArgument);
    EXPECT_EQ(FindArchiveItem(nullptr, L"x", false, nullptr, nullptr), kArchiveBadArgument);
    // A handle of another kind gets its own code, distinct from the one for a null handle.
    ArchiveHandle notReader;
    notReader.kind = 2;
    EXPECT_EQ(FindArchiveItem(&notReader, L"x", false, nullptr, nullptr), kArchiveNotReader);

    const auto data = NoiseBytes(5000, 5);
    auto zip = MakeZip({{"noise.bin", data}});
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    std::vector<std::uint8_t> buffer(8192);
    // The archive holds one item, so index 0 is the only one that can be extracted. The -1 that
    // GetItem takes for the whole archive is refused here, and GetItem itself refuses anything
    // below it.
    EXPECT_EQ(ExtractArchiveItemToMemory(archive.get(), 1, buffer.data(), 8192), kArchiveBadArgument);
    EXPECT_EQ(ExtractArchiveItemToMemory(archive.get(), -1, buffer.data(), 8192), kArchiveBadArgument);
    EXPECT_EQ(archive->reader->GetItem(-2, nullptr), kArchiveBadArgument);
    // A reader serves one archive in its life as used here: a second Open while one is open is
    // refused, even for the same bytes.
    EXPECT_EQ(archive->reader->Open(zip.data(), static_cast<std::uint32_t>(zip.size()), kArchiveMemory),
              kArchiveAlreadyOpen);
    archive.reset();

    // Damaged compressed bytes (the local header is 30 bytes and the name 9): never a success.
    for (std::size_t at = 30 + 9 + 100; at < 30 + 9 + 200; ++at)
        zip[at] ^= 0x5a;
    // The damage covers offsets 139 to 238, inside the item's data. The directory at the end of
    // the zip is untouched, so opening still succeeds and the fault shows only on extraction.
    archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    EXPECT_EQ(ExtractArchiveItemToMemory(archive.get(), 0, buffer.data(), 8192), kArchiveInflateFailed);
    EXPECT_EQ(ExtractArchiveItem(archive.get(), 0, const_cast<wchar_t*>(L"damaged.bin"), 0, kArchiveFileName),
              kArchiveInflateFailed);
}

// An extraction into a file that fails part-way (damaged data, a full disk) leaves no part
// of the item behind, and a file of that name that was there before stays as it was.
TEST_F(ArchiveReaderTest, AFailedExtractionLeavesNoPartialFile) {
    // The item is large and is damaged about halfway, so that extraction has good data to write
    // before it fails.
    const auto data = NoiseBytes(200000, 7);
    auto zip = MakeZip({{"item.bin", data}});
    auto damaged = zip;
    // 30 bytes of local header and 8 of the name "item.bin" come before the data. The damage goes
    // into a copy, as the whole archive is needed for the other cases.
    for (std::size_t at = 30 + 8 + 100000; at < 30 + 8 + 100100; ++at)
        damaged[at] ^= 0x5a;
    // One way to fail: the archive to read, the file fault to set (0 for none) and the code
    // expected.
    struct Case {
        const char* what;
        const std::vector<std::uint8_t>* archive;
        DWORD fault;
        std::uint32_t result;
    };
    // Damaged data is told apart from trouble with the target. Failures to write, to close and to
    // rename all give kArchiveWriteFailed.
    const Case cases[] = {
        {"damaged data", &damaged, 0, kArchiveInflateFailed},
        {"disk full", &zip, PLATFORM_FAULT_WRITE, kArchiveWriteFailed},
        {"close fails", &zip, PLATFORM_FAULT_FLUSH, kArchiveWriteFailed},
        {"rename fails", &zip, PLATFORM_FAULT_MOVE, kArchiveWriteFailed},
    };
    for (const Case& c : cases) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (existed ? ", over an old file" : ""));
            // The folder is the current one: it is emptied, not removed.
            for (const auto& e : fs::directory_iterator(root_ / "inner"))
                fs::remove_all(e.path());
            // The temporary stream closes at the end of the statement, so "old" is in the file
            // before the extraction starts.
            if (existed) std::ofstream("item.bin", std::ios::binary) << "old";
            auto archive = OpenArchiveFromMemory(c.archive->data(), static_cast<std::uint32_t>(c.archive->size()),
                                                 nullptr);
            ASSERT_TRUE(archive);
            // Set only after the archive is open and cleared right after the extraction, so the
            // fault touches neither the opening nor the listing below.
            PlatformSetFileFault(c.fault, ERROR_DISK_FULL, 4096);
            EXPECT_EQ(ExtractArchiveItem(archive.get(), 0, const_cast<wchar_t*>(L"item.bin"), 0, kArchiveFileName),
                      c.result);
            PlatformSetFileFault(0, 0, 0);
            std::vector<std::string> left;
            for (const auto& e : fs::directory_iterator(root_ / "inner"))
                left.push_back(e.path().filename().string());
            // The listing is compared as a whole, so a leftover under any name fails the test, not
            // just a partial item.bin.
            EXPECT_EQ(left, existed ? std::vector<std::string>{"item.bin"} : std::vector<std::string>{});
            if (existed) {
                EXPECT_EQ(ReadText("item.bin"), "old");
            }
        }
    }
    // Whole, it replaces the old file.
    auto archive = OpenArchiveFromMemory(zip.data(), static_cast<std::uint32_t>(zip.size()), nullptr);
    ASSERT_TRUE(archive);
    // The loop's last pass ran with existed true, so an item.bin holding "old" still lies in the
    // folder to be replaced.
    EXPECT_EQ(ExtractArchiveItem(archive.get(), 0, const_cast<wchar_t*>(L"item.bin"), 0, kArchiveFileName), kArchiveOk);
    const std::string whole = ReadText("item.bin");
    // The sizes are compared first, since memcmp over data.size() bytes would run past the end of
    // a shorter result.
    EXPECT_TRUE(whole.size() == data.size() && std::memcmp(whole.data(), data.data(), data.size()) == 0);
}

} // namespace
