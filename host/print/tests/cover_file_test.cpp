/*
 * Checks the stored cover page from its byte layout up to load and save round trips in a temporary
 * project folder. The plain tests build shapes or bytes in memory; the fixture tests mostly write
 * a page file, load it and compare the outcome, the shapes kept and the message boxes raised. A
 * hook answers those boxes, so no test waits for a user. The coverModified flag and the record of
 * kept files are global and outlive a test, so the fixture resets both before and after each one.
 */
#include "host/print/cover_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace host::print {
namespace {

// The message boxes shown, and the answer given to a question.
struct Boxes {
    std::vector<std::wstring> texts;
    int answer = IDNO;
};

int CALLBACK RecordBox(void* context, HWND, LPCWSTR text, LPCWSTR, UINT type) {
    // The context is the Boxes object registered with the hook, so it must stay alive for as long
    // as the hook is set.
    auto* boxes = static_cast<Boxes*>(context);
    boxes->texts.emplace_back(text ? text : L"");
    // Question boxes get the chosen answer, which is No unless a test changes it; other kinds get
    // OK.
    return (type & MB_TYPEMASK) == MB_YESNO ? boxes->answer : IDOK;
}

using Bytes = std::vector<std::uint8_t>;

std::uint32_t U32At(const Bytes& b, std::size_t at) {
    // memcpy is used because the fields sit at odd offsets, such as the count at byte 6, where a
    // cast pointer would be misaligned.
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void PutU32(Bytes& b, std::size_t at, std::uint32_t v) { std::memcpy(b.data() + at, &v, 4); }

// The stored fields of a shape, for comparing lists read back with lists written.
Bytes Payload(const CoverShape& shape) {
    sys::MemoryStream s;
    shape.Write(s);
    // The four tag characters go in front, so shapes of different types compare unequal even when
    // their stored fields agree.
    Bytes out(shape.TypeTag(), shape.TypeTag() + 4);
    out.insert(out.end(), s.Data(), s.Data() + s.Size());
    return out;
}

void ExpectSameShapes(const CoverShapeList& a, const CoverShapeList& b) {
    // A failed ASSERT leaves only this helper, which is enough to keep the loop from indexing past
    // the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(Payload(*a[i]), Payload(*b[i])) << "shape " << i;
}

// Gives each test its own project folder with an empty floor folder in it, and collects the
// message boxes shown. The expectations on files and boxes go through the helpers here.
class CoverFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep runs going on at the same time out of each
        // other's folders.
        project_ = std::filesystem::temp_directory_path() /
                   ("quarnel-cover-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(project_);
        // The floor folder has to be made here, since a save does not create it and fails without
        // it.
        std::filesystem::create_directories(project_ / "楼层");
        coverModified = false;
        sys::ForgetKeptFiles();
        PlatformSetMessageBoxHook(&RecordBox, &boxes_);
    }
    void TearDown() override {
        // The hook holds a pointer to boxes_, a member of this fixture, so it is taken off before
        // the fixture is destroyed.
        PlatformSetMessageBoxHook(nullptr, nullptr);
        sys::ForgetKeptFiles();
        // The error code overloads do not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ignored;
        std::filesystem::remove_all(project_, ignored);
        std::filesystem::remove(DamagedCopy(), ignored);
        coverModified = false;
    }
    std::filesystem::path DamagedCopy() const { return project_ / "楼层" / "封面.fm.damaged"; }
    Bytes ReadCopy() const {
        std::ifstream in(DamagedCopy(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // The one box that named the file, with the reason in it.
    void ExpectToldOnce(const wchar_t* reason) const {
        // The exact count matters: a second box about the same file fails the test just as a
        // missing one does.
        ASSERT_EQ(boxes_.texts.size(), 1u);
        EXPECT_NE(boxes_.texts[0].find(L"封面.fm无法读取："), std::wstring::npos) << boxes_.texts[0];
        EXPECT_NE(boxes_.texts[0].find(reason), std::wstring::npos) << boxes_.texts[0];
    }
    Boxes boxes_;
    std::wstring Folder() const { return project_.wstring(); }
    std::filesystem::path File() const { return project_ / "楼层" / "封面.fm"; }
    void WriteFile(const Bytes& b) const {
        std::ofstream(File(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    Bytes ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path project_;
};

// One line and one text are followes byte by byte: a 10-byte header, then for each record a 4-byte
// tag, a 4-byte length and the payload, and last a 4-byte zero.
TEST(CoverFileBytes, LayoutOfHeaderRecordsAndEndMark) {
    CoverShapeList shapes;
    auto line = std::make_unique<CoverLine>();
    line->startX = 1;
    line->endY = 2;
    shapes.push_back(std::move(line));
    auto text = std::make_unique<CoverText>();
    text->text = L"审核";
    text->fontSize = 0x11C; // only the low byte is stored
    text->alignment = CoverText::kRight;
    shapes.push_back(std::move(text));

    const Bytes b = CoverFileBytes(shapes);
    ASSERT_GE(b.size(), 10u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 5), "Z3DFM");
    EXPECT_EQ(b[5], 0);
    EXPECT_EQ(U32At(b, 6), 2u);
    EXPECT_EQ(std::string(b.begin() + 10, b.begin() + 14), "Line");
    // One version byte and four 4-byte coordinates make 17.
    EXPECT_EQ(U32At(b, 14), 17u);
    EXPECT_EQ(b[18], 0); // payload version
    // The first record starts at 10 and its payload at 18, so the second record's tag is at 35.
    const std::size_t next = 18 + 17;
    EXPECT_EQ(std::string(b.begin() + next, b.begin() + next + 4), "Text");
    // version, x, y, "审核" as 6 UTF-8 bytes counted, "宋体" the same, size, alignment
    EXPECT_EQ(U32At(b, next + 4), 1u + 8 + 7 + 7 + 1 + 1);
    // Skipping the tag and the length puts the text's payload at 43.
    const std::size_t p = next + 8;
    EXPECT_EQ(b[p + 9], 6); // the count of the UTF-8 text
    // The size follows the version, two coordinates and two counted strings of 7 bytes each. 0x11C
    // keeps its low byte 0x1C, so 284 is stored as 28.
    EXPECT_EQ(b[p + 9 + 7 + 7], 0x1C);
    EXPECT_EQ(b[p + 9 + 7 + 8], 2);
    // 43 + 25 payload bytes + 4 for the end mark make 72 bytes.
    EXPECT_EQ(b.size(), p + 25 + 4);
    EXPECT_EQ(U32At(b, b.size() - 4), 0u);
}

TEST(CoverDefaultPage, ThirteenShapesInOrder) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    ASSERT_EQ(page.size(), 13u);
    const char* tags[] = {"Imag", "Text", "Text", "Text", "Line", "Line", "Text",
                          "TabG", "Text", "Text", "Line", "Line", "Text"};
    // The static casts below rely on these tags, so the order is checked first.
    for (std::size_t i = 0; i < 13; ++i) EXPECT_STREQ(page[i]->TypeTag(), tags[i]) << i;
    const auto& title = static_cast<const CoverText&>(*page[1]);
    EXPECT_EQ(title.text, L"Morlet有限公司");
    EXPECT_EQ(title.fontName, L"$楷体");
    EXPECT_EQ(title.fontSize, 28);
    EXPECT_EQ(title.alignment, CoverText::kCentre);
    EXPECT_EQ(title.x, 210);
    EXPECT_EQ(title.y, 132);
    const auto& date = static_cast<const CoverText&>(*page[12]);
    EXPECT_EQ(date.text, L"[日期]");
    EXPECT_EQ(date.x, 277);
    EXPECT_EQ(date.y, 536);
    const auto& line = static_cast<const CoverLine&>(*page[11]);
    EXPECT_EQ(line.startX, 265);
    EXPECT_EQ(line.startY, 498);
    EXPECT_EQ(line.endX, 341);
    EXPECT_EQ(line.endY, 498);
    const auto& picture = static_cast<const CoverImage&>(*page[0]);
    EXPECT_EQ(picture.x, 180);
    EXPECT_EQ(picture.width, 60);
    EXPECT_FALSE(picture.png);
    EXPECT_EQ(static_cast<const CoverText&>(*page[2]).text, L"项 目：[项目][栋号]");
    const auto& table = static_cast<const CoverRect&>(*page[7]);
    EXPECT_EQ(table.x, 60);
    EXPECT_EQ(table.y, 307);
    EXPECT_EQ(table.width, 300);
    EXPECT_EQ(table.height, 60);
    // Building the default page is not an edit. If it set the flag, a save after just looking at
    // the page would write a file.
    EXPECT_FALSE(coverModified);
}

// The four arguments are two corners in either order, not an origin and a size: (50, 40) and (10,
// 100) give origin (10, 40), width 40 and height 60.
TEST(CoverRectCorners, SmallerCornerIsOrigin) {
    const CoverRect r(50, 40, 10, 100);
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 40);
    EXPECT_EQ(r.width, 40);
    EXPECT_EQ(r.height, 60);
}

TEST_F(CoverFileTest, NoFileGivesTheDefaultPage) {
    CoverShapeList shapes;
    EXPECT_EQ(LoadCoverFile(Folder(), shapes), CoverLoad::Default);
    EXPECT_EQ(shapes.size(), 13u);
}

TEST_F(CoverFileTest, EditedDefaultPageSavedReadsBackEqual) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    static_cast<CoverText&>(*page[1]).text = L"新公司";
    static_cast<CoverLine&>(*page[4]).endX = 300.5f;
    auto image = std::make_unique<CoverImage>(1.f, 2.f, 31.f, 42.f);
    // The bytes need not form a picture that can be decoded, as the test only compares them after
    // the round trip.
    image->png = std::make_shared<const Bytes>(Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
    page.push_back(std::move(image));
    page.push_back(std::make_unique<CoverTableJ>(5.f, 5.f, 50.f, 25.f));
    coverModified = true;
    ASSERT_TRUE(SaveCoverFile(Folder(), page));
    EXPECT_FALSE(coverModified);

    CoverShapeList back;
    EXPECT_EQ(LoadCoverFile(Folder(), back), CoverLoad::Stored);
    ExpectSameShapes(page, back);
    // The default page fills places 0 to 12, so the added picture comes back at 13.
    const auto& img = static_cast<const CoverImage&>(*back[13]);
    ASSERT_TRUE(img.png);
    EXPECT_EQ(*img.png, (Bytes{0x89, 'P', 'N', 'G', 1, 2, 3}));
}

TEST_F(CoverFileTest, NothingWrittenWhenNotModified) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    // With the flag clear a save counts as successful although it writes nothing.
    EXPECT_TRUE(SaveCoverFile(Folder(), page));
    EXPECT_FALSE(std::filesystem::exists(File()));
}

TEST_F(CoverFileTest, WrongMagicGivesAnEmptyPage) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    Bytes b = CoverFileBytes(page);
    b[0] = 'X';
    WriteFile(b);
    CoverShapeList back;
    EXPECT_EQ(LoadCoverFile(Folder(), back), CoverLoad::Foreign);
    EXPECT_TRUE(back.empty());
    ExpectToldOnce(L"文件头不对");
}

// A damaged page is kept through the designer's saves: one that saves the page as it was
// shown writes nothing, one of an edited page asks, and only a Yes replaces the file, its
// bytes kept beside it first.
TEST_F(CoverFileTest, ADamagedFileIsReplacedOnlyWhenTheUserSaysSo) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    Bytes b = CoverFileBytes(page);
    // Half of the bytes leaves the header whole but cuts the records short.
    b.resize(b.size() / 2);
    WriteFile(b);
    CoverShapeList shown;
    EXPECT_EQ(LoadCoverFile(Folder(), shown), CoverLoad::Damaged);
    ExpectToldOnce(L"文件不完整");

    // The flag is set before each save here, because a save with it clear would write nothing
    // anyway and the checks would prove nothing.
    coverModified = true;
    EXPECT_TRUE(SaveCoverFile(Folder(), shown));
    EXPECT_EQ(ReadFile(), b);
    EXPECT_EQ(boxes_.texts.size(), 1u) << "an unedited page asks nothing";

    shown.push_back(std::make_unique<CoverLine>());
    coverModified = true;
    EXPECT_TRUE(SaveCoverFile(Folder(), shown));
    EXPECT_EQ(ReadFile(), b);
    ASSERT_EQ(boxes_.texts.size(), 2u);
    EXPECT_NE(boxes_.texts[1].find(L"是否用程序中的内容替换该文件"), std::wstring::npos) << boxes_.texts[1];
    EXPECT_FALSE(std::filesystem::exists(DamagedCopy()));

    shown.push_back(std::make_unique<CoverLine>());
    boxes_.answer = IDYES;
    coverModified = true;
    EXPECT_TRUE(SaveCoverFile(Folder(), shown));
    // The copy holds the damaged bytes as they were, while the file now holds the edited page.
    EXPECT_EQ(ReadCopy(), b);
    EXPECT_EQ(ReadFile(), CoverFileBytes(shown));
}

// Damaged files: the shapes of the records before the damage are kept.
TEST_F(CoverFileTest, LengthPastTheEndKeepsTheShapesBefore) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    Bytes b = CoverFileBytes(page);
    // The third record's length: after the header and two records.
    std::size_t at = 10;
    // Each step adds the 8 bytes of tag and length and then the payload, so the offset ends on the
    // third record's tag.
    for (int i = 0; i < 2; ++i) at += 8 + U32At(b, at + 4);
    // A length this close to the 32-bit limit would wrap around when added to a 32-bit position,
    // so a bound check made on that sum would let it through.
    PutU32(b, at + 4, 0xFFFFFFF0u);
    WriteFile(b);
    CoverShapeList back;
    EXPECT_EQ(LoadCoverFile(Folder(), back), CoverLoad::Damaged);
    ExpectToldOnce(L"文件不完整");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(Payload(*back[1]), Payload(*page[1]));
}

TEST_F(CoverFileTest, TruncatedFilesNeverCrash) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    const Bytes whole = CoverFileBytes(page);
    // Each possible cut is tried, from one byte up to one byte short, straight on the bytes
    // without a file.
    for (std::size_t n = 1; n < whole.size(); ++n) {
        CoverShapeList back;
        const CoverLoad r = ReadCoverBytes(whole.data(), static_cast<std::uint32_t>(n), back);
        EXPECT_LE(back.size(), 13u);
        // The end mark is not read: cutting only it still reads every record.
        if (n >= whole.size() - 4) EXPECT_EQ(r, CoverLoad::Stored) << n;
        else EXPECT_NE(r, CoverLoad::Stored) << n;
    }
}

TEST_F(CoverFileTest, UnknownRecordIsSkipped) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    Bytes b = CoverFileBytes(page);
    // Only the tag changes. The length stays right, and that is what lets the reader step over a
    // record it does not know.
    std::memcpy(b.data() + 10, "Blob", 4); // the picture record
    WriteFile(b);
    CoverShapeList back;
    EXPECT_EQ(LoadCoverFile(Folder(), back), CoverLoad::Stored);
    ASSERT_EQ(back.size(), 12u);
    EXPECT_STREQ(back[0]->TypeTag(), "Text");
}

// A page written by a newer program is refused whole, and saving is the caller's to hold
// back; the file itself is never touched by reading.
TEST_F(CoverFileTest, NewerFileOrRecordIsRefusedAndKept) {
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    const Bytes good = CoverFileBytes(page);
    Bytes newerFile = good;
    newerFile[5] = 1;
    Bytes newerRecord = good;
    newerRecord[10 + 8] = 1; // the first record's payload version
    for (const Bytes& b : {newerFile, newerRecord}) {
        WriteFile(b);
        // Both cases use the same path, so what was remembered of the first file and its box is
        // dropped before the second load.
        sys::ForgetKeptFiles();
        boxes_.texts.clear();
        CoverShapeList back;
        EXPECT_EQ(LoadCoverFile(Folder(), back), CoverLoad::Newer);
        EXPECT_TRUE(back.empty());
        EXPECT_EQ(ReadFile(), b);
        ExpectToldOnce(L"需要新版程序打开");
    }
}

TEST_F(CoverFileTest, FailedSaveKeepsTheOldFileAndTheFlag) {
    CoverShapeList small;
    // This page takes 10 + 8 + 17 + 4 = 39 bytes, well under the limit of 100 set further down.
    small.push_back(std::make_unique<CoverLine>());
    coverModified = true;
    ASSERT_TRUE(SaveCoverFile(Folder(), small));
    const Bytes old = ReadFile();

    // A disk that takes no more than 100 bytes a file (this holds for root too): the whole
    // default page cannot be written.
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    coverModified = true;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and the save can report it.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = before;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    tight.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool saved = SaveCoverFile(Folder(), page);
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The limit and the handler are put back before the checks, since both act on the whole
    // process, the test's own output included.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    // The flag has to survive a failed save, or the next save would take the page as unchanged and
    // write nothing.
    EXPECT_TRUE(coverModified);
    EXPECT_EQ(ReadFile(), old);
}

TEST_F(CoverFileTest, NoFloorFolderWritesNothing) {
    std::filesystem::remove_all(project_ / "楼层");
    CoverShapeList page;
    AppendDefaultCoverPage(page);
    coverModified = true;
    EXPECT_FALSE(SaveCoverFile(Folder(), page));
    EXPECT_TRUE(coverModified);
    EXPECT_FALSE(std::filesystem::exists(project_ / "楼层"));
}

} // namespace
} // namespace host::print
