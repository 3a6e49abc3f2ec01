// The door member's rows in the property pane: its number, name and stirrup notation under
// "人防", and under "构件" a sill's bottom or a lintel's top as the offset from its floor with
// the absolute elevation in brackets.
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/common/number_name_rows.h"
#include "plugins/pellimor/common/typed_metres.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"

namespace pellimor {
namespace {

constexpr const wchar_t* kDoorCategory = L"人防";
constexpr const wchar_t* kStirrups = L"箍筋";
constexpr const wchar_t* kSillElevation = L"底标高(m)";
constexpr const wchar_t* kLintelElevation = L"顶标高(m)";
constexpr const wchar_t* kSillTip = L"相对于本层地面标高,括号内为实际标高";
constexpr const wchar_t* kLintelTip = L"相对于本层层顶标高,括号内为实际标高";

bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word &&
           a.normalSpacing == b.normalSpacing;
}

std::wstring NotationText(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

} // namespace

std::wstring CRenFangGouJian::ElevationText() const {
    return ElevationRowText(fields.elevationOffset, ReferenceElevation());
}

void CRenFangGouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const sys::Variant number = sys::Variant::FromString(fields.number.c_str());
    const sys::Variant name = sys::Variant::FromString(fields.name.c_str());
    const sys::Variant stirrups = sys::Variant::FromString(NotationText(fields.stirrupSpec).c_str());
    list->Add(kDoorCategory, kNumberRow, &number, nullptr, nullptr);
    list->Add(kDoorCategory, kNameRow, &name, nullptr, nullptr);
    list->Add(kDoorCategory, kStirrups, &stirrups, nullptr, nullptr);
    const bool sill = IsSill();
    if (!sill && !IsLintel()) return;
    const sys::Variant elevation = sys::Variant::FromString(ElevationText().c_str());
    list->Add(sys::kMemberCategory, sill ? kSillElevation : kLintelElevation, &elevation,
              sill ? kSillTip : kLintelTip, nullptr);
}

bool CRenFangGouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (fields.locked || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    if (TakeNumberOrName(name, text, fields.number, fields.name)) return true;
    if (std::wcscmp(name, kStirrups) == 0) {
        sys::RebarAltDenseSpacingSpec parsed;
        if (given == nullptr || parsed.Parse(given) == nullptr) return false;
        // The stirrups that follow the member's notation take the new one; a stirrup with a
        // notation of its own keeps it.
        for (GuJin_Base& stirrup : fields.stirrups)
            if (SameNotation(stirrup.GetSpec(), fields.stirrupSpec)) stirrup.SetSpec(parsed);
        fields.stirrupSpec = parsed;
        return true;
    }
    const bool elevation = (IsSill() && std::wcscmp(name, kSillElevation) == 0) ||
                           (IsLintel() && std::wcscmp(name, kLintelElevation) == 0);
    if (!elevation || given == nullptr) return false;
    // A level no int32 holds would wrap the offset: not applied, the row showing the member's.
    const std::optional<std::int32_t> offset =
        TypedLevelOffset(text.c_str(), fields.elevationOffset,
                         static_cast<std::int64_t>(ReferenceElevation()) - fields.elevationOffset);
    if (offset) fields.elevationOffset = *offset;
    value->AssignString(ElevationText().c_str());
    return offset.has_value();
}

} // namespace pellimor
