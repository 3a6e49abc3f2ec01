/*
 * Carries user edits into the footing, from the rows of the property pane and from texts typed in
 * the drawing. GetProperties lists the rows, and SetProperty finds the edited one by the same row
 * name, so a renamed row must change in both. SetProperty writes back the text of the value as
 * stored, while SetTextField works by field number and reports nothing. Both check the lock, but
 * each lets some edits through before that check.
 */
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/foundation/bottom_cover_row.h"
#include "plugins/korvath/foundation/elevation_rows.h"
#include "plugins/korvath/foundation/lock_and_grade.h"
#include "plugins/korvath/foundation/member_texts.h"
#include "plugins/korvath/foundation/raft_bar_rows.h"
#include "plugins/korvath/foundation/rotation_row.h"
#include "plugins/korvath/foundation/second_tier_text.h"
#include "plugins/korvath/foundation/section_fields.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

// The reduction mode a side text names by the initials at its front, in either case: "sj"
// 缩减, "bsj" 不缩减, "0" 自动; -1 for none.
int ReductionModeOf(std::wstring_view text) {
    // Initials are given in lower case, and subtracting 32 gives the capital. Letters are compared
    // one by one, so "Sj" matches as well, and whatever follows the initials is ignored.
    const auto startsWith = [&](std::wstring_view initials) {
        if (text.size() < initials.size()) return false;
        for (std::size_t i = 0; i < initials.size(); ++i)
            if (text[i] != initials[i] && text[i] != initials[i] - 32) return false;
        return true;
    };
    if (startsWith(L"sj")) return kReduce;
    if (startsWith(L"bsj")) return kDoNotReduce;
    if (!text.empty() && text[0] == L'0') return kReduceAutomatic;
    return -1;
}

} // namespace

void ZrdFoot::GetProperties(sys::EntityPropertyList* list) {
    sys::ZrRebarOwner::GetProperties(list);
    if (list == nullptr) return;
    // Asks for the floor's grade directly, so the default entry names it even while the footing
    // shows a grade of its own.
    const std::wstring grades = L"默认[C" +
                                std::to_wstring(FloorConcreteGrade(BlockId(), kFamilyFoundation)) +
                                L"]\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    sys::AddTextRow(list, sys::kMemberCategory, L"类型", DisplayName(), L"无法修改", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, L"编号", params.name, L"", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"独基类型", SectionKindName(params), L"无法修改", L"");
    AddElevationRows(list, sys::kMemberCategory, params.topOffset, params.TotalHeight());
    sys::AddTextRow(list, sys::kMemberCategory, L"尺寸", params.SizeText(), L"支持格式：\n长x宽x高+高", L"");
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", ConcreteGradeText(), L"下拉选择", grades.c_str());
    // The formwork edition ends the list here, without rotation, cover or bar rows.
    if (InFormworkEdition()) return;
    sys::AddTextRow(list, sys::kMemberCategory, L"旋转角度",
                    std::to_wstring(RotationRowDegrees(params.rotation)), L"支持格式：数字\n范围：[0,180]", L"");
    AddBottomCoverRow(list, sys::kMemberCategory, cover);
    AddRaftBarRows(list, sys::kBarsCategory, params);
    sys::AddTextRow(list, sys::kBarsCategory, L"X向", params.barsX.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
    sys::AddTextRow(list, sys::kBarsCategory, L"Y向", params.barsY.SpacingTextOrEmpty(),
                    L"支持格式：\nC8@100", L"");
}

bool ZrdFoot::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base class goes first, ahead of the lock test, which is why its rows can still be edited
    // on a locked footing.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (name == nullptr || value == nullptr || IsLocked()) return false;
    const std::wstring text = sys::TypedText(*value);
    std::wstring shown;
    if (sys::RowIs(name, L"编号")) {
        params.name = text.substr(0, kSectionTextCapacity);
        shown = params.name;
    } else if (const std::optional<bool> taken = ApplyBottomCoverRow(name, text, &cover, &shown)) {
        // An empty optional means another row and moves on to the next test; a held false means
        // this row was recognised but its text refused.
        if (!*taken) return false;
    } else if (const ElevationRowEdit edit = ApplyElevationRow(name, text, params.TotalHeight(), &params.topOffset, &shown);
               edit != ElevationRowEdit::kOtherRow) {
        if (edit == ElevationRowEdit::kRefused) return false;
        // The total height goes in by value and only topOffset by address, so an elevation edit
        // moves the footing and leaves its tiers as they are.
        solidDirty = true;
    } else if (ApplyRaftBarRow(name, text, params)) {
        // Returns without the write-back below, so this branch leaves value as the row function's
        // caller passed it.
        return true;
    } else if (sys::RowIs(name, L"尺寸")) {
        // A text of fewer than three numbers keeps the sizes and is not applied: the pane
        // puts back the sizes the footing still has, rather than taking the edit as done.
        if (!params.SetSizeText(text)) return false;
        shown = params.SizeText();
        solidDirty = true;
    } else if (sys::RowIs(name, L"X向") || sys::RowIs(name, L"Y向")) {
        // One branch serves both meshes; the row name is tested again to choose which one takes
        // the text.
        RebarSpecN& bars = sys::RowIs(name, L"X向") ? params.barsX : params.barsY;
        bars.TakeTypedSpacing(text, &shown);
    } else if (sys::RowIs(name, L"旋转角度")) {
        params.rotation = RotationRowRadians(TypedRotationDegrees(text));
        // The text is made from the stored radians, so the pane shows the angle that was kept, not
        // the one typed.
        shown = std::to_wstring(RotationRowDegrees(params.rotation));
        solidDirty = true;
    } else if (sys::RowIs(name, L"砼强度")) {
        // The grade shares its byte with the lock, so the whole byte is handed over for updating.
        if (!TakeGradeText(text, &lockAndGrade)) return false;
        shown = ConcreteGradeText();
    } else {
        return false;
    }
    value->AssignString(shown.c_str());
    return true;
}

void ZrdFoot::SetTextField(int field, const wchar_t* text, int /*option*/) {
    // A null text becomes an empty one, since a view must not be built from a null pointer.
    const std::wstring_view typed = text != nullptr ? std::wstring_view(text) : std::wstring_view();
    // The name is taken before the lock test, so a locked footing can still be renamed in the
    // drawing.
    if (field == 1) {
        params.name = std::wstring(typed.substr(0, kSectionTextCapacity));
        return;
    }
    if (IsLocked()) return;
    if ((field & 0x100) != 0) {
        // Fields 0x102 to 0x104 are the parts along the length and 0x105 to 0x107 the same parts
        // along the width. 0x103 gives k = 3 and part 1 along the length; 0x106 gives k = 6 and
        // part 1 along the width. Numbers that yield a part outside the near to far range are
        // dropped.
        const int k = field & 0xFF;
        const bool alongLength = k <= 4;
        const int part = alongLength ? k - 2 : k - 5;
        if (part < FootingBlock::kNearOffset || part > FootingBlock::kFarOffset) return;
        const SecondTierText step = ReadSecondTierText(typed);
        params.SetSecondTier(step.value, part, alongLength, step.symmetric);
        // The second call repeats the same value and part for the other direction.
        if (step.both) params.SetSecondTier(step.value, part, !alongLength, step.symmetric);
        return;
    }
    if ((field & 0x10) != 0) {
        // A leading "=" is cut off before the mode is read, so "=bsj" is looked up as "bsj".
        const bool all = !typed.empty() && typed[0] == L'=';
        const int mode = ReductionModeOf(all ? typed.substr(1) : typed);
        // Text that names no mode, the empty text included, leaves the modes unchanged.
        if (mode < 0) return;
        // 0x55 has the low bit of each two-bit group set, so multiplying copies the mode to all
        // four sides: 1 gives 0x55 and 2 gives 0xAA. Otherwise the low four bits of the field are
        // the side, and SetReductionMode ignores a side above 3.
        if (all)
            reductionModes = static_cast<std::uint8_t>(mode * 0x55);
        else
            SetReductionMode(field & 0x0F, mode);
    }
}

} // namespace korvath
