// Whether two lists of rows that users added to a member hold the same rows: the same
// specification, count, remark and bent shape, row by row.
#pragma once

#include <memory>
#include <vector>

namespace sys {
class RebarRow;
} // namespace sys

using AddedBarRowList = std::vector<std::unique_ptr<sys::RebarRow>>;

// Both missing: equal; one missing: not. A shape matches forwards or, when it differs only
// as seen from that end, backwards.
bool AddedBarRowsEqual(const AddedBarRowList* a, const AddedBarRowList* b);
