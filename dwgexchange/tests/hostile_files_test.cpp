// A damaged or hostile drawing gives a reason and no records, never a crash or a hang, and
// the file is left as it was; the read after it goes on as if nothing had happened (each
// read has a reader process of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "dwgexchange/tests/exchange_library.h"
#include "dwgexchange/tests/fixtures.h"

namespace exchange::test {
namespace {

namespace fs = std::filesystem;

class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("dwgexchange_hostile_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Writes in binary mode so the file holds exactly these bytes, and closes it before returning,
    // so it can be read or run at once. An existing file of that name is overwritten.
    std::string Make(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(HostileFiles, EachGivesItsReasonAndNoRecords) {
    REQUIRE_DRAWING_FIXTURES();
    const std::string dwg = Bytes(FixturePath("example_2018.dwg"));
    const std::string dxf = Bytes(FixturePath("example_2018.dxf"));
    // A fixed pattern, the same on each run: it begins 13, 252, 235. A failure can therefore be
    // repeated.
    std::string noise(5000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) & 0xff);
    // The files go from no content, through a wrong or unsupported signature, to a real drawing
    // cut short. The binary DXF signature is given its length of 22 because it ends in a zero
    // byte, which a plain C string would drop. The last name has a space and Chinese characters,
    // so the path itself is tested too.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty.dwg", "", "文件是空的"},
        {"noise.dwg", "x" + noise, "不是DWG或DXF文件"},
        {"old.dwg", "AC1009" + noise, "DWG版本 AC1009 太旧"},
        {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22) + noise, "二进制DXF文件不能读取"},
        {"cut.dwg", dwg.substr(0, 20000), "文件已损坏或不是可读的DWG文件"},
        {"header only.dwg", "AC1032" + noise, "文件已损坏或不是可读的DWG文件"},
        {"中文 名.dwg", dwg.substr(0, 60000), "文件已损坏或不是可读的DWG文件"},
    };
    // One instance serves the whole test, so a failure that left something behind in it would show
    // in a later read.
    ExchangeLibrary library;
    ASSERT_TRUE(library.Ready());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Make(c.name, c.bytes);
        const Read read = library.ReadFile(path);
        EXPECT_EQ(read.outcome, 2);
        EXPECT_TRUE(read.records.empty());
        EXPECT_NE(read.report.find(c.reason), std::string::npos) << read.report;
        // The file is read again and compared with what was written, to show that reading left it
        // unchanged.
        EXPECT_EQ(Bytes(path), c.bytes);
    }
    // A path with nothing there and a path that is a folder have their own reasons, different from
    // those for damaged content.
    EXPECT_NE(library.ReadFile((folder_ / "missing.dwg").string()).report.find("文件不存在"),
              std::string::npos);
    EXPECT_NE(library.ReadFile(folder_.string()).report.find("不是一个文件"), std::string::npos);
    // A DXF cut off or changed half way still reads no further than it holds, without a crash.
    for (const std::size_t cut : {dxf.size() / 3, dxf.size() / 2, dxf.size() - 100}) {
        // The same name is used for the three lengths, each replacing the one before. The whole
        // drawing gives 74 records, so a part of it may not give more; the outcome is left open
        // because a cut DXF may still be partly readable.
        const Read read = library.ReadFile(Make("cut.dxf", dxf.substr(0, cut)));
        EXPECT_LE(read.records.size(), 74u);
        EXPECT_FALSE(read.report.empty());
    }
    // The undamaged drawing must still give its full 74 records through the instance that has just
    // met the failures.
    const Read after = library.ReadFile(FixturePath("example_2018.dwg"));
    EXPECT_EQ(after.records.size(), 74u);
}

TEST_F(HostileFiles, TheSizeAndTimeLimitsEndTheRead) {
    REQUIRE_DRAWING_FIXTURES();
    ReaderSetup setup = BuiltReaders();
    setup.maxFile = 100000;
    EXPECT_NE(ReadDrawingFile(FixturePath("example_2018.dwg"), setup).error.find("文件太大"),
              std::string::npos);

    // A reader that never answers.
    const std::string stuck = Make("stuck", "#!/bin/sh\nsleep 30\n");
    // The script takes the place of the node program and is started directly, so it needs the
    // execute permission.
    fs::permissions(stuck, fs::perms::owner_all);
    // Starts from a fresh setup; the file size limit set above would otherwise end this read
    // before any reader starts.
    setup = BuiltReaders();
    setup.node = stuck;
    // Far below the script's 30 seconds, so the limit is what ends the read.
    setup.process.time = std::chrono::milliseconds(400);
    const FileRead read = ReadDrawingFile(FixturePath("sample_2018.dwg"), setup);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find("读取超时"), std::string::npos) << read.error;

    // $$ is the shell's own process id, so the reader itself dies by a signal instead of ending
    // with an exit code.
    const std::string crashing = Make("crashing", "#!/bin/sh\nkill -ABRT $$\n");
    fs::permissions(crashing, fs::perms::owner_all);
    setup.node = crashing;
    EXPECT_NE(ReadDrawingFile(FixturePath("sample_2018.dwg"), setup).error.find("读取程序异常终止"),
              std::string::npos);
    // With no program at this path the read must report that the reader could not start, which is
    // distinct from a crash or a timeout.
    setup.node = "/no/such/node";
    EXPECT_NE(ReadDrawingFile(FixturePath("sample_2018.dwg"), setup).error.find("读取程序不能启动"),
              std::string::npos);
}

} // namespace
} // namespace exchange::test
