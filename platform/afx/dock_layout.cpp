// CDockLayout: strips, columns and the view carved out of the room in turn.
#include "platform/afx/dock_layout.h"

#include <algorithm>

namespace {

int Width(const RECT& r) {
    return static_cast<int>(r.right - r.left);
}
int Height(const RECT& r) {
    return static_cast<int>(r.bottom - r.top);
}

} // namespace

RECT CDockLayout::Take(RECT& r, int side, int n) {
    RECT cut = r;
    const int room = CDockLayout::IsVerticalSide(side) ? Width(r) : Height(r);
    n = std::clamp(n, 0, std::max(room, 0));
    switch (side) {
    case 0:
        cut.right = r.left + n;
        r.left = cut.right;
        break;
    case 1:
        cut.bottom = r.top + n;
        r.top = cut.bottom;
        break;
    case 2:
        cut.left = r.right - n;
        r.right = cut.left;
        break;
    default:
        cut.top = r.bottom - n;
        r.bottom = cut.top;
        break;
    }
    return cut;
}

int CDockLayout::SideIndex(DWORD dwAlignment) {
    if (dwAlignment & CBRS_ALIGN_LEFT) return 0;
    if (dwAlignment & CBRS_ALIGN_TOP) return 1;
    if (dwAlignment & CBRS_ALIGN_RIGHT) return 2;
    if (dwAlignment & CBRS_ALIGN_BOTTOM) return 3;
    return -1;
}

DWORD CDockLayout::SideAlignment(int side) {
    static constexpr DWORD kAlign[4] = {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM};
    return side >= 0 && side < 4 ? kAlign[side] : 0;
}

void CDockLayout::Compute() {
    RECT r = room;
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    for (RECT& bar : bars)
        bar = RECT{0, 0, 0, 0};
    for (int side : {1, 3, 0, 2})
        if (autoHideBars[side]) bars[side] = Take(r, side, kAutoHideBar);
    inner = r;

    placed.assign(columns.size(), PlacedColumn{});
    for (size_t c = 0; c < columns.size(); ++c) {
        const Column& column = columns[c];
        PlacedColumn& out = placed[c];
        const bool vertical = IsVerticalSide(column.side);
        const int room = vertical ? Width(r) : Height(r);
        out.maxSize = std::max(room - kDivider - kMinView, 0);
        out.size = std::min(std::max(column.size, kMinPane), out.maxSize);
        out.rect = Take(r, column.side, out.size);
        out.divider = Take(r, column.side, kDivider);

        // Along the column: the panes share what the dividers between them leave.
        const size_t n = column.extents.size();
        if (n == 0) continue;
        const int length = vertical ? Height(out.rect) : Width(out.rect);
        const int gaps = static_cast<int>(n - 1) * kDivider;
        const int share = std::max(length - gaps, 0);
        long long total = 0;
        for (int e : column.extents)
            total += std::max(e, 1);
        long long before = 0;
        int at = vertical ? static_cast<int>(out.rect.top) : static_cast<int>(out.rect.left);
        for (size_t i = 0; i < n; ++i) {
            const int start = static_cast<int>(share * before / total);
            before += std::max(column.extents[i], 1);
            const int end = i + 1 == n ? share : static_cast<int>(share * before / total);
            RECT pane = out.rect;
            if (vertical) {
                pane.top = at;
                pane.bottom = at + (end - start);
            } else {
                pane.left = at;
                pane.right = at + (end - start);
            }
            out.panes.push_back(pane);
            at += end - start;
            if (i + 1 < n) {
                RECT gap = out.rect;
                if (vertical) {
                    gap.top = at;
                    gap.bottom = at + kDivider;
                } else {
                    gap.left = at;
                    gap.right = at + kDivider;
                }
                out.dividers.push_back(gap);
                at += kDivider;
            }
        }
    }
    view = r;
}
