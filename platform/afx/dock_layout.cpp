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

// Shares room among the panes that pick names in proportion to their extents; the last of
// them takes what rounding leaves.
void Share(const std::vector<int>& extents, const std::vector<bool>& pick, int room,
           std::vector<int>& lengths) {
    long long total = 0;
    for (size_t i = 0; i < extents.size(); ++i)
        if (pick[i]) total += std::max(extents[i], 1);
    if (total == 0) return;
    long long before = 0;
    for (size_t i = 0; i < extents.size(); ++i) {
        if (!pick[i]) continue;
        const long long start = room * before / total;
        before += std::max(extents[i], 1);
        lengths[i] = static_cast<int>(room * before / total - start);
    }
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
        std::vector<bool> held(n, false);
        long long heldSum = 0;
        for (size_t i = 0; i < n; ++i) {
            held[i] = i < column.held.size() && column.held[i];
            if (held[i]) heldSum += std::max(column.extents[i], 1);
        }
        const auto freeCount = static_cast<long long>(std::count(held.begin(), held.end(), false));
        std::vector<int> lengths(n, 0);
        if (heldSum == 0 || freeCount == 0) {
            Share(column.extents, std::vector<bool>(n, true), share, lengths);
        } else {
            // The held lengths stand while the others keep their least; below that all shrink.
            const long long least = std::min<long long>(share, freeCount * kMinPane);
            const auto freeRoom = static_cast<int>(std::max(share - heldSum, least));
            std::vector<bool> loose(n);
            for (size_t i = 0; i < n; ++i)
                loose[i] = !held[i];
            Share(column.extents, loose, freeRoom, lengths);
            Share(column.extents, held, share - freeRoom, lengths);
        }
        int at = vertical ? static_cast<int>(out.rect.top) : static_cast<int>(out.rect.left);
        for (size_t i = 0; i < n; ++i) {
            RECT pane = out.rect;
            if (vertical) {
                pane.top = at;
                pane.bottom = at + lengths[i];
            } else {
                pane.left = at;
                pane.right = at + lengths[i];
            }
            out.panes.push_back(pane);
            at += lengths[i];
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
