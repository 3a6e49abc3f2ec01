// The two orders in which lists of column details are shown: the natural name order (KZ2
// before KZ10, KZ1 before KZ1a, KZ1-2 before KZ1-10, equal names by their elevation range)
// and the elevation order (the lower bottom first, then the lower top).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellimor {

class DataBase_DaYang;

// The natural name order of two details given by name and elevation range (bottom, top).
bool CompareDetailNames(const std::wstring& nameA, std::int32_t bottomA, std::int32_t topA,
                        const std::wstring& nameB, std::int32_t bottomB, std::int32_t topB);

// True when entry a comes before b. An entry whose drawing is not a column detail counts
// with the range 0 to 0.
bool CompareDetailNames(const DataBase_DaYang* a, const DataBase_DaYang* b);
bool CompareDetailElevations(const DataBase_DaYang* a, const DataBase_DaYang* b);
// In place. Entries that compare equal keep no particular order.
void SortDetailsByName(std::vector<DataBase_DaYang*>& entries);

} // namespace pellimor
