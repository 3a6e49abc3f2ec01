// The "|"-joined cell texts in which the beam tables store their header and rows.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

std::wstring JoinCells(const std::vector<std::wstring>& cells);
// The parts of the first `scanLimit` characters of `text` between the "|" marks; empty
// parts are dropped when `dropEmpty` is set.
std::vector<std::wstring> SplitCells(std::wstring_view text, std::size_t scanLimit, bool dropEmpty);

// The text of a header or a row that its reader reads whole: `first` (cut to `scanLimit`),
// then "|" and each cell while the text stays within `scanLimit`. A table that came from a
// damaged file thus reads back as it was written.
std::wstring JoinCellsWithin(std::wstring first, const std::vector<std::wstring>& cells, std::size_t scanLimit);

inline constexpr std::size_t kHeaderScanLimit = 400;
inline constexpr std::size_t kRowScanLimit = 1000;

} // namespace korvath
