/*
 * Connects the wall-settings page to a QiangSetting record, turning fields into shown text and
 * typed text back into fields. Property rows find their field by group and index, and the
 * schematic functions find theirs by kind and item id, both through a combined decimal number. The
 * rows share a working record that a category hands them through Bind; until then they show
 * nothing and refuse input. The display-options table works in the same way on a separate array of
 * six values. Setters answer false when they refuse a text, and the field then keeps its value.
 */
#include "plugins/durvane/forms/project_setting_rows.h"

#include <cfloat>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

#include "platform/windows.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/widgets/list_box.h"

namespace durvane {

namespace {

// Typed and choice combine as bits: 1 | 2 = 3 allows both.
constexpr int kReadOnly = 0, kTyped = 1, kChoice = 2, kTypedOrChoice = 3, kButton = 4;
// Shown for INT_MAX and compared exactly when read back. FillList spells the same words out in its
// own literal, so the two must stay alike.
constexpr const wchar_t* kNoReverseThread = L"不使用";
// Schematic texts are checked in their 8-bit form, at most this many bytes.
constexpr std::size_t kSchematicBytes = 19;
constexpr std::int32_t kMostTransparent = 100;

// The position in each name table is the row's index, and so the last digit of the case numbers
// below: 反丝 is entry 7 of group 0 and is handled by case 7. Moving a name means moving its cases
// too.
const wchar_t* const kLiJinNames[9] = {L"墙立筋弯钩",   L"墙外侧保护层", L"墙内侧保护层",
                                       L"墙端部保护层", L"高桩长",       L"低桩长",
                                       L"起步距",       L"反丝",         L"重连距离"};
const wchar_t* const kSpJinNames[5] = {L"转角方式", L"水平筋弯钩", L"定位水平筋数量", L"甩头长度1",
                                       L"甩头长度2"};
const wchar_t* const kQiTaNames[3] = {L"墙字高（编号）", L"墙字高（长度）", L"排布图显示"};
const wchar_t* const kColorNames[4] = {L"默认", L"计算完成", L"二次结构墙", L"透明度"};

const wchar_t* const kOptionNames[6] = {L"上接钢筋排布", L"下插钢筋排布", L"墙名称",
                                        L"标高标注",     L"洞口标注",     L"立筋弯钩"};
// An option's stored value is its position here: 0, 1 or 2.
const wchar_t* const kOptionTexts[3] = {L"显示", L"仅选中时显示", L"不显示"};

// An integer row's number: the text's leading whole number, 0 when it has none (so the shown
// 按工程(25) of a cover row keeps 0, the project's cover). Nothing is said.
bool TakeRowNumber(std::wstring_view typed, std::int32_t* value) {
    *value = sys::ReadImeLeadingInt32(typed);
    return true;
}

// 反丝: its choice "弯钩大于1000时" read from its fifth character on; a shorter text whole.
bool TakeReverseThread(std::wstring_view typed, std::int32_t* hookAbove) {
    // The four characters are 弯钩大于, so "弯钩大于1000时" leaves "1000时", whose leading number is 1000.
    constexpr std::size_t kPrefix = 4;
    return TakeRowNumber(typed.size() > kPrefix ? typed.substr(kPrefix) : typed, hookAbove);
}

// 透明度: alpha = 1 - value/100, so a percentage past 0..100 would give a negative alpha or
// one above opaque; such a value is refused, the row keeping its own.
bool TakeTransparency(std::wstring_view typed, std::uint32_t* percent) {
    const std::int32_t value = sys::ReadImeLeadingInt32(typed);
    // Checked while still signed; after the cast, -1 would become a huge unsigned number.
    if (value < 0 || value > kMostTransparent) return false;
    *percent = static_cast<std::uint32_t>(value);
    return true;
}

bool SameLetters(const wchar_t* a, const wchar_t* b) {
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (std::towlower(*a) != std::towlower(*b)) return false;
    // Both texts must end together, otherwise "方式1" would match "方式10".
    return *a == *b;
}

// A setting of 0 follows the project: 0 with an effective cover of 25 shows 按工程(25), while a
// setting of 30 shows just 30.
std::wstring CoverText(std::int32_t setting, std::int32_t effective) {
    return setting == 0 ? L"按工程(" + std::to_wstring(effective) + L")" : std::to_wstring(setting);
}

int Put(wchar_t* buffer, const std::wstring& text) {
    // Longer values are shown cut to their first 19 characters; the record keeps the full text.
    return ui::PropertyGrid::Property::PutText(buffer, text.substr(0, 19).c_str());
}

int CopyCell(const std::wstring& text, wchar_t* buffer) {
    // wstring::copy writes no terminating zero, so it is added by hand. The buffer must have room
    // for the text and that zero, as no size is passed in.
    text.copy(buffer, text.size());
    buffer[text.size()] = 0;
    return static_cast<int>(text.size());
}

// The schematic's text evaluates with every variable 1 and fits the 8-bit buffer.
bool Evaluates(const wchar_t* text) {
    // With length -1 the count includes the terminating zero, hence the - 1 below: 19 plain ASCII
    // characters give 20 and still pass. The result 0 means the conversion failed. Characters that
    // take two bytes in the system code page use up the limit faster.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || static_cast<std::size_t>(bytes - 1) > kSchematicBytes) return false;
    sys::ExpressionVariables variables;
    // These are the names a formula may use. The values only let it be evaluated, and the result
    // is compared with the failure mark DBL_MAX and then discarded.
    for (const char* name : {"d", "LaE", "true", "h"})
        sys::SetExpressionVariable(variables, name, 1.0);
    return sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction) != DBL_MAX;
}

} // namespace

int ProjectSettingValue::GetName(wchar_t* buffer) {
    // An index outside its group's table leaves the name empty.
    const wchar_t* name = L"";
    if (group == kGroupLiJin && index < 9) name = kLiJinNames[index];
    if (group == kGroupSpJin && index < 5) name = kSpJinNames[index];
    if (group == kGroupQiTa && index < 3) name = kQiTaNames[index];
    if (group == kGroupColor && index < 4) name = kColorNames[index];
    return PutText(buffer, name);
}

// The pointer leads into the working record, so writing through it changes the setting, and it is
// valid only as long as that record. The transparency row, index 3, is a number and gets null.
std::uint32_t* ProjectSettingValue::Colour() const {
    if (working == nullptr || group != kGroupColor) return nullptr;
    switch (index) {
    case 0:
        return &working->DefaultColour;
    case 1:
        return &working->CalculatedColour;
    case 2:
        return &working->SecondaryWallColour;
    default:
        return nullptr;
    }
}

int ProjectSettingValue::GetValue(wchar_t* buffer) {
    if (working == nullptr) return PutText(buffer, L"");
    const QiangSetting& w = *working;
    // Group is the tens and index the units, so 13 is row 3 of group 1. This needs indexes below
    // 10, which kMaxRows = 9 keeps. Colour rows 30 to 32 reach the default and give an empty text,
    // because PaintValue fills their cell instead.
    switch (group * 10 + index) {
    case 0:
        return Put(buffer, L"右图编辑");
    case 1:
        return Put(buffer, CoverText(w.OuterCoverSetting, w.OuterCover()));
    case 2:
        return Put(buffer, CoverText(w.InnerCoverSetting, w.InnerCover()));
    case 3:
        return Put(buffer, std::to_wstring(w.EndCover));
    case 4:
        return Put(buffer, w.HighStubLength);
    case 5:
        return Put(buffer, w.LowStubLength);
    case 6:
        return Put(buffer, w.StartDistance);
    case 7:
        // INT_MAX stands for a thread that is not used, so it is shown as words and never as a
        // number.
        return Put(buffer, w.ReverseThreadHookAbove == INT_MAX
                               ? std::wstring(kNoReverseThread)
                               : L"弯钩大于" + std::to_wstring(w.ReverseThreadHookAbove) + L"时");
    case 8:
        return Put(buffer, std::to_wstring(w.ReconnectDistance));
    case 10:
        return Put(buffer, w.CornerMode ? L"方式1" : L"方式2");
    case 11:
        return Put(buffer, L"右图编辑");
    case 12:
        return Put(buffer, std::to_wstring(w.PositioningBarCount));
    case 13:
        return Put(buffer, std::to_wstring(w.ProjectingLength1));
    case 14:
        return Put(buffer, std::to_wstring(w.ProjectingLength2));
    case 20:
        return Put(buffer, std::to_wstring(w.NameTextHeight));
    case 21:
        return Put(buffer, std::to_wstring(w.LengthTextHeight));
    case 22:
        return Put(buffer, L"见表");
    case 33:
        return Put(buffer, std::to_wstring(w.Transparency));
    default:
        return PutText(buffer, L"");
    }
}

// Rows without a case, such as the colours and the ones showing 右图编辑, refuse typed text; their
// values are changed elsewhere than through this method.
bool ProjectSettingValue::SetValue(const wchar_t* text) {
    if (working == nullptr || text == nullptr) return false;
    QiangSetting& w = *working;
    const std::wstring_view typed = text;
    switch (group * 10 + index) {
    case 1:
        return TakeRowNumber(typed, &w.OuterCoverSetting);
    case 2:
        return TakeRowNumber(typed, &w.InnerCoverSetting);
    case 3:
        return TakeRowNumber(typed, &w.EndCover);
    case 4:
        // The stub lengths and the start distance are texts, stored exactly as typed.
        w.HighStubLength = text;
        return true;
    case 5:
        w.LowStubLength = text;
        return true;
    case 6:
        w.StartDistance = text;
        return true;
    case 7:
        // This has to come before the number is read: 不使用 has no leading number and would
        // otherwise be stored as 0.
        if (typed == kNoReverseThread) {
            w.ReverseThreadHookAbove = INT_MAX;
            return true;
        }
        return TakeReverseThread(typed, &w.ReverseThreadHookAbove);
    case 8:
        return TakeRowNumber(typed, &w.ReconnectDistance);
    case 10:
        if (SameLetters(text, L"方式1"))
            w.CornerMode = true;
        else if (SameLetters(text, L"方式2"))
            w.CornerMode = false;
        else
            return false;
        return true;
    case 12:
        return TakeRowNumber(typed, &w.PositioningBarCount);
    case 13:
        return TakeRowNumber(typed, &w.ProjectingLength1);
    case 14:
        return TakeRowNumber(typed, &w.ProjectingLength2);
    case 20:
        return TakeRowNumber(typed, &w.NameTextHeight);
    case 21:
        return TakeRowNumber(typed, &w.LengthTextHeight);
    case 33:
        return TakeTransparency(typed, &w.Transparency);
    default:
        return false;
    }
}

// Uses the same group and index number as GetValue and SetValue, so a new row needs its case in
// each of them. Rows not named here are plain typed ones.
int ProjectSettingValue::GetEditFlags() {
    switch (group * 10 + index) {
    case 0:
    case 22:
        return kReadOnly;
    case 7:
    case 13:
    case 14:
        return kTypedOrChoice;
    case 10:
    case 11:
        return kChoice;
    case 30:
    case 31:
    case 32:
        return kButton;
    default:
        return kTyped;
    }
}

void ProjectSettingValue::FillList(ui::ListBox* list) {
    if (list == nullptr) return;
    switch (group * 10 + index) {
    case 7:
        list->AddLines(L"不使用\n弯钩大于1000时");
        break;
    case 10:
        list->AddLines(L"方式1\n方式2");
        break;
    case 13:
    // These are suggestions only: both rows also accept typed text, and SetValue keeps its leading
    // whole number.
    case 14:
        list->AddLines(L"500\n1000\n1500\n2000");
        break;
    default:
        break;
    }
}

void ProjectSettingValue::PaintValue(HDC dc, const RECT* rect) {
    const std::uint32_t* colour = Colour();
    // Rows that are not colours, and colour rows not yet bound, are painted by the base class.
    if (colour == nullptr || dc == nullptr || rect == nullptr) {
        Property::PaintValue(dc, rect);
        return;
    }
    const Rgb rgb = RgbOfColourWord(*colour);
    HBRUSH brush = CreateSolidBrush(RGB(rgb.red, rgb.green, rgb.blue));
    // A margin of two pixels is left unfilled on each side.
    const RECT inner{rect->left + 2, rect->top + 2, rect->right - 2, rect->bottom - 2};
    FillRect(dc, &inner, brush);
    // The brush belongs to this method; without the delete, each repaint would leak a GDI object.
    DeleteObject(brush);
}

// The count must not exceed kMaxRows, the size of the fixed row array, since it is not checked
// here. The rows have no record until Bind is called.
ProjectSettingCategory::ProjectSettingCategory(const wchar_t* caption, int group, int count)
    : caption_(caption), count_(count) {
    for (int i = 0; i < count; ++i) {
        rows_[i].group = group;
        rows_[i].index = i;
    }
}

// The rows keep a plain pointer and do not own the record, so it must outlive them or be replaced
// by another Bind. Binding null makes the rows blank again.
void ProjectSettingCategory::Bind(QiangSetting* record) {
    for (int i = 0; i < count_; ++i)
        rows_[i].working = record;
}

// ---- the display-options table ----

int Document_XSBiao::GetColumnWidth(int column) {
    // Negative columns are the row header, where GetCellText puts the row number; columns past the
    // second get no width.
    if (column < 0) return 50;
    return column < 2 ? widths[column] : 0;
}

int Document_XSBiao::GetRowHeight(int) {
    return 30;
}

void Document_XSBiao::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < 2) widths[column] = width;
}

int Document_XSBiao::GetCellKind(int column, int row) {
    // The value column of the data rows has its own kind; the header row, the row numbers and the
    // name column share kind 1.
    return column == 1 && row >= 0 ? -4 : 1;
}

int Document_XSBiao::GetCellTextFormat(int, int) {
    return 5;
}

int Document_XSBiao::GetCellText(int column, int row, wchar_t* buffer) {
    if (buffer == nullptr) return 0;
    // The header row is tested first, so the corner cell, where both row and column are negative,
    // stays empty instead of showing a number.
    if (row < 0) return CopyCell(column == 0 ? L"项目" : column == 1 ? L"显示" : L"", buffer);
    if (column < 0) return CopyCell(std::to_wstring(row + 1), buffer);
    if (row >= 6) return CopyCell(L"", buffer);
    if (column == 0) return CopyCell(kOptionNames[row], buffer);
    // Without an options array the cell shows value 0, 显示; a stored value outside 0 to 2 shows as
    // empty.
    const std::int32_t v = options != nullptr ? options[row] : 0;
    return CopyCell(v >= 0 && v < 3 ? kOptionTexts[v] : L"", buffer);
}

bool Document_XSBiao::SetCellText(int column, int row, const wchar_t* text, int length) {
    if (column != 1 || row < 0 || row >= 6 || options == nullptr || text == nullptr) return false;
    // A negative length means the text is zero-terminated; otherwise exactly that many characters
    // are taken.
    const std::wstring typed(text, length >= 0 ? static_cast<std::size_t>(length) : std::wcslen(text));
    for (int v = 0; v < 3; ++v)
        if (typed == kOptionTexts[v]) {
            options[row] = v;
            return true;
        }
    return false;
}

void Document_XSBiao::FillDropDown(int column, int row, ui::ListBox* list) {
    if (column != 1 || list == nullptr) return;
    // Row 5 offers values 0 and 2, the other rows 0 and 1.
    list->AddLines(row == 5 ? L"显示\n不显示" : L"显示\n仅选中时显示");
}

// ---- the schematics ----

int ProjectSchematicValue(const QiangSetting& r, int kind, std::uint16_t id, wchar_t* buffer) {
    std::wstring text;
    // Kind is the tens and item id the units, so item 5 of kind 3 is 35. Ids must stay below 10,
    // or they would run into the next kind.
    switch (kind * 10 + id) {
    case 11:
        text = r.HorizontalInnerHook;
        break;
    case 12:
        text = r.HorizontalLap;
        break;
    case 13:
        text = std::to_wstring(r.JointSpacing);
        break;
    // Same field as 11: the inner hook appears in two schematics, and an edit in either one
    // changes both.
    case 21:
        text = r.HorizontalInnerHook;
        break;
    case 22:
        text = r.HorizontalOuterHook;
        break;
    case 31:
        text = r.VerticalStartHook;
        break;
    case 32:
        text = std::to_wstring(r.FoundationBottomCover);
        break;
    case 33:
        // Check boxes are passed as "true" or an empty text. Only mode 1 counts as checked; mode
        // 2, set by a leading + in the start hook, shows as unchecked.
        text = r.DowelMode == 1 ? L"true" : L"";
        break;
    case 34:
        text = r.DowelHookToPitBottom == 1 ? L"true" : L"";
        break;
    case 35:
        text = r.SectionChangeDowel;
        break;
    case 36:
        text = r.VerticalEndHook;
        break;
    case 37:
        text = std::to_wstring(r.TopCover);
        break;
    case 38:
        text = r.PitStraightAnchor ? L"true" : L"";
        break;
    case 41:
        text = r.HiddenColumnHook;
        break;
    case 42:
        text = r.EndColumnHook;
        break;
    case 43:
        text = r.WingWallHook;
        break;
    default:
        // For an unknown item the buffer is left untouched.
        return 0;
    }
    return ui::PropertyGrid::Property::PutText(buffer, text.c_str());
}

bool SetProjectSchematicValue(QiangSetting& r, int kind, std::uint16_t id, const wchar_t* text) {
    // A cleared check box hands no text and skips the check; an emptied text item hands an
    // empty text, which is checked like any other.
    const bool cleared = text == nullptr;
    if (!cleared && !Evaluates(text)) return false;
    // The three whole numbers among the formulas: the leading whole number of a text that
    // evaluates.
    switch (kind * 10 + id) {
    // These items keep only the leading number, so "20+5" passes the check but stores 20. A null
    // text stores 0.
    case 13:
        return TakeRowNumber(cleared ? L"" : text, &r.JointSpacing);
    case 32:
        return TakeRowNumber(cleared ? L"" : text, &r.FoundationBottomCover);
    case 37:
        return TakeRowNumber(cleared ? L"" : text, &r.TopCover);
    default:
        break;
    }
    const std::wstring t = cleared ? std::wstring() : std::wstring(text);
    const bool checked = !cleared;
    switch (kind * 10 + id) {
    case 11:
    case 21:
        r.HorizontalInnerHook = t;
        return true;
    case 12:
        r.HorizontalLap = t;
        return true;
    case 22:
        r.HorizontalOuterHook = t;
        return true;
    case 31:
        r.VerticalStartHook = t;
        // A leading + in the hook text is tied to DowelMode 2. Removing it resets the mode only
        // from 2, so a mode 1 set by the check box survives an ordinary edit of the hook.
        if (!t.empty() && t[0] == L'+')
            r.DowelMode = 2;
        else if (r.DowelMode == 2)
            r.DowelMode = 0;
        return true;
    case 33:
        r.DowelMode = checked ? 1 : 0;
        // The mode is now 1 or 0, and a + left in the hook would contradict it. "+15*d" therefore
        // becomes "15*d".
        if (!r.VerticalStartHook.empty() && r.VerticalStartHook[0] == L'+') r.VerticalStartHook.erase(0, 1);
        return true;
    case 34:
        r.DowelHookToPitBottom = checked ? 1 : 0;
        return true;
    case 35:
        r.SectionChangeDowel = t;
        return true;
    case 36:
        r.VerticalEndHook = t;
        return true;
    case 38:
        // What counts is whether a text was handed over, not what it says.
        r.PitStraightAnchor = checked;
        return true;
    case 41:
        r.HiddenColumnHook = t;
        return true;
    case 42:
        r.EndColumnHook = t;
        return true;
    case 43:
        r.WingWallHook = t;
        return true;
    default:
        return false;
    }
}

} // namespace durvane
