// How the bars of one row are written back: in the order of their key, each into the first
// grouped bar entity of the row that holds bars like it, else into a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

class QuickKuaShape;
class RebarShapeEdit;
class QuickRebarRowShape;
class ZrdGroupRebar;

// Smaller first: a bar from near the first span's left support (2) to near the last span's
// right support (4); then 1000 times the index of its start span, or of its end span when it
// has no start span; a bar on no span last. The bar's ends must have been classified.
int RowSortKey(const QuickRebarRowShape& bar, const std::vector<QuickKuaShape*>& spans);

// A grouped bar entity of one row in the making, with the floor partitions its first bar
// runs through: a key of the grouping only, the entity's record has no place for it.
struct RowGroup {
    std::unique_ptr<ZrdGroupRebar> entity;
    std::vector<std::int32_t> members;
};

// The partitions (their numbers, in the order the bar first enters them) that the plan
// segments of the item's lines run through; none without partitions.
std::vector<std::int32_t> BarMembers(const RebarShapeEdit& item, const sys::PartitionObj* partitions);

// A bar of position code 4 or less joins the first entity that runs through the same
// partitions and whose first item has code 4 or less, a line, the bar's spec and joints, a
// first line as long as the bar's drawn length (within 5), the bar's end shapes and its
// direction (side bars in any direction). Other bars, and bars no entity takes, start a new
// entity of the category, shown as edited unless the bar is of code 0.
void StoreRowIntoGroups(const QuickRebarRowShape& bar, std::uint64_t owner, int category,
                        const sys::PartitionObj* partitions, std::vector<RowGroup>& groups);

} // namespace korvath
