// SHFileOperationW to the recycle bin: items land in the desktop's trash with the record that
// puts them back, names that are taken get another, and every failure leaves the item where
// it was and no record behind.
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/file_fault.h"
#include "platform/shell/file_operation.h"
#include "platform/shell/tests/scoped_folder.h"
#include "platform/windows.h"

namespace {

namespace fs = std::filesystem;

// FOF_ALLOWUNDO is the flag that asks for the recycle bin: the "deleting for good" case below
// leaves it out and expects a refusal.
constexpr FILEOP_FLAGS kSilentRecycle = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;

void Write(const std::string& path, const std::string& text) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read or moved straight away.
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read(const std::string& path) {
    // A file that cannot be opened reads as "", so comparing with a text that is not empty also
    // proves that the file exists.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A list of names as pFrom takes it: each NUL-terminated, ended by an empty one.
std::wstring List(std::initializer_list<std::string> paths) {
    std::wstring list;
    for (const std::string& p : paths) {
        // The length is passed explicitly, so the conversion counts and writes no NUL; the
        // push_back calls supply them. {"a", "b"} gives a NUL b NUL NUL, and an empty list gives
        // one NUL, which reads as an empty first name.
        const int n = MultiByteToWideChar(CP_UTF8, 0, p.data(), static_cast<int>(p.size()), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(n), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, p.data(), static_cast<int>(p.size()), wide.data(), n);
        list += wide;
        list.push_back(L'\0');
    }
    list.push_back(L'\0');
    return list;
}

int Recycle(const std::wstring& list, FILEOP_FLAGS flags = kSilentRecycle, UINT func = FO_DELETE) {
    SHFILEOPSTRUCTW op{};
    op.wFunc = func;
    op.pFrom = list.c_str();
    op.fFlags = flags;
    // Starts as TRUE so that the check after the call proves SHFileOperationW itself set it to
    // FALSE, in the failing cases as well.
    op.fAnyOperationsAborted = TRUE;
    const int result = SHFileOperationW(&op);
    EXPECT_FALSE(op.fAnyOperationsAborted);
    return result;
}

class RecycleBin : public ::testing::Test {
protected:
    // Must stay the first member: the initialisers of the others below use its path, and members
    // are built in order of declaration.
    ScopedFolder root;
    ScopedEnv data{"XDG_DATA_HOME", root.path + "/data"};
    std::string work = root.path + "/工程 文件";
    std::string trash = root.path + "/data/Trash";

    void SetUp() override { fs::create_directories(work); }
    // Runs even when a fatal assertion ends a test early, so a fault set there does not reach the
    // next test.
    void TearDown() override { PlatformSetFileFault(0, 0, 0); }

    std::size_t Count(const char* sub) const {
        const std::string folder = trash + "/" + sub;
        // directory_iterator throws on a missing folder, and an operation refused early may never
        // have made the trash, so a missing folder counts as 0.
        if (!fs::exists(folder)) return 0;
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }
};

TEST_F(RecycleBin, MovesTheFileWithItsRecord) {
    const std::string file = work + "/梁 1#.raro";
    Write(file, "model");
    ASSERT_EQ(Recycle(List({file})), 0);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Read(trash + "/files/梁 1#.raro"), "model");
    const std::string record = Read(trash + "/info/梁 1#.raro.trashinfo");
    // The original path, its bytes beyond the unreserved ones percent-encoded.
    std::string encoded;
    // The bytes must be unsigned: as a signed char 0xE6 would be negative, which is no valid
    // argument for isalnum and no valid index after the shift. Here it gives digits[14] and
    // digits[6], thus "%E6".
    for (unsigned char c : file) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
        static const char digits[] = "0123456789ABCDEF";
        encoded +=
            plain ? std::string(1, static_cast<char>(c)) : std::string{'%', digits[c >> 4], digits[c & 0xF]};
    }
    // The encoded path goes into the pattern unescaped. Of the characters it can hold only '.' is
    // special there, and it still matches itself. regex_match covers the whole record, so an extra
    // line would fail.
    EXPECT_TRUE(
        std::regex_match(record, std::regex("\\[Trash Info\\]\nPath=" + encoded +
                                            "\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n")))
        << record;
    // The same name encoded by hand, so that a mistake in the loop above cannot hide one in the
    // record.
    EXPECT_NE(record.find("%E6%A2%81%201%23.raro"), std::string::npos); // "梁 1#.raro"
    for (const char* folder : {"", "/files", "/info"})
        EXPECT_EQ(fs::status(trash + folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
}

TEST_F(RecycleBin, TakenNamesGetAnotherAndListsGoInOrder) {
    const std::string a = work + "/a.raro";
    const std::string sub = work + "/sub";
    fs::create_directories(sub + "/inner");
    Write(sub + "/inner/x.txt", "x");
    // Each round recycles a new file of the same name whose text is the round number, so the
    // checks below can tell which one got which name: 0 keeps a.raro, 1 gets ".2" and 2 gets ".3",
    // after the extension.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Write(a, std::to_string(round));
        // A backslash separates as on Windows.
        const std::string backslashed = work + "\\a.raro";
        ASSERT_EQ(Recycle(List({backslashed})), 0);
    }
    EXPECT_EQ(Read(trash + "/files/a.raro"), "0");
    EXPECT_EQ(Read(trash + "/files/a.raro.2"), "1");
    EXPECT_EQ(Read(trash + "/files/a.raro.3"), "2");
    EXPECT_TRUE(fs::exists(trash + "/info/a.raro.3.trashinfo"));

    // A leftover in files/ without its record also keeps its name.
    fs::remove(trash + "/info/a.raro.trashinfo");
    Write(a, "3");
    Write(work + "/b.raro", "b");
    ASSERT_EQ(Recycle(List({a, sub, work + "/b.raro"})), 0);
    EXPECT_EQ(Read(trash + "/files/a.raro.4"), "3");
    EXPECT_EQ(Read(trash + "/files/sub/inner/x.txt"), "x"); // a folder goes whole
    EXPECT_TRUE(fs::exists(trash + "/info/sub.trashinfo"));
    EXPECT_EQ(Read(trash + "/files/b.raro"), "b");
    // files/ holds six items (four named after a.raro, sub and b.raro) and info/ five records, as
    // one was removed above. Only direct children count, so sub is one item.
    EXPECT_EQ(Count("files"), Count("info") + 1);
}

TEST_F(RecycleBin, FailuresLeaveTheItemAndNoRecord) {
    const std::string file = work + "/keep.raro";
    Write(file, "keep");
    struct Case {
        const char* what;
        std::wstring list;
        FILEOP_FLAGS flags;
        UINT func;
        int answer;
    } cases[] = {
        {"missing", List({work + "/missing.raro"}), kSilentRecycle, FO_DELETE, ERROR_FILE_NOT_FOUND},
        {"missing folder", List({work + "/no/keep.raro"}), kSilentRecycle, FO_DELETE, ERROR_PATH_NOT_FOUND},
        {"deleting for good", List({file}), FOF_NOCONFIRMATION | FOF_SILENT, FO_DELETE,
         ERROR_INVALID_FUNCTION},
        {"copying", List({file}), kSilentRecycle, FO_COPY, ERROR_INVALID_FUNCTION},
        {"empty list", List({}), kSilentRecycle, FO_DELETE, ERROR_INVALID_PARAMETER},
    };
    // No case may move or reserve anything, so the zero counts hold after each one and the cases
    // do not depend on their order.
    for (const Case& c : cases) {
        EXPECT_EQ(Recycle(c.list, c.flags, c.func), c.answer) << c.what;
        EXPECT_EQ(Read(file), "keep") << c.what;
        EXPECT_EQ(Count("info"), 0u) << c.what;
        EXPECT_EQ(Count("files"), 0u) << c.what;
    }
    // Stands outside the table because Recycle always passes a structure.
    EXPECT_EQ(SHFileOperationW(nullptr), ERROR_INVALID_PARAMETER);

    // The move fails: the record it reserved goes again.
    PlatformSetFileFault(PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0);
    EXPECT_EQ(Recycle(List({file})), ERROR_ACCESS_DENIED);
    // Cleared before the next fault is set, so that the second failure can come only from the
    // write.
    PlatformSetFileFault(0, 0, 0);
    // The record cannot be written (a full disk).
    PlatformSetFileFault(PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 5);
    EXPECT_EQ(Recycle(List({file})), ERROR_DISK_FULL);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(Read(file), "keep");
    EXPECT_EQ(Count("info"), 0u);
    EXPECT_EQ(Count("files"), 0u);

    // A list stops at its first failure; what went before stays in the trash.
    Write(work + "/first.raro", "1");
    // The answer is that of the failing name in the middle. The file after it exists and could be
    // moved, so its staying in place shows that the list was not continued.
    EXPECT_EQ(Recycle(List({work + "/first.raro", work + "/missing.raro", file})), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(fs::exists(trash + "/files/first.raro"));
    EXPECT_EQ(Read(file), "keep");
}

} // namespace
