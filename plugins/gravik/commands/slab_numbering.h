// Two editing commands of the slab layout panel: 板编号 numbers picked slabs from the
// panel's pattern, column by column from the bottom-left, or one common number per pick
// with the marks "++"; 直线转弧 turns the slab edge nearest the pick into an arc and back.
#pragma once

#include <vector>

namespace gravik {

class Gravik;

void NumberSlabs();
// By label points: less than 500 apart in x, the lower first; otherwise the one further left.
bool SlabNumberOrder(const Gravik& a, const Gravik& b);
// Columns of label points 500 apart, left to right, each bottom to top.
void SortForNumbering(std::vector<Gravik*>& slabs);
void ToggleSlabEdgeArc();

} // namespace gravik
