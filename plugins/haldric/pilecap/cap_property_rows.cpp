#include "plugins/haldric/pilecap/cap_property_rows.h"

#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <sstream>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"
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
    // By the one rule for typed numbers: a text that is no level is refused on the prompt line
    // and the cap keeps its level (it was dropped without a word).
    const sys::TypedLevel level = sys::ReadTypedLevel(row, text, topOffset - shift, floorLevels);
    std::wstring message = level.message;
    const std::int64_t top = static_cast<std::int64_t>(level.offset) + shift;
    const bool fits = top >= std::numeric_limits<int>::min() && top <= std::numeric_limits<int>::max();
    if (level.taken && !fits) {
        // The bottom's offset stands a cap's height below the top's, which the int must hold too.
        const ui::NumberField field{row, (static_cast<double>(std::numeric_limits<int>::min()) - shift) / 1000.0,
                                    (static_cast<double>(std::numeric_limits<int>::max()) - shift) / 1000.0, 3, nullptr};
        wchar_t metres[32] = {};
        std::swprintf(metres, 32, L"%.3f", level.offset * 0.001);
        message = ui::ReadTypedNumber(field, metres).message;
    }
    if (!message.empty()) sys::ShowHostPrompt(message.c_str());
    if (!level.taken || !fits) return false;
    topOffset = static_cast<int>(top);
    return true;
}

std::wstring SpacingSpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

int RaftCutFromText(const std::wstring& text) { return text == L"连通" ? 0 : text == L"断开" ? 1 : -1; }

const wchar_t* RaftCutText(int cut) { return cut != 0 ? L"断开" : L"连通"; }

} // namespace haldric
