// The raft in the property pane: its rows with their hints and choices, and the edits that
// come back, each number the decimal at the start of the text, cut and held to its limits, and
// answered with what was stored.
#include <cwchar>
#include <limits>
#include <string>

#include "plugins/nostrel/common/elevation_text.h"
#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/raft/raft_thickness_text.h"
#include "plugins/nostrel/raft/spacing_spec_with_count.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

// The headings of the raft's edge, tie and chair rows.
constexpr const wchar_t* kEdgeCategory = L"封边";
constexpr const wchar_t* kTieCategory = L"拉钩";
constexpr const wchar_t* kChairCategory = L"马凳";

constexpr const wchar_t* kChoose = L"下拉选择";
constexpr const wchar_t* kHookHint = L"支持格式:10d,150";
constexpr const wchar_t* kStartHint = L"支持格式：\n数字、表达式；S/2、100；S表示间距";
constexpr const wchar_t* kDeductionHint = L"支持格式：数字\n范围：[0,250] 总高度扣减值";
constexpr const wchar_t* kChairSizeHint = L"支持格式：数字\n范围：[100,筏板高度]";
constexpr const wchar_t* kBarsHint = L"支持格式：\nC8@200、C8/10@200";

// Adds one text row. The choices are one string with a newline after each entry; a row without
// choices passes an empty one.
void Row(sys::EntityPropertyList* list, const wchar_t* category, const wchar_t* name, const std::wstring& value,
         const wchar_t* hint = nullptr, const wchar_t* choices = nullptr) {
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices != nullptr ? choices : L"");
}

// The deductions of the ties' and the chairs' heights, and the least size of a chair.
constexpr int kMostDeduction = 250;
constexpr int kLeastChairSize = 100;

// Writes the stored value back into the caller's variant, so the pane can show what was kept
// instead of what was typed.
void Answer(sys::Variant* value, const std::wstring& text) { *value = sys::Variant::FromString(text.c_str()); }

} // namespace

// The plan outline is derived from the model or the vertices, so it goes whenever they are
// outdated.
void ZrdRaft::InvalidateModel(bool outdated) {
    ZrdBase::InvalidateModel(outdated);
    if (outdated) planOutline.clear();
}

// The spacing text with the layer count behind it, in the form C8@200*2; bars that are not valid
// give an empty text.
std::wstring ZrdRaft::MiddleBarsText() const {
    if (!middleBars.IsValid()) return L"";
    wchar_t buffer[24] = {};
    FormatSpacingSpecWithCount(buffer, middleBars, MiddleLayerCount());
    return buffer;
}

// The first choice names the floor's own foundation grade: with a grade of 30 it reads 默认[C30].
std::wstring ZrdRaft::GradeChoices() const {
    wchar_t head[32] = {};
    std::swprintf(head, 32, L"默认[C%d]\n", FloorConcreteGrade(BlockId(), kFoundationFamily));
    return std::wstring(head) + L"C15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
}

// The base class adds its rows first. SetProperty finds a row by its name alone, so a name changed
// here has to change there as well.
void ZrdRaft::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    ZrdBase::GetProperties(list);
    wchar_t text[80] = {};
    Row(list, sys::kMemberCategory, L"类型", L"基础筏板", L"无法修改");
    Row(list, sys::kMemberCategory, L"编号", number);
    Row(list, sys::kMemberCategory, L"顶标高(m)", FormatTopElevationText(topOffset),
        L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)");
    // The bottom is not stored: a top offset of 0 and a thickness of 600 show the level of -600.
    Row(list, sys::kMemberCategory, L"底标高(m)", FormatTopElevationText(topOffset - thickness),
        L"支持格式：3米(3000或3.0)\n距本层顶标高(实际底标高)");
    GradeText(text);
    Row(list, L"筏板", L"砼强度", text, kChoose, GradeChoices().c_str());
    Row(list, L"筏板", L"板厚(mm)", std::to_wstring(thickness), L"支持格式：数字\n范围：[100,20000]");
    Row(list, L"筏板", L"交集区域", ClipsOverlap() ? L"裁剪" : L"合并", L"两个基础筏板交集处理方式\n下拉选择",
        L"裁剪\n合并\n");
    // The formwork edition ends here, without the bar, edge, tie and chair rows.
    if (IsFormworkEdition()) return;
    Row(list, sys::kBarsCategory, L"面筋", FormatSpecPair(topBarsX, topBarsY), kBarsHint);
    Row(list, sys::kBarsCategory, L"底筋", FormatSpecPair(bottomBarsX, bottomBarsY), kBarsHint);
    Row(list, sys::kBarsCategory, L"中筋", MiddleBarsText(), L"支持格式：\nC8@200*2");
    Row(list, sys::kBarsCategory, L"布筋角度", std::to_wstring(barAngle), L"支持格式：数字\n范围：[0,180]");
    Row(list, sys::kBarsCategory, L"基础梁通断", BeamContinuityText(), kChoose,
        L"全通\n全不通\n面筋通\n底筋通\n");
    Row(list, kEdgeCategory, L"类型", IsUClosure() ? L"U型封边" : L"交错封边", kChoose,
        L"交错封边\nU型封边\n");
    // The closure type decides which rows follow: the crossing length for staggered edges, the end
    // hook and U bars for a U closure. Changing the type therefore changes the set of rows.
    if (!IsUClosure()) {
        Row(list, kEdgeCategory, L"交叉长度", crossLength, L"支持格式:150");
    } else {
        Row(list, kEdgeCategory, L"端部弯钩", endHook, kHookHint);
        wchar_t u[sys::RebarSpacingSpec::kFormatCapacity] = {};
        // A spec that is not valid leaves the buffer empty, and the row shows as blank.
        if (uBars.IsValid()) uBars.Format(u, true);
        Row(list, kEdgeCategory, L"U形筋", u, L"支持格式：C8@100");
        Row(list, kEdgeCategory, L"U形弯钩", uBarHook, kHookHint);
    }
    Row(list, kEdgeCategory, L"中筋端部弯钩", middleBarHook, kHookHint);
    wchar_t side[sys::RebarCountSpec::kFormatCapacity] = {};
    if (sideBars.IsValid()) sideBars.Format(side, true);
    Row(list, kEdgeCategory, L"侧面纵筋", side, L"支持格式：3C8");
    Row(list, kEdgeCategory, L"纵筋弯钩", sideBarHook, kHookHint);
    // The trailing space is part of the name. SetProperty gets no category, so this space is what
    // separates the tie type from the edge type 类型; the chair rows 规格, 起步距 and 扣减高度 are told from
    // the tie rows in the same way. Trimming names would send edits to the wrong field.
    Row(list, kTieCategory, L"类型 ", TieTypeText(), kChoose, L"拉钩\nS钩\n");
    // The buffer still holds the concrete grade, which must not show up here if the formatter
    // writes nothing.
    text[0] = L'\0';
    FormatTieSpec(text);
    Row(list, kTieCategory, L"规格", text, L"支持格式：\nC8@100*200矩、C8@100*200梅");
    Row(list, kTieCategory, L"起步距", tieStartDistance, kStartHint);
    Row(list, kTieCategory, L"扣减高度", std::to_wstring(tieHeightDeduction), kDeductionHint);
    text[0] = L'\0';
    FormatChairSpec(text);
    Row(list, kChairCategory, L"规格 ", text, L"支持格式：\nC8@1000");
    Row(list, kChairCategory, L"顶宽", std::to_wstring(chairTopWidth), kChairSizeHint);
    Row(list, kChairCategory, L"脚长", std::to_wstring(chairFootLength), kChairSizeHint);
    Row(list, kChairCategory, L"起步距 ", chairStartDistance, kStartHint);
    Row(list, kChairCategory, L"扣减高度 ", std::to_wstring(chairHeightDeduction), kDeductionHint);
}

// The base class gets the edit first, and the lock is checked after it. True means that the name
// was handled, even if a choice text matched none of the known ones; false means a refused text, a
// locked raft, a null argument or an unknown name.
bool ZrdRaft::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (ZrdBase::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    // A variant without a string is read as an empty text.
    const std::wstring text = given != nullptr ? given : L"";
    const std::wstring n = name;
    wchar_t buffer[80] = {};
    if (n == L"基础梁通断") {
        // Two bits: 2 for the top bars running through, 1 for the bottom bars, so 3 is both and 0
        // neither. Another text keeps the old value.
        if (text == L"全通") beamContinuity = 3;
        else if (text == L"全不通") beamContinuity = 0;
        else if (text == L"面筋通") beamContinuity = 2;
        else if (text == L"底筋通") beamContinuity = 1;
    } else if (n == L"编号") {
        number = text;
    } else if (n == L"布筋角度") {
        // The text 45.7 is stored as 45, and 200 is held to 180.
        barAngle = static_cast<std::int16_t>(sys::ReadTypedWhole(text.c_str(), 0, 180));
        Answer(value, std::to_wstring(barAngle));
    } else if (n == L"板厚(mm)") {
        // The answer is the stored thickness, which may differ from the typed one. The model and
        // the cached outline depend on it and are dropped.
        thickness = static_cast<std::uint16_t>(RaftThicknessFromText(text.c_str()));
        Answer(value, std::to_wstring(thickness));
        InvalidateModel(true);
    } else if (n == L"交集区域") {
        // The exact word 裁剪 sets the bit; any other text means merging.
        flags = static_cast<std::uint8_t>(text == L"裁剪" ? flags | kClipOverlap : flags & ~kClipOverlap);
        InvalidateModel(true);
    } else if (n == L"顶标高(m)") {
        // A text that cannot be read is refused before the model is touched.
        if (!ParseTopElevationText(text, &topOffset, FloorTopElevation(0))) return false;
        Answer(value, FormatTopElevationText(topOffset));
        InvalidateModel(true);
    } else if (n == L"底标高(m)") {
        // The raft keeps its thickness and moves; a bottom whose top no int holds is not taken.
        const int floorTop = FloorTopElevation(0);
        int bottom = topOffset - thickness;
        if (!ParseElevationTextEx(text, &bottom, floorTop - bottom, floorTop)) return false;
        // Written as a subtraction so that the test itself cannot overflow. For a bottom of -1500
        // and a thickness of 600 the top becomes -900.
        if (bottom > std::numeric_limits<int>::max() - thickness) return false;
        topOffset = bottom + thickness;
        Answer(value, FormatTopElevationText(topOffset - thickness));
        InvalidateModel(true);
    } else if (n == L"面筋") {
        ParseSpecPair(text.c_str(), &topBarsX, &topBarsY);
        Answer(value, FormatSpecPair(topBarsX, topBarsY));
    } else if (n == L"底筋") {
        ParseSpecPair(text.c_str(), &bottomBarsX, &bottomBarsY);
        Answer(value, FormatSpecPair(bottomBarsX, bottomBarsY));
    } else if (n == L"中筋") {
        int count = 1;
        // A text that does not parse removes the middle bars and is answered with an empty text. A
        // count of zero or less is shown as 1.
        if (ParseSpacingSpecWithCount(text.c_str(), &middleBars, &count)) {
            ParseMiddleBars(text.c_str());
            FormatSpacingSpecWithCount(buffer, middleBars, count <= 0 ? 1 : count);
            Answer(value, buffer);
        } else {
            middleBars = sys::RebarSpacingSpec();
            Answer(value, L"");
        }
    } else if (n == L"砼强度") {
        ParseGrade(text.c_str());
        GradeText(buffer);
        Answer(value, buffer);
    } else if (n == L"侧面纵筋") {
        // The side bars are replaced whatever was typed; if the result is not valid, the answer is
        // empty.
        sideBars = sys::RebarCountSpec::FromText(text.c_str());
        wchar_t side[sys::RebarCountSpec::kFormatCapacity] = {};
        if (sideBars.IsValid()) sideBars.Format(side, true);
        Answer(value, side);
    } else if (n == L"端部弯钩") {
        // The hooks, the crossing length and the start distances are kept as typed, without
        // parsing or an answer, so expressions such as S/2 stay intact.
        endHook = text;
    } else if (n == L"中筋端部弯钩") {
        middleBarHook = text;
    } else if (n == L"U形筋") {
        // Starting from an empty spec keeps the previous U bars from surviving a text that does
        // not parse.
        uBars = sys::RebarSpacingSpec();
        uBars.Parse(text.c_str());
        wchar_t u[sys::RebarSpacingSpec::kFormatCapacity] = {};
        if (uBars.IsValid()) uBars.Format(u, true);
        Answer(value, u);
    } else if (n == L"U形弯钩") {
        uBarHook = text;
    } else if (n == L"交叉长度") {
        crossLength = text;
    } else if (n == L"纵筋弯钩") {
        sideBarHook = text;
    } else if (n == L"类型") {
        // The bit stands for the staggered closure; any text other than 交错封边 clears it and gives
        // the U closure.
        closureFlags = static_cast<std::int16_t>(text == L"交错封边" ? closureFlags | kStaggeredClosure
                                                                     : closureFlags & ~kStaggeredClosure);
    } else if (n == L"放坡宽度") {
        // The upper limit is the thickness at the moment of the edit.
        slopeWidth = static_cast<std::uint16_t>(sys::ReadTypedWhole(text.c_str(), 0, thickness));
        Answer(value, std::to_wstring(slopeWidth));
    } else if (n == L"类型 ") {
        SetTieType(text.c_str());
        Answer(value, TieTypeText());
    } else if (n == L"规格") {
        ParseTieSpec(text.c_str());
        FormatTieSpec(buffer);
        Answer(value, buffer);
    } else if (n == L"起步距") {
        tieStartDistance = text;
    } else if (n == L"扣减高度") {
        // The limit of 250 also keeps the value within the eight bits of the field.
        tieHeightDeduction = static_cast<std::uint8_t>(sys::ReadTypedWhole(text.c_str(), 0, kMostDeduction));
        Answer(value, std::to_wstring(tieHeightDeduction));
    } else if (n == L"规格 ") {
        ParseChairSpec(text.c_str());
        FormatChairSpec(buffer);
        Answer(value, buffer);
    } else if (n == L"顶宽" || n == L"脚长") {
        // At most the raft's thickness; anything below 110 is the least chair, 100.
        int size = sys::ReadTypedWhole(text.c_str(), std::numeric_limits<int>::min(), thickness);
        if (size < kLeastChairSize + 10) size = kLeastChairSize;
        std::uint16_t& field = n == L"顶宽" ? chairTopWidth : chairFootLength;
        field = static_cast<std::uint16_t>(size);
        Answer(value, std::to_wstring(field));
    } else if (n == L"起步距 ") {
        chairStartDistance = text;
    } else if (n == L"扣减高度 ") {
        chairHeightDeduction =
            static_cast<std::uint8_t>(sys::ReadTypedWhole(text.c_str(), 0, kMostDeduction));
        Answer(value, std::to_wstring(chairHeightDeduction));
    } else {
        return false;
    }
    return true;
}

} // namespace nostrel
