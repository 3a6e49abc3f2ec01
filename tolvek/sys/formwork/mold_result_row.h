// sys::MoldResultRow: the formwork quantities of one member in one region, and their
// formula texts for the quantity pane.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/formwork/mold_area_item.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

class Entity;

struct MoldResultRow {
    Entity* entity = nullptr;
    int regionIndex = 0;         // 0 the whole member, i + 1 region polygon i
    std::vector<double> volumes; // m^3, one per piece
    std::vector<MoldAreaItem> areaItems;
    std::vector<MoldAreaItem> contactItems; // deducted from the area items
    // Handles of the other members these quantities depend on (faces that covered the row's
    // faces, bodies that took an overlap from it or left one to it), in no order, repeats
    // possible: when one of them goes, the row is out of date.
    std::vector<std::uint64_t> neighbours;

    // The row of this entity and index among the entity's rows at the end of the vector
    // (walking back from the last while they are the entity's), else a new empty row
    // appended. The reference lives until rows next grows.
    static MoldResultRow& FindOrAdd(std::vector<MoldResultRow>& rows, Entity* entity, int index);

    // Shared sides first: an item (first > 0) whose first side occurs less often among all
    // the items' sides than its second is swapped.
    static void OrderSides(std::vector<MoldAreaItem>& items);
    // The items as a formula: rectangles as "a*b" in metres, items sharing their first side
    // with the following ones as "a*(b1+b2)", other items as their area in square metres;
    // separated by "+", or each preceded by sign when it is given.
    static void WriteItems(const std::vector<MoldAreaItem>& items, const wchar_t* sign, ui::String& text);

    // Appends the area formula: the area items (largest first side first), then each
    // contact item after "-". Nothing without area items.
    static void AreaFormula(const MoldResultRow& row, ui::String& text);
    // Appends the volumes with up to 3 decimals joined by "+".
    static void VolumeFormula(const MoldResultRow& row, ui::String& text);
};

} // namespace sys
