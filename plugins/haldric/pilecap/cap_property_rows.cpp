#include "plugins/haldric/pilecap/cap_property_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/ui/text/typed_number.h"

namespace haldric {

namespace {

std::wstring Number(double v) {
    std::wostringstream out;
    out << v;
    return out.str();
}

} // namespace

void AnswerText(sys::Variant* value, const std::wstring& text) { *value = sys::Variant::FromString(text.c_str()); }

std::wstring CapElevationText(int offset, int actual) {
    return (offset == 0 ? std::wstring(L"随层") : Number(offset * 0.001)) + L"(" + Number(actual * 0.001) + L")";
}

bool EditCapElevation(const wchar_t* row, const std::wstring& text, int shift, int floorLevels, int& topOffset) {
    const std::optional<double> typed = TypedCapTop(text, shift, floorLevels, topOffset);
    // The top, the bottom and their levels on the floor are ints: a level past one is refused on
    // the prompt line, the cap keeping its own (it would wrap).
    const std::int64_t reach[] = {0, -std::int64_t{shift}, floorLevels, std::int64_t{floorLevels} - shift};
    const std::int64_t low = INT32_MIN - *std::min_element(std::begin(reach), std::end(reach));
    const std::int64_t high = INT32_MAX - *std::max_element(std::begin(reach), std::end(reach));
    if (typed && *typed >= low && *typed <= high) {
        topOffset = static_cast<int>(*typed);
        return true;
    }
    const ui::NumberField field{row, static_cast<double>(low - shift) / 1000.0, static_cast<double>(high - shift) / 1000.0,
                                3, nullptr};
    sys::ShowHostPrompt(
        sys::TypedNumberRefusal(field, text, typed ? (*typed - shift) / 1000.0 : NAN).c_str());
    return false;
}

std::optional<double> TypedCapTop(const std::wstring& text, int shift, int floorLevels, int topOffset) {
    // Each number is the metres at the front of its part (none reads 0, so 随层 is the floor's
    // top), times 1000 and cut; a part that is no number past what a double holds is none.
    const auto millimetres = [](std::wstring_view part, double plus) -> std::optional<double> {
        const double mm = std::trunc(sys::ReadTypedDecimalAsConverted(part) * 1000.0 + plus);
        if (!std::isfinite(mm)) return std::nullopt;
        return mm;
    };
    const std::size_t bracket = text.find(L'(');
    if (bracket == std::wstring::npos) return millimetres(text, shift);
    const std::optional<double> before = millimetres(std::wstring_view(text).substr(0, bracket), 0);
    if (!before) return std::nullopt;
    // The offset before the bracket left as shown: the level in it was edited.
    if (*before != static_cast<double>(topOffset) - shift) return *before + shift;
    const std::optional<double> level = millimetres(std::wstring_view(text).substr(bracket + 1), 0);
    if (!level) return std::nullopt;
    return *level + shift - floorLevels;
}

std::wstring SpacingSpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

int RaftCutFromText(const std::wstring& text) { return text == L"连通" ? 0 : text == L"断开" ? 1 : -1; }

const wchar_t* RaftCutText(int cut) { return cut != 0 ? L"断开" : L"连通"; }

} // namespace haldric
