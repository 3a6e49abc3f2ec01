// The binding with the program's own exchange library (not the stand-in): a drawing another
// program wrote reads into entities with their layers, colours and texts; one that cannot be
// read is named to the user with the library's reason; a DWG is not written and the reason
// is kept for the caller, a DXF is.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "host/project/dwg_helper.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/export/cad_context.h"

namespace {

namespace fs = std::filesystem;

struct Box {
    std::wstring text, caption;
};

// Stands in for the message box: it stores the texts in the vector given as context and answers OK
// at once, so no test waits for a user. Null texts become empty ones, as a wstring must not be
// built from null.
int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    static_cast<std::vector<Box>*>(context)->push_back({text ? text : L"", caption ? caption : L""});
    return IDOK;
}

// Loads the exchange library anew for each test and records the message boxes. Helper and hook are
// shared by the whole process, so these tests cannot run side by side in one process.
class DwgExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() / ("quarnel_dwg_exchange_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        // The library's path and that of its data file are macros set by the build; the data is
        // handed over as bytes, the library as a wide path.
        std::ifstream in(HOST_PROJECT_DWG_DATA, std::ios::binary);
        const std::vector<std::uint8_t> resource((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
        LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_LIBRARY).wstring().c_str(), resource.data(),
                          static_cast<std::uint32_t>(resource.size()));
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        // The hook holds a pointer to boxes_, which ends with the fixture, so it must not stay
        // set.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        ReleaseDwgHelper();
        fs::remove_all(folder_);
    }

    // A beam line and its notation, written by ezdxf.
    // The file's wide path; its name is not ASCII, which std::filesystem would convert only
    // through a locale.
    std::wstring Wide(const wchar_t* name) const { return folder_.wstring() + L"/" + name; }

    // Has ezdxf write a line and a text on a layer of colour 1 (red) and returns the drawing's
    // path. It needs Python at /usr/bin/python3 with ezdxf installed.
    std::wstring EzdxfDrawing() {
        const fs::path script = folder_ / "make.py";
        const fs::path drawing = folder_ / u8"框架.dxf";
        // The stream is a temporary, closed at the end of this statement, so the script is
        // complete on disk before Python starts.
        std::ofstream(script) << "import sys, ezdxf\n"
                                 "doc = ezdxf.new('R2013')\n"
                                 "doc.layers.add('梁', color=1)\n"
                                 "msp = doc.modelspace()\n"
                                 "msp.add_line((0, 0), (6000, 0), dxfattribs={'layer': '梁'})\n"
                                 "msp.add_text('KL1 300x600', dxfattribs={'layer': '梁', 'height': 300, "
                                 "'insert': (100, 200)})\n"
                                 "doc.saveas(sys.argv[1])\n";
        const std::string command = "/usr/bin/python3 " + script.string() + " " + drawing.string();
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Wide(L"框架.dxf");
    }

    fs::path folder_;
    std::vector<Box> boxes_;
};

TEST_F(DwgExchangeTest, ADrawingOfAnotherProgramReadsIntoItsEntities) {
    ASSERT_TRUE(DwgHelperReady());
    sys::CadEntityList entities;
    EXPECT_EQ(ReadDwgFile(EzdxfDrawing().c_str(), entities, nullptr), DwgRead::kRead);
    // The entities come in the order the script added them: the line, then the text.
    ASSERT_EQ(entities.size(), 2u);
    // The tag is checked first because the static_cast below does not check the type itself.
    ASSERT_TRUE(entities[0].entity->HasTag("line"));
    const auto& line = static_cast<const sys::CadLine&>(*entities[0].entity);
    EXPECT_EQ(line.LayerName(), L"梁");
    // The line was added without a colour of its own, so the red can only come from its layer.
    EXPECT_EQ(line.Color(), 0x0000ff) << "the layer's red, as 0x00BBGGRR";
    EXPECT_EQ(line.EndPoint().x, 6000.0);
    ASSERT_TRUE(entities[1].entity->HasTag("text"));
    const auto& text = static_cast<const sys::CadText&>(*entities[1].entity);
    EXPECT_EQ(text.Text(), L"KL1 300x600");
    EXPECT_EQ(text.Height(), 300.0);
    EXPECT_EQ(text.Position().y, 200.0);
    // A successful read shows the user nothing.
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(DwgExchangeTest, ADrawingThatCannotBeReadIsNamedWithTheReason) {
    const fs::path bad = folder_ / u8"坏.dwg";
    // The file starts with a DWG version mark but has no drawing data behind it, so reading has to
    // fail on the contents.
    std::ofstream(bad) << "AC1032 but nothing of a drawing after it";
    sys::CadEntityList entities;
    EXPECT_EQ(ReadDwgFile(Wide(L"坏.dwg").c_str(), entities, nullptr), DwgRead::kRefused);
    EXPECT_TRUE(entities.empty());
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].caption, L"图纸");
    // rfind from position 0 tests only the beginning, so more text may follow the reason.
    EXPECT_EQ(boxes_[0].text.rfind(L"图纸“坏.dwg”不能读取：文件已损坏或不是可读的DWG文件", 0), 0u);
    // The sentence written above is 40 characters long, without a line end.
    EXPECT_EQ(fs::file_size(bad), 40u) << "the file is left as it was";
}

TEST_F(DwgExchangeTest, ADwgIsRefusedWithItsReasonAndADxfIsWritten) {
    sys::CadEntityList read;
    ReadDwgFile(EzdxfDrawing().c_str(), read, nullptr);
    // These pointers are borrowed from read, which must therefore outlive both writes.
    std::vector<sys::CadEntity*> entities;
    for (const sys::CadEntry& entry : read)
        entities.push_back(entry.entity.get());
    const fs::path dwg = folder_ / "out.dwg";
    EXPECT_FALSE(WriteDwgFile(entities, dwg.wstring().c_str()));
    // A refused write must not leave an empty or partial file behind.
    EXPECT_FALSE(fs::exists(dwg));
    EXPECT_EQ(DwgWriteRefusal(), L"不能写DWG文件，只能写DXF文件");
    const fs::path dxf = folder_ / "out.dxf";
    EXPECT_TRUE(WriteDwgFile(entities, dxf.wstring().c_str()));
    // The successful write clears the reason that the refused one left.
    EXPECT_TRUE(DwgWriteRefusal().empty());
    // Reading the DXF back shows that layer, colour and text survive the round trip, with the line
    // still before the text.
    sys::CadEntityList again;
    ReadDwgFile(dxf.wstring().c_str(), again, nullptr);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].entity->LayerName(), L"梁");
    EXPECT_EQ(again[0].entity->Color(), 0x0000ff);
    EXPECT_EQ(static_cast<const sys::CadText&>(*again[1].entity).Text(), L"KL1 300x600");
}

// A plan text turned by 30 degrees, exported as the floor's drawing is (the text drawn in pen
// colour into the export sink, its records written as DXF), reads back turned by 30 degrees,
// at its position, in another program's reader and in ours.
TEST_F(DwgExchangeTest, ATurnedPlanTextIsWrittenWithItsAngle) {
    sys::ZrText text(L"KL1 300x600", sys::Point2d(1500, 400), 250.0f);
    // The angle is set in radians: 30 degrees are about 0.5236.
    text.SetAngle(static_cast<float>(30.0 * 3.14159265358979323846 / 180.0));
    sys::CadContext sink;
    sink.SetColor(0, 0, 0);
    text.DrawInPenColor(&sink, nullptr);
    const fs::path dxf = folder_ / "turned.dxf";
    ASSERT_TRUE(WriteCadRecordsAsDwg(sink, dxf.wstring().c_str()));

    const fs::path script = folder_ / "angle.py";
    const fs::path out = folder_ / "angle.txt";
    // Writes one line with the number of texts, the rotation in degrees and the insertion point;
    // the expected line is "1 30.000 1500.000 400.000".
    std::ofstream(script) << "import sys, ezdxf\n"
                             "texts = ezdxf.readfile(sys.argv[1]).modelspace().query('TEXT')\n"
                             "t = texts[0]\n"
                             "open(sys.argv[2], 'w').write('%d %.3f %.3f %.3f' % (len(texts), t.dxf.rotation, "
                             "t.dxf.insert[0], t.dxf.insert[1]))\n";
    const std::string command = "/usr/bin/python3 " + script.string() + " " + dxf.string() + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Starting from zero, the count stays 0 if the result file cannot be read, and the check for 1
    // then fails.
    int count = 0;
    double degrees = 0, x = 0, y = 0;
    std::ifstream(out) >> count >> degrees >> x >> y;
    EXPECT_EQ(count, 1);
    // The script rounds to three decimals, an error of at most 0.0005, which the tolerance covers.
    EXPECT_NEAR(degrees, 30.0, 1e-3);
    EXPECT_NEAR(x, 1500.0, 1e-3);
    EXPECT_NEAR(y, 400.0, 1e-3);

    sys::CadEntityList again;
    ReadDwgFile(dxf.wstring().c_str(), again, nullptr);
    ASSERT_EQ(again.size(), 1u);
    ASSERT_TRUE(again[0].entity->HasTag("text"));
    const auto& read = static_cast<const sys::CadText&>(*again[0].entity);
    EXPECT_EQ(read.Text(), L"KL1 300x600");
    // Our reader gives radians again where ezdxf gave degrees, so both units are checked on the
    // same file.
    EXPECT_NEAR(read.Angle(), 30.0 * 3.14159265358979323846 / 180.0, 1e-5);
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
