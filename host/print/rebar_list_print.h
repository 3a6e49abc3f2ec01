#pragma once
// Printing the rebar list: A4 portrait pages of the printer chosen in the print form, after
// an optional cover page. Each page has the list title, the project and the position, an
// eight-column table of as many rows as fit, and a footer with the signature labels, the page
// number of the total and the form's creation time. A job runs twice: on an information
// context to count the pages, then on the printer with that count as the total.
//
// Page coordinates are hundredths of an inch, the unit of GDI+ on a printer; fonts in points.

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "host/print/print_rows.h"
#include "platform/dialogs/devmode.h"
#include "platform/windows.h"

namespace ui {
class GdiPlusHelper;
}

namespace host::print {

// What a print job reads of the form.
struct RebarListPrintSource {
    const std::vector<PrintRow>* rows = nullptr;
    const sys::PartitionObj* partition = nullptr;
    std::wstring title;
    std::wstring projectText;
    std::wstring positionText;
    std::tm createdAt{};
    // Prints the cover page into a page of the given size; empty: the page stays blank.
    std::function<void(ui::GdiPlusHelper&, int width, int height)> printCover;
};

// The copies a job asks of the printer for the text of "份数": the whole number the text
// begins with, one copy below 1 (0, or a text without a number) and ten above 10; nothing
// is said.
int RebarListJobCopies(const wchar_t* copiesText);
// The device mode of a job: A4, portrait, colour, the copies.
DEVMODEW RebarListPrinterMode(int copies);
// "第%d页，共%d页 %u/%u/%u %u:%u" of the page, the total and the time.
std::wstring RebarListPageFooter(int page, int total, const std::tm& time);

class PrintPageLayout {
public:
    void Init(const RebarListPrintSource& source, int pageWidth, int pageHeight);
    void DrawPageHeader(ui::GdiPlusHelper& g, int page, int total);
    // The index of the first row not printed on the page.
    std::size_t DrawPage(ui::GdiPlusHelper& g, std::size_t first, const Gdiplus::Font* sketchFont,
                         const Gdiplus::Font* textFont, const Gdiplus::Font* symbolFont, int page, int total);

    int pageWidth = 0, pageHeight = 0;
    int left = 20, top = 0, right = 0, bottom = 0;
    int columnWidths[8] = {100, 43, 197, 78, 55, 51, 59, 0};
    int headerHeight = 43;
    int sectionMask = 0;
    std::wstring lastTitle;
    bool memberStart = false;

private:
    int ColumnLeft(int column) const;
    // False when the title row does not fit; the page then ends.
    bool TitleRow(ui::GdiPlusHelper& g, const std::wstring& text, const Gdiplus::Font* font, std::size_t index,
                  float& y);

    const RebarListPrintSource* source_ = nullptr;
};

// What PrintRebarList answers when it could not print the whole list.
inline constexpr int kPrinterNotOpened = -1;   // the printer or its document could not be started
inline constexpr int kRowTallerThanPage = -2;  // a row does not fit an empty page: the list ends there

// Prints the list on the named printer (to outputFile instead when given) and answers the
// number of list pages, the cover not counted, or one of the two failures above.
int PrintRebarList(const RebarListPrintSource& source, const std::wstring& printer, int copies, bool countOnly,
                   int totalPages, bool printCover, const wchar_t* outputFile = nullptr);

} // namespace host::print
