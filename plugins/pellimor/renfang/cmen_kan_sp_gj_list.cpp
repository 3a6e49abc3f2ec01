// The door straight bar in the rebar list: its shape as its legs and straight length, and the
// list's edits of those lengths (whole numbers at the start of the text, a length out of its
// range changing nothing, without a word), its bar and its name.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace pellimor {
namespace {

// A leg is taken only this long (or 0, which removes it); another length changes nothing.
constexpr std::int32_t kLeastLeg = 50;
constexpr std::int32_t kMostLeg = 9000;
// A bar that rises more than this between its ends is inclined: its legs are drawn as bent.
constexpr double kLevelTolerance = 10;

bool LegInRange(std::int32_t leg) {
    const std::int64_t length = std::abs(static_cast<std::int64_t>(leg));
    return leg == 0 || (length >= kLeastLeg && length <= kMostLeg);
}

std::int32_t Sign(std::int32_t v) { return v < 0 ? -1 : 1; }

// The list row being edited: the low byte, plus the third byte less one when that is set.
int EditedIndex(int code) {
    const int page = (code >> 16) & 0xFF;
    return (code & 0xFF) + (page != 0 ? page - 1 : 0);
}

} // namespace

std::int32_t CMenKan_SpGJ::StraightLength() const {
    if (points.size() < 2) return 0;
    const double length = points[1].Subtract(points[0]).Length();
    std::int32_t unit = 0;
    const std::int32_t threshold = GetLengthRounding(&unit);
    return RoundToModulus(unit, threshold, length < 2147483647.0 ? static_cast<std::int32_t>(length) : 0);
}

void CMenKan_SpGJ::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    std::vector<sys::RebarShapeVertex> records;
    const auto add = [&](std::int64_t length) {
        records.emplace_back();
        records.back().length = length;
    };
    if (startLeg != 0) add(std::abs(static_cast<std::int64_t>(startLeg)));
    add(StraightLength());
    if (endLeg != 0) add(std::abs(static_cast<std::int64_t>(endLeg)));
    records.emplace_back();
    const bool inclined = points.size() >= 2 && std::fabs(points[1].z - points[0].z) > kLevelTolerance;
    const auto code = [&](std::int32_t leg) { return leg == 0 ? 0 : inclined ? 3 : leg > 0 ? 1 : 2; };
    visitor->Polyline(records.data(), static_cast<int>(records.size()), code(startLeg), code(endLeg));
}

bool CMenKan_SpGJ::ApplyListEdit(int code, const wchar_t* text) {
    if (ApplyCapBarListEdit(code, text, gradeDiameter, name)) return true;
    if (((code >> 8) & 0xFF) != 1 || text == nullptr) return false;
    const int index = EditedIndex(code);
    const std::wstring_view typed(text);
    std::size_t at = typed.find(L'+');
    if (at == std::wstring_view::npos) at = typed.find(L'-');
    if ((startLeg != 0 && endLeg != 0) || at == std::wstring_view::npos || at == 0) {
        const bool startRow = index == 0 && startLeg != 0;
        // The whole number at the start of the text.
        const std::int32_t value = sys::ReadTypedLeadingInt32(text);
        if (startRow || (index == 1 + (startLeg != 0 ? 1 : 0) && endLeg != 0)) {
            if (!LegInRange(value)) return false;
            std::int32_t& leg = startRow ? startLeg : endLeg;
            leg = Sign(leg) * value;
            return true;
        }
        // A straight length of 0 or below would collapse every bar to its start, or turn it
        // round: refused, aloud.
        if (value <= 0) {
            SayTypedOutOfRange(L"长度", text, L"1～2147483647");
            return false;
        }
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            const sys::Point3d run = points[i + 1].Subtract(points[i]);
            const double length = run.Length();
            // A bar without length has no direction to grow along.
            if (!(length > 0)) continue;
            points[i + 1] = points[i].Add(run.Multiply(static_cast<double>(value) / length));
        }
        return true;
    }
    // A leg added beside the straight length: "3000+200" or "-150+3000".
    // The whole number before the sign, and the signed one from the sign on.
    const std::int32_t first = sys::ReadTypedLeadingInt32(std::wstring(typed.substr(0, at)).c_str());
    const std::int32_t second = sys::ReadTypedLeadingInt32(text + at);
    const std::int32_t straight = StraightLength();
    if (straight == first && endLeg == 0) {
        if (!LegInRange(second)) return false;
        endLeg = second;
        return true;
    }
    if (straight == second && startLeg == 0) {
        if (!LegInRange(first)) return false;
        startLeg = first;
        return true;
    }
    return false;
}

} // namespace pellimor
