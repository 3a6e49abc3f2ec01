// sys::WhyUnread: what a failed whole-file load found at its path, for each thing a path can
// name and each way a read can fail.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/unread_file.h"

namespace {

namespace fs = std::filesystem;
using sys::UnreadFile;

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

class UnreadFileTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-unread-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::wstring W(const std::string& name) const { return Wide((dir_ / name).string()); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    fs::path dir_;
};

TEST_F(UnreadFileTest, WhatLiesAtThePathDecides) {
    Put("full.xml", "<a/>");
    Put("empty.xml", "");
    fs::create_directories(dir_ / "folder.xml");
    fs::create_symlink(dir_ / "loop.xml", dir_ / "loop.xml");
    fs::create_symlink(dir_ / "gone.xml", dir_ / "dangling.xml");
    struct Case {
        const char* name;
        UnreadFile expected;
    };
    const Case cases[] = {
        {"none.xml", UnreadFile::kMissing},      {"no-folder/none.xml", UnreadFile::kMissing},
        {"empty.xml", UnreadFile::kMissing},     {"full.xml", UnreadFile::kUnreadable},
        {"folder.xml", UnreadFile::kUnreadable}, {"loop.xml", UnreadFile::kMissing},
        {"dangling.xml", UnreadFile::kMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sys::WhyUnread(W(c.name).c_str()), c.expected);
    }
    EXPECT_EQ(sys::WhyUnread(L"IP:/127.0.0.1:9/x.xml"), UnreadFile::kMissing);
    EXPECT_EQ(sys::WhyUnread(L""), UnreadFile::kMissing);
    EXPECT_EQ(sys::WhyUnread(nullptr), UnreadFile::kMissing);
}

// A file whose device fails, on opening or on reading, loads as nothing like a missing one;
// only WhyUnread tells them apart.
TEST_F(UnreadFileTest, AFileThatFailsToReadIsUnreadable) {
    Put("settings.xml", "<settings/>");
    for (DWORD op : {PLATFORM_FAULT_OPEN_READ, PLATFORM_FAULT_READ}) {
        SCOPED_TRACE(op);
        PlatformSetFileFault(op, ERROR_READ_FAULT, 0);
        EXPECT_EQ(sys::MemoryStream::LoadFile(W("settings.xml").c_str()), nullptr);
        EXPECT_EQ(sys::WhyUnread(W("settings.xml").c_str()), UnreadFile::kUnreadable);
        PlatformSetFileFault(0, 0, 0);
    }
    EXPECT_NE(sys::MemoryStream::LoadFile(W("settings.xml").c_str()), nullptr);
}

// A file in a folder that the user may not search: it may well be there, so it is not taken
// for missing. Root searches every folder, so as root the look runs in a child that has
// given up root for an ordinary user.
TEST_F(UnreadFileTest, AFileBehindAFolderThatCannotBeSearchedIsUnreadable) {
    fs::create_directories(dir_ / "locked");
    Put("locked/settings.xml", "<settings/>");
    fs::permissions(dir_ / "locked", fs::perms::owner_all, fs::perm_options::replace);
    const std::wstring path = W("locked/settings.xml");
    if (::geteuid() != 0) {
        EXPECT_EQ(sys::WhyUnread(path.c_str()), UnreadFile::kUnreadable);
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        ::_exit(sys::WhyUnread(path.c_str()) == UnreadFile::kUnreadable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: taken for missing; 2: could not become an ordinary user";
}

} // namespace
