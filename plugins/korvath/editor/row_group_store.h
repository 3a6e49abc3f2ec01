// How the bars of one row are written back: in the order of their key, each into the first
// grouped bar entity of the row that holds bars like it, else into a new one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace korvath {

class QuickKuaShape;
class QuickRebarRowShape;
class ZrdGroupRebar;

// Smaller first: a bar from near the first span's left support (2) to near the last span's
// right support (4); then 1000 times the index of its start span, or of its end span when it
// has no start span; a bar on no span last. The bar's ends must have been classified.
int RowSortKey(const QuickRebarRowShape& bar, const std::vector<QuickKuaShape*>& spans);

// A bar of position code 4 or less joins the first entity whose first item has code 4 or
// less, a line, the bar's spec and joints, a first line as long as the bar's drawn length
// (within 5), the bar's end shapes and its direction (side bars in any direction). Other bars,
// and bars no entity takes, start a new entity of the category.
void StoreRowIntoGroups(const QuickRebarRowShape& bar, std::uint64_t owner, int category,
                        std::vector<std::unique_ptr<ZrdGroupRebar>>& groups);

} // namespace korvath
