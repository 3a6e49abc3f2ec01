// ui::RowOffsets: the tops of a table grid's rows in cell units (running sums of the row
// heights), read from the table model in one pass and kept until the grid learns of a change,
// so that scrolling by lines, by the thumb or by the wheel asks the model about no row.
#pragma once

#include <cstddef>
#include <vector>

namespace ui {

class RowOffsets {
public:
    // Forgets the tops; the grid reads them again on the next question.
    void Invalidate() { valid_ = false; }
    // Read for a table of this many rows and not invalidated since.
    bool IsValidFor(int rows) const { return valid_ && rows == Rows(); }

    // Reads the heights of rows 0 to rows - 1, in order, through height(row).
    template <class Height> void Build(int rows, Height&& height) {
        tops_.assign(1, 0);
        tops_.reserve(static_cast<std::size_t>(rows > 0 ? rows : 0) + 1);
        rising_ = true;
        for (int r = 0; r < rows; ++r) {
            const long long h = height(r);
            if (h < 0) rising_ = false;
            tops_.push_back(tops_.back() + h);
        }
        valid_ = true;
    }

    int Rows() const { return static_cast<int>(tops_.size()) - 1; }
    // The sum of the heights of the rows above the row (the row held to [0, Rows()]).
    long long Top(int row) const;
    long long Total() const { return tops_.back(); }
    // The height of the row as it was read; 0 outside the table.
    long long Height(int row) const;
    // The first row whose end (its top plus its height) reaches the position; -1 when none
    // does.
    int RowReaching(long long position) const;

private:
    std::vector<long long> tops_{0}; // Rows() + 1 entries; tops_[r] is the top of row r
    bool valid_ = false;
    bool rising_ = true; // no height below 0: the tops never fall and can be searched
};

} // namespace ui
