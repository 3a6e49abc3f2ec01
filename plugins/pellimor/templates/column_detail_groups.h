// How the column detail library arranges a building's details in its tree (ids 7 to 10 of
// the detail tree's menu): by order (the name order, flat), by name (one group per name,
// each by elevation) or by elevation (one group per range, each by name), and the removal
// of the details marked as duplicates. The arrangements leave the stored order alone.
#pragma once

#include <string>
#include <vector>

namespace pellimor {

class DataBase_DaYang;
class DataListEx;

struct DetailGroup {
    // Empty for the details shown at the top level.
    std::wstring header;
    std::vector<DataBase_DaYang*> entries; // not owned
};

// One headerless group with every entry in the name order; none for an empty list.
std::vector<DetailGroup> DetailsByOrder(const DataListEx& list);
// Runs of equal names, each "name 共n个" and by elevation.
std::vector<DetailGroup> DetailGroupsByName(const DataListEx& list);
// Runs of equal ranges, each "bottom~top 共n个" (a plain tilde) and by name.
std::vector<DetailGroup> DetailGroupsByElevation(const DataListEx& list);
// Deletes every entry whose name holds "(重复)"; the others keep their order. The number
// deleted.
int RemoveDuplicateDetails(DataListEx& list);

} // namespace pellimor
