// The wall in the property pane: its rows and the edits it takes from them.
#include <algorithm>
#include <optional>
#include <cwchar>
#include <string>
#include <string_view>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/property_button_choices.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/coping_pane_text.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/edit_coping_text.h"
#include "plugins/durvane/wall/member_level_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr const wchar_t* kWall = L"墙";
constexpr const wchar_t* kHorizontal = L"墙-水平筋";
constexpr const wchar_t* kVertical = L"墙-立筋";

// The position in each of these tables is the value kept in the wall, so entries must not be
// reordered. The one exception is 对向 at position 0, which SetProperty stores as 7.
constexpr const wchar_t* kHookStyles[] = {L"对向", L"自动", L"箍筋形", L"U型", L"90°半套", L"135°半套", L"135°对抱"};
constexpr const wchar_t* kDowelModes[] = {L"全部直锚", L"隔二下一", L"全部弯锚"};
constexpr const wchar_t* kTieHooks[] = {L"10d", L"5d"};

// Styles 1 to 6 index the table; 7, 0 and anything else read as 对向, so the stored 7 is never used
// as an index.
std::wstring HookStyleText(int style) {
    return style >= 1 && style <= 6 ? kHookStyles[style] : kHookStyles[0];
}

// Gives an empty text for a mode outside the table. The mark 255 is such a mode, so callers test
// for it first and pass the effective mode here.
std::wstring DowelModeText(int mode) {
    return mode >= 0 && mode <= 2 ? kDowelModes[mode] : L"";
}

std::wstring TieHookText(int hook) {
    return hook >= 0 && hook <= 1 ? kTieHooks[hook] : L"";
}

// A wall thinner than 100 has no bars to lay; its rows of bars number 2 to 9.
constexpr std::int32_t kThinnestWall = 100;
// These limits apply to what is typed in the pane; ApplyPlacementData does not test them, so a
// wall can hold another count.
constexpr std::int32_t kFewestRows = 2, kMostRows = 9;

// 1..9 for "<prefix>1" .. "<prefix>9", else 0.
int RowOfLabel(const wchar_t* label, const wchar_t* prefix) {
    const std::size_t n = std::wcslen(prefix);
    // The label must be exactly one character longer than the prefix, which also makes reading
    // label[n] valid. "水平筋_排3" has 6 characters against a prefix of 5 and gives 3; "水平筋_排10" has 7
    // and gives 0.
    if (std::wcsncmp(label, prefix, n) != 0 || std::wcslen(label) != n + 1) return 0;
    const wchar_t c = label[n];
    return c >= L'1' && c <= L'9' ? c - L'0' : 0;
}

std::wstring Notation(const sys::RebarAltSpacingSpec& spec) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// SetProperty recognises the opening "按工程(" and turns it back into a stored 0, so the two places
// must keep the same wording.
std::wstring ProjectCover(std::int32_t effective) {
    return L"按工程(" + std::to_wstring(effective) + L")";
}

} // namespace

// The base class adds its rows first, then the wall its own. The labels double as the names
// SetProperty compares with, so a label changed here must be changed there too, or its edits are
// refused.
void CQiangGouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    sys::AddTextRow(list, kWall, L"编号", number);
    sys::AddTextRow(list, kWall, L"构件名", memberName);
    // Text rows, so that what was typed reaches the wall and a refusal can name it.
    sys::AddTextRow(list, kWall, L"墙厚(mm)", std::to_wstring(thickness));
    sys::AddTextRow(list, kWall, L"基础厚度(mm)", std::to_wstring(foundationThickness), L"当没有基础时，假设基础的厚度");
    sys::AddTextRow(list, sys::kMemberCategory, L"顶标高(m)", MemberLevelText(topOffset, TopElevation()),
                    L"相对于本层层顶标高,括号内为实际标高");
    sys::AddTextRow(list, sys::kMemberCategory, L"底标高(m)",
                    MemberLevelText(bottomOffset, BottomElevation()), L"相对于本层地面标高,括号内为实际标高");
    sys::AddTextRow(list, kWall, L"排数", std::to_wstring(rowCount));
    sys::AddTextRow(list, kHorizontal, L"弯钩方式", HookStyleText(hookStyle), L"",
                    L"对向\n自动\n箍筋形\nU型\n90°半套\n135°半套\n135°对抱\n");
    // rowCount may lie outside the array, so the shown count is bounded: -1 shows no rows, and a
    // count that is too large stops at the last element.
    const int rowsShown = std::clamp(rowCount, 0, static_cast<int>(rows.size()));
    for (int r = 0; r < rowsShown; ++r)
        sys::AddTextRow(list, kHorizontal, (L"水平筋_排" + std::to_wstring(r + 1)).c_str(),
                        Notation(rows[r].horizontal));
    // Shows the coping kept in the wall itself. A coping that CopingSpecOf() would take from the
    // section table does not appear in this row.
    sys::AddTextRow(list, kHorizontal, L"压顶钢筋", CopingPaneText(coping.Kind(), coping), L"",
                    PropertyButtonChoices(3, &EditCopingText).c_str());
    // For 255 the mode in force stands in parentheses, as in "按工程(隔二下一)". The list offers the bare
    // "按工程", which is the wording SetProperty accepts.
    sys::AddTextRow(list, kVertical, L"插筋方式",
                    dowelMode == 255 ? L"按工程(" + DowelModeText(EffectiveDowelMode()) + L")"
                                     : DowelModeText(dowelMode),
                    L"", L"全部直锚\n隔二下一\n全部弯锚\n按工程\n");
    for (int r = 0; r < rowsShown; ++r)
        sys::AddTextRow(list, kVertical, (L"立筋_排" + std::to_wstring(r + 1)).c_str(),
                        Notation(rows[r].vertical));
    wchar_t tie[sys::RebarTieSpec::kFormatCapacity] = {};
    tieSpec.Format(tie, true);
    sys::AddTextRow(list, kWall, L"拉结筋", tie);
    sys::AddTextRow(list, kWall, L"墙内侧保护层",
                    innerCover != 0 ? std::to_wstring(innerCover) : ProjectCover(InnerCover()));
    sys::AddTextRow(list, kWall, L"墙外侧保护层",
                    outerCover != 0 ? std::to_wstring(outerCover) : ProjectCover(OuterCover()));
    sys::AddTextRow(list, kWall, L"拉勾弯钩",
                    tieHook == 255 ? L"按楼层(" + TieHookText(EffectiveTieHookMode()) + L")"
                                   : TieHookText(tieHook),
                    L"", L"10d\n5d\n按楼层\n");
    // Serves as the first entry of the list and, through GradeText(), as the shown value when the
    // wall has no grade of its own. SetProperty finds it by the characters 按楼层, whatever grade
    // follows.
    const std::wstring floorGrade = FloorGradeText();
    sys::AddTextRow(list, sys::kMemberCategory, L"砼强度", GradeText(), L"",
                    (floorGrade + L"\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n").c_str());
    sys::AddTextRow(list, sys::kMemberCategory, L"顶受屋面线控制", topFollowsRoof == 1 ? L"是" : L"否", L"",
                    L"是\n否\n");
}

std::wstring CQiangGouJian::FloorGradeText() const {
    return L"按楼层(C" + std::to_wstring(FloorConcreteGrade(BlockId(), kFamilyWall)) + L")";
}

// Grade 0 stands for following the floor, so it is never shown as "C0".
std::wstring CQiangGouJian::GradeText() const {
    return concreteGrade != 0 ? L"C" + std::to_wstring(concreteGrade) : FloorGradeText();
}

// Answers true when the edit was taken. Several branches also rewrite the value, so that the pane
// shows what the wall now holds instead of what was typed.
bool CQiangGouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    // The base class is asked first and may take the edit before the lock is looked at; locked
    // guards only the wall's own rows.
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked != 0 || name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    // A value without text becomes an empty string, so the comparisons below need no null test.
    // The elevation rows still look at the pointer itself.
    const std::wstring t = text != nullptr ? text : L"";
    if (sys::RowIs(name, L"编号")) {
        number = t;
        return true;
    }
    if (sys::RowIs(name, L"构件名")) {
        memberName = t;
        return true;
    }
    if (sys::RowIs(name, L"墙厚(mm)")) {
        // A wall thinner than 100 is refused; no message of the wall's own.
        const std::int32_t n = value->ToInt();
        if (n < kThinnestWall) return false;
        thickness = n;
        // Must follow the assignment, since the rebuild is there to bring the segments in line
        // with the new thickness.
        RebuildSegments(true, true);
        value->AssignString(std::to_wstring(thickness).c_str());
        return true;
    }
    if (sys::RowIs(name, L"基础厚度(mm)")) {
        foundationThickness = value->ToInt();
        value->AssignString(std::to_wstring(foundationThickness).c_str());
        return true;
    }
    if (sys::RowIs(name, L"顶标高(m)") || sys::RowIs(name, L"底标高(m)")) {
        // A value that is no text can only be taken as 随层, which it is not.
        if (text == nullptr) return false;
        const bool top = sys::RowIs(name, L"顶标高(m)");
        std::int32_t& offset = top ? topOffset : bottomOffset;
        // The top is measured from the storey's top and the bottom from the floor: at floor 6000
        // with storey 3000 the references are 9000 and 6000.
        const std::int32_t reference = top ? FloorBottom() + StoreyHeight() : FloorBottom();
        // Refused only for a level past what the offset holds, which would wrap.
        const std::optional<std::int32_t> level = ReadMemberLevelText(t, offset, reference);
        if (level) {
            offset = *level;
            // The wall's level is also pushed to every path vertex, which replaces levels set on
            // single vertices through SetTextField.
            for (WallPathVertex& v : path) (top ? v.topOffset : v.bottomOffset) = offset;
        }
        // Done after a refusal too: the offset is then unchanged, and the pane returns to the old
        // level while the result is false.
        value->AssignString(MemberLevelText(offset, top ? TopElevation() : BottomElevation()).c_str());
        return level.has_value();
    }
    if (sys::RowIs(name, L"排数")) {
        const std::int32_t n = value->ToInt();
        if (n < kFewestRows || n > kMostRows) return false;
        rowCount = n;
        value->AssignString(std::to_wstring(rowCount).c_str());
        return true;
    }
    if (sys::RowIs(name, L"弯钩方式")) {
        // 对向 is stored as 7 and the others by their position, so 自动 is 1 and 135°对抱 is 6. A text
        // that matches none leaves the style as it was.
        for (int k = 0; k < 7; ++k)
            if (t == kHookStyles[k]) hookStyle = static_cast<std::uint8_t>(k == 0 ? 7 : k);
        return true;
    }
    if (sys::RowIs(name, L"压顶钢筋")) {
        QiangCopingSpec::Parse(coping, CopingTextOfPane(t.c_str()).c_str());
        return true;
    }
    // The prefixes differ, so at most one of the two is non-zero, and that one tells both which
    // row and which kind of bar is edited.
    const int horizontal = RowOfLabel(name, L"水平筋_排");
    const int vertical = RowOfLabel(name, L"立筋_排");
    if (horizontal != 0 || vertical != 0) {
        sys::RebarAltSpacingSpec spec;
        // Parsed into a local first, so a text that cannot be read leaves the row's bars
        // untouched.
        if (spec.Parse(t.c_str()) == nullptr) return false;
        // Labels count from 1 and the array from 0: "立筋_排3" edits rows[2].
        QiangLayerSpec& row = rows[static_cast<std::size_t>((horizontal != 0 ? horizontal : vertical) - 1)];
        (horizontal != 0 ? row.horizontal : row.vertical) = spec;
        return true;
    }
    if (sys::RowIs(name, L"插筋方式")) {
        // Only exact texts change the mode. The shown form "按工程(隔二下一)" equals neither a table
        // entry nor the bare "按工程", so handing it back unchanged keeps the mode.
        for (int k = 0; k < 3; ++k)
            if (t == kDowelModes[k]) dowelMode = static_cast<std::uint8_t>(k);
        if (t == L"按工程") {
            dowelMode = 255;
            value->AssignString((L"按工程(" + DowelModeText(EffectiveDowelMode()) + L")").c_str());
        }
        return true;
    }
    if (sys::RowIs(name, L"拉结筋")) {
        // Checked before it is stored, so an invalid text keeps the old ties.
        const sys::RebarTieSpec spec = sys::RebarTieSpec::FromText(t.c_str());
        if (!spec.IsValid()) return false;
        tieSpec = spec;
        return true;
    }
    if (sys::RowIs(name, L"墙内侧保护层") || sys::RowIs(name, L"墙外侧保护层")) {
        // The leading whole number; the shown "按工程(25)", or any text that is no number,
        // gives 0, the project's cover.
        const bool inner = sys::RowIs(name, L"墙内侧保护层");
        std::int32_t& cover = inner ? innerCover : outerCover;
        cover = t.starts_with(L"按工程(") ? 0 : sys::ReadImeLeadingInt32(t);
        // The cover is already assigned here, so when it is 0, InnerCover() or OuterCover()
        // returns the project's value for the parentheses.
        value->AssignString(cover == 0 ? ProjectCover(inner ? InnerCover() : OuterCover()).c_str()
                                       : std::to_wstring(cover).c_str());
        return true;
    }
    if (sys::RowIs(name, L"拉勾弯钩")) {
        for (int k = 0; k < 2; ++k)
            if (t == kTieHooks[k]) tieHook = static_cast<std::uint8_t>(k);
        // 255 is set before the text is built, because EffectiveTieHookMode() asks the floor only
        // when the wall holds that mark.
        if (t == L"按楼层") {
            tieHook = 255;
            value->AssignString((L"按楼层(" + TieHookText(EffectiveTieHookMode()) + L")").c_str());
        }
        return true;
    }
    if (sys::RowIs(name, L"砼强度")) {
        if (t.find(L"按楼层") != std::wstring::npos) {
            concreteGrade = 0;
        } else {
            // The whole number read from the second character on ("C30" 30). The grade is kept
            // in a byte: one it cannot hold is refused rather than wrapped (C300 is not C44).
            const std::int32_t grade =
                t.size() > 1 ? sys::ReadImeLeadingInt32(std::wstring_view(t).substr(1)) : 0;
            if (grade < 0 || grade > 255) {
                value->AssignString(GradeText().c_str());
                return false;
            }
            // A text with no number after its first character, such as "C" alone, ends as 0 and so
            // follows the floor like 按楼层.
            concreteGrade = static_cast<std::uint8_t>(grade);
        }
        value->AssignString(GradeText().c_str());
        return true;
    }
    if (sys::RowIs(name, L"顶受屋面线控制")) {
        // Any other text leaves the flag alone and is still reported as taken.
        if (t == L"是") topFollowsRoof = 1;
        if (t == L"否") topFollowsRoof = 0;
        return true;
    }
    return false;
}

// The elevation labels; the view hands the longer keys of the opening labels and the joint
// dimensions to SetTextFieldByKey (cqiang_gou_jian_text_edits.cpp), which passes these on.
void CQiangGouJian::SetTextField(int key, const wchar_t* text, int) {
    const int n = static_cast<int>(path.size());
    // Keys 1 to n are the top labels and n + 1 to 2n the bottom ones, in path order. With 3
    // vertices, key 2 is the top of the second vertex and key 4 the bottom of the first. An empty
    // path accepts no key.
    if (text == nullptr || key < 1 || key > 2 * n) return;
    const bool top = key <= n;
    WallPathVertex& v = path[static_cast<std::size_t>(top ? key - 1 : key - n - 1)];
    std::int32_t& offset = top ? v.topOffset : v.bottomOffset;
    const std::int32_t reference = top ? FloorBottom() + StoreyHeight() : FloorBottom();
    // A vertex's label is edited through the absolute level it shows in parentheses, or put back
    // on its floor by "随层": a plain offset changes nothing.
    const std::wstring_view typed = text;
    if (typed.find(L'(') == std::wstring_view::npos && typed != L"随层") return;
    // Changes this one vertex; the wall's own topOffset and bottomOffset stay. A level that cannot
    // be taken leaves the vertex as it was.
    if (const std::optional<std::int32_t> level = ReadMemberLevelText(typed, offset, reference)) offset = *level;
}

} // namespace durvane
