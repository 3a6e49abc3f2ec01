/*
 * Shows a pile cap's values as property rows and takes the user's edits back, from the property
 * list through SetProperty and from texts in the drawing through SetTextField. A row is known only
 * by its label, so the labels written in GetProperties and those compared in SetProperty must stay
 * alike. Edits change params and cover; a changed elevation or second tier also sets solidDirty.
 * The bars themselves are not laid again here.
 */
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"
#include "plugins/korvath/foundation/elevation_rows.h"
#include "plugins/korvath/foundation/member_texts.h"
#include "plugins/korvath/foundation/raft_bar_rows.h"
#include "plugins/korvath/foundation/second_tier_text.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/pilecaps/pile_cap_block_rows.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

std::wstring ZrdPileEditsBarsText(const AltBarSpec& bars) {
    return bars.IsEmpty() ? std::wstring() : bars.Format();
}

} // namespace

void ZrdPile::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    // The base class gets the list before this check, so it is called even with a null one.
    if (list == nullptr) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", L"承台基础", L"无法修改", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", params.name, L"", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"承台类型", SectionKindName(params), L"无法修改", L"");
    AddElevationRows(list, sys::kMemberCategory, params.topOffset, TotalHeight());
    sys::AddTextRow(list, sys::kMemberCategory, L"尺寸", params.SizeText(), L"支持格式：\n长x宽x高+高", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", GradeText(), L"下拉选择",
                    PileCapGradeChoices(BlockId()).c_str());
    // The formwork edition ends here: rotation, cover and bar rows are not offered.
    if (InFormworkEdition()) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"旋转角度",
                    std::to_wstring(RotationRowDegrees(params.rotation)),
                    L"支持格式：数字\n范围：[0,180]", L"");
    AddBottomCoverRow(list, sys::kMemberCategory, cover);
    AddRaftBarRows(list, sys::kBarsCategory, params);
    // A stepped cap has no top bar rows, and ComputeRebar lays it no straight top rows either.
    if (params.SectionKind() != FootingBlock::kStepped) {
        sys::AddTextRow(list, sys::kBarsCategory, L"X向面筋", ZrdPileEditsBarsText(params.topBarsX),
                        L"支持格式：\nC8@100", L"");
        sys::AddTextRow(list, sys::kBarsCategory, L"Y向面筋", ZrdPileEditsBarsText(params.topBarsY),
                        L"支持格式：\nC8@100", L"");
        sys::AddTextRow(list, sys::kBarsCategory, L"面筋弯钩", params.topHook, L"支持格式：\n300或10d", L"");
    }
    sys::AddTextRow(list, sys::kBarsCategory, L"X向底筋", ZrdPileEditsBarsText(params.bottomBarsX),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"Y向底筋", ZrdPileEditsBarsText(params.bottomBarsY),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"底筋弯钩", params.bottomHook, L"支持格式：\n300或10d", L"");
}

// Offers the edit to one handler after another until one knows the label. A taken edit ends with
// the text in its stored form written back to value, so the list shows what was understood, not
// what was typed. False means a refused edit or an unknown row.
bool ZrdPile::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const std::wstring text = sys::TypedText(*value);
    // An empty optional means the row belongs to someone else and the search goes on; a filled one
    // is the final answer, true for taken and false for refused. The cover row below works the
    // same way.
    if (const std::optional<bool> taken = ApplyPileCapBlockRow(*this, params, name, text, value)) return *taken;
    std::wstring shown;
    if (const std::optional<bool> taken = ApplyBottomCoverRow(name, text, &cover, &shown)) {
        if (!*taken) return false;
    } else if (const ElevationRowEdit edit = ApplyElevationRow(name, text, TotalHeight(), &params.topOffset, &shown);
               edit != ElevationRowEdit::kOtherRow) {
        if (edit == ElevationRowEdit::kRefused) return false;
        // The cap's level goes into the solid, so the solid has to be built again.
        solidDirty = true;
    } else if (ApplyRaftBarRow(name, text, params)) {
        return true;
    } else if (sys::RowIs(name, L"X向面筋") || sys::RowIs(name, L"Y向面筋") || sys::RowIs(name, L"X向底筋") ||
               sys::RowIs(name, L"Y向底筋")) {
        AltBarSpec& bars = sys::RowIs(name, L"X向面筋")   ? params.topBarsX
                           : sys::RowIs(name, L"Y向面筋") ? params.topBarsY
                           : sys::RowIs(name, L"X向底筋") ? params.bottomBarsX
                                                          : params.bottomBarsY;
        AltBarSpec parsed;
        // Text that does not parse, an empty one included, removes these bars, and the row is then
        // shown empty.
        if (AltBarSpec::Parse(text, &parsed)) {
            bars = parsed;
            shown = bars.Format();
        } else {
            bars.Clear();
        }
    } else if (sys::RowIs(name, L"面筋弯钩") || sys::RowIs(name, L"底筋弯钩")) {
        const int which = sys::RowIs(name, L"面筋弯钩") ? 1 : 2;
        // The hook text is read back from params after it is set, so the row shows what was kept.
        params.SetHookText(text, which);
        shown = which == 1 ? params.topHook : params.bottomHook;
    } else {
        return false;
    }
    value->AssignString(shown.c_str());
    return true;
}

// Field 1 is the name, fields 2 to 4 are the three parts of the second tier along the length, and
// 5 to 7 those along the width. Null text counts as empty.
void ZrdPile::SetTextField(int field, const wchar_t* text, int) {
    const std::wstring_view typed = text != nullptr ? std::wstring_view(text) : std::wstring_view();
    // The name is cut to the capacity of a section text and, unlike the sizes below, can be
    // changed on a locked cap.
    if (field == 1) {
        params.name = std::wstring(typed.substr(0, kSectionTextCapacity));
        return;
    }
    if (IsLocked() || field < 2 || field > 7 || params.IsRectangular()) return;
    const bool alongLength = field <= 4;
    // Field 6 gives part 1 across the width, field 3 part 1 along the length. A rectangular cap
    // has no second tier to edit and was turned away above.
    const int part = alongLength ? field - 2 : field - 5;
    const SecondTierText step = ReadSecondTierText(typed);
    params.SetSecondTier(step.value, part, alongLength, step.symmetric);
    // One text can set both directions; the other direction is then always set symmetrically.
    if (step.both) params.SetSecondTier(step.value, part, !alongLength, true);
    solidDirty = true;
}

} // namespace korvath
