// Printing the formwork report: print setup, a counting pass and a drawing pass over the
// pages. Every page ends with "第%d页，共%d页" and the report's title; the first page starts
// with the title, the report's notice when it has one, and the project's name.
#include <algorithm>
#include <cwchar>

#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/shell/app_f.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/print/print_dc.h"
#include "platform/windows.h"
#include "tolvek/sys/document/document_a.h"

namespace {

// Word wrapping as an edit control does it (a word longer than the line breaks inside it).
constexpr UINT kEditControlWrap = 0x00002000;

// Converts millimetres to device pixels at the given resolution and drops the fraction: 20 mm at
// 600 dpi is 472.4, so 472.
int MmToPixels(int dpi, double mm) { return static_cast<int>(dpi * mm / 25.4); }

// The negative height asks GDI for a character height instead of a cell height: 9 points at 600
// dpi give 9 * 600 / 72 = 75, passed as -75. The caller owns the font and must delete it.
HFONT ArialFont(int points, int dpiY, bool bold) {
    return CreateFontW(-(points * dpiY / 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
}

// The height of the letter "A" in the page rectangle with the selected font.
int LetterHeight(HDC dc, const RECT& page) {
    // DT_CALCRECT draws nothing and only moves the edges of the box, so this also works in the
    // counting pass. It works on a copy, which keeps the page rectangle intact.
    RECT box = page;
    DrawTextW(dc, L"A", 1, &box, DT_CALCRECT | DT_SINGLELINE);
    return box.bottom - box.top;
}

// Draws with the pen selected in the DC and leaves the current position at the end of the line.
void HLine(HDC dc, int x0, int x1, int y) {
    MoveToEx(dc, x0, y, nullptr);
    LineTo(dc, x1, y);
}

void VLine(HDC dc, int x, int y0, int y1) {
    MoveToEx(dc, x, y0, nullptr);
    LineTo(dc, x, y1);
}

// Draws with whatever font and text colour are selected, so the caller selects them first. The box
// is a copy, and an empty text draws nothing.
void Text(HDC dc, const std::wstring& text, RECT box, UINT format) {
    if (text.empty()) return;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format);
}

// Frees the fonts of a layout when the print job ends, however it ends.
struct FontsOf {
    // A reference, because the fonts are created after this object: the destructor then sees the
    // handles as they stand when Print returns, and skips those that are null.
    MoldTableForm::PrintLayout& layout;
    ~FontsOf() {
        for (HFONT font : {layout.bold, layout.regular, layout.titleFont})
            if (font) DeleteObject(font);
    }
};

} // namespace

// Page 2 of 7 gives "第2页，共7页". Pages count from 1.
std::wstring MoldPageFooter(int page, int total) {
    wchar_t text[64];
    std::swprintf(text, 64, L"第%d页，共%d页", page, total);
    return text;
}

// Both passes run PrintPage with the same DC, fonts and column widths, so that they break the
// pages at the same rows. The counting pass has to finish first, because each footer shows the
// total it collects in the layout.
void MoldTableForm::Print() {
    MTable& table = *table_;
    if (table.GetRowCount() < 3) return;

    PRINTDLGW setup{};
    setup.lStructSize = sizeof setup;
    setup.hwndOwner = GetSafeHwnd();
    setup.Flags = PD_PRINTSETUP | PD_RETURNDC | PD_ALLPAGES | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE |
                  PD_USEDEVMODECOPIESANDCOLLATE;
    if (!PrintDlgW(&setup)) return;
    HDC dc = setup.hDC;
    // The DC already carries the chosen printer and settings, so the two handles can go. They are
    // freed before the DC is checked, so that the early return does not leak them.
    if (setup.hDevMode) GlobalFree(setup.hDevMode);
    if (setup.hDevNames) GlobalFree(setup.hDevNames);
    if (!dc) return;
    SetBkMode(dc, TRANSPARENT);

    PrintLayout layout;
    FontsOf fonts{layout};
    layout.dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    layout.dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    const int width = GetDeviceCaps(dc, HORZRES);
    const int height = GetDeviceCaps(dc, VERTRES);
    // The binding edge takes 20 mm: the left of a landscape page, the top of a portrait one.
    if (width >= height)
        layout.page = RECT{MmToPixels(layout.dpiX, 20), MmToPixels(layout.dpiY, 5), width - MmToPixels(layout.dpiX, 5),
                           height - MmToPixels(layout.dpiY, 5)};
    else
        layout.page = RECT{MmToPixels(layout.dpiX, 5), MmToPixels(layout.dpiY, 20), width - MmToPixels(layout.dpiX, 5),
                           height - MmToPixels(layout.dpiY, 10)};
    // The column widths are made to add up to exactly w, with the widest text column taking what
    // rounding leaves. For w = 4710, d is 565: the concrete columns are 1130, 1130, 1885 and 565,
    // the formwork columns 565, 3580 and 565.
    const int w = layout.page.right - layout.page.left;
    const int d = static_cast<int>(0.12 * w);
    if (table.mode == MTable::kConcrete) {
        layout.columnWidths[0] = 2 * d;
        layout.columnWidths[1] = 2 * d;
        layout.columnWidths[2] = w - 5 * d;
        layout.columnWidths[3] = d;
    } else {
        layout.columnWidths[0] = d;
        layout.columnWidths[1] = w - 2 * d;
        layout.columnWidths[2] = d;
        layout.columnWidths[3] = 0;
    }
    layout.bold = ArialFont(12, layout.dpiY, true);
    layout.regular = ArialFont(9, layout.dpiY, false);
    layout.titleFont = ArialFont(20, layout.dpiY, true);

    const int rows = table.GetRowCount();
    // PrintPage returns the first row of the next page and takes at least one row per call, so the
    // loop ends. Nothing is sent to the printer here, which is why it can run before StartDocW.
    for (int row = 0; row < rows;) row = PrintPage(dc, false, layout, row);

    const std::wstring name = table.DocumentName();
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = name.c_str();
    // When the job cannot be started no page is drawn, but the DC is still deleted below.
    if (StartDocW(dc, &info) > 0) {
        for (int row = 0; row < rows;) row = PrintPage(dc, true, layout, row);
        EndDoc(dc);
    }
    // The DC goes before the fonts, which are deleted when the function's locals are destroyed. No
    // font may still be selected then, so the page methods put the old one back.
    DeleteDC(dc);
}

// Returns the height used, measured the same way whether or not it draws. If the two passes
// disagreed here, the first page would break at another row and the page total could be wrong.
int MoldTableForm::PrintHeading(HDC dc, bool draw, PrintLayout& layout, int y) {
    const RECT& page = layout.page;
    const int start = y;
    const MTable& table = *table_;
    if (!table.title.empty()) {
        HGDIOBJ old = SelectObject(dc, layout.titleFont);
        RECT box{page.left, y, page.right, page.bottom};
        DrawTextW(dc, table.title.c_str(), static_cast<int>(table.title.size()), &box, DT_CALCRECT | DT_SINGLELINE);
        const int h = box.bottom - box.top + 2;
        if (draw) Text(dc, table.title, RECT{page.left, y, page.right, y + h}, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        y += h;
        SelectObject(dc, old);
    }
    // The figures below are read with it, as on screen: which are out of date, which missing.
    if (!table.notice.empty()) {
        HGDIOBJ old = SelectObject(dc, layout.regular);
        RECT box{page.left, y, page.right, page.bottom};
        DrawTextW(dc, table.notice.c_str(), static_cast<int>(table.notice.size()), &box,
                  DT_CALCRECT | DT_WORDBREAK | kEditControlWrap);
        const int h = box.bottom - box.top + 2 * MmToPixels(layout.dpiY, 1);
        if (draw) {
            // The red is put back right after the notice, since the project name and the rows use
            // the DC's text colour too.
            const COLORREF colour = SetTextColor(dc, RGB(255, 0, 0));
            Text(dc, table.notice, RECT{page.left, y, page.right, y + h}, DT_CENTER | DT_WORDBREAK | kEditControlWrap);
            SetTextColor(dc, colour);
        }
        y += h;
        SelectObject(dc, old);
    }
    // Without an open document the label is printed alone, so the heading keeps this line.
    std::wstring project = L"工程名称：";
    if (theAppF.document) project += theAppF.document->ProjectName();
    HGDIOBJ old = SelectObject(dc, layout.bold);
    RECT box{page.left, y, page.right, page.bottom};
    DrawTextW(dc, project.c_str(), static_cast<int>(project.size()), &box, DT_CALCRECT | DT_SINGLELINE);
    const int h = box.bottom - box.top;
    if (draw) Text(dc, project, RECT{page.left, y, page.right, y + h}, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    y += h;
    if (draw) HLine(dc, page.left, page.right, y);
    SelectObject(dc, old);
    return y - start;
}

// Lays out one page from firstRow and returns the row the next page starts with, or the row count
// when the table is finished. With draw false it only measures and adds to the page total.
int MoldTableForm::PrintPage(HDC dc, bool draw, PrintLayout& layout, int firstRow) {
    MTable& table = *table_;
    const RECT& page = layout.page;
    const int rows = table.GetRowCount();
    const int columns = table.GetColumnCount();
    int y = page.top;
    if (draw) {
        StartPage(dc);
        // Each row draws only its bottom line, so a later page needs a line above its first row.
        // On the first page the heading ends with that line.
        if (firstRow > 0) HLine(dc, page.left, page.right, y);
    }
    if (firstRow == 0) y += PrintHeading(dc, draw, layout, y);

    int row = firstRow;
    for (; row < rows; ++row) {
        const int kind = table.rows[static_cast<std::size_t>(row)].kind;
        // The font is selected before the height is measured, because both the measuring and the
        // drawing depend on it.
        HGDIOBJ old = SelectObject(dc, kind == kMoldRowDetail ? layout.regular : layout.bold);
        int height = 0;
        const int inset = MmToPixels(layout.dpiY, 1);
        if (kind == kMoldRowDetail) {
            std::wstring text = table.CellText(1, row);
            // An empty text would measure as no height at all; the letter gives the row the height
            // of one line.
            if (text.empty()) text = L"A";
            RECT box{page.left + layout.columnWidths[0] + inset, 0, page.right - layout.columnWidths[2] - inset, 0};
            DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
                      DT_CALCRECT | DT_WORDBREAK | kEditControlWrap);
            height = box.bottom - box.top + 2 * inset;
        } else {
            height = static_cast<int>(1.4 * LetterHeight(dc, page));
        }
        // A row that does not fit goes to the next page; one taller than an empty page is
        // printed there alone, clipped at the bottom, so that the pages always advance.
        if (y + height > page.bottom && row > firstRow) {
            SelectObject(dc, old);
            break;
        }
        if (draw) {
            // Only a row taller than the page is cut here; for other rows this is y + height.
            const int bottom = std::min(y + height, static_cast<int>(page.bottom));
            if (kind == kMoldRowColumnTitle || kind == kMoldRowDetail) {
                int x = page.left;
                for (int j = 0; j < columns; ++j) {
                    const int cw = layout.columnWidths[j];
                    // A column title and a cell whose alignment has the low bit set are centred on
                    // one line: 5 & 1 is 1. The formula cell has alignment 4, where the bit is
                    // clear, so it is wrapped from the left inside the inset.
                    const std::wstring text = table.CellText(j, row);
                    if (kind == kMoldRowColumnTitle || (table.GetCellAlignment(j, row) & 1))
                        Text(dc, text, RECT{x, y, x + cw, bottom}, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
                    else
                        Text(dc, text, RECT{x + inset, y + inset, x + cw - inset, bottom},
                             DT_LEFT | DT_WORDBREAK | kEditControlWrap);
                    VLine(dc, x, y, bottom);
                    x += cw;
                }
                // The loop draws the left edge of each column, which leaves the right edge of the
                // table.
                VLine(dc, page.right, y, bottom);
            } else if (kind == kMoldRowSummary) {
                // A summary has one dividing line, after the first column: the name ends 2 mm
                // before it and the quantity starts 2 mm after it, running over the remaining
                // columns as in the merged cell on screen.
                const int gap = MmToPixels(layout.dpiY, 2);
                const int split = page.left + layout.columnWidths[0];
                Text(dc, table.CellText(0, row), RECT{page.left, y, split - gap, bottom},
                     DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
                Text(dc, table.CellText(1, row), RECT{split + gap, y, page.right, bottom},
                     DT_LEFT | DT_SINGLELINE | DT_VCENTER);
                VLine(dc, split, y, bottom);
                VLine(dc, page.left, y, bottom);
                VLine(dc, page.right, y, bottom);
            } else {
                Text(dc, table.CellText(0, row), RECT{page.left, y, page.right, bottom},
                     DT_CENTER | DT_SINGLELINE | DT_VCENTER);
                VLine(dc, page.left, y, bottom);
                VLine(dc, page.right, y, bottom);
            }
            HLine(dc, page.left, page.right, bottom);
        }
        SelectObject(dc, old);
        // The full height is added even for a row that was cut, so y passes the page bottom and
        // the following row goes to a new page.
        y += height;
    }

    if (draw) {
        // Raised before the footer is written, so the first page shows 1. The footer lies below
        // page.bottom, in the margin, and takes no room from the rows.
        ++layout.currentPage;
        HGDIOBJ old = SelectObject(dc, layout.regular);
        const int footer = static_cast<int>(1.5 * LetterHeight(dc, page));
        const RECT box{page.left, page.bottom, page.right, page.bottom + footer};
        Text(dc, MoldPageFooter(layout.currentPage, layout.totalPages), box, DT_RIGHT | DT_SINGLELINE);
        Text(dc, table.title, box, DT_LEFT | DT_SINGLELINE);
        SelectObject(dc, old);
        EndPage(dc);
    } else {
        ++layout.totalPages;
    }
    return row;
}
