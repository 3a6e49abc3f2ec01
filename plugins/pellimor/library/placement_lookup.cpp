/*
 * Decides which column details count for a floor and resolves a picked text to one of them. The
 * floor test on elevations is shared by the panel's sorted list and the search by name, so both
 * agree on what applies. The pointers returned are the list's own entries and are not copied.
 * Names that an automatic run left behind are kept as parallel vectors and joined into display
 * items on request.
 */
#include "plugins/pellimor/library/placement_lookup.h"

#include <algorithm>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/templates/library_drawings.h"

namespace pellimor {

// For a floor from 3000 to 6000, details of 0 to 3000 and 6000 to 9000 fail all three tests, since
// they only touch it. One of 3000 to 6000 starts in the floor, and one of 0 to 9000 passes as
// spanning it.
bool DetailAppliesToFloor(std::int32_t bottom, std::int32_t top, const FloorRange& floor) {
    // In 64 bits: the foundation and top values sit at the ends of the 32-bit range.
    const std::int64_t b = bottom;
    const std::int64_t t = top;
    const std::int64_t low = floor.bottomElevation;
    const std::int64_t high = low + floor.storeyHeight;
    return (b >= low && b < high) || (low < t && high >= t) || (low >= b && t >= high);
}

ColumnDetailFields DetailRange(const ZhuDaYang& detail) {
    // The list's text and its order need only the detail's range.
    ColumnDetailFields fields;
    fields.bottomElevation = detail.bottomElevation;
    fields.topElevation = detail.topElevation;
    return fields;
}

std::vector<DataBase_DaYang*> DetailsForFloor(const DataListEx& list, const FloorRange& floor) {
    std::vector<DataBase_DaYang*> out;
    for (int k = 0; k < list.Count(); ++k) {
        const ZhuDaYang* detail = DrawingAs<const ZhuDaYang>(list.At(k));
        if (detail != nullptr && DetailAppliesToFloor(detail->bottomElevation, detail->topElevation, floor))
            out.push_back(list.At(k));
    }
    // Stable: mixed name forms need not order strictly, and std::sort may then run off the list.
    std::stable_sort(out.begin(), out.end(), [](const DataBase_DaYang* a, const DataBase_DaYang* b) {
        // The cast is dereferenced unchecked because the loop above let through only entries for
        // which it was not null.
        const ZhuDaYang& da = *DrawingAs<const ZhuDaYang>(a);
        const ZhuDaYang& db = *DrawingAs<const ZhuDaYang>(b);
        return CompareDetailNames(da.name, DetailRange(da), db.name, DetailRange(db));
    });
    return out;
}

const ZhuDaYang* FindDetailForFloor(const DataListEx& list, const std::wstring& text, const FloorRange& floor) {
    std::wstring trimmed = text;
    while (!trimmed.empty() && trimmed.back() == L' ')
        trimmed.pop_back();
    // The search starts at the foundation value and compares with >=, so a detail that itself
    // starts at the foundation can still be found.
    std::int32_t best = ColumnDetailFields::kFoundation;
    const ZhuDaYang* found = nullptr;
    for (int k = 0; k < list.Count(); ++k) {
        const ZhuDaYang* detail = DrawingAs<const ZhuDaYang>(list.At(k));
        if (detail == nullptr) continue;
        // A full list text is compared untrimmed and wins even over a name match met earlier,
        // which is why a name match is only remembered until the list ends. With two details of
        // the same name, 0 to 6000 and 3000 to 9000, on a floor from 3000 to 6000, the second is
        // returned in either order.
        if (text == DetailListText(detail->name, DetailRange(*detail))) return detail;
        if (trimmed == detail->name && DetailAppliesToFloor(detail->bottomElevation, detail->topElevation, floor) &&
            detail->bottomElevation >= best) {
            found = detail;
            best = detail->bottomElevation;
        }
    }
    return found;
}

std::wstring DetailNotFoundMessage(const std::wstring& text) {
    // Built to the text's length: a fixed buffer would cut a long name short.
    return L"没有找到名称为" + text + L"的柱大样";
}

// Names and positions are paired by index, so all four vectors are emptied together.
void PlacementResults::Clear() {
    notFoundNames.clear();
    notFoundPositions.clear();
    notPlacedNames.clear();
    notPlacedPositions.clear();
}

// A name without a matching position still gets an item, at a default point.
std::vector<PlacementResults::Item> PlacementResults::Items() const {
    std::vector<Item> items;
    for (std::size_t k = 0; k < notPlacedNames.size(); ++k)
        items.push_back({notPlacedNames[k] + L"(未放置成功)",
                         k < notPlacedPositions.size() ? notPlacedPositions[k] : sys::Point2d()});
    for (std::size_t k = 0; k < notFoundNames.size(); ++k)
        items.push_back({notFoundNames[k] + L"(未找到)",
                         k < notFoundPositions.size() ? notFoundPositions[k] : sys::Point2d()});
    return items;
}

} // namespace pellimor
