/*
 * Lists the cage's property rows and takes typed values back. The row names are the only link
 * between the two directions, so a name changed in GetProperties has to change in SetProperty or
 * its helpers as well. An edit is offered to the base class, then to the rows shared by pile caps,
 * then to the cage's own rows, most of which write the accepted value back in its shown form.
 */
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/foundation/elevation_rows.h"
#include "plugins/korvath/foundation/raft_bar_rows.h"
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "plugins/korvath/pilecaps/pile_cap_block_rows.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

void ZrdPileCage::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    if (list == nullptr) return;
    AddPileCapHeadRows(list, sys::kMemberCategory, params.name, L"笼式");
    AddElevationRows(list, sys::kMemberCategory, params.topOffset, params.height);
    sys::AddTextRow(list, sys::kMemberCategory, L"尺寸", params.SizeText(),
                    L"支持格式：\n长/宽/高 连续三个数字", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", GradeText(), L"下拉选择",
                    PileCapGradeChoices(BlockId()).c_str());
    // The formwork edition ends the list here, without the pile head, rotation and bar rows.
    if (InFormworkEdition()) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"桩头高度", std::to_wstring(pileHeadHeight),
                    L"支持格式：数字\n范围：[0,2000]", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"旋转角度",
                    std::to_wstring(RotationRowDegrees(params.rotation)),
                    L"支持格式：数字\n范围：[0,180]", L"");
    AddRaftBarRows(list, sys::kBarsCategory, params);
    sys::AddTextRow(list, sys::kBarsCategory, L"X向", params.barsX.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"Y向", params.barsY.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"水平筋", params.barsH.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"位置", params.IsInside() ? L"在内" : L"在外", L"下拉选择",
                    L"在内\n在外\n");
}

bool ZrdPileCage::SetProperty(const wchar_t* name, sys::Variant* value) {
    // Asked before the null and lock tests, so those hold back only the rows handled below.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const std::wstring text = sys::TypedText(*value);
    // The condition asks whether there is an answer, not what it is: a row refused by the helper
    // returns false at once and is not tried against the rows below.
    if (const std::optional<bool> taken = ApplyPileCapBlockRow(*this, params, name, text, value)) return *taken;
    std::wstring shown;
    if (sys::RowIs(name, L"桩头高度")) {
        // Held to 0..2000, its fraction dropped; a head that would reach the cage's top is
        // none (0, the project's bottom cover), nothing said.
        double typed =
            std::clamp(std::trunc(sys::ReadTypedDecimal(text)), 0.0, static_cast<double>(kMaxPileHead));
        // Compared after the clamp and the truncation. In a cage 600 high, 599.9 is stored as 599,
        // while 600 and 2500 (held to 2000) both become 0.
        if (typed >= params.height) typed = 0.0;
        pileHeadHeight = static_cast<std::uint16_t>(typed);
        shown = std::to_wstring(pileHeadHeight);
    } else if (const ElevationRowEdit edit = ApplyElevationRow(name, text, params.height, &params.topOffset, &shown);
               edit != ElevationRowEdit::kOtherRow) {
        // Leaves value as it was typed, since nothing has been written back yet.
        if (edit == ElevationRowEdit::kRefused) return false;
        // The top offset sets the levels of the solid, so it has to be rebuilt; the pile head and
        // the bars play no part in it.
        solidDirty = true;
    } else if (ApplyRaftBarRow(name, text, params)) {
        // Returns directly because shown is still empty here, and the assignment at the end would
        // blank the value.
        return true;
    } else if (sys::RowIs(name, L"X向") || sys::RowIs(name, L"Y向") || sys::RowIs(name, L"水平筋")) {
        // The branch admits just three names, so the last case can only be the horizontal bars.
        RebarSpecN& bars = sys::RowIs(name, L"X向")   ? params.barsX
                           : sys::RowIs(name, L"Y向") ? params.barsY
                                                      : params.barsH;
        bars.TakeTypedSpacing(text, &shown);
    } else if (sys::RowIs(name, L"位置")) {
        // Only the exact text 在内 means inside; any other text, an empty one included, puts the
        // horizontal hoops outside.
        params.SetInside(text == L"在内");
        shown = params.IsInside() ? L"在内" : L"在外";
    } else {
        return false;
    }
    value->AssignString(shown.c_str());
    return true;
}

void ZrdPileCage::SetTextField(int field, const wchar_t* text, int) {
    // Fields other than 1 are ignored, and a longer name is cut to kSectionTextCapacity
    // characters.
    if (field == 1 && text != nullptr) params.name = std::wstring(text).substr(0, kSectionTextCapacity);
}

} // namespace korvath
