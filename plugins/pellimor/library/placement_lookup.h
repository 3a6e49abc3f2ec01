// Which details of a building the placement panel lists for the current floor, the detail a
// picked column name stands for, and the texts the panel shows when a name fails.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugins/pellimor/library/column_detail_fields.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class DataBase_DaYang;
class DataListEx;
class ZhuDaYang;

// The current floor as the panel remembered it at its last refresh.
struct FloorRange {
    std::int32_t storeyHeight = 0;
    std::int32_t bottomElevation = 0;
};

// A detail from bottom to top applies to the floor when it starts in the floor, ends in it
// (above its bottom, at its top at most), or spans it. A range that only touches the
// floor's bottom or top does not.
bool DetailAppliesToFloor(std::int32_t bottom, std::int32_t top, const FloorRange& floor);

// The elevation fields of a column detail, as its list text and orders read them.
ColumnDetailFields DetailRange(const ZhuDaYang& detail);

// The entries of the list whose column details apply to the floor, in the natural name
// order; entries of other drawings are left out.
std::vector<DataBase_DaYang*> DetailsForFloor(const DataListEx& list, const FloorRange& floor);

// The detail a picked text names: one whose list text is the text, at once, wherever it
// applies; else, of those named by the text without its trailing blanks and applying to
// the floor, the one starting highest (the later of equals). Null when there is none.
const ZhuDaYang* FindDetailForFloor(const DataListEx& list, const std::wstring& text, const FloorRange& floor);

// "没有找到名称为%s的柱大样" with the picked text whole, trailing blanks and all.
std::wstring DetailNotFoundMessage(const std::wstring& text);

// The names an automatic placement left behind, each with where it stands in the drawing.
struct PlacementResults {
    std::vector<std::wstring> notFoundNames;
    std::vector<sys::Point2d> notFoundPositions;
    std::vector<std::wstring> notPlacedNames;
    std::vector<sys::Point2d> notPlacedPositions;

    struct Item {
        std::wstring text;
        sys::Point2d position;
    };

    void Clear();
    bool Empty() const { return notFoundNames.empty() && notPlacedNames.empty(); }
    // The results tree's items: the names not placed ("(未放置成功)"), then those not found
    // ("(未找到)").
    std::vector<Item> Items() const;
};

// The panel's results tree, which belongs to the panel's own thread: an automatic placement
// empties it when it starts on a selection and has it shown when names were left behind.
struct ResultsTreeCalls {
    std::function<void()> clear;
    std::function<void()> show;
};

} // namespace pellimor
