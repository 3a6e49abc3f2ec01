// Whether another opening holds a file: free, held without sharing, free again, missing.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/file.h"
#include "tolvek/sys/stream/file_lock.h"

namespace {

namespace fs = std::filesystem;

TEST(FileLocks, FreeHeldAndMissingFiles) {
    const fs::path folder = fs::temp_directory_path() / ("sys_file_lock_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "图.dwg") << "x";
    // The folder's name is plain ASCII; the file's is built wide.
    const std::wstring file = folder.wstring() + L"/图.dwg";
    EXPECT_EQ(sys::IsFileLocked(file), 0);
    HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(sys::IsFileLocked(file), 1);
    CloseHandle(held);
    EXPECT_EQ(sys::IsFileLocked(file), 0);
    EXPECT_EQ(sys::IsFileLocked(folder.wstring() + L"/missing.dwg"), -1);
    fs::remove_all(folder);
}

} // namespace
