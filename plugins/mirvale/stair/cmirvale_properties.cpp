// A stair's rows in the property pane: its kind, name, two elevations and widths.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/stair/cmirvale.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/elevation_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"

namespace mirvale {

namespace {

constexpr const wchar_t* kKind = L"类型";
constexpr const wchar_t* kName = L"名称";
constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

constexpr const wchar_t* kWidth1 = L"梯段1宽(mm)";
constexpr const wchar_t* kGap = L"中间缝隙宽(mm)";
constexpr const wchar_t* kWidth2 = L"梯段2宽(mm)";

const wchar_t* KindText(const CMirvale_SP& stair) {
    return stair.StairKind() == 2 ? L"剪刀楼梯" : L"双跑楼梯";
}

} // namespace

void CMirvale::AddOwnProperties(sys::EntityPropertyList* list) const {
    const sys::Variant nameValue = sys::Variant::FromString(name.c_str());
    list->Add(sys::kMemberCategory, kName, &nameValue, nullptr, nullptr);
    const sys::Variant top = sys::Variant::FromString(ElevationText(topOffset, AbsoluteTop()).c_str());
    list->Add(sys::kMemberCategory, kTop, &top, L"距本层层顶标高(实际标高)", nullptr);
    const sys::Variant bottom = sys::Variant::FromString(ElevationText(bottomOffset, AbsoluteBottom()).c_str());
    list->Add(sys::kMemberCategory, kBottom, &bottom, L"距本层层底标高(实际标高)", nullptr);
}

void CMirvale::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddOwnProperties(list);
}

void CMirvale_SP::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    // The kind is shown, never typed: its one text as the row's only choice, a list the pane
    // lets no one type into.
    const sys::Variant kind = sys::Variant::FromString(KindText(*this));
    list->Add(sys::kMemberCategory, kKind, &kind, L"无法修改", (std::wstring(KindText(*this)) + L"\n").c_str());
    AddOwnProperties(list);
    const struct {
        const wchar_t* name;
        std::int32_t value;
    } widths[] = {{kWidth1, width1}, {kGap, gap}, {kWidth2, width2}};
    for (const auto& w : widths) {
        const sys::Variant text = sys::Variant::FromString(std::to_wstring(w.value).c_str());
        list->Add(sys::kMemberCategory, w.name, &text, nullptr, nullptr);
    }
}

bool CMirvale_SP::SetProperty(const wchar_t* rowName, sys::Variant* value) {
    if (rowName == nullptr || value == nullptr) return false;
    std::int32_t* const width = std::wcscmp(rowName, kWidth1) == 0   ? &width1
                                : std::wcscmp(rowName, kGap) == 0    ? &gap
                                : std::wcscmp(rowName, kWidth2) == 0 ? &width2
                                                                     : nullptr;
    const bool kindRow = std::wcscmp(rowName, kKind) == 0;
    if (width == nullptr && !kindRow) return CMirvale::SetProperty(rowName, value);
    if (locked) return false;
    if (kindRow) {
        value->AssignString(KindText(*this));
        return true;
    }
    // The text's leading whole number, 0 for none. A width below 0 turns the stair inside out
    // (its flights drawn and measured with negative widths), and the stair's width is the sum
    // of the three in an int32, so each may take only what the other two leave of it: those
    // are refused on the prompt line, the row showing the width kept.
    const wchar_t* text = value->GetString();
    const std::wstring typed = text != nullptr ? text : L"";
    const std::int64_t others = std::int64_t{width1} + gap + width2 - *width;
    const std::int64_t high = std::clamp<std::int64_t>(INT32_MAX - others, 0, INT32_MAX);
    const std::int64_t read = sys::ReadTypedLeadingInteger(typed);
    const bool taken = read >= 0 && read <= high;
    if (taken)
        *width = static_cast<std::int32_t>(read);
    else
        sys::ShowHostPrompt(sys::TypedNumberRefusal({rowName, 0.0, static_cast<double>(high), 0, L"mm"},
                                                    typed, static_cast<double>(read))
                                .c_str());
    value->AssignString(std::to_wstring(*width).c_str());
    if (!taken) return false;
    // The lock's hatch covers the old outline.
    lockHatch.Free();
    return true;
}

bool CMirvale::SetProperty(const wchar_t* rowName, sys::Variant* value) {
    if (rowName == nullptr || value == nullptr) return false;
    if (sys::ZrRebarOwner::SetProperty(rowName, value)) return true;
    if (locked) return false;
    if (std::wcscmp(rowName, kName) == 0) {
        const wchar_t* text = value->GetString();
        SetName(text != nullptr ? text : L"");
        return true;
    }
    const bool top = std::wcscmp(rowName, kTop) == 0;
    if (!top && std::wcscmp(rowName, kBottom) != 0) return false;
    const wchar_t* text = value->GetString();
    if (text == nullptr) return false;
    // The actual elevation typed in parentheses is taken from the stair's own floor.
    int storey = 0, floorBottom = 0;
    GetFloorInfo(BlockId(), nullptr, &storey, &floorBottom);
    std::int32_t& offset = top ? topOffset : bottomOffset;
    const std::int64_t base = top ? std::int64_t{floorBottom} + storey : floorBottom;
    const std::optional<std::int64_t> typed = TypedElevationOffset(text, offset, base);
    // An offset, or the elevation it gives on its floor, that an int32 does not hold would
    // wrap: refused on the prompt line, the stair keeping its level.
    const bool taken = typed && *typed >= INT32_MIN && *typed <= INT32_MAX && *typed + base >= INT32_MIN &&
                       *typed + base <= INT32_MAX;
    if (taken) {
        offset = static_cast<std::int32_t>(*typed);
    } else {
        const ui::NumberField field{top ? kTop : kBottom, (INT32_MIN - std::min<std::int64_t>(base, 0)) / 1000.0,
                                    (INT32_MAX - std::max<std::int64_t>(base, 0)) / 1000.0, 3, nullptr};
        sys::ShowHostPrompt(sys::TypedNumberRefusal(field, text, typed ? *typed / 1000.0 : NAN).c_str());
    }
    value->AssignString(ElevationText(offset, top ? AbsoluteTop() : AbsoluteBottom()).c_str());
    if (!taken) return false;
    DistributeFloorHeight();
    return true;
}

} // namespace mirvale
