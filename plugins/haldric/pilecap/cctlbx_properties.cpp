// The hexagonal cap in the property pane: its rows (the cover and bar rows only outside the
// formwork edition) and the edits that come back.
#include <optional>
#include <string>

#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

namespace {

// GetProperties and EditCapRow are given the same text, so the row shown and the row edited agree.
constexpr const wchar_t* kKind = L"六边形承台";

} // namespace

std::vector<sys::Point2d> CCTLBX_GouJian::PlanOutline() const {
    std::vector<sys::Point2d> outline;
    sys::Point2d v[6];
    params.Outline(v);
    // Each corner is turned about the cap's own origin first and moved afterwards; the other order
    // would swing the position round as well.
    for (const sys::Point2d& p : v) outline.push_back(position + p.Rotated(angle));
    return outline;
}

std::vector<sys::Point2d> CCTLBX_GouJian::FrameOutline() const {
    sys::Point2d v[6];
    params.Outline(v);
    return {v, v + 6};
}

// Uses the position and angle that PlanOutline applies, so the placed FrameOutline and the plan
// outline describe the same cap.
sys::Matrix44 CCTLBX_GouJian::FramePlacement() const {
    return CapFramePlacement(position, angle);
}

int CCTLBX_GouJian::CapHeight() const {
    return params.height;
}

void CCTLBX_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    if (!AddCapRows(list, kKind, params.height)) return;
    sys::AddTextRow(list, sys::kBarsCategory, L"X向", SpacingSpecText(params.bottomBarsX));
    sys::AddTextRow(list, sys::kBarsCategory, L"Y向", SpacingSpecText(params.bottomBarsY));
    sys::AddTextRow(list, sys::kBarsCategory, L"弯钩", params.bottomHook);
}

bool CCTLBX_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base goes first because its rows stay editable on a locked cap; the lock is tested only
    // after it declines.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const std::wstring n = name;
    // A filled optional means the row was one of the common cap rows, and its value is the final
    // answer. An empty one passes the name on to the bar rows below.
    if (const std::optional<bool> done = EditCapRow(n, value, kKind, params.height)) return *done;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    if (n == L"X向" || n == L"Y向") {
        sys::RebarSpacingSpec& spec = n == L"X向" ? params.bottomBarsX : params.bottomBarsY;
        sys::RebarSpacingSpec typed;
        typed.Parse(text.c_str());
        // Invalid text leaves the spec alone and puts the present spec's text back into the value,
        // so the pane shows what is still in force. The edit is reported as handled either way.
        if (typed.IsValid()) spec = typed;
        else AnswerText(value, SpacingSpecText(spec));
    } else if (n == L"弯钩") {
        params.bottomHook = text;
    }
    // A name that matches no row also gives true.
    return true;
}

} // namespace haldric
