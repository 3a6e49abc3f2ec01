// The three-pile cap in the property pane and in other modules' queries: its rows (the cover
// and bar rows only outside the formwork edition), the edits that come back, and the
// elevations, boxes and outline other members ask for.
#include <optional>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace haldric {

namespace {

constexpr const wchar_t* kCctszPropertiesKind = L"三桩承台";
// A text's position is the value kept in the record's barLayout, so these names cannot be
// reordered without changing the meaning of stored caps.
constexpr const wchar_t* kLayouts[] = {L"从边向内", L"从桩心向两边"};
// Positions 0 to 3 are the values of distributionLayout. GetProperties reads a name by position
// and SetProperty stores the position found, so both depend on this order.
constexpr const wchar_t* kDistributionLayouts[] = {L"轴向", L"三向满布", L"双向满布", L"分布筋满布"};

// Gives -1 for a text that is not in the list, which the callers take as "keep the present
// layout".
int IndexOf(const std::wstring& text, const wchar_t* const* names, int count) {
    for (int i = 0; i < count; ++i)
        if (text == names[i]) return i;
    return -1;
}

} // namespace

// The record's points are turned about the record's own origin first and shifted by position
// second; the other order would swing the position itself around the plan origin.
bool CCTSZ_GouJian::WorldOutline(sys::Point2d vertices[6], sys::Point2d piles[3]) const {
    if (params == nullptr || !params->Outline(vertices, piles)) return false;
    for (int i = 0; i < 6; ++i) vertices[i] = position + vertices[i].Rotated(angle);
    for (int i = 0; i < 3; ++i) piles[i] = position + piles[i].Rotated(angle);
    return true;
}

std::vector<sys::Point2d> CCTSZ_GouJian::PlanOutline() const {
    sys::Point2d v[6], q[3];
    if (!WorldOutline(v, q)) return {};
    return {v, v + 6};
}

// Stays in the record's own coordinates, neither turned nor moved. FramePlacement carries the turn
// and the shift separately, so using it on PlanOutline's points would place the cap twice.
std::vector<sys::Point2d> CCTSZ_GouJian::FrameOutline() const {
    sys::Point2d v[6], q[3];
    if (params == nullptr || !params->Outline(v, q)) return {};
    return {v, v + 6};
}

sys::Matrix44 CCTSZ_GouJian::FramePlacement() const {
    return CapFramePlacement(position, angle);
}

int CCTSZ_GouJian::CapHeight() const {
    return params != nullptr ? params->height : 0;
}

void CCTSZ_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    // When AddCapRows gives false the list ends here, before any bar row.
    if (!AddCapRows(list, kCctszPropertiesKind, CapHeight()) || params == nullptr) return;
    const CT_SZ_Data& p = *params;
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋", p.BottomBarText());
    // A second spec equal to the main one is shown blank. SetProperty reads a blank the same way,
    // by copying the main text into the second spec, so the row survives a round trip.
    const std::wstring second = p.SecondBottomBarText();
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋2", second == p.BottomBarText() ? L"" : second,
                    L"当底侧主筋配置不同时可单独设置");
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋弯钩", p.bottomHook);
    // The comparison turns any nonzero barLayout into position 1, so the two-entry array is never
    // read past its end.
    sys::AddTextRow(list, sys::kBarsCategory, L"布筋方式", kLayouts[p.barLayout != 0], L"",
                    L"从边向内\n从桩心向两边\n");
    sys::AddTextRow(list, sys::kBarsCategory, L"分布筋",
                    p.distributionBars.Spacing() != 0 ? p.DistributionText() : L"无");
    // A stored layout outside 0 to 3 is shown as the first name; the record itself is not changed
    // by listing it.
    const int layout = p.distributionLayout >= 0 && p.distributionLayout <= 3 ? p.distributionLayout : 0;
    sys::AddTextRow(list, sys::kBarsCategory, L"分布筋方式", kDistributionLayouts[layout], L"",
                    L"轴向\n三向满布\n双向满布\n分布筋满布\n");
}

bool CCTSZ_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base goes first, so its own rows are handled before the lock is tested.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr || params == nullptr) return false;
    const std::wstring n = name;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    CT_SZ_Data& p = *params;
    // A filled optional means that the row was one of the shared cap rows and carries the final
    // result; an empty one lets the name fall through to the rows below.
    if (const std::optional<bool> done = EditCapRow(n, value, kCctszPropertiesKind, p.height)) return *done;
    if (n == L"尺寸") {
        // A rejected text does not make the edit fail: the text in force is handed back through
        // value and the method still ends in true. The rows for the second bottom bar and the
        // distribution bars work alike.
        if (!p.ParseShapeText(text)) AnswerText(value, p.ShapeText());
    } else if (n == L"底筋") {
        // Unlike its neighbours, this row returns the parser's own result and hands no text back.
        return p.ParseBottomBar(text);
    } else if (n == L"底筋2") {
        if (!p.ParseSecondBottomBar(text)) {
            if (text.empty()) p.ParseSecondBottomBar(p.BottomBarText());
            else AnswerText(value, p.SecondBottomBarText());
        }
    } else if (n == L"底筋弯钩") {
        p.bottomHook = text;
    } else if (n == L"布筋方式") {
        const int layout = IndexOf(text, kLayouts, 2);
        if (layout >= 0) p.barLayout = static_cast<std::uint8_t>(layout);
    } else if (n == L"分布筋") {
        if (!p.ParseDistribution(text)) {
            if (text.empty() || text == L"无") {
                // Keeps the top four bits of the word and clears the lower twelve, so 0x5123
                // becomes 0x5000. The answer is the text GetProperties shows for a spacing of 0.
                p.distributionBars.word = static_cast<std::uint16_t>(p.distributionBars.word & 0xF000);
                AnswerText(value, L"无");
            } else {
                AnswerText(value, p.DistributionText());
            }
        }
    } else if (n == L"分布筋方式") {
        const int layout = IndexOf(text, kDistributionLayouts, 4);
        if (layout >= 0) p.distributionLayout = layout;
    }
    return true;
}

} // namespace haldric
