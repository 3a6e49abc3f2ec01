/*
 * Runs the Windows file calls against a temporary folder and checks both what the caller is told
 * (result, last error, byte counts) and what the disk then holds, which is read through the native
 * path with plain streams and stat. Failures that are hard to produce for real are planted with
 * PlatformSetFileFault or, step by step, with PlatformSetFileFaultSteps. A planted fault stays in
 * force across calls until it is replaced or lifted, so the order of making files, planting and
 * lifting matters in each test.
 */
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/kernel/file_fault.h"
#include "platform/kernel/tests/temp_folder.h"
#include "platform/windows.h"

namespace {

void PutFileText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string FileGetText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Follows symbolic links and is true for a folder as well as a file.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Every fault is lifted again at the end of the test that set it.
class FileTest : public TempFolder {
protected:
    // Lifted first, so the base class clears up with no fault set, also when an ASSERT ended the
    // test early.
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        TempFolder::TearDown();
    }
    HANDLE Open(const std::string& name, DWORD access, DWORD share, DWORD disposition) {
        return CreateFileW(Wide(name).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    }
};

} // namespace

// Runs each disposition against an existing 5-byte file and a missing one. CREATE_ALWAYS and
// OPEN_ALWAYS succeed on an existing file and still report ERROR_ALREADY_EXISTS, so the last error
// says which of the two happened; the sizes tell emptying (0) from keeping (5).
TEST_F(FileTest, CreationDispositionsFollowTheDocumentedTable) {
    struct Case {
        DWORD disposition;
        bool exists;
        bool opens;
        DWORD error; // after the call
        std::size_t sizeAfter;
    };
    const Case cases[] = {
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS, 5},
        {CREATE_NEW, false, true, ERROR_SUCCESS, 0},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, 0},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS, 0},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS, 5},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, 0},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, 5},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS, 0},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, 0},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, 0},
    };
    int i = 0;
    for (const Case& c : cases) {
        std::string name = "case" + std::to_string(i++);
        if (c.exists) PutFileText(Native(name), "hello");
        // An odd starting value, so the rows that expect ERROR_SUCCESS prove that a successful
        // open resets the error.
        SetLastError(12345);
        HANDLE h = Open(name, GENERIC_READ | GENERIC_WRITE, 0, c.disposition);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens) << name;
        EXPECT_EQ(GetLastError(), c.error) << name;
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_NE(h, nullptr);
            EXPECT_EQ(GetFileSize(h, nullptr), c.sizeAfter) << name;
            EXPECT_TRUE(CloseHandle(h));
        }
        // The file is there afterwards if it was before or if the open made it; a refused open on
        // a missing name creates nothing.
        EXPECT_EQ(Exists(Native(name)), c.exists || c.opens) << name;
        if (c.exists) {
            EXPECT_EQ(FileGetText(Native(name)).size(), c.sizeAfter) << name;
        }
    }
}

TEST_F(FileTest, MissingFolderReadOnlyFileAndFolderAreRefused) {
    SetLastError(0);
    EXPECT_EQ(Open("no/such.txt", GENERIC_READ, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(Open("no/such.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // The read-only attribute holds for every user (these tests may run as root).
    PutFileText(Native("ro.txt"), "keep");
    ::chmod(Native("ro.txt").c_str(), 0444);
    EXPECT_EQ(GetFileAttributesW(Wide("ro.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    // CREATE_ALWAYS would empty the file, so the text check below shows that the refusal comes
    // before truncation.
    EXPECT_EQ(Open("ro.txt", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(DeleteFileW(Wide("ro.txt").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(FileGetText(Native("ro.txt")), "keep");
    HANDLE h = Open("ro.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    EXPECT_TRUE(SetFileAttributesW(Wide("ro.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributesW(Wide("ro.txt").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));

    ASSERT_TRUE(CreateDirectoryW(Wide("dir").c_str(), nullptr));
    EXPECT_EQ(GetFileAttributesW(Wide("dir").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    // A folder cannot be opened as a file this way, and the error is access denied, not a missing
    // file.
    EXPECT_EQ(Open("dir", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(GetFileAttributesW(Wide("none").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, ChineseNamesReachTheDiskAsUtf8) {
    ASSERT_TRUE(CreateDirectoryW(Wide("楼层").c_str(), nullptr));
    HANDLE h = Open("楼层/梁设置.xml", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD put = 0;
    EXPECT_TRUE(WriteFile(h, "<a/>", 4, &put, nullptr));
    EXPECT_EQ(put, 4u);
    EXPECT_TRUE(CloseHandle(h));
    // The expected path is spelled in bytes, so the check does not depend on the conversion under
    // test.
    EXPECT_EQ(FileGetText(Native("\xE6\xA5\xBC\xE5\xB1\x82/\xE6\xA2\x81\xE8\xAE\xBE\xE7\xBD\xAE.xml")), "<a/>");
}

TEST_F(FileTest, ReadsWholeFileThenReportsEndOfFile) {
    std::string content(100000, 'x');
    // The 26-letter cycle makes a misplaced block visible: shifted by 4096 bytes, the text would
    // be off by 4096 % 26 = 14 letters.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i % 26);
    PutFileText(Native("big"), content);
    HANDLE h = Open("big", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // Asks for 10 bytes more than the file has: the read still succeeds, and n gives the 100000
    // bytes that came.
    std::string got(content.size() + 10, '\0');
    DWORD n = 0;
    EXPECT_TRUE(ReadFile(h, got.data(), static_cast<DWORD>(got.size()), &n, nullptr));
    EXPECT_EQ(n, content.size());
    got.resize(n);
    EXPECT_EQ(got, content);
    // The end of the file is a success with 0 bytes, not an error.
    EXPECT_TRUE(ReadFile(h, got.data(), 10, &n, nullptr));
    EXPECT_EQ(n, 0u);
    // A handle opened for reading cannot write.
    EXPECT_FALSE(WriteFile(h, "x", 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(h));
    // A closed handle is refused by later calls, as are INVALID_HANDLE_VALUE and null below.
    EXPECT_FALSE(CloseHandle(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReadFile(h, got.data(), 1, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ReadFile(INVALID_HANDLE_VALUE, got.data(), 1, &n, nullptr));
    EXPECT_FALSE(ReadFile(nullptr, got.data(), 1, &n, nullptr));
}

TEST_F(FileTest, ShortWriteOnFullDiskIsReported) {
    HANDLE h = Open("model.raro", GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    // The 3 is the number of bytes still let through. The first write stores 012 and reports 3;
    // the budget is then spent, so the next one stores nothing.
    PlatformSetFileFault(PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 3);
    // Starts at 99 so the check shows the count is written on failure too.
    DWORD put = 99;
    EXPECT_FALSE(WriteFile(h, "0123456789", 10, &put, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(put, 3u);
    EXPECT_FALSE(WriteFile(h, "abc", 3, &put, nullptr));
    EXPECT_EQ(put, 0u);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(CloseHandle(h));
    EXPECT_EQ(FileGetText(Native("model.raro")), "012");
}

// Writes to /dev/full fail with ENOSPC, so this checks the translation of a real system error,
// without the planted faults.
TEST_F(FileTest, RealNoSpaceErrorIsDiskFull) {
    HANDLE h = CreateFileW(L"/dev/full", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no /dev/full here";
    DWORD put = 99;
    EXPECT_FALSE(WriteFile(h, "abc", 3, &put, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_EQ(put, 0u);
    CloseHandle(h);
}

TEST_F(FileTest, FaultsOfCreateFlushReadAndMove) {
    PutFileText(Native("a"), "0123456789");
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0);
    EXPECT_EQ(Open("new", GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_FALSE(Exists(Native("new")));
    HANDLE r = Open("a", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING); // reading is not affected
    EXPECT_NE(r, INVALID_HANDLE_VALUE);
    CloseHandle(r);

    PlatformSetFileFault(PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0);
    // Setting a fault replaces the one before: creating b works here, although creating was
    // failing a moment ago.
    HANDLE w = Open("b", GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(w, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    // The write itself succeeds; the failure comes out when the data is flushed, so a caller that
    // ignores the result of CloseHandle could miss it.
    EXPECT_TRUE(WriteFile(w, "x", 1, &n, nullptr));
    EXPECT_FALSE(FlushFileBuffers(w));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRITE_FAULT));
    EXPECT_FALSE(CloseHandle(w)); // the flush inside the close fails too, the handle is gone
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRITE_FAULT));
    EXPECT_FALSE(CloseHandle(w));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    // Four bytes get through before the failure, and n reports them although ReadFile returns
    // FALSE.
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 4);
    r = Open("a", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    char buf[10];
    EXPECT_FALSE(ReadFile(r, buf, 10, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_READ_FAULT));
    EXPECT_EQ(n, 4u);
    CloseHandle(r);

    PlatformSetFileFault(PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0);
    EXPECT_FALSE(MoveFileExW(Wide("a").c_str(), Wide("c").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The move fault stops a copy as well, and neither call leaves a target or touches the source.
    EXPECT_FALSE(CopyFileW(Wide("a").c_str(), Wide("c").c_str(), FALSE));
    EXPECT_FALSE(Exists(Native("c")));
    EXPECT_EQ(FileGetText(Native("a")), "0123456789");
}

// A file that exists but cannot be read: opening it for reading fails, as on a device that
// answers EIO, while opening for writing and deleting are separate faults.
TEST_F(FileTest, FaultsOfOpeningForReadingAndOfDeleting) {
    PutFileText(Native("a"), "0123456789");
    PlatformSetFileFault(PLATFORM_FAULT_OPEN_READ, ERROR_READ_FAULT, 0);
    EXPECT_EQ(Open("a", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_READ_FAULT));
    HANDLE w = Open("b", GENERIC_WRITE, 0, CREATE_ALWAYS); // writing is not affected
    EXPECT_NE(w, INVALID_HANDLE_VALUE);
    CloseHandle(w);
    EXPECT_NE(GetFileAttributesW(Wide("a").c_str()), INVALID_FILE_ATTRIBUTES); // it still exists

    PlatformSetFileFault(PLATFORM_FAULT_DELETE, ERROR_ACCESS_DENIED, 0);
    EXPECT_FALSE(DeleteFileW(Wide("a").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(Exists(Native("a")));
    // With the fault lifted the same delete works, so the refusal came from the fault and not from
    // the file.
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(DeleteFileW(Wide("a").c_str()));
}

// The step plan counts every call of the planned operations and fails exactly the steps
// named, whatever operation falls on them; the others go through.
TEST_F(FileTest, StepPlanFailsTheNamedStepsOnly) {
    struct Case {
        const char* name;
        // One bit per step, lowest first: 0x5 has bits 0 and 2 set and fails the first and third
        // steps.
        ULONGLONG failing;
        bool firstWrite, move, secondWrite;
    };
    const Case cases[] = {
        {"none", 0x0, true, true, true},
        {"first", 0x1, false, true, true},
        {"second", 0x2, true, false, true},
        {"third", 0x4, true, true, false},
        {"first and third", 0x5, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew each round, since a successful move takes it away; the target is removed at
        // the end so that the next round's check sees its own move alone.
        PutFileText(Native("src"), "s");
        HANDLE h = Open("w", GENERIC_WRITE, 0, CREATE_ALWAYS); // before the plan: not a step
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        // Writes and moves share one count: write, move, write are steps 1, 2 and 3. FALSE makes a
        // named step return the error; TRUE would kill the process.
        PlatformSetFileFaultSteps(PLATFORM_FAULT_WRITE | PLATFORM_FAULT_MOVE, ERROR_WRITE_FAULT, c.failing,
                                  FALSE);
        DWORD n = 0;
        EXPECT_EQ(WriteFile(h, "ab", 2, &n, nullptr) != FALSE, c.firstWrite);
        EXPECT_EQ(MoveFileExW(Wide("src").c_str(), Wide("dst").c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE,
                  c.move);
        EXPECT_EQ(WriteFile(h, "cd", 2, &n, nullptr) != FALSE, c.secondWrite);
        // Reads are not in the plan and are not counted.
        EXPECT_EQ(PlatformFileFaultStepCount(), 3u);
        PlatformSetFileFaultSteps(0, 0, 0, FALSE);
        CloseHandle(h);
        // A failed step stores nothing: with 0x4 the file holds ab, with 0x5 it is empty.
        EXPECT_EQ(FileGetText(Native("w")), std::string(c.firstWrite ? "ab" : "") + (c.secondWrite ? "cd" : ""));
        EXPECT_EQ(Exists(Native("dst")), c.move);
        ::unlink(Native("dst").c_str());
    }
}

// A planned kill ends the process at that step, before the operation: what the files then
// hold is what a crash leaves.
TEST_F(FileTest, StepPlanKillsTheProcessBeforeTheStep) {
    PutFileText(Native("src"), "s");
    // Runs in a child process, so this one lives on to look at the files. The bit 0x2 names the
    // second move: the first goes through, and reaching exit(0) would fail the test, as SIGKILL is
    // expected.
    EXPECT_EXIT(
        {
            PlatformSetFileFaultSteps(PLATFORM_FAULT_MOVE, 0, 0x2, TRUE);
            MoveFileExW(Wide("src").c_str(), Wide("one").c_str(), 0);
            MoveFileExW(Wide("one").c_str(), Wide("two").c_str(), 0);
            std::exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(Exists(Native("one")));
    EXPECT_FALSE(Exists(Native("two")));
}

TEST_F(FileTest, CopyUnderDiskFullLeavesNoPartialTarget) {
    PutFileText(Native("src"), std::string(200000, 's'));
    // The disk is full after 1000 of the 200000 bytes, so the copy has begun when it fails; the
    // half-made target must then be gone.
    PlatformSetFileFault(PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 1000);
    EXPECT_FALSE(CopyFileW(Wide("src").c_str(), Wide("dst").c_str(), FALSE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
    EXPECT_FALSE(Exists(Native("dst")));
}

// Two opens agree when each one's access is covered by the other's share mode. With a writer first
// sharing SR and a reader second sharing SR | SW, both sides agree and it opens. If the reader
// shares SR alone, it does not allow the writer already there and is refused.
TEST_F(FileTest, SharingModesBetweenHandlesOfThisProcess) {
    struct Case {
        DWORD access1, share1, access2, share2;
        bool secondOpens;
    };
    const DWORD R = GENERIC_READ, W = GENERIC_WRITE, SR = FILE_SHARE_READ, SW = FILE_SHARE_WRITE;
    const Case cases[] = {
        {R, SR, R, SR, true},      {R, SR, W, SR | SW, false}, // the first does not share writing
        {W, SR, R, SR | SW, true}, {W, SR, R, SR, false}, // the second does not share the first's writing
        {W, 0, R, SR | SW, false}, {R | W, SR | SW, R | W, SR | SW, true},
        {R, 0, R, SR, false},
    };
    PutFileText(Native("f"), "data");
    for (const Case& c : cases) {
        HANDLE first = Open("f", c.access1, c.share1, OPEN_EXISTING);
        ASSERT_NE(first, INVALID_HANDLE_VALUE);
        SetLastError(0);
        HANDLE second = Open("f", c.access2, c.share2, OPEN_EXISTING);
        EXPECT_EQ(second != INVALID_HANDLE_VALUE, c.secondOpens)
            << c.access1 << " " << c.share1 << " " << c.access2;
        if (second != INVALID_HANDLE_VALUE) {
            CloseHandle(second);
        } else {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
        }
        CloseHandle(first);
        // Once the first handle is closed nothing is in the way.
        second = Open("f", c.access2, c.share2, OPEN_EXISTING);
        // Same access and share as the attempt above, so where that was refused, the first handle
        // alone was the obstacle.
        EXPECT_NE(second, INVALID_HANDLE_VALUE);
        CloseHandle(second);
    }
}

TEST_F(FileTest, RefusedOpenDoesNotTruncateAndOpenFileIsNotDeleted) {
    PutFileText(Native("f"), "precious");
    HANDLE reader = Open("f", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // CREATE_ALWAYS would empty the file; the sharing check has to come before that, or the
    // refused call would still destroy the text.
    EXPECT_EQ(Open("f", GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(FileGetText(Native("f")), "precious");
    // Deleting and renaming need the open handle to share deletion; this reader shares reading
    // alone.
    EXPECT_FALSE(DeleteFileW(Wide("f").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    EXPECT_FALSE(MoveFileExW(Wide("f").c_str(), Wide("g").c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(reader);

    // Shared for deletion, as the library's loader opens files: deleting works.
    reader = Open("f", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING);
    EXPECT_TRUE(DeleteFileW(Wide("f").c_str()));
    CloseHandle(reader);
    // The name is gone once the delete and the close are done, so the error is a missing file, not
    // a sharing conflict.
    EXPECT_FALSE(DeleteFileW(Wide("f").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, MoveReplacesOnlyWhenAsked) {
    PutFileText(Native("new"), "new");
    PutFileText(Native("old"), "old");
    EXPECT_FALSE(MoveFileExW(Wide("new").c_str(), Wide("old").c_str(), 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    EXPECT_EQ(FileGetText(Native("old")), "old");
    EXPECT_TRUE(MoveFileExW(Wide("new").c_str(), Wide("old").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(FileGetText(Native("old")), "new");
    EXPECT_FALSE(Exists(Native("new")));
    EXPECT_TRUE(MoveFileExW(Wide("old").c_str(), Wide("moved").c_str(), 0));
    EXPECT_EQ(FileGetText(Native("moved")), "new");

    // A missing source and a missing target folder are told apart: file not found for one, path
    // not found for the other.
    EXPECT_FALSE(MoveFileExW(Wide("none").c_str(), Wide("x").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(MoveFileExW(Wide("moved").c_str(), Wide("no/x").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
}

// A write-through move is reported done whether or not its folders could be synced: the
// move cannot be taken back once made.
TEST_F(FileTest, WriteThroughMoveReplacesAlsoWhenTheFolderSyncFails) {
    ASSERT_EQ(::mkdir(Native("sub").c_str(), 0777), 0);
    struct Case {
        DWORD fault;
        const char* target;
    };
    // Each kind of move runs with and without the failing sync: t1 and t2 stay in one folder,
    // while sub/t3 and sub/t4 change two folders. A fault of 0 plants nothing.
    for (const Case& c : {Case{0, "t1"}, Case{PLATFORM_FAULT_SYNC_FOLDER, "t2"}, Case{0, "sub/t3"},
                          Case{PLATFORM_FAULT_SYNC_FOLDER, "sub/t4"}}) {
        SCOPED_TRACE(c.target);
        PutFileText(Native("src"), "new");
        PutFileText(Native(c.target), "old");
        PlatformSetFileFault(c.fault, ERROR_WRITE_FAULT, 0);
        EXPECT_TRUE(MoveFileExW(Wide("src").c_str(), Wide(c.target).c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(FileGetText(Native(c.target)), "new");
        EXPECT_FALSE(Exists(Native("src")));
    }
}

// A rename cannot cross file systems, so the content has to be copied and the source deleted; the
// test checks both halves.
TEST_F(FileTest, MoveAcrossFileSystemsCopiesAndDeletes) {
    struct stat here {
    }, shm{};
    // Skipped unless /dev/shm exists and has another device number than the test folder.
    if (::stat(root_.c_str(), &here) != 0 || ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    // The process id keeps runs at the same time apart, as the folder is shared by the machine.
    std::string target = "/dev/shm/pfiles-move-" + std::to_string(::getpid());
    PutFileText(Native("m"), "across");
    // Widening byte by byte is right for ASCII text, which this path is.
    std::wstring wideTarget(target.begin(), target.end());
    EXPECT_TRUE(MoveFileExW(Wide("m").c_str(), wideTarget.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(FileGetText(target), "across");
    EXPECT_FALSE(Exists(Native("m")));
    ::unlink(target.c_str());
}

TEST_F(FileTest, CopyKeepsContentAndWriteTime) {
    PutFileText(Native("a"), "content");
    // Access and write time, set far in the past so that a time taken from the moment of copying
    // could not match.
    timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ::utimensat(AT_FDCWD, Native("a").c_str(), times, 0);
    PutFileText(Native("b"), "other");
    // TRUE asks to fail on an existing target; b must keep its own text.
    EXPECT_FALSE(CopyFileW(Wide("a").c_str(), Wide("b").c_str(), TRUE));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_EXISTS));
    EXPECT_EQ(FileGetText(Native("b")), "other");
    EXPECT_TRUE(CopyFileW(Wide("a").c_str(), Wide("b").c_str(), FALSE));
    EXPECT_EQ(FileGetText(Native("b")), "content");
    struct stat st {};
    ::stat(Native("b").c_str(), &st);
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
    // A copy onto itself must not destroy the file.
    EXPECT_FALSE(CopyFileW(Wide("a").c_str(), Wide("a").c_str(), FALSE));
    EXPECT_EQ(FileGetText(Native("a")), "content");
}

TEST_F(FileTest, FoldersAndTheirErrors) {
    EXPECT_TRUE(CreateDirectoryW(Wide("d").c_str(), nullptr));
    EXPECT_FALSE(CreateDirectoryW(Wide("d").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Just the last folder of a path is created; a missing parent is an error.
    EXPECT_FALSE(CreateDirectoryW(Wide("x/y").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    PutFileText(Native("d/f"), "");
    EXPECT_FALSE(RemoveDirectoryW(Wide("d").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DIR_NOT_EMPTY));
    EXPECT_FALSE(DeleteFileW(Wide("d").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(DeleteFileW(Wide("d/f").c_str()));
    EXPECT_TRUE(RemoveDirectoryW(Wide("d").c_str()));
    EXPECT_FALSE(RemoveDirectoryW(Wide("d").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(FileTest, PointerSizeAndEndOfFile) {
    HANDLE h = Open("p", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD n = 0;
    WriteFile(h, "abcdef", 6, &n, nullptr);
    EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
    // Cuts at the current pointer: abcdef becomes ab.
    EXPECT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, nullptr), 2u);
    // One back from the end of 2 bytes is position 1, where b stands.
    EXPECT_EQ(SetFilePointer(h, -1, nullptr, FILE_END), 1u);
    char c = 0;
    EXPECT_TRUE(ReadFile(h, &c, 1, &n, nullptr));
    EXPECT_EQ(c, 'b');
    // The read moved the pointer to 2, so the target would be 2 - 10 = -8; negative positions are
    // refused.
    EXPECT_EQ(SetFilePointer(h, -10, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    // The high half makes the position 1 * 2^32 + 0. The return value is the low half, so 0 is a
    // success here, and the size below stays 2 because seeking alone does not grow a file.
    LONG high = 1;
    EXPECT_EQ(SetFilePointer(h, 0, &high, FILE_BEGIN), 0u); // 4 GiB: beyond the end is allowed
    EXPECT_EQ(high, 1);
    LARGE_INTEGER size{};
    EXPECT_TRUE(GetFileSizeEx(h, &size));
    EXPECT_EQ(size.QuadPart, 2);
    CloseHandle(h);
}

TEST_F(FileTest, FileTimesAreHundredNanosecondsSince1601) {
    PutFileText(Native("early"), "");
    PutFileText(Native("late"), "");
    timespec epoch[2] = {{0, 0}, {0, 0}};
    ::utimensat(AT_FDCWD, Native("early").c_str(), epoch, 0);
    HANDLE early = Open("early", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    HANDLE late = Open("late", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    FILETIME e{}, l{}, now{};
    EXPECT_TRUE(GetFileTime(early, nullptr, nullptr, &e));
    // 1970-01-01 is 116444736000000000 ticks after 1601-01-01.
    EXPECT_EQ((static_cast<ULONGLONG>(e.dwHighDateTime) << 32) | e.dwLowDateTime, 116444736000000000ULL);

    FILETIME set{};
    // 1234567 ticks are 0.1234567 s; the last digit would be lost if the time passed through whole
    // microseconds.
    ULONGLONG ticks = 116444736000000000ULL + 10000000ULL * 1700000000ULL + 1234567ULL; // with 100 ns digits
    // The cast keeps the low 32 bits; the shift below brings down the high ones.
    set.dwLowDateTime = static_cast<DWORD>(ticks);
    set.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    EXPECT_TRUE(SetFileTime(late, nullptr, nullptr, &set));
    EXPECT_TRUE(GetFileTime(late, nullptr, nullptr, &l));
    EXPECT_EQ(CompareFileTime(&l, &set), 0);
    EXPECT_EQ(CompareFileTime(&e, &l), -1);
    EXPECT_EQ(CompareFileTime(&l, &e), 1);
    GetSystemTimeAsFileTime(&now);
    // Needs a system clock later than the time set above.
    EXPECT_EQ(CompareFileTime(&l, &now), -1);
    EXPECT_FALSE(SetFileTime(early, nullptr, nullptr, &set)); // needs write access
    CloseHandle(early);
    CloseHandle(late);
}
