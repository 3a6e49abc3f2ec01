#include "plugins/haldric/pilecap/cap_property_rows.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

namespace {

std::wstring Number(double v) {
    std::wostringstream out;
    out << v;
    return out.str();
}

// The text as metres, × 1000 and truncated; false for a value beyond int.
bool Millimetres(const std::wstring& text, int* out) {
    const double v = sys::ParseDouble(text.c_str()) * 1000.0;
    if (!std::isfinite(v) || std::fabs(v) >= static_cast<double>(std::numeric_limits<int>::max())) return false;
    *out = static_cast<int>(v);
    return true;
}

} // namespace

void AnswerText(sys::Variant* value, const std::wstring& text) { *value = sys::Variant::FromString(text.c_str()); }

std::wstring CapElevationText(int offset, int actual) {
    return (offset == 0 ? std::wstring(L"随层") : Number(offset * 0.001)) + L"(" + Number(actual * 0.001) + L")";
}

void EditCapElevation(const std::wstring& text, int shift, int floorLevels, int& topOffset) {
    const std::size_t bracket = text.find(L'(');
    int a = 0;
    if (bracket == std::wstring::npos) {
        if (text == L"随层") topOffset = shift;
        else if (Millimetres(text, &a)) topOffset = a + shift;
        return;
    }
    if (!Millimetres(text.substr(0, bracket), &a)) return;
    int actual = 0;
    if (a != topOffset - shift) topOffset = a + shift;
    else if (Millimetres(text.substr(bracket + 1), &actual)) topOffset = actual + shift - floorLevels;
}

std::wstring SpacingSpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

int RaftCutFromText(const std::wstring& text) { return text == L"连通" ? 0 : text == L"断开" ? 1 : -1; }

const wchar_t* RaftCutText(int cut) { return cut != 0 ? L"断开" : L"连通"; }

} // namespace haldric
