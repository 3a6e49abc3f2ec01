#include "plugins/korvath/foundation/elevation_rows.h"

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

// A height held in a double is cut to whole millimetres as the record's offsets are.
int BottomOffset(int topOffset, double height) {
    return static_cast<int>(topOffset - height);
}

} // namespace

void AddElevationRows(sys::EntityPropertyList* list, const wchar_t* category, int topOffset, double height) {
    std::wstring top;
    FormatTopElevationText(topOffset, &top);
    std::wstring bottom;
    FormatTopElevationText(BottomOffset(topOffset, height), &bottom);
    sys::AddTextRow(list, category, kTop, top, L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)",
                    nullptr);
    sys::AddTextRow(list, category, kBottom, bottom, L"支持格式：3米(3000或3.0)\n距本层顶标高(实际底标高)",
                    nullptr);
}

bool ApplyElevationRow(const wchar_t* name, const std::wstring& text, double height, int* topOffset,
                       std::wstring* shown) {
    if (sys::RowIs(name, kTop)) {
        notation::ParseTopElevationText(text, topOffset, FloorTopElevation(0));
        FormatTopElevationText(*topOffset, shown);
        return true;
    }
    if (!sys::RowIs(name, kBottom)) return false;
    const int floorTop = FloorTopElevation(0);
    int bottom = BottomOffset(*topOffset, height);
    // The real elevation shown is the floor's top plus the offset: only a changed one applies.
    notation::ParseElevationTextEx(text, &bottom, floorTop + bottom, floorTop);
    *topOffset = static_cast<int>(bottom + height);
    FormatTopElevationText(bottom, shown);
    return true;
}

} // namespace korvath
