#include "plugins/korvath/foundation/elevation_rows.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath {

namespace {

constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

// A height held in a double is cut to whole millimetres as the record's offsets are.
int BottomOffset(int topOffset, double height) {
    return static_cast<int>(topOffset - height);
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\u3000')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\u3000')) text.remove_suffix(1);
    return text;
}

// A number the offset can hold: the reading saturates at the int's end, which is also the mark
// of an unset offset.
bool ReadsElevation(std::wstring_view text, bool* inRange) {
    int millimetres = 0;
    if (!notation::ParseMetreText(text, &millimetres)) return false;
    if (millimetres >= INT_MAX || millimetres <= -INT_MAX) *inRange = false;
    return true;
}

} // namespace

std::wstring ElevationRefusal(const wchar_t* row, const std::wstring& text) {
    const std::wstring_view t = Trimmed(text);
    if (t.empty()) return {};
    const std::size_t open = t.find_first_of(L"(\uFF08");
    const std::wstring_view before = Trimmed(t.substr(0, open));
    bool inRange = true;
    const bool withFloor = t.starts_with(L"随层");
    bool read = withFloor || (open != std::wstring_view::npos && before.empty()) || ReadsElevation(before, &inRange);
    if (read && open != std::wstring_view::npos) {
        std::wstring_view inside = t.substr(open + 1);
        inside = inside.substr(0, inside.find_first_of(L")\uFF09"));
        read = ReadsElevation(Trimmed(inside), &inRange);
    }
    const std::wstring name = row;
    if (!read)
        return name + L" “" + text + L"” 不是标高，请输入 随层、米数（如 -0.05 或 3米）或毫米数（如 3000），可在括号中写实际标高";
    if (!inRange) return name + L" " + std::wstring(t) + L" 不在 -2147483.646～2147483.646 米之间，请重新输入";
    return {};
}

std::wstring TopOffsetRefusal(const wchar_t* row, const std::wstring& text, double top, double shift, double height) {
    // The rows show the offsets of the top and the bottom and, in brackets, their levels above
    // the floor's: each must stay within an int.
    const double floorTop = FloorTopElevation(0);
    const double most = static_cast<double>(INT_MAX) - std::max(0.0, floorTop);
    const double least = static_cast<double>(INT_MIN) + height + std::max(0.0, -floorTop);
    if (top >= least && top <= most) return {};
    const ui::NumberField metres{row, (least - shift) / 1000.0, (most - shift) / 1000.0, 3, nullptr};
    return std::wstring(row) + L" " + std::wstring(Trimmed(text)) + L" 不在 " + ui::FieldNumberText(metres, metres.low) +
           L"～" + ui::FieldNumberText(metres, metres.high) + L" 之间，请重新输入";
}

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

ElevationRowEdit ApplyElevationRow(const wchar_t* name, const std::wstring& text, double height, int* topOffset,
                                   std::wstring* shown) {
    const bool top = sys::RowIs(name, kTop);
    if (!top && !sys::RowIs(name, kBottom)) return ElevationRowEdit::kOtherRow;
    // Both rows count from the floor's top; the bottom moves the member and keeps its height.
    const int current = top ? *topOffset : BottomOffset(*topOffset, height);
    const sys::TypedLevel level = sys::ReadTypedLevel(top ? kTop : kBottom, text, current, FloorTopElevation(0),
                                                      sys::LevelNumbers::MetresOrMillimetres);
    if (!level.message.empty()) sys::ShowHostPrompt(level.message.c_str());
    if (!level.taken) {
        FormatTopElevationText(current, shown);
        return ElevationRowEdit::kRefused;
    }
    const double newTop = top ? level.offset : level.offset + height;
    if (const std::wstring refusal = TopOffsetRefusal(top ? kTop : kBottom, text, newTop, top ? 0.0 : height, height);
        !refusal.empty()) {
        sys::ShowHostPrompt(refusal.c_str());
        FormatTopElevationText(current, shown);
        return ElevationRowEdit::kRefused;
    }
    *topOffset = static_cast<int>(newTop);
    FormatTopElevationText(level.offset, shown);
    return ElevationRowEdit::kTaken;
}

} // namespace korvath
