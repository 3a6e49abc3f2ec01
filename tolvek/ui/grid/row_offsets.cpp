// ui::RowOffsets: positions of rows from their running height sums.
#include "tolvek/ui/grid/row_offsets.h"

#include <algorithm>

namespace ui {

long long RowOffsets::Top(int row) const {
    return tops_[static_cast<std::size_t>(std::clamp(row, 0, Rows()))];
}

long long RowOffsets::Height(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    return tops_[static_cast<std::size_t>(row) + 1] - tops_[static_cast<std::size_t>(row)];
}

int RowOffsets::RowReaching(long long position) const {
    // The end of row r is tops_[r + 1].
    const auto ends = tops_.begin() + 1;
    if (rising_) {
        const auto it = std::lower_bound(ends, tops_.end(), position);
        return it == tops_.end() ? -1 : static_cast<int>(it - ends);
    }
    // A model that answers negative heights: the ends go up and down, so take the first in
    // order, as a walk from the top would.
    const auto it = std::find_if(ends, tops_.end(), [position](long long end) { return end >= position; });
    return it == tops_.end() ? -1 : static_cast<int>(it - ends);
}

} // namespace ui
