#include "plugins/korvath/foundation/elevation_rows.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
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

} // namespace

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
    const int floorTop = FloorTopElevation(0);
    const int current = top ? *topOffset : BottomOffset(*topOffset, height);
    int read = current;
    if (top)
        notation::ParseTopElevationText(text, &read, floorTop);
    else
        notation::ParseElevationTextEx(text, &read, floorTop + current, floorTop);
    // A text without a number reads as the no-value mark, INT_MAX. A foundation member has no
    // unset top: stored, the mark would put it 2147 km above its floor. It is refused aloud. A
    // number read as the mark is one held at the int's end, refused below for its range.
    const bool anyDigit = std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    if (read == INT_MAX && !anyDigit) {
        const std::wstring refusal = std::wstring(name) + L" “" + text +
                                     L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高";
        sys::ShowHostPrompt(refusal.c_str());
        FormatTopElevationText(current, shown);
        return ElevationRowEdit::kRefused;
    }
    const double newTop = (read == INT_MAX ? static_cast<double>(INT_MAX) + 1.0 : read) + (top ? 0.0 : height);
    if (const std::wstring refusal = TopOffsetRefusal(top ? kTop : kBottom, text, newTop, top ? 0.0 : height, height);
        !refusal.empty()) {
        sys::ShowHostPrompt(refusal.c_str());
        FormatTopElevationText(current, shown);
        return ElevationRowEdit::kRefused;
    }
    *topOffset = static_cast<int>(newTop);
    FormatTopElevationText(read, shown);
    return ElevationRowEdit::kTaken;
}

} // namespace korvath
