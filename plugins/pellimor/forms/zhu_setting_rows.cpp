// The rows of the project column settings page: one table per group saying how each row
// shows and takes its field of the working project record.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <initializer_list>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include "plugins/pellimor/forms/zhu_setting.h"
#include "tolvek/ui/widgets/list_box.h"

namespace pellimor {

namespace {

using Record = ColumnProjectSettings;
using Choices = std::initializer_list<std::pair<const wchar_t*, int>>;

// Modes of the rows: the grid's edit flags.
constexpr int kReadOnly = 0;
constexpr int kText = 1;
constexpr int kList = 2;
constexpr int kListOrText = 3;
constexpr int kButton = 4;

// Limits, in characters, on the text a row shows. ValueRow::GetValue applies them; the stored
// field is not shortened.
constexpr std::size_t kShortText = 19;
constexpr std::size_t kMediumText = 29;
constexpr std::size_t kLongText = 39;
// Marks reverse thread as unused. The largest value fits the meaning "above this hook length",
// since no length can exceed it.
constexpr std::int32_t kNoReverseThread = 2147483647;

// Reads like wcstol: leading blanks are skipped and reading stops at the first character that is
// not part of the number, so "25mm" gives 25 and "abc" gives 0. The clamp matters where long is
// wider than 32 bits.
int LeadingInteger(const std::wstring& text) {
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

std::wstring Number(long long value) {
    return std::to_wstring(value);
}

// The text of a stored choice; empty for a value none of them has.
std::wstring ChoiceText(int value, Choices choices) {
    for (const auto& [text, v] : choices)
        if (v == value) return text;
    return L"";
}

// The value of the chosen text; false when the text is none of them.
bool ChoiceValue(const std::wstring& text, Choices choices, int& value) {
    // The comparison is exact, and value is written only on a match, so a caller's variable
    // survives unknown text.
    for (const auto& [t, v] : choices)
        if (text == t) {
            value = v;
            return true;
        }
    return false;
}

// Bool fields are cast to int before the lookup, so true finds the entry with 1.
constexpr Choices kYesNo{{L"是", 1}, {L"否", 0}};

// One row of a group, as data plus two functions. The functions capture nothing, so they convert
// to plain pointers and take all their state from the record passed in. A null apply marks a row
// that refuses typed text: ValueRow::SetValue then returns false.
struct RowSpec {
    const wchar_t* name;
    int mode;
    const wchar_t* list; // the drop-down's lines, or null
    std::size_t cut;
    std::wstring (*show)(const Record&);
    void (*apply)(Record&, const std::wstring&);
};

// The choice list comes last and is variadic because the preprocessor splits arguments at commas
// inside braces; __VA_ARGS__ puts them back together. Text that matches no choice leaves the field
// as it was, although SetValue still returns true.
#define CHOICE_ROW(NAME, LIST, CUT, FIELD, TYPE, ...)                                                        \
    RowSpec {                                                                                                \
        NAME, kList, LIST, CUT,                                                                              \
            [](const Record& r) { return ChoiceText(static_cast<int>(r.FIELD), __VA_ARGS__); },              \
            [](Record& r, const std::wstring& t) {                                                           \
                int v = 0;                                                                                   \
                if (ChoiceValue(t, __VA_ARGS__, v)) r.FIELD = static_cast<TYPE>(v);                          \
            }                                                                                                \
    }

// Text without a leading number stores 0, and no range is checked.
#define INTEGER_ROW(NAME, FIELD)                                                                             \
    RowSpec {                                                                                                \
        NAME, kText, nullptr, kShortText, [](const Record& r) { return Number(r.FIELD); },                   \
            [](Record& r, const std::wstring& t) { r.FIELD = LeadingInteger(t); }                            \
    }

// Shows a fixed text and takes no input, as the values behind it belong to a drawing and not to
// the cell.
#define SCHEMATIC_ROW(NAME)                                                                                  \
    RowSpec {                                                                                                \
        NAME, kReadOnly, nullptr, kShortText, [](const Record&) { return std::wstring(L"右图编辑"); },       \
            nullptr                                                                                          \
    }

// An own cover of 0 means that the project's value applies. With own 0 and project 25 the row
// shows "按工程(25)"; with own 30 it shows "30". The first form begins with no digit, so confirming
// it unchanged reads back as 0 and the row goes on following the project.
std::wstring CoverText(std::int32_t own, std::int32_t project) {
    if (own != 0) return Number(own);
    return L"按工程(" + Number(project) + L")";
}

// A row's position in its table is its ValueRow::index, and the table's length must equal the
// count given to GroupRow in the header (9 here). A row beyond that count would not be reachable,
// and a count beyond the table would give rows with empty names.
const RowSpec kZhuJinRows[] = {
    SCHEMATIC_ROW(L"柱基础插筋"),
    SCHEMATIC_ROW(L"梁上起柱"),
    SCHEMATIC_ROW(L"框架柱变截面"),
    SCHEMATIC_ROW(L"柱顶"),
    CHOICE_ROW(L"插筋弯钩伸至", L"板底\n坑底", kShortText, dowelHookReach, std::int32_t,
               {{L"板底", 0}, {L"坑底", 1}}),
    CHOICE_ROW(L"柱筋小变大", L"不变\n小变大", kShortText, barSmallToLarge, bool,
               {{L"不变", 0}, {L"小变大", 1}}),
    CHOICE_ROW(L"接下层柱筋", L"向下延伸\n向上延伸", kShortText, joinLowerFloorBars, bool,
               {{L"向下延伸", 1}, {L"向上延伸", 0}}),
    CHOICE_ROW(L"使用三个桩长", L"是\n否", kShortText, useThreeStubLengths, bool, kYesNo),
    RowSpec{L"反丝", kListOrText, L"不使用\n弯钩大于1000时", kShortText,
            [](const Record& r) {
                // The marker is tested first, or the row would show the largest integer as a hook
                // length. A stored 1000 becomes "弯钩大于1000时", which ReverseThreadFromText reads
                // back as 1000.
                if (r.reverseThreadHookAbove == kNoReverseThread) return std::wstring(L"不使用");
                return L"弯钩大于" + Number(r.reverseThreadHookAbove) + L"时";
            },
            [](Record& r, const std::wstring& t) {
                r.reverseThreadHookAbove = ReverseThreadFromText(t.c_str());
            }},
};

// The two cover rows differ in the flag passed to StirrupCover: false for frame columns, true for
// hidden ones. Both store 0 when no number is typed, which returns them to the project's cover.
const RowSpec kGuJinRows[] = {
    RowSpec{L"框柱箍筋保护层", kText, nullptr, kShortText,
            [](const Record& r) { return CoverText(r.frameStirrupCover, r.StirrupCover(false)); },
            [](Record& r, const std::wstring& t) { r.frameStirrupCover = LeadingInteger(t); }},
    RowSpec{L"暗柱箍筋保护层", kText, nullptr, kShortText,
            [](const Record& r) { return CoverText(r.hiddenStirrupCover, r.StirrupCover(true)); },
            [](Record& r, const std::wstring& t) { r.hiddenStirrupCover = LeadingInteger(t); }},
    CHOICE_ROW(L"拉钩保护层", L"勾箍筋\n勾主筋", kShortText, tieHooksMainBar, bool,
               {{L"勾箍筋", 0}, {L"勾主筋", 1}}),
    RowSpec{L"搭接加密", kListOrText, L"不加密\n100", kShortText,
            [](const Record& r) {
                // Two fields stand behind this row, and a number is shown only when the switch is
                // on and the spacing is not zero.
                return r.lapDensify && r.densifySpacing != 0 ? Number(r.densifySpacing)
                                                             : std::wstring(L"不加密");
            },
            [](Record& r, const std::wstring& t) {
                // The switch is derived from the spacing, so the two agree after each edit: "100"
                // stores 100 and true, while "不加密" or text without a leading number stores 0 and
                // false.
                r.densifySpacing = t == L"不加密" ? 0 : LeadingInteger(t);
                r.lapDensify = r.densifySpacing != 0;
            }},
    RowSpec{L"内箍取整模数", kText, nullptr, kMediumText,
            [](const Record& r) { return r.innerStirrupModuli; },
            [](Record& r, const std::wstring& t) {
                // The result is ignored on purpose of the rule that a text with no usable number
                // leaves the old list in place.
                InnerStirrupModuliFromText(t.c_str(), r.innerStirrupModuli);
            }},
    INTEGER_ROW(L"内箍宽度调整", innerStirrupWidthAdjust),
    CHOICE_ROW(L"圆形箍筋", L"不使用螺旋箍\n仅非核心区使用螺旋箍\n全部使用螺旋箍", kLongText,
               circularStirrupMode, std::int32_t,
               {{L"不使用螺旋箍", 1}, {L"仅非核心区使用螺旋箍", 2}, {L"全部使用螺旋箍", 3}}),
    CHOICE_ROW(L"圆形箍筋接头", L"搭接\n电焊", kLongText, circularStirrupWelded, bool,
               {{L"搭接", 0}, {L"电焊", 1}}),
    RowSpec{L"圆形箍筋电焊长度", kText, nullptr, kMediumText, [](const Record& r) { return r.weldLength; },
            [](Record& r, const std::wstring& t) { r.weldLength = t; }},
    INTEGER_ROW(L"定位箍数量", positioningStirrupCount),
    CHOICE_ROW(L"箍筋数量调整", L"是\n否", kShortText, adjustStirrupCount, bool, kYesNo),
    RowSpec{L"构造柱搭接加密", kListOrText, L"不加密\n100", kShortText,
            [](const Record& r) {
                // Unlike the lap row above, a single field holds both the switch and the spacing,
                // with 0 for off.
                return r.constructionColumnLapDensify != 0 ? Number(r.constructionColumnLapDensify)
                                                           : std::wstring(L"不加密");
            },
            [](Record& r, const std::wstring& t) {
                r.constructionColumnLapDensify = t == L"不加密" ? 0 : LeadingInteger(t);
            }},
    CHOICE_ROW(L"核心箍分开", L"是\n否", kShortText, separateCoreStirrups, bool, kYesNo),
    CHOICE_ROW(L"核心区输出拉勾", L"是\n否", kShortText, coreZoneTies, bool, kYesNo),
    INTEGER_ROW(L"拉勾两头135,D>", tieBoth135),
};

const RowSpec kQiTaRows[] = {
    CHOICE_ROW(L"排布图转正", L"是\n否", kShortText, layoutUpright, bool, kYesNo),
    INTEGER_ROW(L"柱字高（编号）", labelTextHeight),
    SCHEMATIC_ROW(L"人防保护层"),
    CHOICE_ROW(L"柱帽水平筋", L"方式一\n方式二\n方式三", kShortText, capHorizontalBars, std::int32_t,
               {{L"方式一", 0}, {L"方式二", 1}, {L"方式三", 2}}),
};

// The text is empty because PaintValue fills the cell with the colour itself, and there is no
// apply because the colour comes from the row's button.
#define COLOUR_ROW(NAME)                                                                                     \
    RowSpec {                                                                                                \
        NAME, kButton, nullptr, kShortText, [](const Record&) { return std::wstring(); }, nullptr            \
    }

// The first four rows must keep the order of the cases in ColourField. Transparency is the group's
// one typed row and has no swatch.
const RowSpec kColorRows[] = {
    COLOUR_ROW(L"默认"),
    COLOUR_ROW(L"计算完成"),
    COLOUR_ROW(L"全部封顶"),
    COLOUR_ROW(L"局部封顶"),
    RowSpec{L"透明度", kText, nullptr, kShortText, [](const Record& r) { return Number(r.transparency); },
            [](Record& r, const std::wstring& t) {
                r.transparency = static_cast<std::uint32_t>(LeadingInteger(t));
            }},
};

#undef CHOICE_ROW
#undef INTEGER_ROW
#undef SCHEMATIC_ROW
#undef COLOUR_ROW

// Finds the description of a row, or null when the group or the index is outside the tables. The
// methods of ValueRow all go through it and treat null as an empty, read-only row.
const RowSpec* Spec(int group, std::uint8_t index) {
    struct Table {
        const RowSpec* rows;
        std::size_t count;
    };
    // The order here gives the group numbers: 0 to 3, as used for the GroupRow types in the
    // header.
    static const Table kTables[] = {{kZhuJinRows, std::size(kZhuJinRows)},
                                    {kGuJinRows, std::size(kGuJinRows)},
                                    {kQiTaRows, std::size(kQiTaRows)},
                                    {kColorRows, std::size(kColorRows)}};
    if (group < 0 || group >= static_cast<int>(std::size(kTables))) return nullptr;
    const Table& table = kTables[group];
    return index < table.count ? &table.rows[index] : nullptr;
}

// Must stay equal to the position of kColorRows in kTables and to the group number of Color_Pty.
constexpr int kColourGroup = 3;

} // namespace

using Form = ZhuSetting::SettingForm;

// The captions are static members because GroupRow takes their addresses as template arguments,
// which a string literal cannot be. GroupRow::GetName reads the text through that address.
const wchar_t* const Form::kZhuJinCaption = L"柱筋";
const wchar_t* const Form::kGuJinCaption = L"箍筋";
const wchar_t* const Form::kQiTaCaption = L"其他";
const wchar_t* const Form::kColorCaption = L"颜色";

int Form::ValueRow::GetName(wchar_t* buffer) {
    const RowSpec* spec = Spec(group_, index);
    return PutText(buffer, spec != nullptr ? spec->name : L"");
}

int Form::ValueRow::GetValue(wchar_t* buffer) {
    const RowSpec* spec = Spec(group_, index);
    if (spec == nullptr || record == nullptr) return PutText(buffer, L"");
    // Each row in the tables has a show function, so it is called without a check, unlike apply.
    return PutText(buffer, spec->show(*record).substr(0, spec->cut).c_str());
}

bool Form::ValueRow::SetValue(const wchar_t* text) {
    const RowSpec* spec = Spec(group_, index);
    // False means that the row takes no text at all. A missing record or null text returns true
    // below, with nothing stored.
    if (spec == nullptr || spec->apply == nullptr) return false;
    if (record != nullptr && text != nullptr) spec->apply(*record, text);
    return true;
}

int Form::ValueRow::GetEditFlags() {
    const RowSpec* spec = Spec(group_, index);
    return spec != nullptr ? spec->mode : kReadOnly;
}

void Form::ValueRow::FillList(ui::ListBox* list) {
    const RowSpec* spec = Spec(group_, index);
    // Rows that are typed, read-only or button-driven have a null list and add nothing.
    if (list != nullptr && spec != nullptr && spec->list != nullptr) list->AddLines(spec->list);
}

// Gives the address of the field and not its value, so a caller can change the colour in place.
// Index 4, transparency, falls to the default and gives null, which keeps PaintValue from drawing
// a swatch over its number.
std::uint32_t* Form::ValueRow::ColourField() {
    if (group_ != kColourGroup || record == nullptr) return nullptr;
    switch (index) {
    case 0:
        return &record->defaultColour;
    case 1:
        return &record->computedColour;
    case 2:
        return &record->fullCapColour;
    case 3:
        return &record->partialCapColour;
    default:
        return nullptr;
    }
}

void Form::ValueRow::PaintValue(HDC dc, const RECT* rect) {
    const std::uint32_t* colour = ColourField();
    if (colour == nullptr || dc == nullptr || rect == nullptr) return;
    // The top byte is masked off, since a COLORREF holds its channels in the low 24 bits. The
    // brush is owned here and deleted after the fill.
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(*colour & 0xFFFFFF));
    FillRect(dc, rect, brush);
    DeleteObject(brush);
}

std::int32_t ReverseThreadFromText(const wchar_t* text) {
    if (text == nullptr) return 0;
    const std::wstring typed(text);
    if (typed == L"不使用") return kNoReverseThread;
    if (typed.size() < 5) return LeadingInteger(typed);
    // Skips the four characters "弯钩大于", so "弯钩大于1000时" leaves "1000时" and gives 1000. Shorter
    // texts were read above as bare numbers: "800" gives 800.
    return LeadingInteger(typed.substr(4));
}

// The field is assigned only on the paths that return true. For "150,100,50,50" the 150 is dropped
// as out of range and the field becomes "50,50,100": duplicates are kept.
bool InnerStirrupModuliFromText(const wchar_t* text, std::wstring& field) {
    if (text == nullptr) return false;
    const std::wstring typed(text);
    // Empty text, or text that starts with something other than a number, also has a leading
    // integer of 0 and so clears the field.
    if (LeadingInteger(typed) == 0) {
        field.clear();
        return true;
    }
    // Static, so the expression is compiled once and not for each edit.
    static const std::wregex kDigits(L"\\d+");
    std::vector<long> kept;
    for (auto it = std::wsregex_iterator(typed.begin(), typed.end(), kDigits); it != std::wsregex_iterator();
         ++it) {
        // A run too long for a long reads as the largest one, out of the range.
        const long value = std::wcstol(it->str().c_str(), nullptr, 10);
        // Both ends of the range are included, so 10 and 100 are kept.
        if (value >= 10 && value <= 100) kept.push_back(value);
    }
    // For "5,200" nothing is left, and the caller's field keeps its former list.
    if (kept.empty()) return false;
    // Sorted as numbers; sorted as text, "100" would come before "50".
    std::sort(kept.begin(), kept.end());
    std::wstring joined;
    for (long v : kept)
        joined += (joined.empty() ? L"" : L",") + std::to_wstring(v);
    field = joined;
    return true;
}

} // namespace pellimor
