/*
 * Places images left to right in rows that run downwards from y = 0, and supplies the orderings
 * used before placement.
 */
#include "plugins/korvath/editor/layout_sheet.h"

#include <algorithm>

#include "tolvek/ui/text/natural_key.h"

namespace korvath {

std::vector<LayoutPlacement> ArrangeLayoutSheet(const std::vector<LayoutImageSize>& images, int maxWidth) {
    std::vector<LayoutPlacement> out;
    out.reserve(images.size());
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    bool rowStart = true;
    for (const LayoutImageSize& image : images) {
        // With maxWidth 1000, images 400x200, 500x300 and 300x100 go to (0, -250), (450, -350) and
        // (0, -500). The second needs exactly 1000, gap included, and stays; the third would need
        // 1350 and starts a row 350 lower.
        if (!rowStart && x + image.width + 50 > maxWidth) {
            x = 0;
            y = y - rowHeight - 50;
            rowHeight = 0;
            rowStart = true;
        }
        out.push_back({x, static_cast<int>(y - image.height - 50)});
        rowHeight = std::max(rowHeight, static_cast<int>(image.height));
        x = static_cast<int>(x + image.width + 50);
        rowStart = false;
    }
    return out;
}

bool BeamNameLess(const std::wstring& a, const std::wstring& b) {
    return sys::NaturalKey(a.c_str(), nullptr).Less(sys::NaturalKey(b.c_str(), nullptr));
}

bool LayoutWiderFirst(const LayoutImageSize& a, const LayoutImageSize& b) {
    // Strict, as sorting requires: equal widths compare false both ways.
    return a.width > b.width;
}

bool LayoutNarrowerFirst(const LayoutImageSize& a, const LayoutImageSize& b) {
    return a.width < b.width;
}

} // namespace korvath
