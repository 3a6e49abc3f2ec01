// The ramp slab in the property pane, and the edits of its rows and of its elevation texts.
#include <algorithm>
#include <cmath>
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
#include "tolvek/sys/prompt/typed_property_number.h"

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

// The level of an elevation text ends where its overrides begin, as the drawing writes them
// ("3.250,B:C10@150,T:C12@150"), at a comma or at a "B:" or "T:" typed without one.
std::size_t LevelLength(const std::wstring& text) {
    std::size_t end = text.find_first_of(L",，");
    for (const wchar_t* marker : {L"B:", L"T:"}) end = std::min(end, text.find(marker));
    return end == std::wstring::npos ? text.size() : end;
}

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
        // By the one rule for typed numbers, as a slab's: a text that is no number gave a ramp
        // of no thickness.
        constexpr ui::NumberField kThickness{L"板厚", 50.0, 2000.0, 0, L"mm"};
        double typed = 0.0;
        if (!sys::TakeTypedNumber(kThickness, value, &typed)) return false;
        thickness = static_cast<std::int32_t>(typed);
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
    // The level is in metres above the datum, the point keeping millimetres above its floor's
    // top in an int: the range is what that holds, read by the one rule for typed numbers. A
    // refused level keeps the point's level and its bars.
    const long long floorTop =
        static_cast<long long>(FloorBottomElevation(BlockId())) + FloorStoreyHeight(BlockId());
    const ui::NumberField level{kTrackLevelRow, static_cast<double>(kLeastOffset + floorTop) / 1000.0,
                                static_cast<double>(kMostOffset + floorTop) / 1000.0, 3, nullptr};
    const ui::TypedNumber read = ui::ReadTypedNumber(level, std::wstring_view(typed).substr(0, LevelLength(typed)));
    if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
    if (!read.taken) return;
    RampTrackPoint& point = trackPoints[static_cast<std::size_t>(field - 1)];
    point.elevation = static_cast<std::int32_t>(
        std::clamp(std::llround(read.value * 1000.0) - floorTop, kLeastOffset, kMostOffset));
    if (field == static_cast<int>(trackPoints.size())) return;
    point.ClearBars();
    point.bottomBar = OverrideAfter(typed, L"B:");
    point.topBar = OverrideAfter(typed, L"T:");
}

} // namespace haldric
