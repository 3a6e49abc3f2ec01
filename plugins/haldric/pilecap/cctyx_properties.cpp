// The irregular cap in the property pane: its rows (the cover and the bottom and top bar rows
// only outside the formwork edition) and the edits that come back.
#include <optional>
#include <string>

#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

namespace {

constexpr const wchar_t* kCctyxPropertiesKind = L"异形承台";

// A spacing of 0 means no top bars and gives a blank text, which SetProperty accepts back as the
// same state.
std::wstring TopSpecText(const sys::RebarSpacingSpec& spec) {
    return spec.Spacing() != 0 ? SpacingSpecText(spec) : std::wstring();
}

} // namespace

std::vector<sys::Point2d> CCTYX_GouJian::PlanOutline() const { return data.outline; }

std::vector<sys::Point2d> CCTYX_GouJian::FrameOutline() const { return data.outline; }

// The outline is already in plan coordinates, and PlanOutline and FrameOutline give the same
// points, so no turn or shift is left for a placement to carry.
sys::Matrix44 CCTYX_GouJian::FramePlacement() const { return sys::Matrix44(); }

int CCTYX_GouJian::CapHeight() const {
    return data.height;
}

void CCTYX_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    if (!AddCapRows(list, kCctyxPropertiesKind, data.height)) return;
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋X向", SpacingSpecText(data.bottomBarsX));
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋Y向", SpacingSpecText(data.bottomBarsY));
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋弯钩", data.bottomHook);
    // The top rows may be blank, hence TopSpecText; the bottom rows above print their spec
    // whatever its spacing.
    sys::AddTextRow(list, sys::kBarsCategory, L"面筋X向", TopSpecText(data.topBarsX));
    sys::AddTextRow(list, sys::kBarsCategory, L"面筋Y向", TopSpecText(data.topBarsY));
    sys::AddTextRow(list, sys::kBarsCategory, L"面筋弯钩", data.topHook);
}

bool CCTYX_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const std::wstring n = name;
    if (const std::optional<bool> done = EditCapRow(n, value, kCctyxPropertiesKind, data.height)) return *done;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    const bool top = n == L"面筋X向" || n == L"面筋Y向";
    if (n == L"底筋X向" || n == L"底筋Y向" || top) {
        // A reference, so the assignments below change the record itself. The last choice needs no
        // test of its own, because the enclosing condition leaves only 面筋Y向 for it.
        sys::RebarSpacingSpec& spec = n == L"底筋X向"   ? data.bottomBarsX
                                      : n == L"底筋Y向" ? data.bottomBarsY
                                      : n == L"面筋X向" ? data.topBarsX
                                                        : data.topBarsY;
        // The text is parsed into a separate spec, so one that proves invalid leaves the stored
        // bars untouched.
        sys::RebarSpacingSpec typed;
        typed.Parse(text.c_str());
        if (typed.IsValid()) {
            spec = typed;
        } else if (top && text.empty()) {
            // Clears the lower twelve bits and keeps the top four: 0x2123 becomes 0x2000. Only a
            // top row gets here; a blank typed into a bottom row goes to the branch below and is
            // answered with the present spec.
            spec.word = static_cast<std::uint16_t>(spec.word & 0xF000); // no top bars this way
        } else {
            // Puts the spec in force back into value, in the same form as GetProperties lists it,
            // so a refused text is replaced while the method still gives true.
            AnswerText(value, top ? TopSpecText(spec) : SpacingSpecText(spec));
        }
    } else if (n == L"底筋弯钩") {
        data.bottomHook = text;
    } else if (n == L"面筋弯钩") {
        data.topHook = text;
    }
    return true;
}

} // namespace haldric
