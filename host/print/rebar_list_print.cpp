/*
 * Lays out rebar rows as table pages and prints them, or counts the pages without printing.
 * PrintRebarList opens the device context, works out the page size, calls Init once and then
 * DrawPage page by page; each call returns the row where the next one starts. DrawPage lets
 * DrawPageHeader set the page edges, then moves y down from top and stops before a row that would
 * pass bottom. The layout carries sectionMask, lastTitle and memberStart from page to page, so one
 * object must serve the whole job and take the rows in order.
 */
#include "host/print/rebar_list_print.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>

#include "host/print/member_print_order.h"
#include "host/print/print_row_cells.h"
#include "host/quantity/printed_bar_sketch.h"
#include "platform/print/print_dc.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace host::print {
namespace {

constexpr std::uint32_t kGrey = 0xFF969696;
constexpr std::uint32_t kBlack = 0xFF000000;
// Must stay equal to columnWidths[2]: sketches are measured and centred with this width but placed
// at the left edge of that column.
constexpr int kSketchWidth = 197;
constexpr std::size_t kCellTextLimit = 1499;

// The horizontal value takes the low two bits and the vertical one the bits above, so Align(2, 1)
// is 2 | 4 = 6.
int Align(int horizontal, int vertical) { return horizontal | (vertical << 2); }

float TextHeight(ui::GdiPlusHelper& g, const wchar_t* text, const Gdiplus::Font* font) {
    float w = 0, h = 0;
    g.MeasureText(text, static_cast<int>(std::wcslen(text)), font, &w, &h);
    return h;
}

void Text(ui::GdiPlusHelper& g, const std::wstring& text, const Gdiplus::Font* font, float x, float y, float w,
          float h) {
    if (!text.empty()) g.DrawTextInRect(text.c_str(), static_cast<int>(text.size()), font, x, y, w, h);
}

std::wstring Cell(const PrintRow& row, int column, const sys::PartitionObj* partition) {
    std::wstring text = PrintCellText(row, column, partition);
    if (text.size() > kCellTextLimit) text.resize(kCellTextLimit);
    return text;
}

// The result is a bit position in sectionMask, counted from 1 so that 0 can mean "no section
// title": L"盖筋" gives 2, which is mask value 4.
int SectionOf(const wchar_t* name) {
    static const wchar_t* const kSections[] = {L"底筋", L"盖筋", L"分布筋", L"加强筋"};
    for (int i = 0; i < 4; ++i)
        if (std::wcscmp(name, kSections[i]) == 0) return i + 1;
    return 0;
}

// Fonts made by CreateGdiPlusFont go back through the matching ui call instead of a plain delete.
struct FontDeleter {
    void operator()(Gdiplus::Font* font) const { ui::DeleteGdiPlusFont(font); }
};
using FontPtr = std::unique_ptr<Gdiplus::Font, FontDeleter>;

FontPtr Font(const wchar_t* family, float points, int style = 0) {
    return FontPtr(ui::CreateGdiPlusFont(family, points, style, Gdiplus::UnitPoint));
}

} // namespace

int RebarListJobCopies(const wchar_t* copiesText) {
    const std::int64_t copies = sys::ReadTypedLeadingInteger(copiesText != nullptr ? copiesText : L"");
    // Clamped while still 64 bits wide: 4294967297 gives 10, whereas narrowing it to int first
    // would leave 1.
    return static_cast<int>(std::clamp<std::int64_t>(copies, 1, 10));
}

DEVMODEW RebarListPrinterMode(int copies) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    // The driver reads just the members flagged here, so a setting added below needs its flag as
    // well.
    mode.dmFields = DM_PAPERSIZE | DM_ORIENTATION | DM_COPIES | DM_COLOR;
    mode.dmPaperSize = DMPAPER_A4;
    mode.dmOrientation = DMORIENT_PORTRAIT;
    mode.dmCopies = static_cast<short>(std::clamp(copies, 1, 10));
    mode.dmColor = DMCOLOR_COLOR;
    return mode;
}

std::wstring RebarListPageFooter(int page, int total, const std::tm& t) {
    wchar_t text[96];
    // tm_year counts from 1900 and tm_mon from 0, and nothing is zero-padded: year 125, month 0,
    // day 5 at 9:07 prints as 2025/1/5 9:7. The longest result is 82 characters (two ints of 11,
    // five unsigned of 10, ten fixed), so 96 is enough.
    std::swprintf(text, 96, L"第%d页，共%d页 %u/%u/%u %u:%u", page, total, static_cast<unsigned>(t.tm_year + 1900),
                  static_cast<unsigned>(t.tm_mon + 1), static_cast<unsigned>(t.tm_mday),
                  static_cast<unsigned>(t.tm_hour), static_cast<unsigned>(t.tm_min));
    return text;
}

void PrintPageLayout::Init(const RebarListPrintSource& source, int width, int height) {
    // Held by pointer, not copied: the source must outlive the layout, and Init must run before
    // any page is drawn.
    source_ = &source;
    pageWidth = width;
    pageHeight = height;
    right = width - 20;
    // The last column takes what is left: the first seven add up to 583 and the two side margins
    // to 40, together 623. A width of 800 gives 177, and 20 + 583 + 177 = 780 is exactly right.
    columnWidths[7] = width - 623;
    headerHeight = 43;
    sectionMask = 0;
    lastTitle.clear();
    memberStart = false;
}

// Sums the widths before the column, so ColumnLeft(2) is 20 + 100 + 43 = 163.
int PrintPageLayout::ColumnLeft(int column) const {
    int x = left;
    for (int i = 0; i < column; ++i)
        x += columnWidths[i];
    return x;
}

// Sets left, right, top and bottom as well as drawing. On return top is the first free line under
// the column titles and bottom is where the footer begins, so DrawPage has to call this before it
// places a row.
void PrintPageLayout::DrawPageHeader(ui::GdiPlusHelper& g, int page, int total) {
    static const wchar_t* const kTitles[8] = {L"构件名称", L"直径", L"钢筋简图", L"料长",
                                              L"根*件",    L"总根数", L"重量",   L"备注"};
    g.SetTextAlign(Align(1, 1));
    g.SetFillColor(kBlack);
    FontPtr titleFont = Font(L"宋体", 25, Gdiplus::FontStyleBold);
    FontPtr font = Font(L"宋体", 12);
    const float hT = TextHeight(g, L"A", titleFont.get());
    const float hN = TextHeight(g, L"A", font.get());
    left = 20;
    right = pageWidth - 20;
    top = 40;
    Text(g, source_->title, titleFont.get(), 20, 40, static_cast<float>(pageWidth - 40), hT);
    top += static_cast<int>(hT);
    g.SetTextAlign(Align(0, 2));
    Text(g, L"工程：", font.get(), static_cast<float>(left + 5), static_cast<float>(top),
         static_cast<float>(right - left - 5), hN);
    Text(g, source_->projectText, font.get(), static_cast<float>(left + 50), static_cast<float>(top),
         static_cast<float>(right - left - 50), hN);
    g.SetTextAlign(Align(2, 2));
    Text(g, L"部位：" + source_->positionText, font.get(), static_cast<float>(left), static_cast<float>(top),
         static_cast<float>(right - left - 5), hN);
    top += static_cast<int>(hN);
    // Rows end where the footer line starts; the footer takes one text height and leaves 20 units
    // below it.
    bottom = pageHeight - static_cast<int>(hN) - 20;
    g.SetTextAlign(Align(0, 1));
    Text(g, L"审核：              翻样：", font.get(), static_cast<float>(left), static_cast<float>(bottom),
         static_cast<float>(right - left), hN);
    g.SetTextAlign(Align(2, 1));
    Text(g, RebarListPageFooter(page, total, source_->createdAt), font.get(), static_cast<float>(left),
         static_cast<float>(bottom), static_cast<float>(right - left), hN);
    g.SetPen(kGrey, 0.5f);
    g.DrawLine(left, top, right, top);
    g.DrawLine(left, top + 43, right, top + 43);
    for (int i = 0; i < 8; ++i)
        g.DrawLine(ColumnLeft(i), top, ColumnLeft(i), top + 43);
    g.DrawLine(right, top, right, top + 43);
    g.SetTextAlign(Align(1, 1));
    for (int i = 0; i < 8; ++i) {
        const int x = ColumnLeft(i);
        const int w = i == 7 ? right - x : columnWidths[i];
        Text(g, kTitles[i], font.get(), x, top, w, 43);
    }
    top += 43;
}

bool PrintPageLayout::TitleRow(ui::GdiPlusHelper& g, const std::wstring& text, const Gdiplus::Font* font,
                               std::size_t index, float& y) {
    // The fit is tested before anything is drawn, so a false result leaves both the page and y as
    // they were and the title can be tried again on the next page.
    const float h = std::round(2 * TextHeight(g, text.c_str(), font));
    if (y + h > bottom) return false;
    // The index is the row's place in the whole list, not on the page: titles at rows 0 and 1 get
    // the thin grey line, later ones a black line that sets the groups apart.
    if (index > 1)
        g.SetPen(kBlack, 1);
    else
        g.SetPen(kGrey, 0.5f);
    // Top and side lines only; the lower edge comes from the next row's top line or from the
    // closing line of DrawPage.
    g.DrawLine(left, y, right, y);
    g.SetPen(kGrey, 0.5f);
    g.DrawLine(left, y, left, y + h);
    g.DrawLine(right, y, right, y + h);
    g.SetTextAlign(Align(1, 1));
    Text(g, text, font, left, y, right - left, h);
    y += h;
    return true;
}

std::size_t PrintPageLayout::DrawPage(ui::GdiPlusHelper& g, std::size_t first, const Gdiplus::Font* sketchFont,
                                      const Gdiplus::Font* textFont, const Gdiplus::Font* symbolFont, int page,
                                      int total) {
    DrawPageHeader(g, page, total);
    const std::vector<PrintRow>& rows = *source_->rows;
    const sys::PartitionObj* partition = source_->partition;
    float y = static_cast<float>(top);
    std::size_t n = first;
    for (; n < rows.size(); ++n) {
        const PrintRow& row = rows[n];
        const float u = y;
        if (row.kind == PrintRowKind::MemberHeader) {
            // Stays set until a bar row has been printed, even across a page break, so the
            // member's name appears beside its first bar row wherever that row lands.
            memberStart = true;
            std::wstring category;
            if (row.bar) row.bar->CategoryText(&category);
            if (!category.empty() && category[0] == L'&') {
                // With every bit set, the section test further down finds its title already
                // printed, so rows after such a header get no section titles.
                sectionMask = ~0;
                const wchar_t* name = row.member ? row.member->DisplayName() : nullptr;
                if (name && (lastTitle.empty() || lastTitle != name)) {
                    if (!TitleRow(g, name, textFont, n, y)) break;
                    // Stored only after the title was really drawn. If it did not fit, the loop
                    // ends on this header and the next page meets it again with the old value.
                    lastTitle = name;
                }
            }
            continue;
        }
        if (row.kind == PrintRowKind::Layout) {
            const sys::VectorImage2& drawing = LayoutDrawing(row);
            const float w = drawing.Width(), dh = drawing.Height();
            if (!drawing.IsEmpty() && w > 0 && dh > 0) {
                // The row is 100 to 400 high whatever the drawing's own height; the drawing is
                // then scaled to fit with 5 units free on each side. With 760 across, a 1000 x 800
                // drawing gets h = 400 and scale min(0.75, 0.4875) = 0.4875, so it prints 487.5 x
                // 390.
                const float h = std::clamp(dh, 100.0f, 400.0f);
                const float end = std::round(y + h);
                if (end > static_cast<float>(bottom)) break;
                const float across = static_cast<float>(right - left);
                const float scale = std::min((across - 10.0f) / w, (h - 10.0f) / dh);
                if (scale > 0)
                    drawing.Draw(g, static_cast<float>(left) + (across - w * scale) / 2.0f,
                                 u + (h - dh * scale) / 2.0f, scale);
                g.SetPen(kGrey, 0.5f);
                if (y > static_cast<float>(top)) g.DrawLine(left, u, right, u);
                g.DrawLine(left, u, left, end);
                g.DrawLine(right, u, right, end);
                y = end;
                continue;
            }
            // An empty drawing prints as a table row.
        }
        if (row.barCount > 0 && row.member) {
            const sys::ClassDescriptor* desc = row.member->GetClassDesc();
            const wchar_t* name = SlabBarKindName(desc && desc->name ? desc->name : "");
            const int section = SectionOf(name);
            // The mask outlives the page, so a section title is not repeated when its rows run on
            // to the next one. The upper limit keeps the shift within an int.
            if (section != 0 && section < 31 && !(sectionMask & (1 << section))) {
                if (!TitleRow(g, name, textFont, n, y)) break;
                sectionMask |= 1 << section;
                // Cancels the loop's ++n so the same row comes round again, now with u below the
                // title and its bit set. At row 0 the unsigned index wraps and the increment
                // brings it back to 0.
                --n;
                continue;
            }
        }
        float h = 0;
        SketchExtent stored{};
        if (row.kind == PrintRowKind::StoredRow && row.storedRow) {
            stored = MeasureAddedRowSketch(row.storedRow->shape.data(), static_cast<int>(row.storedRow->shape.size()),
                                           &g, sketchFont, kSketchWidth, 0, 0, nullptr, nullptr);
            // An extent with max below min gives a negative height, which this minimum turns into
            // 43.
            h = std::max(stored.maxY - stored.minY, 43.0f);
        } else if (row.bar) {
            h = std::max(static_cast<float>(MeasureBarSketchHeight(*row.bar, &g, sketchFont, kSketchWidth, 0, 0,
                                                                    nullptr, nullptr, partition)),
                         43.0f);
        }
        const std::wstring length = Cell(row, 2, partition);
        // The length is the one cell text that can raise the row's height; the other texts have to
        // manage with the height found here.
        h = std::round(std::max(h, TextHeight(g, length.c_str(), textFont)));
        // Nothing of the row has been drawn yet and memberStart is untouched, so the next page can
        // start with this row unchanged.
        if (y + h > bottom) break;
        g.SetPen(kGrey, 0.5f);
        // The first row needs no top line because the header has drawn one there. Within a member
        // the line starts after the 100-unit name column, which leaves that column as one open
        // cell.
        if (y > top) g.DrawLine(memberStart ? left : left + 100, u, right, u);
        for (int i = 0; i < 8; ++i)
            g.DrawLine(ColumnLeft(i), u, ColumnLeft(i), u + h);
        g.DrawLine(right, u, right, u + h);
        g.SetTextAlign(Align(1, 1));
        if (memberStart) {
            std::wstring name;
            std::wstring category;
            if (row.bar) row.bar->CategoryText(&category);
            // The first four characters of such a category are dropped: L"&001KL1" prints as
            // L"KL1". One of four characters or fewer leaves the name empty and falls to the
            // default below.
            if (!category.empty() && category[0] == L'&')
                name = category.size() > 4 ? category.substr(4) : std::wstring();
            else if (row.member)
                row.member->GetLabel(&name);
            if (name.empty()) name = L"未知";
            Text(g, name, textFont, left, u, columnWidths[0], h);
        }
        // Cell numbers run one behind the table columns, since the name in column 0 is not a cell:
        // cell 0 goes to column 1, cell 2 to column 3 and cell 6 to column 7.
        Text(g, Cell(row, 0, partition), symbolFont, ColumnLeft(1), u, columnWidths[1], h);
        if (row.kind == PrintRowKind::StoredRow && row.storedRow) {
            // An added row without shape items measures empty: there is no sketch to place.
            if (stored.maxX >= stored.minX && stored.maxY >= stored.minY) {
                const float sw = stored.maxX - stored.minX, sh = stored.maxY - stored.minY;
                // Subtracting minX and minY moves the sketch's own corner to the centred spot. For
                // x from -10 to 90 the width is 100, the origin 163 + 48.5 + 10 = 221.5, and the
                // left edge lands at 211.5 with 48.5 free on both sides.
                DrawAddedRowSketch(row.storedRow->shape.data(), static_cast<int>(row.storedRow->shape.size()), &g,
                                   sketchFont, ColumnLeft(2) + (kSketchWidth - sw) / 2 - stored.minX,
                                   u + (h - sh) / 2 - stored.minY, static_cast<int>(sw), static_cast<int>(sh), 0,
                                   nullptr, nullptr);
            }
        } else if (row.bar) {
            DrawBarSketch(*row.bar, &g, sketchFont, ColumnLeft(2), u, kSketchWidth, static_cast<int>(h), 0, nullptr,
                          nullptr, partition);
        }
        // The sketch calls draw through the same helper, so colour and alignment are set again
        // before the remaining texts.
        g.SetFillColor(kBlack);
        g.SetTextAlign(Align(1, 1));
        Text(g, length, textFont, ColumnLeft(3), u, columnWidths[3], h);
        for (int c = 4; c <= 6; ++c)
            Text(g, Cell(row, c - 1, partition), textFont, ColumnLeft(c), u, columnWidths[c], h);
        const std::wstring remark = Cell(row, 6, partition);
        if (!remark.empty())
            g.DrawTextClipped(remark.c_str(), static_cast<int>(remark.size()), textFont, ColumnLeft(7), u,
                              right - ColumnLeft(7), h);
        memberStart = false;
        y = u + h;
    }
    if (y > top) {
        g.SetPen(kGrey, 0.5f);
        g.DrawLine(left, y, right, y);
    }
    return n;
}

int PrintRebarList(const RebarListPrintSource& source, const std::wstring& printer, int copies, bool countOnly,
                   int totalPages, bool printCover, const wchar_t* outputFile) {
    const DEVMODEW mode = RebarListPrinterMode(copies);
    // An information context answers measurements but takes no output. Counting therefore skips
    // the document and page calls but still runs the layout in full, and since totalPages appears
    // just in the footer text, its value does not affect the count.
    const HDC dc = countOnly ? CreateICW(L"WINSPOOL", printer.c_str(), nullptr, &mode)
                             : CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, &mode);
    if (!dc) return kPrinterNotOpened;
    int pages = 0;
    bool cut = false;
    {
        // The inner block makes the helper and the fonts end before DeleteDC releases the context
        // they work on.
        ui::GdiPlusHelper g(dc);
        FontPtr sketchFont = Font(L"Microsoft YaHei U Light", 9);
        FontPtr textFont = Font(L"宋体", 12);
        FontPtr symbolFont = Font(L"DODI", 12);
        // Device pixels become hundredths of an inch: 4760 pixels at 600 dpi give 793, the
        // fraction being dropped.
        const int width = static_cast<int>(static_cast<float>(GetDeviceCaps(dc, HORZRES)) * 100.0f /
                                           static_cast<float>(GetDeviceCaps(dc, LOGPIXELSX)));
        const int height = static_cast<int>(static_cast<float>(GetDeviceCaps(dc, VERTRES)) * 100.0f /
                                            static_cast<float>(GetDeviceCaps(dc, LOGPIXELSY)));
        PrintPageLayout layout;
        layout.Init(source, width, height);
        DOCINFOW info{};
        info.cbSize = sizeof info;
        info.lpszDocName = source.positionText.c_str();
        info.lpszOutput = outputFile;
        const bool started = countOnly || StartDocW(dc, &info) > 0;
        if (!started) {
            pages = kPrinterNotOpened;
        } else {
            if (printCover) {
                if (!countOnly) StartPage(dc);
                if (source.printCover) source.printCover(g, width, height);
                if (!countOnly) EndPage(dc);
            }
            // With null or empty rows the loop is skipped, so DrawPage never follows a null
            // pointer; the result is 0 pages.
            const std::size_t count = source.rows ? source.rows->size() : 0;
            std::size_t next = 0;
            while (next < count) {
                if (!countOnly) StartPage(dc);
                ++pages;
                const std::size_t after =
                    layout.DrawPage(g, next, sketchFont.get(), textFont.get(), symbolFont.get(), pages, totalPages);
                if (!countOnly) EndPage(dc);
                // A row that does not fit an empty page would start page after page.
                if (after == next) {
                    cut = true;
                    break;
                }
                next = after;
            }
            // Also reached after a cut, so the pages finished before it, and the one that took no
            // row, still belong to a properly ended document.
            if (!countOnly) EndDoc(dc);
        }
    }
    DeleteDC(dc);
    return cut ? kRowTallerThanPage : pages;
}

} // namespace host::print
