// Writes an xlsx workbook as an Office Open XML spreadsheet package (ECMA-376, transitional).
//
// Package entries, in this order:
//   _rels/.rels                    package relationships (app, core, workbook)
//   docProps/app.xml               extended properties: sheet names Sheet1..SheetN
//   docProps/core.xml              core properties (fixed creator and date)
//   xl/_rels/workbook.xml.rels     rId1..rIdN sheets, rIdN+1 styles, rIdN+2 shared strings
//   xl/workbook.xml
//   xl/sharedStrings.xml           only when there is at least one shared string
//   xl/worksheets/sheetK.xml       only for a sheet with at least one column and row
//   xl/styles.xml                  after the sheets: they add the cell formats they use
//   [Content_Types].xml
// Every part is one line after its XML declaration, with no whitespace between elements.
// Cell texts are written so that any text opens (xlsx_xml_text.h: cut to the cell limit,
// characters XML cannot carry escaped), and a number that is not finite as inline text.

#include "host/quantity/save_xlsx_workbook.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/quantity/memory_zip_writer.h"
#include "host/quantity/xlsx_workbook.h"
#include "host/quantity/xlsx_xml_text.h"
#include "platform/windows.h"

namespace {

// The two forms differ in the line end alone: the worksheets and the styles open with the LF form,
// the other parts with the CRLF one.
const char kDeclarationCrLf[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
const char kDeclarationLf[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

const char kRelationshipsNs[] = "http://schemas.openxmlformats.org/package/2006/relationships";
const char kContentTypesNs[] = "http://schemas.openxmlformats.org/package/2006/content-types";
const char kCorePropertiesNs[] = "http://schemas.openxmlformats.org/package/2006/metadata/core-properties";
const char kMainNs[] = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char kOfficeRelationshipsNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char kExtendedPropertiesNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/extended-properties";
const char kVariantTypesNs[] = "http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes";

const char kExtendedPropertiesType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties";
const char kCorePropertiesType[] =
    "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties";
const char kOfficeDocumentType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
const char kWorksheetType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char kStylesType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char kSharedStringsType[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";

// Both counts have to be non-zero, because WriteWorksheet subtracts 1 from each to name the last
// cell, and for unsigned zero that wraps to 4294967295.
bool HasPart(const XlsxSheet& sheet) { return sheet.ColumnCount() != 0 && sheet.RowCount() != 0; }

// Relationship ids are unique within one .rels part, so rId1 here, the workbook, has nothing to do
// with rId1 in the workbook's own relationships, the first sheet.
void WritePackageRelationships(std::string& b) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<Relationships xmlns=\"%s\">", kRelationshipsNs);
    AppendFormatted(b, "<Relationship Id=\"rId3\" Type=\"%s\" Target=\"docProps/app.xml\"/>", kExtendedPropertiesType);
    AppendFormatted(b, "<Relationship Id=\"rId2\" Type=\"%s\" Target=\"docProps/core.xml\"/>", kCorePropertiesType);
    AppendFormatted(b, "<Relationship Id=\"rId1\" Type=\"%s\" Target=\"xl/workbook.xml\"/>", kOfficeDocumentType);
    b += "</Relationships>";
}

// Repeats the names that WriteWorkbook gives the sheets, so a change of the naming has to be made
// in both. For two sheets the count is 2 and the titles are Sheet1 and Sheet2.
void WriteAppProperties(std::string& b, std::size_t sheets) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<Properties xmlns=\"%s\" xmlns:vt=\"%s\">", kExtendedPropertiesNs, kVariantTypesNs);
    b += "<Application>Microsoft Excel</Application><DocSecurity>0</DocSecurity><ScaleCrop>false</ScaleCrop>";
    b += "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>";
    AppendXmlText(b, L"工作表");
    AppendFormatted(b, "</vt:lpstr></vt:variant><vt:variant><vt:i4>%zu</vt:i4></vt:variant></vt:vector></HeadingPairs>",
                    sheets);
    AppendFormatted(b, "<TitlesOfParts><vt:vector size=\"%zu\" baseType=\"lpstr\">", sheets);
    for (std::size_t k = 1; k <= sheets; ++k) AppendFormatted(b, "<vt:lpstr>Sheet%zu</vt:lpstr>", k);
    b += "</vt:vector></TitlesOfParts>";
    b += "<LinksUpToDate>false</LinksUpToDate><SharedDoc>false</SharedDoc>"
         "<HyperlinksChanged>false</HyperlinksChanged><AppVersion>12.0000</AppVersion>";
    b += "</Properties>";
}

void WriteCoreProperties(std::string& b) {
    b += kDeclarationCrLf;
    // Longer than a formatted piece may be, so it is put together plainly.
    b += "<cp:coreProperties xmlns:cp=\"";
    b += kCorePropertiesNs;
    b += "\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
         "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    b += "<dc:creator>Windows</dc:creator><cp:lastModifiedBy>Windows</cp:lastModifiedBy>"
         "<dcterms:modified xsi:type=\"dcterms:W3CDTF\">2024-06-04T06:59:43Z</dcterms:modified>";
    b += "</cp:coreProperties>";
}

// WriteWorkbook relies on this numbering, as it refers to sheet k by rIdk. With three sheets, rId1
// to rId3 are the sheets, rId4 the styles and rId5 the shared strings.
void WriteWorkbookRelationships(std::string& b, std::size_t sheets, bool sharedStrings) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<Relationships xmlns=\"%s\">", kRelationshipsNs);
    for (std::size_t k = 1; k <= sheets; ++k) {
        AppendFormatted(b, "<Relationship Id=\"rId%zu\" Type=\"%s\" Target=\"worksheets/sheet%zu.xml\"/>", k,
                        kWorksheetType, k);
    }
    AppendFormatted(b, "<Relationship Id=\"rId%zu\" Type=\"%s\" Target=\"styles.xml\"/>", sheets + 1, kStylesType);
    // The shared strings take the last id, so leaving them out shifts no other.
    if (sharedStrings) {
        AppendFormatted(b, "<Relationship Id=\"rId%zu\" Type=\"%s\" Target=\"sharedStrings.xml\"/>", sheets + 2,
                        kSharedStringsType);
    }
    b += "</Relationships>";
}

// One running number serves as the visible name, the sheetId and the relationship id, so the three
// agree: the second sheet is Sheet2, sheetId 2 and rId2.
void WriteWorkbook(std::string& b, std::size_t sheets) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<workbook xmlns=\"%s\" xmlns:r=\"%s\">", kMainNs, kOfficeRelationshipsNs);
    b += "<fileVersion appName=\"xl\" lastEdited=\"4\" lowestEdited=\"4\" rupBuild=\"4505\"/>"
         "<workbookPr defaultThemeVersion=\"124226\"/>"
         "<bookViews><workbookView xWindow=\"80\" yWindow=\"110\" windowWidth=\"38330\" windowHeight=\"17840\"/>"
         "</bookViews><sheets>";
    for (std::size_t k = 1; k <= sheets; ++k) {
        AppendFormatted(b, "<sheet name=\"Sheet%zu\" sheetId=\"%zu\" r:id=\"rId%zu\"/>", k, k, k);
    }
    b += "</sheets><calcPr calcId=\"124519\"/><fileRecoveryPr repairLoad=\"1\"/></workbook>";
}

// A cell refers to a text by its position in this list, counted from 0, so the strings keep their
// stored order and none may be skipped, not even an empty one.
void WriteSharedStrings(std::string& b, const std::vector<std::wstring>& strings) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<sst xmlns=\"%s\" count=\"%zu\" uniqueCount=\"%zu\">", kMainNs, strings.size(), strings.size());
    for (const std::wstring& s : strings) {
        b += "<si><t>";
        AppendCellText(b, s.c_str());
        b += "</t></si>";
    }
    b += "</sst>";
}

// Numbers are written in the shortest form that reads back as the same double, so that a
// weight of 1234567 stays 1234567 and not a six-digit rounding of it.
void AppendNumber(std::string& b, double value) {
    // The longest such form of a double, like -2.2250738585072014e-308, has 24 characters, so 32
    // are enough and the error code is not looked at. to_chars writes no terminating null; the end
    // comes from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    b.append(buffer, result.ptr);
}

// Registers the format of each cell it writes with the style table. index counts from 0 and the
// file's rows from 1. row.cells is read by position, so it has to hold at least as many cells as
// columns says.
void WriteRow(std::string& b, const XlsxRow& row, std::uint32_t index, std::uint32_t columns, XlsxStyleTable& styles) {
    b += "<row r=\"";
    AppendDecimal(b, static_cast<long long>(index) + 1);
    b += "\" spans=\"1:";
    AppendDecimal(b, columns);
    b += '"';
    // Heights are kept in tenths of a point: 155 is written as 15.5 and 150 as 15. A height of 0
    // means the row has none of its own and takes the sheet's default.
    if (row.height != 0) {
        b += " ht=\"";
        AppendDecimal(b, row.height / 10);
        if (row.height % 10 != 0) {
            b += '.';
            AppendDecimal(b, row.height % 10);
        }
        b += '"';
        b += " customHeight=\"1\"";
    }
    b += '>';
    for (std::uint32_t c = 0; c < columns; ++c) {
        const XlsxCell& cell = row.cells[c];
        // An empty cell without a fill is left out, and its font, alignment and border register no
        // format. The r attribute keeps the later cells in their columns.
        if (cell.kind == XlsxCell::kEmpty && cell.fill == 0) continue;
        b += "<c r=\"";
        AppendCellReference(b, c, index);
        b += '"';
        // The result is a position in cellXfs. WriteStyles puts a fixed default format at 0, so
        // format 0 needs no s attribute and format n is entry n - 1 of CellFormats().
        const int format = styles.CellFormatIndex(cell.font, cell.alignment, cell.border, cell.fill);
        if (format != 0) {
            b += " s=\"";
            AppendDecimal(b, format);
            b += '"';
        }
        if (cell.kind == XlsxCell::kText) {
            b += " t=\"s\"><v>";
            AppendDecimal(b, cell.stringIndex);
            b += "</v></c>";
        } else if (cell.kind == XlsxCell::kNumber && !std::isfinite(cell.number)) {
            // A number cell holds finite numbers only; "inf" or "nan" in <v> makes the sheet
            // unreadable. What the program computed is kept, as text.
            b += " t=\"inlineStr\"><is><t>";
            // Inline text needs no place in the shared string table, which BuildPackage has
            // already written by the time it comes to the sheets.
            b += std::isnan(cell.number) ? "nan" : cell.number > 0 ? "inf" : "-inf";
            b += "</t></is></c>";
        } else if (cell.kind == XlsxCell::kNumber) {
            b += "><v>";
            AppendNumber(b, cell.number);
            b += "</v></c>";
        } else {
            b += "/>";
        }
    }
    b += "</row>";
}

// Needs a sheet that passes HasPart. The schema fixes the order of the child elements, so cols has
// to stay before sheetData and mergeCells after it.
void WriteWorksheet(std::string& b, const XlsxSheet& sheet, XlsxStyleTable& styles) {
    const std::uint32_t columns = sheet.ColumnCount();
    const std::uint32_t rows = sheet.RowCount();
    b += kDeclarationLf;
    AppendFormatted(b, "<worksheet xmlns=\"%s\" xmlns:r=\"%s\">", kMainNs, kOfficeRelationshipsNs);
    b += "<dimension ref=\"A1:";
    // References are built from positions counted from 0: three columns and five rows end at
    // column 2, row 4, which gives A1:C5.
    AppendCellReference(b, columns - 1, rows - 1);
    b += "\"/>";
    b += "<sheetViews><sheetView tabSelected=\"1\" workbookViewId=\"0\"><selection activeCell=\"A1\" sqref=\"A1\"/>"
         "</sheetView></sheetViews>";
    // The default height is written as it stands, while WriteRow divides a row's own height by
    // ten, so the two numbers are in different units.
    AppendFormatted(b, "<sheetFormatPr defaultRowHeight=\"%d\" customHeight=\"1\"/>", sheet.DefaultRowHeight());

    const std::vector<float>& widths = sheet.ColumnWidths();
    // A cols element must contain at least one col, so it is opened only when some column has a
    // width. The same holds for mergeCells below.
    bool anyWidth = false;
    for (float w : widths) anyWidth = anyWidth || w != 0.0f;
    if (anyWidth) {
        b += "<cols>";
        for (std::uint32_t i = 0; i < widths.size(); ++i) {
            // Width 0 stands for not set; such a column gets no entry and keeps the reader's
            // default.
            if (widths[i] == 0.0f) continue;
            // The added padding is summed in single precision, as the stored width is a float.
            const float width = widths[i] + 0.6328125f;
            // Each entry covers one column, counted from 1: a width of 10 at i = 2 gives min and
            // max 3 and a width of 10.6328125, printed with six decimals.
            AppendFormatted(b, "<col min=\"%u\" max=\"%u\" width=\"%f\" customWidth=\"1\"/>", i + 1, i + 1,
                            static_cast<double>(width));
        }
        b += "</cols>";
    }

    b += "<sheetData>";
    for (std::uint32_t r = 0; r < rows; ++r) WriteRow(b, sheet.Rows()[r], r, columns, styles);
    b += "</sheetData>";

    const std::vector<XlsxMergeRange>& merged = sheet.MergedBlocks();
    if (!merged.empty()) {
        AppendFormatted(b, "<mergeCells count=\"%zu\">", merged.size());
        for (const XlsxMergeRange& m : merged) {
            b += "<mergeCell ref=\"";
            AppendCellReference(b, m.column, m.row);
            b += ':';
            // The end cell is the last one inside the block, hence the - 1. Column 1, row 2 with
            // three columns and two rows gives B3:D4. Both counts have to be at least 1.
            AppendCellReference(b, m.column + m.columnCount - 1, m.row + m.rowCount - 1);
            b += "\"/>";
        }
        b += "</mergeCells>";
    }
    b += "<phoneticPr fontId=\"1\" type=\"noConversion\"/><printOptions gridLines=\"1\"/>"
         "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>";
    b += "</worksheet>";
}

// Reads the two low bits of the alignment; 0 and 3 both give left.
const char* HorizontalName(int alignment) {
    switch (alignment & 3) {
    case 1: return "center";
    case 2: return "right";
    default: return "left";
    }
}

// Each list starts with fixed entries ahead of those of the style table: one font, two fills, one
// border, one cell format. A cell format's font, fill and border numbers are written unchanged, so
// they have to be positions in these lists with the fixed entries counted.
void WriteStyles(std::string& b, const XlsxStyleTable& styles) {
    b += kDeclarationLf;
    AppendFormatted(b, "<styleSheet xmlns=\"%s\">", kMainNs);

    AppendFormatted(b, "<fonts count=\"%zu\">", styles.Fonts().size() + 1);
    b += "<font><sz val=\"9\"/><color theme=\"1\"/><name val=\"";
    AppendXmlText(b, L"宋体");
    b += "\"/><family val=\"2\"/><charset val=\"134\"/><scheme val=\"minor\"/></font>";
    for (const XlsxFont& f : styles.Fonts()) {
        b += "<font>";
        if (f.style & 1) b += "<b/>";
        if (f.style & 2) b += "<i/>";
        if (f.style & 4) b += "<u/>";
        AppendFormatted(b, "<sz val=\"%d\"/>", f.size);
        // Colour 0 stands for the theme's colour; another value goes out as eight hex digits,
        // alpha first, so opaque red is FFFF0000.
        if (f.colour != 0) {
            AppendFormatted(b, "<color rgb=\"%08X\"/>", f.colour);
        } else {
            b += "<color theme=\"1\"/>";
        }
        b += "<name val=\"";
        // A font name may contain characters that XML reserves, so it goes through the escaping
        // helper and not through a format string.
        AppendXmlText(b, f.name.c_str());
        b += "\"/></font>";
    }
    b += "</fonts>";

    AppendFormatted(b, "<fills count=\"%zu\">", styles.Fills().size() + 2);
    // Spreadsheet readers reserve the first two fills for none and gray125, so the first fill of
    // the table has number 2.
    b += "<fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>";
    for (std::uint32_t colour : styles.Fills()) {
        AppendFormatted(b,
                        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"%08X\"/><bgColor indexed=\"64\"/>"
                        "</patternFill></fill>",
                        colour);
    }
    b += "</fills>";

    AppendFormatted(b, "<borders count=\"%zu\">", styles.Borders().size() + 1);
    b += "<border><left/><right/><top/><bottom/><diagonal/></border>";
    static const char* const kSides[] = {"left", "right", "top", "bottom"};
    for (std::uint32_t bits : styles.Borders()) {
        b += "<border>";
        for (int side = 0; side < 4; ++side) {
            // Bit 0 is left, 1 right, 2 top and 3 bottom, so the value 5 draws the left and the
            // top side.
            if (bits & (1u << side)) {
                AppendFormatted(b, "<%s style=\"thin\"><color indexed=\"64\"/></%s>", kSides[side], kSides[side]);
            }
        }
        b += "</border>";
    }
    b += "</borders>";

    b += "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\">"
         "<alignment vertical=\"center\"/></xf></cellStyleXfs>";
    AppendFormatted(b, "<cellXfs count=\"%zu\">", styles.CellFormats().size() + 1);
    b += "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\">"
         "<alignment horizontal=\"left\" vertical=\"center\"/></xf>";
    for (const XlsxCellFormat& f : styles.CellFormats()) {
        AppendFormatted(b, "<xf numFmtId=\"0\" fontId=\"%d\" fillId=\"%d\" borderId=\"%d\" xfId=\"0\">", f.font, f.fill,
                        f.border);
        AppendFormatted(b, "<alignment horizontal=\"%s\"", HorizontalName(f.alignment));
        // Of these two bits, 4 is center, 8 and 12 are top, and 0 leaves the attribute out. An
        // alignment of 0x15 is thus centred both ways with wrapped text.
        const int vertical = f.alignment & 0xC;
        if (vertical != 0) AppendFormatted(b, " vertical=\"%s\"", vertical == 4 ? "center" : "top");
        if (f.alignment & 0x10) b += " wrapText=\"1\"";
        b += "/></xf>";
    }
    b += "</cellXfs>";

    b += "<cellStyles count=\"1\"><cellStyle name=\"";
    AppendXmlText(b, L"常规");
    b += "\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    b += "<dxfs count=\"0\"/><tableStyles count=\"0\" defaultTableStyle=\"TableStyleMedium9\" "
         "defaultPivotStyle=\"PivotStyleLight16\"/>";
    b += "</styleSheet>";
}

// Default entries set a type by file extension, and an Override replaces it for one part.
void WriteContentTypes(std::string& b, std::size_t sheets, bool sharedStrings) {
    b += kDeclarationCrLf;
    AppendFormatted(b, "<Types xmlns=\"%s\">", kContentTypesNs);
    b += "<Override PartName=\"/xl/styles.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
         "<Override PartName=\"/docProps/app.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>";
    for (std::size_t k = 1; k <= sheets; ++k) {
        AppendFormatted(b,
                        "<Override PartName=\"/xl/worksheets/sheet%zu.xml\" "
                        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>",
                        k);
    }
    if (sharedStrings) {
        b += "<Override PartName=\"/xl/sharedStrings.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>";
    }
    b += "<Override PartName=\"/docProps/core.xml\" "
         "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>";
    b += "</Types>";
}

// Builds the whole package in memory; empty when the archive failed.
std::vector<std::uint8_t> BuildPackage(XlsxWorkbook& workbook) {
    const std::size_t sheets = workbook.Sheets().size();
    const bool sharedStrings = !workbook.SharedStrings().empty();
    MemoryZipWriter zip;
    std::string part;
    bool ok = true;
    // Stores the buffer as an entry and empties it, or the next part would begin with this one's
    // text. Add stands first in the condition, so later entries are still handed over after a
    // failure, and one failure keeps ok false to the end.
    auto add = [&](const char* name) {
        ok = zip.Add(name, part) && ok;
        part.clear();
    };

    WritePackageRelationships(part);
    add("_rels/.rels");
    WriteAppProperties(part, sheets);
    add("docProps/app.xml");
    WriteCoreProperties(part);
    add("docProps/core.xml");
    WriteWorkbookRelationships(part, sheets, sharedStrings);
    add("xl/_rels/workbook.xml.rels");
    WriteWorkbook(part, sheets);
    add("xl/workbook.xml");
    if (sharedStrings) {
        WriteSharedStrings(part, workbook.SharedStrings());
        add("xl/sharedStrings.xml");
    }
    for (std::size_t k = 1; k <= sheets; ++k) {
        const XlsxSheet& sheet = *workbook.Sheets()[k - 1];
        // k is not renumbered after a skipped sheet: with the second of three empty, the entries
        // are sheet1.xml and sheet3.xml, and rId3 still means the third sheet.
        if (!HasPart(sheet)) continue;
        WriteWorksheet(part, sheet, workbook.Styles());
        std::string name;
        AppendFormatted(name, "xl/worksheets/sheet%zu.xml", k);
        add(name.c_str());
    }
    // If this ran before the sheets, cells could carry format numbers past the end of the written
    // cellXfs.
    WriteStyles(part, workbook.Styles());
    add("xl/styles.xml");
    WriteContentTypes(part, sheets, sharedStrings);
    add("[Content_Types].xml");

    std::vector<std::uint8_t> bytes = zip.Finish();
    // An empty result is the one sign of failure the caller gets, so the bytes of an incomplete
    // archive are dropped.
    if (!ok) bytes.clear();
    return bytes;
}

// Writes the bytes in one write; a file that could not be written whole is removed, so
// that no broken workbook is left behind.
bool WriteWholeFile(const wchar_t* path, const std::vector<std::uint8_t>& bytes) {
    // WriteFile takes its length as a 32-bit DWORD. The test stands before the open, so a refused
    // package does not touch a file already at the path.
    if (bytes.size() > std::numeric_limits<DWORD>::max()) return false;
    // CREATE_ALWAYS empties an existing file at once, and share mode 0 keeps others from opening
    // it during the write.
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    // CloseHandle stands first in the condition so that it also runs after a failed write. The
    // handle has to be closed before DeleteFileW, since the file was opened without delete
    // sharing.
    ok = CloseHandle(file) && ok;
    if (!ok) DeleteFileW(path);
    return ok;
}

} // namespace

// Builds the package completely in memory before the file is opened, so a failed build leaves an
// existing file as it was. Formats that the build added to the workbook's styles stay there even
// when the save fails.
bool SaveXlsxWorkbook(XlsxWorkbook& workbook, const wchar_t* path) {
    if (workbook.Sheets().empty() || path == nullptr) return false;
    std::vector<std::uint8_t> bytes;
    try {
        // Just a thrown text is turned into false; another exception, such as std::bad_alloc, goes
        // on to the caller.
        bytes = BuildPackage(workbook);
    } catch (const char*) {
        // A sheet wider than the format allows (beyond column XFD) has no valid package.
        return false;
    }
    if (bytes.empty()) return false;
    return WriteWholeFile(path, bytes);
}
