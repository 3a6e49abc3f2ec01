// What the host writes becomes a DXF file that dxflib and ezdxf (a reader that is not ours)
// read back with the same entities; a DWG is not written, and a write that cannot be made
// leaves the file that was there as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include <unistd.h>

#include "dwgexchange/byte_writer.h"
#include "dwgexchange/tests/exchange_library.h"

namespace exchange::test {
namespace {

namespace fs = std::filesystem;
using Records = std::vector<std::pair<std::int32_t, std::string>>;

// The length goes out seven bits to a byte, lowest bits first, with the top bit set while more
// follow. It counts UTF-8 bytes, not characters, so "梁" has length 3. A length of 300 becomes 0xAC
// 0x02: 300 & 0x7f is 0x2C, plus 0x80, then 300 >> 7 is 2. The loop tests at its end so that an
// empty text still writes its one zero byte.
void Counted(ByteWriter& w, const std::string& text) {
    std::size_t n = text.size();
    do {
        w.U8(static_cast<std::uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
        n >>= 7;
    } while (n);
    w.Bytes(text);
}

// The host's export record head: version, colour word (0x00BBGGRR), layer.
ByteWriter Head(std::uint32_t word, const std::string& layer, std::uint8_t version = 1) {
    // The caller appends the kind's own fields to the writer returned here, so these three must
    // stay first and in this order.
    ByteWriter w;
    w.U8(version);
    w.U32(word);
    Counted(w, layer);
    return w;
}

// Six records go out but five entities come back: the text style (kind 256) is not an entity. The
// tests find the entities by position and compare the printed lines in order, so a record moved or
// added here changes the expectations in both reading tests.
Records HostRecords() {
    Records r;
    ByteWriter style;
    Counted(style, "Default");
    Counted(style, "vodaduv.shx");
    Counted(style, "hztxt.shx");
    r.push_back({256, style.Take()});
    // The low byte of the colour word is red, so 0x0000ff is a red line, which ezdxf reports as
    // (255, 0, 0).
    ByteWriter line = Head(0x0000ff, "梁");
    for (double v : {0.0, 0.0, 6000.0, 0.0})
        line.F64(v);
    r.push_back({1, line.Take()});
    ByteWriter poly = Head(0x00ff00, "柱");
    // The closed flag, one number, a 16-bit vertex count, then x, y and bulge for each vertex. The
    // count must agree with the list: 3 vertices take 9 numbers. The import record that
    // DecodeRecord reads has a 32-bit count instead, so the two layouts cannot share code.
    poly.U8(1);
    poly.F64(0.0);
    poly.U16(3);
    for (double v : {0.0, 0.0, 0.0, 500.0, 0.0, 1.0, 500.0, 500.0, 0.0})
        poly.F64(v);
    r.push_back({2, poly.Take()});
    ByteWriter text = Head(0xffffff, "标注");
    Counted(text, "KL1 300x600 框架梁");
    text.U8(1); // centred
    // The first three are the alignment point's x and y and the height; ezdxf must give them back
    // as align_point and height, with the centring as halign 1.
    for (double v : {3000.0, 100.0, 250.0, 0.0, 0.8})
        text.F64(v);
    r.push_back({3, text.Take()});
    ByteWriter circle = Head(0xff0000, "柱");
    for (double v : {100.0, 200.0, 50.0})
        circle.F64(v);
    r.push_back({5, circle.Take()});
    // Centre, radius, then start and end angle in radians. DXF holds arc angles in degrees, so the
    // same arc ends at 90.0 when ezdxf reads it.
    ByteWriter arc = Head(0x00ffff, "0");
    for (double v : {0.0, 0.0, 1000.0, 0.0, std::numbers::pi / 2})
        arc.F64(v);
    r.push_back({6, arc.Take()});
    return r;
}

class DxfWriting : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Tests within one process use the same name in turn, which works because TearDown removes
        // the folder with its contents.
        folder_ = fs::temp_directory_path() / ("dwgexchange_write_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};

TEST_F(DxfWriting, TheRecordsReadBackThroughDxflib) {
    ExchangeLibrary library;
    const std::string path = (folder_ / "平面.dxf").string();
    std::string report;
    ASSERT_EQ(library.WriteFile(HostRecords(), path, report), 0) << report;
    const Read back = library.ReadFile(path);
    // An assertion that stops the test, since the checks below index the records up to 4.
    ASSERT_EQ(back.records.size(), 5u) << back.report;
    EXPECT_EQ(back.outcome, 0) << back.report;
    const Record& line = back.records[0];
    EXPECT_EQ(line.kind, 1);
    EXPECT_EQ(line.layer, "梁");
    EXPECT_EQ(line.colour, 0x0000ffu);
    EXPECT_EQ(line.numbers, (std::vector<double>{0, 0, 6000, 0}));
    const Record& poly = back.records[1];
    EXPECT_EQ(poly.kind, 2);
    EXPECT_EQ(poly.flag, 1);
    // The first 0 is the number written before the vertex count; x, y and bulge of the three
    // vertices follow, so the bulge of 1 belongs to the second vertex.
    EXPECT_EQ(poly.numbers, (std::vector<double>{0, 0, 0, 0, 500, 0, 1, 500, 500, 0}));
    const Record& text = back.records[2];
    EXPECT_EQ(text.text, "KL1 300x600 框架梁");
    EXPECT_EQ(text.flag, 1);
    EXPECT_EQ(text.layer, "标注");
    ASSERT_EQ(text.numbers.size(), 5u);
    EXPECT_NEAR(text.numbers[2], 250.0, 1e-9);
    EXPECT_NEAR(text.numbers[4], 0.8, 1e-9);
    EXPECT_EQ(back.records[3].numbers, (std::vector<double>{100, 200, 50}));
    ASSERT_EQ(back.records[4].numbers.size(), 5u);
    // Compared with a tolerance because the angle has gone from radians to degrees and back.
    EXPECT_NEAR(back.records[4].numbers[4], std::numbers::pi / 2, 1e-9);
}

TEST_F(DxfWriting, EzdxfReadsTheSameEntities) {
    ExchangeLibrary library;
    const std::string path = (folder_ / "plan.dxf").string();
    std::string report;
    ASSERT_EQ(library.WriteFile(HostRecords(), path, report), 0) << report;
    const std::string script = (folder_ / "read.py").string();
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before Python opens it.
    std::ofstream(script)
        << "import sys, ezdxf\n"
           "doc = ezdxf.readfile(sys.argv[1])\n"
           "for e in doc.modelspace():\n"
           "    t = e.dxftype()\n"
           "    c = e.rgb if e.rgb else None\n"
           "    if t == 'LINE': v = (e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)\n"
           "    elif t == 'LWPOLYLINE': v = (e.closed, *[round(x, 6) for p in e.get_points('xyb') for x in "
           "p])\n"
           "    elif t == 'TEXT': v = (e.dxf.text, e.dxf.height, e.dxf.halign, e.dxf.align_point.x, "
           "e.dxf.align_point.y)\n"
           "    elif t == 'CIRCLE': v = (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)\n"
           "    elif t == 'ARC': v = (e.dxf.center.x, e.dxf.center.y, e.dxf.radius, e.dxf.start_angle, "
           "e.dxf.end_angle)\n"
           "    else: v = ()\n"
           "    print(t, e.dxf.layer, c, *v)\n";
    // Python's error output joins its normal output, so a traceback shows up in the failure
    // message.
    const std::string command = "/usr/bin/python3 " + script + " " + path + " 2>&1";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the script is not cut off while it still
    // prints. A read of zero bytes ends the loop.
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    // pclose gives the wait status, which is 0 when the script ended normally with exit code 0; an
    // exception in Python makes it non-zero.
    EXPECT_EQ(::pclose(pipe), 0) << out;
    EXPECT_EQ(out, "LINE 梁 (255, 0, 0) 0.0 0.0 6000.0 0.0\n"
                   "LWPOLYLINE 柱 (0, 255, 0) True 0.0 0.0 0.0 500.0 0.0 1.0 500.0 500.0 0.0\n"
                   "TEXT 标注 (255, 255, 255) KL1 300x600 框架梁 250.0 1 3000.0 100.0\n"
                   "CIRCLE 柱 (0, 0, 255) 100.0 200.0 50.0\n"
                   "ARC 0 (255, 255, 0) 0.0 0.0 1000.0 0.0 90.0\n");
}

// Outcome 2 is the refusal expected in these three cases: a DWG name, a folder that does not
// exist, and a target that is itself a folder.
TEST_F(DxfWriting, ADwgIsNotWrittenAndAFailedWriteLeavesTheOldFile) {
    ExchangeLibrary library;
    const fs::path dwg = folder_ / "plan.dwg";
    std::string report;
    EXPECT_EQ(library.WriteFile(HostRecords(), dwg.string(), report), 2);
    EXPECT_NE(report.find("不能写DWG文件"), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(dwg));
    // Three bytes of earlier content: the size check after the second attempt shows that the
    // refused write neither emptied nor replaced the file.
    std::ofstream(dwg) << "old";
    library.WriteFile(HostRecords(), dwg.string(), report);
    EXPECT_EQ(fs::file_size(dwg), 3u);

    EXPECT_EQ(library.WriteFile(HostRecords(), (folder_ / "no folder" / "plan.dxf").string(), report), 2);
    EXPECT_FALSE(report.empty());
    // A folder where the file should go cannot be replaced: it stays, and no scrap is left.
    fs::create_directories(folder_ / "taken.dxf" / "inside");
    // The folder in the way is not empty, so its inner folder also shows whether anything was
    // cleared to make room.
    EXPECT_EQ(library.WriteFile(HostRecords(), (folder_ / "taken.dxf").string(), report), 2);
    EXPECT_TRUE(fs::is_directory(folder_ / "taken.dxf" / "inside"));
    // Counts regular files directly in the test folder. A temporary file left by a failed write
    // would make this 2.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder_))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u); // plan.dwg
}

} // namespace
} // namespace exchange::test
