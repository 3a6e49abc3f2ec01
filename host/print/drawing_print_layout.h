#pragma once
// The page arithmetic of the drawing print form: the copies check, the joined page in
// millimetres and its preview separators, and the tiles in which a print range is cut to
// print on joined sheets (two or three side by side or one above the other, or two by two),
// each tile overlapping its neighbour by 5 mm.

#include <vector>


namespace host::print {

// The copies of the print command for the text of "份数": the whole number at the start of the
// text (0 without one). 0 or less is refused with "份数不能为0", more than 100 with
// "份数不能大于100"; the refusal is empty for copies taken.
struct JobCopies {
    int copies = 0;
    const wchar_t* refusal = L"";
};
JobCopies DrawingJobCopies(const wchar_t* copiesText);

struct JoinedPage {
    int width = 0, height = 0; // mm
    int columns = 1, rows = 1;
};
// paper 0 A4, 1 A3; orientation 0 "横向" (landscape), 1 "纵向"; joining 0 "1张" … 5 "4张".
JoinedPage PageSizeMm(int paper, int orientation, int joining);

// Where the preview draws its separators, in millimetres from the page's left or top edge.
std::vector<int> PreviewColumnSeparators(const JoinedPage& page);
std::vector<int> PreviewRowSeparators(const JoinedPage& page);

struct PrintTile {
    int x = 0, y = 0, width = 0, height = 0; // on the printer page, pixels
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the part of the range, model millimetres
};
// The tiles of a range (x0, y0)-(x1, y1) on pages of a × b pixels at d dots per inch; the
// scale in pixels per model millimetre goes to scale.
std::vector<PrintTile> BuildPrintTiles(int a, int b, int d, int joining, double x0, double y0, double x1, double y1,
                                       double* scale);

} // namespace host::print
