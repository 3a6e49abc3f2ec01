// The ramp slab in the property pane, and the edits of its rows and of its elevation texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/ui/text/typed_number.h"

namespace haldric {

namespace {

std::wstring TieText(const sys::RebarTieSpec& tie) {
    wchar_t buffer[sys::RebarTieSpec::kFormatCapacity] = {};
    tie.Format(buffer, true);
    return buffer;
}

// The first valid bar notation from the marker to the text's end; all 0 when there is none.
sys::RebarSpacingSpec OverrideAfter(const std::wstring& text, const wchar_t* marker) {
    sys::RebarSpacingSpec spec;
    const std::size_t at = text.find(marker);
    if (at == std::wstring::npos) return spec;
    sys::RebarSpacingSpec found;
    if (found.Parse(text.c_str() + at) != nullptr && found.IsValid()) spec = found;
    return spec;
}

// The elevation text's own name, as the refusals call it.
constexpr const wchar_t* kTrackLevelRow = L"标高(m)";
constexpr long long kLeastOffset = std::numeric_limits<std::int32_t>::min();
constexpr long long kMostOffset = std::numeric_limits<std::int32_t>::max();

} // namespace

void CPaoDao_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", number);
    sys::AddTextRow(list, sys::kMemberCategory, L"名称", name);
    sys::AddTextRow(list, sys::kMemberCategory, L"板厚", std::to_wstring(thickness));
    if (IsFormworkEdition()) return;
    sys::AddTextRow(list, L"面筋", L"主筋1", SpacingSpecText(topMainBar));
    sys::AddTextRow(list, L"面筋", L"分布筋1", SpacingSpecText(topDistributionBar));
    sys::AddTextRow(list, L"底筋", L"主筋2", SpacingSpecText(bottomMainBar));
    sys::AddTextRow(list, L"底筋", L"分布筋2", SpacingSpecText(bottomDistributionBar));
    sys::AddTextRow(list, sys::kMemberCategory, L"马凳", TieText(chairSpec));
    sys::AddTextRow(list, sys::kMemberCategory, L"拉勾", TieText(tieSpec));
}

bool CPaoDao_GouJian::SetProperty(const wchar_t* rowName, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(rowName, value)) return true;
    if (IsLocked() || rowName == nullptr) return false;
    const std::wstring n = rowName;
    const wchar_t* given = value != nullptr ? value->GetString() : nullptr;
    const std::wstring text = given != nullptr ? given : L"";
    if (n == L"编号") {
        number = text;
    } else if (n == L"名称") {
        name = text;
    } else if (n == L"板厚") {
        // The number at the text's front, cut. A thickness of 0 or below (a word reads 0) would
        // make a ramp of no concrete, or one whose soffit stands above its top, and one past the
        // int32 it is kept in would wrap: those are refused on the prompt line.
        constexpr ui::NumberField kThickness{L"板厚", 1.0, 2147483647.0, 0, L"mm"};
        const double typed = std::trunc(sys::ReadTypedDecimalAsConverted(text));
        if (!(typed >= kThickness.low && typed <= kThickness.high)) {
            sys::ShowHostPrompt(sys::TypedNumberRefusal(kThickness, text, typed).c_str());
            AnswerText(value, std::to_wstring(thickness));
            return false;
        }
        thickness = static_cast<std::int32_t>(typed);
        AnswerText(value, std::to_wstring(thickness));
    } else if (n == L"主筋1" || n == L"分布筋1" || n == L"主筋2" || n == L"分布筋2") {
        sys::RebarSpacingSpec typed;
        if (typed.Parse(text.c_str()) == nullptr) return false;
        (n == L"主筋1" ? topMainBar : n == L"分布筋1" ? topDistributionBar : n == L"主筋2" ? bottomMainBar
                                                                                   : bottomDistributionBar) = typed;
    } else if (n == L"马凳" || n == L"拉勾") {
        sys::RebarTieSpec& spec = n == L"马凳" ? chairSpec : tieSpec;
        if (text.empty()) {
            spec.Clear();
            return true;
        }
        sys::RebarTieSpec typed;
        if (sys::RebarTieSpec::Parse(text.c_str(), typed) == nullptr) return false;
        spec = typed;
    }
    return true;
}

void CPaoDao_GouJian::SetTextField(int field, const wchar_t* text, int) {
    if (field < 1 || text == nullptr || field > static_cast<int>(trackPoints.size())) return;
    const std::wstring typed = text;
    // The level is the number at the text's front in metres above the datum ("3.250,B:C10@150"
    // is 3.25; none reads 0), times 1000 and cut; the point keeps it in millimetres above its
    // floor's top in an int32. A level past that is refused on the prompt line, the point
    // keeping its level and its bars (it would wrap).
    const long long floorTop =
        static_cast<long long>(FloorBottomElevation(BlockId())) + FloorStoreyHeight(BlockId());
    const double level =
        std::trunc(sys::ReadTypedDecimalAsConverted(typed) * 1000.0) - static_cast<double>(floorTop);
    if (!(level >= kLeastOffset && level <= kMostOffset)) {
        const ui::NumberField field{kTrackLevelRow, static_cast<double>(kLeastOffset + floorTop) / 1000.0,
                                    static_cast<double>(kMostOffset + floorTop) / 1000.0, 3, nullptr};
        sys::ShowHostPrompt(
            sys::TypedNumberRefusal(field, typed, (level + static_cast<double>(floorTop)) / 1000.0).c_str());
        return;
    }
    RampTrackPoint& point = trackPoints[static_cast<std::size_t>(field - 1)];
    point.elevation = static_cast<std::int32_t>(level);
    if (field == static_cast<int>(trackPoints.size())) return;
    point.ClearBars();
    point.bottomBar = OverrideAfter(typed, L"B:");
    point.topBar = OverrideAfter(typed, L"T:");
}

} // namespace haldric
