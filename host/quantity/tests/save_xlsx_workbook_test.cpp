// Saving a workbook: the package's parts, their contents, reading the file back with
// openpyxl, and failed saves.

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "xlsx_package.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Keeps the order of the entries, so an ElementsAre on the result also fixes the order in which
// the parts stand in the package.
std::vector<std::string> Names(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

// The XML of a worksheet's sheetData element.
std::string SheetData(const std::string& sheet) {
    // Both tags are matched literally, so a self-closed or missing element gives an empty string,
    // and a comparison with the expected XML then fails cleanly instead of calling substr with
    // npos.
    const auto begin = sheet.find("<sheetData>");
    const auto end = sheet.find("</sheetData>");
    if (begin == std::string::npos || end == std::string::npos) return {};
    // The 12 is the length of "</sheetData>", so the closing tag is part of the result.
    return sheet.substr(begin, end + 12 - begin);
}

// Adds file faults to the scratch fixture: a test may set one, and none outlives the test that set
// it.
class SaveXlsxWorkbookTest : public XlsxScratchTest {
protected:
    void TearDown() override {
        // The fault is set through a free function and not on the fixture, so it would otherwise
        // carry over into the next test. It is cleared before the base teardown so that this runs
        // without it.
        PlatformSetFileFault(0, 0, 0);
        XlsxScratchTest::TearDown();
    }
    bool Save(XlsxWorkbook& book, const std::string& name) {
        // The temporary wstring lives until the end of the full expression, so the pointer stays
        // valid for the whole call but not beyond it.
        return SaveXlsxWorkbook(book, Path(name).wstring().c_str());
    }
};

} // namespace

TEST_F(SaveXlsxWorkbookTest, NumbersOnlyWorkbookHasNoSharedStrings) {
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(2, 1);
    // The setters take the column first, then the row, both from zero; the last two arguments are
    // the font index and the alignment bits. AddSheet likewise takes columns before rows.
    sheet->SetNumber(0, 0, 1.0, 0, 4);
    ASSERT_TRUE(Save(book, "numbers.xlsx"));
    const auto entries = ReadPackage(Path("numbers.xlsx"));
    EXPECT_THAT(Names(entries), ElementsAre("_rels/.rels", "docProps/app.xml", "docProps/core.xml",
                                            "xl/_rels/workbook.xml.rels", "xl/workbook.xml",
                                            "xl/worksheets/sheet1.xml", "xl/styles.xml", "[Content_Types].xml"));
    // The one worksheet has rId1, so the styles get rId2. Matching up to the closing tag shows
    // that no further relationship follows.
    const std::string rels = PackagePart(Path("numbers.xlsx"), "xl/_rels/workbook.xml.rels");
    EXPECT_THAT(rels, HasSubstr("<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                "2006/relationships/styles\" Target=\"styles.xml\"/></Relationships>"));
    EXPECT_THAT(rels, Not(HasSubstr("sharedStrings")));
    EXPECT_THAT(PackagePart(Path("numbers.xlsx"), "[Content_Types].xml"), Not(HasSubstr("sharedStrings")));
}

TEST_F(SaveXlsxWorkbookTest, TwoSheetsWithTextListEveryPart) {
    XlsxWorkbook book;
    // Both sheets hold the same text, so the string table checked below must merge equal strings
    // across sheets and not just within one.
    book.AddSheet(1, 1)->SetText(0, 0, L"a", 0, 4);
    book.AddSheet(1, 1)->SetText(0, 0, L"a", 0, 4);
    ASSERT_TRUE(Save(book, "two.xlsx"));
    const auto path = Path("two.xlsx");
    EXPECT_THAT(Names(ReadPackage(path)),
                ElementsAre("_rels/.rels", "docProps/app.xml", "docProps/core.xml", "xl/_rels/workbook.xml.rels",
                            "xl/workbook.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml",
                            "xl/worksheets/sheet2.xml", "xl/styles.xml", "[Content_Types].xml"));
    const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Ids run on from the worksheets: sheet n has rId n, then come the styles and last the shared
    // strings, here rId3 and rId4. The sheet ids must agree with the r:id values in workbook.xml,
    // or a sheet would open the wrong part.
    EXPECT_EQ(PackagePart(path, "xl/_rels/workbook.xml.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
              "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
              "<Relationship Id=\"rId1\" Type=\"" + type + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
              "<Relationship Id=\"rId2\" Type=\"" + type + "worksheet\" Target=\"worksheets/sheet2.xml\"/>"
              "<Relationship Id=\"rId3\" Type=\"" + type + "styles\" Target=\"styles.xml\"/>"
              "<Relationship Id=\"rId4\" Type=\"" + type + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
              "</Relationships>");
    const std::string workbook = PackagePart(path, "xl/workbook.xml");
    EXPECT_THAT(workbook, HasSubstr("<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
                                    "<sheet name=\"Sheet2\" sheetId=\"2\" r:id=\"rId2\"/></sheets>"));
    const std::string types = PackagePart(path, "[Content_Types].xml");
    EXPECT_THAT(types, HasSubstr("<Override PartName=\"/xl/worksheets/sheet1.xml\""));
    EXPECT_THAT(types, HasSubstr("<Override PartName=\"/xl/worksheets/sheet2.xml\""));
    EXPECT_THAT(types, HasSubstr("<Override PartName=\"/xl/sharedStrings.xml\""));
    const std::string app = PackagePart(path, "docProps/app.xml");
    EXPECT_THAT(app, HasSubstr("<vt:i4>2</vt:i4>"));
    EXPECT_THAT(app, HasSubstr("<TitlesOfParts><vt:vector size=\"2\" baseType=\"lpstr\"><vt:lpstr>Sheet1</vt:lpstr>"
                               "<vt:lpstr>Sheet2</vt:lpstr></vt:vector></TitlesOfParts>"));
    // Two cells use the text, yet count is 1 like uniqueCount: both give the number of distinct
    // strings, not the number of uses.
    EXPECT_EQ(PackagePart(path, "xl/sharedStrings.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
              "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"1\" uniqueCount=\"1\">"
              "<si><t>a</t></si></sst>");
}

// Builds one sheet that uses each setter, then checks the worksheet, string table and style parts
// against each other: the s and v numbers in the cells are indexes into the other two parts.
TEST_F(SaveXlsxWorkbookTest, WorksheetHoldsRowsWidthsMergesAndFormats) {
    XlsxWorkbook book;
    // Font 0 exists from the start, so this one gets index 1 and the next one 2. Style bit 1 is
    // bold; the 6 below is italic (2) plus underline (4).
    const int bold = book.AddFont(L"Arial", 12, 1, 0);
    book.AddFont(L"A&B", 10, 6, 0x00FF0000u);
    XlsxSheet* sheet = book.AddSheet(3, 3);
    // Column 2 counts from zero and comes out as min and max 3. The written width is larger than
    // the one set: 16 becomes 16.632812.
    sheet->SetColumnWidth(2, 16.0f);
    sheet->SetRowHeight(0, 20.0f);
    // Row 1 gets a height but no content. It must still be written, as an empty row element, or
    // the height would be lost.
    sheet->SetRowHeight(1, 22.5f);
    // Alignment 0x11 is horizontal centre (1) with wrapping (0x10). In the other values used here,
    // 4 adds vertical centring, so 4 alone is left and middle, and 6 (4 + 2) is right and middle.
    sheet->SetText(0, 0, L"<a & b's>", bold, 0x11);
    sheet->SetNumber(1, 0, 0.5, 0, 4);
    sheet->SetNumber(2, 2, 20.0, 0, 6);
    // Arguments are column, row, column count and row count: from column 0, row 1, two by two
    // cells, which gives A2:B3.
    sheet->MergeCells(0, 1, 2, 2);
    ASSERT_TRUE(Save(book, "sheet.xlsx"));
    const std::string sheetXml = PackagePart(Path("sheet.xlsx"), "xl/worksheets/sheet1.xml");
    // The 57 characters are the 55 of the declaration, a line feed and the next "<". The worksheet
    // ends its declaration with a bare line feed, while the relationships and shared strings parts
    // use a carriage return and line feed.
    EXPECT_EQ(sheetXml.substr(0, 57), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<");
    EXPECT_THAT(sheetXml, HasSubstr("<dimension ref=\"A1:C3\"/>"));
    EXPECT_THAT(sheetXml, HasSubstr("<sheetFormatPr defaultRowHeight=\"15\" customHeight=\"1\"/>"
                                    "<cols><col min=\"3\" max=\"3\" width=\"16.632812\" customWidth=\"1\"/></cols>"));
    // A1 holds index 0 into the string table, marked by t="s", and format 1. B1 has font 0 and
    // alignment 4, which is format 0, so its s attribute is left out. Row 3 has no height set and
    // therefore no ht.
    EXPECT_EQ(SheetData(sheetXml),
              "<sheetData>"
              "<row r=\"1\" spans=\"1:3\" ht=\"20\" customHeight=\"1\">"
              "<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>0.5</v></c></row>"
              "<row r=\"2\" spans=\"1:3\" ht=\"22.5\" customHeight=\"1\"></row>"
              "<row r=\"3\" spans=\"1:3\"><c r=\"C3\" s=\"2\"><v>20</v></c></row>"
              "</sheetData>");
    EXPECT_THAT(sheetXml, HasSubstr("<mergeCells count=\"1\"><mergeCell ref=\"A2:B3\"/></mergeCells>"
                                    "<phoneticPr fontId=\"1\" type=\"noConversion\"/>"));
    // Comparing with false asserts that the text is found, with <, &, ' and > each escaped.
    EXPECT_EQ(PackagePart(Path("sheet.xlsx"), "xl/sharedStrings.xml").find("<t>&lt;a &amp; b&apos;s&gt;</t>") ==
                  std::string::npos,
              false);

    const std::string styles = PackagePart(Path("sheet.xlsx"), "xl/styles.xml");
    EXPECT_THAT(styles, HasSubstr("<fonts count=\"3\">"));
    // A colour gets full alpha in front, so 0x00FF0000 becomes FFFF0000. Colour 0 is not written
    // as black but as theme colour 1, as the Arial font below shows.
    EXPECT_THAT(styles, HasSubstr("<font><i/><u/><sz val=\"10\"/><color rgb=\"FFFF0000\"/><name val=\"A&amp;B\"/>"
                                  "</font></fonts>"));
    EXPECT_THAT(styles, HasSubstr("<font><b/><sz val=\"12\"/><color theme=\"1\"/><name val=\"Arial\"/></font>"));
    // Format 0 is the default, and the other two follow in the order in which their cells appear:
    // A1 with the bold font, then C3. The s values in the worksheet count in this list.
    EXPECT_THAT(styles, HasSubstr("<cellXfs count=\"3\">"
                                  "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\">"
                                  "<alignment horizontal=\"left\" vertical=\"center\"/></xf>"
                                  "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\">"
                                  "<alignment horizontal=\"center\" wrapText=\"1\"/></xf>"
                                  "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\">"
                                  "<alignment horizontal=\"right\" vertical=\"center\"/></xf></cellXfs>"));
}

TEST_F(SaveXlsxWorkbookTest, BordersAndFillsAreWrittenForCellsThatCarryThem) {
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(2, 1);
    // No setter makes these; the writer still has to carry them.
    auto& cells = const_cast<std::vector<XlsxCell>&>(sheet->Rows()[0].cells);
    // Font 0 and alignment 4 match the default format, so only the fill and the border set this
    // cell's format apart.
    cells[0].fill = 0x00FF8000u;
    cells[0].border = 0x5;
    cells[0].alignment = 4;
    cells[1].border = 0x9;
    cells[1].alignment = 4;
    ASSERT_TRUE(Save(book, "styled.xlsx"));
    const std::string sheetXml = PackagePart(Path("styled.xlsx"), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(SheetData(sheetXml), "<sheetData><row r=\"1\" spans=\"1:2\"><c r=\"A1\" s=\"1\"/></row></sheetData>")
        << "a cell with a fill is written without content; one with only borders is not written";
    // The first two fills, none and gray125, are reserved by the file format, so the cell's own
    // fill is number 2. Border 0x5 gives left and top lines. The 0x9 of the unwritten second cell
    // adds no border, which keeps the count at 2.
    const std::string styles = PackagePart(Path("styled.xlsx"), "xl/styles.xml");
    EXPECT_THAT(styles, HasSubstr("<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill>"
                                  "<fill><patternFill patternType=\"gray125\"/></fill>"
                                  "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFFF8000\"/>"
                                  "<bgColor indexed=\"64\"/></patternFill></fill></fills>"));
    EXPECT_THAT(styles, HasSubstr("<borders count=\"2\"><border><left/><right/><top/><bottom/><diagonal/></border>"
                                  "<border><left style=\"thin\"><color indexed=\"64\"/></left>"
                                  "<top style=\"thin\"><color indexed=\"64\"/></top></border></borders>"));
    EXPECT_THAT(styles, HasSubstr("<xf numFmtId=\"0\" fontId=\"0\" fillId=\"2\" borderId=\"1\" xfId=\"0\">"));
}

TEST_F(SaveXlsxWorkbookTest, NumbersKeepEveryDigit) {
    struct Case {
        double value;
        const char* text;
    };
    // The values catch both kinds of loss: six significant digits would turn 1234567 into
    // 1.23457e+06, and a fixed seventeen would write 0.1 as 0.10000000000000001. Small values may
    // use an exponent.
    const Case cases[] = {{0.5, "0.5"}, {20.0, "20"}, {1234.567, "1234.567"}, {1234567.0, "1234567"},
                          {0.1, "0.1"}, {-3.25, "-3.25"}, {123456789012.0, "123456789012"}, {1e-7, "1e-07"}};
    for (const Case& c : cases) {
        XlsxWorkbook book;
        book.AddSheet(1, 1)->SetNumber(0, 0, c.value, 0, 4);
        // The file of the previous round is still there, so every save after the first also has to
        // replace an existing file.
        ASSERT_TRUE(Save(book, "n.xlsx"));
        EXPECT_THAT(PackagePart(Path("n.xlsx"), "xl/worksheets/sheet1.xml"),
                    HasSubstr(std::string("<c r=\"A1\"><v>") + c.text + "</v></c>"));
    }
}

TEST_F(SaveXlsxWorkbookTest, OpenpyxlReadsTheWorkbookBack) {
    XlsxWorkbook book;
    const int bold = book.AddFont(L"Arial", 12, 1, 0);
    XlsxSheet* sheet = book.AddSheet(30, 3);
    sheet->SetText(0, 0, L"钢筋 <C16> & 'x'", bold, 1);
    sheet->SetNumber(1, 0, 1234567.0, 0, 4);
    sheet->SetNumber(2, 0, 0.1, 0, 4);
    // Columns 25 and 26 sit on either side of the step from one letter to two, Z and AA.
    sheet->SetText(25, 1, L"Z", 0, 4);
    sheet->SetText(26, 1, L"AA", 0, 4);
    sheet->SetText(0, 2, L"钢筋 <C16> & 'x'", 0, 4);
    sheet->SetColumnWidth(2, 16.0f);
    sheet->SetRowHeight(1, 22.5f);
    sheet->MergeCells(3, 0, 2, 2);
    book.AddSheet(1, 1)->SetNumber(0, 0, 7.0, 0, 4);
    ASSERT_TRUE(Save(book, "read.xlsx"));
    // The range ends at AA3 although the sheet has 30 columns, so it follows the filled cells and
    // not the sheet's size. The integer type of 1234567 also shows that it was written without a
    // decimal point; openpyxl reads 0.1 as a float.
    EXPECT_EQ(ReadWithOpenpyxl(Path("read.xlsx")),
              "sheet Sheet1 A1:AA3\n"
              "A1 str \"钢筋 <C16> & 'x'\"\n"
              "A1 font Arial 12.0 b=True i=False\n"
              "A1 align center\n"
              "B1 int 1234567\n"
              "C1 float 0.1\n"
              "Z2 str 'Z'\n"
              "AA2 str 'AA'\n"
              "A3 str \"钢筋 <C16> & 'x'\"\n"
              "merged D1:E2\n"
              "width C 16.632812\n"
              "height 2 22.5\n"
              "sheet Sheet2 A1:A1\n"
              "A1 int 7\n");
}

TEST_F(SaveXlsxWorkbookTest, SavingTwiceGivesTheSameBytes) {
    XlsxWorkbook book;
    book.AddSheet(2, 2)->SetText(1, 1, L"same", 0, 5);
    ASSERT_TRUE(Save(book, "one.xlsx"));
    ASSERT_TRUE(Save(book, "two.xlsx"));
    const auto one = ReadPackage(Path("one.xlsx"));
    // The entries include docProps/core.xml, so content that varied from one save to the next,
    // such as the current time, would break this. The file sizes then compare the packed form as
    // well.
    EXPECT_EQ(one, ReadPackage(Path("two.xlsx")));
    EXPECT_EQ(std::filesystem::file_size(Path("one.xlsx")), std::filesystem::file_size(Path("two.xlsx")));
    // Saving registers formats in the workbook itself, so a save that added them afresh would
    // leave two here.
    EXPECT_EQ(book.Styles().CellFormats().size(), 1u) << "the second save finds the format of the first";
}

TEST_F(SaveXlsxWorkbookTest, LargeWorkbookIsWrittenWhole) {
    // Well beyond the size of a fixed archive block, with text that hardly compresses.
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(40, 8000);
    std::uint32_t seed = 12345;
    for (std::uint32_t r = 0; r < 8000; ++r) {
        for (std::uint32_t c = 0; c < 40; ++c) {
            // Unsigned arithmetic wraps modulo 2^32, so the sequence is well defined and the same
            // in each run. Dividing by 7 gives long fractions, which makes the sheet large and
            // hard to pack.
            seed = seed * 1103515245u + 12345u;
            sheet->SetNumber(c, r, static_cast<double>(seed) / 7.0, 0, 4);
        }
    }
    ASSERT_TRUE(Save(book, "large.xlsx"));
    EXPECT_GT(std::filesystem::file_size(Path("large.xlsx")), 1796256u);
    const std::string sheetXml = PackagePart(Path("large.xlsx"), "xl/worksheets/sheet1.xml");
    // The last row together with the closing tag shows that the sheet was not cut off at its end.
    EXPECT_THAT(sheetXml, HasSubstr("<row r=\"8000\" spans=\"1:40\"><c r=\"A8000\">"));
    EXPECT_THAT(sheetXml, HasSubstr("</worksheet>"));
}

TEST_F(SaveXlsxWorkbookTest, FailedSavesAreReportedAndLeaveNoFile) {
    struct Case {
        DWORD ops;
        DWORD error;
        unsigned long long budget;
    };
    const Case cases[] = {
        {PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
        {PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 100},
        {PLATFORM_FAULT_FLUSH, ERROR_DISK_FULL, 0},
    };
    for (const Case& c : cases) {
        XlsxWorkbook book;
        book.AddSheet(1, 1)->SetText(0, 0, L"lost", 0, 4);
        // Set after the workbook is built and cleared right after the save, so that neither the
        // setup nor the check for the file runs under the fault.
        PlatformSetFileFault(c.ops, c.error, c.budget);
        EXPECT_FALSE(Save(book, "fault.xlsx")) << c.ops;
        PlatformSetFileFault(0, 0, 0);
        // The write and flush faults strike once output is under way, so the save must also leave
        // nothing half-written under the final name.
        EXPECT_FALSE(std::filesystem::exists(Path("fault.xlsx"))) << c.ops;
    }
    XlsxWorkbook book;
    book.AddSheet(1, 1);
    // No fault is set here; the name points into a folder that the test does not make, and the
    // save must report that too.
    EXPECT_FALSE(Save(book, "no-such-folder/book.xlsx"));
}

TEST_F(SaveXlsxWorkbookTest, WorkbooksThatCannotBeWrittenMakeNoFile) {
    XlsxWorkbook empty;
    EXPECT_FALSE(Save(empty, "empty.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(Path("empty.xlsx")));

    XlsxWorkbook wide;
    // Column index 16384 is one past the last column a worksheet may have, so the whole save is
    // refused rather than the cell dropped.
    wide.AddSheet(16385, 1)->SetNumber(16384, 0, 1.0, 0, 4);
    EXPECT_FALSE(Save(wide, "wide.xlsx"));
    EXPECT_FALSE(std::filesystem::exists(Path("wide.xlsx")));

    XlsxWorkbook widest;
    // The counterpart at the limit: index 16383 is column 16384, and 24 x 676 + 6 x 26 + 4 = 16384
    // spells XFD. The dimension starts at A1 even though only the last cell is filled.
    widest.AddSheet(16384, 1)->SetNumber(16383, 0, 1.0, 0, 4);
    ASSERT_TRUE(Save(widest, "widest.xlsx"));
    EXPECT_THAT(PackagePart(Path("widest.xlsx"), "xl/worksheets/sheet1.xml"),
                HasSubstr("<dimension ref=\"A1:XFD1\"/>"));
}

TEST_F(SaveXlsxWorkbookTest, SheetsWithoutCellsGetNoWorksheetPart) {
    XlsxWorkbook book;
    // Zero columns by three rows makes a sheet without a single cell. It still uses up its number,
    // so the next sheet is written as sheet2.xml and not moved up to sheet1.xml.
    book.AddSheet(0, 3);
    book.AddSheet(1, 1)->SetNumber(0, 0, 2.0, 0, 4);
    ASSERT_TRUE(Save(book, "gap.xlsx"));
    const auto names = Names(ReadPackage(Path("gap.xlsx")));
    EXPECT_THAT(names, ::testing::Contains("xl/worksheets/sheet2.xml"));
    EXPECT_THAT(names, Not(::testing::Contains("xl/worksheets/sheet1.xml")));
}
