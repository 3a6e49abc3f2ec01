// Kept project files: a file that is there but does not read is told once, never read
// again while marked, and left byte for byte by saves and removals until the user replaces
// it; a missing file is only missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

namespace fs = std::filesystem;
using sys::ProjectFileRead;

std::wstring Wide(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
    return out;
}

class TellingApplication : public test::FakeApplication {
public:
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t) override {
        told.emplace_back(text);
        return 1;
    }
    std::vector<std::wstring> told;
};

class KeptFileTest : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        dir_ = fs::temp_directory_path() /
               ("quarnel-kept-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(dir_);
        sys::SetAppInstance(&app_);
        sys::ForgetKeptFiles();
    }
    void TearDown() override {
        PlatformSetFileFault(0, 0, 0);
        sys::ForgetKeptFiles();
        sys::SetAppInstance(nullptr);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    std::wstring W(const std::string& name) const { return Wide((dir_ / name).string()); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    std::string Bytes(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static bool Save(const std::wstring& path, const std::string& text) {
        const sys::MemoryStream stream(text.data(), static_cast<std::uint32_t>(text.size()));
        return stream.SaveFile(path.c_str());
    }

    fs::path dir_;
    TellingApplication app_;
};

// Each way a read can fail, at every read or only at the first: the file is kept through a
// later read that works, a save and a removal, and the user is told once, with the reason.
TEST_F(KeptFileTest, AFileThatDoesNotReadIsKeptThroughLaterReadsSavesAndRemovals) {
    struct Case {
        const char* what;
        DWORD fault;
        DWORD error;
        bool firstReadOnly;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"EIO at every read", PLATFORM_FAULT_READ, ERROR_READ_FAULT, false, L"系统无法从指定的设备上读取。"},
        {"EIO at the first read", PLATFORM_FAULT_READ, ERROR_READ_FAULT, true, L"系统无法从指定的设备上读取。"},
        {"no permission to open", PLATFORM_FAULT_OPEN_READ, ERROR_ACCESS_DENIED, false, L"拒绝访问。"},
        {"locked at the first open", PLATFORM_FAULT_OPEN_READ, ERROR_SHARING_VIOLATION, true,
         L"另一个程序正在使用此文件，进程无法访问。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sys::ForgetKeptFiles();
        app_.told.clear();
        Put("墙表.f", "user's table");
        const std::wstring path = W("墙表.f");
        sys::MemoryStream read;

        PlatformSetFileFault(c.fault, c.error, 0);
        EXPECT_EQ(sys::ReadProjectFile(path.c_str(), &read), ProjectFileRead::kKept);
        if (c.firstReadOnly) PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(sys::ReadProjectFile(path.c_str(), &read), ProjectFileRead::kKept);
        EXPECT_EQ(read.Size(), 0u);
        PlatformSetFileFault(0, 0, 0);
        // The mark holds for the path however its folders are joined.
        EXPECT_TRUE(sys::IsKeptFile(Wide(dir_.string() + "\\/墙表.f").c_str()));
        EXPECT_TRUE(Save(path, "defaults"));
        EXPECT_TRUE(sys::RemoveProjectFile(path.c_str()));
        EXPECT_EQ(Bytes("墙表.f"), "user's table");

        ASSERT_EQ(app_.told.size(), 1u);
        EXPECT_NE(app_.told[0].find(L"墙表.f无法读取"), std::wstring::npos);
        EXPECT_NE(app_.told[0].find(c.reason), std::wstring::npos);
        EXPECT_NE(app_.told[0].find(path), std::wstring::npos);
    }
}

TEST_F(KeptFileTest, AMissingOrEmptyFileIsMissingUntoldAndWrittenAtSave) {
    Put("empty.xml", "");
    for (const char* name : {"none.xml", "empty.xml"}) {
        SCOPED_TRACE(name);
        sys::MemoryStream read;
        EXPECT_EQ(sys::ReadProjectFile(W(name).c_str(), &read), ProjectFileRead::kMissing);
        EXPECT_FALSE(sys::IsKeptFile(W(name).c_str()));
        EXPECT_TRUE(Save(W(name), "new"));
        EXPECT_EQ(Bytes(name), "new");
    }
    EXPECT_TRUE(app_.told.empty());
}

TEST_F(KeptFileTest, TheUsersReplacementOrTheNextProjectEndsTheMark) {
    Put("a.xml", "mine");
    Put("b.xml", "also mine");
    sys::MemoryStream read;
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_EQ(sys::ReadProjectFile(W("a.xml").c_str(), &read), ProjectFileRead::kKept);
    EXPECT_EQ(sys::ReadProjectFile(W("b.xml").c_str(), &read), ProjectFileRead::kKept);
    PlatformSetFileFault(0, 0, 0);

    sys::ReplaceKeptFile(W("a.xml").c_str());
    EXPECT_TRUE(Save(W("a.xml"), "replaced"));
    EXPECT_EQ(Bytes("a.xml"), "replaced");
    EXPECT_TRUE(Save(W("b.xml"), "defaults"));
    EXPECT_EQ(Bytes("b.xml"), "also mine");

    sys::ForgetKeptFiles();
    EXPECT_EQ(sys::ReadProjectFile(W("b.xml").c_str(), &read), ProjectFileRead::kRead);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.Data()), read.Size()), "also mine");
}

// A reader of its own (an XML load) hands its failure over straight after it.
TEST_F(KeptFileTest, AnOwnReadersFailureIsDecidedTheSameWay) {
    Put("c.xml", "<a/>");
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    EXPECT_EQ(sys::MemoryStream::LoadFile(W("c.xml").c_str()), nullptr);
    EXPECT_EQ(sys::ProjectFileNotRead(W("c.xml").c_str()), ProjectFileRead::kKept);
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(sys::ProjectFileNotRead(W("none.xml").c_str()), ProjectFileRead::kMissing);
    ASSERT_EQ(app_.told.size(), 1u);
    EXPECT_NE(app_.told[0].find(L"系统无法从指定的设备上读取。"), std::wstring::npos);
}

// One function names every error of the file layer, of a read and of a write, in the
// system's own words; a read that gave nothing without an error was of a file too large.
TEST(FileErrorText, ReadAndWriteErrorsInTheSystemsWords) {
    const struct {
        unsigned long error;
        const wchar_t* text;
    } cases[] = {
        {ERROR_READ_FAULT, L"系统无法从指定的设备上读取。"},
        {ERROR_WRITE_FAULT, L"系统无法写入指定的设备。"},
        {ERROR_DISK_FULL, L"磁盘空间不足。"},
        {ERROR_HANDLE_DISK_FULL, L"磁盘空间不足。"},
        {ERROR_ACCESS_DENIED, L"拒绝访问。"},
        {ERROR_SUCCESS, L"文件太大，无法读入。"},
        {12345, L"错误代码 12345。"},
    };
    for (const auto& c : cases) EXPECT_EQ(sys::FileErrorText(c.error), c.text) << c.error;
}

} // namespace
