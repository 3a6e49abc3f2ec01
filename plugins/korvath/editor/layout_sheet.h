// The batch export's sheet: the beams' layout images placed in rows no wider than the
// maximum width, 50 apart, each row 50 below the tallest image of the row above.
#pragma once

#include <string>
#include <vector>

namespace korvath {

struct LayoutImageSize {
    double width = 0.0;
    double height = 0.0;
};

// Where an image is copied into the sheet (its lower-left corner).
struct LayoutPlacement {
    int x = 0;
    int y = 0;
};

// An image wider than the maximum still takes the first place of its row.
std::vector<LayoutPlacement> ArrangeLayoutSheet(const std::vector<LayoutImageSize>& images, int maxWidth);

// The three orders of the export settings' arrangement mode.
bool BeamNameLess(const std::wstring& a, const std::wstring& b); // mode 0, natural: KL2 before KL10
bool LayoutWiderFirst(const LayoutImageSize& a, const LayoutImageSize& b);    // mode 1
bool LayoutNarrowerFirst(const LayoutImageSize& a, const LayoutImageSize& b); // mode 2

} // namespace korvath
