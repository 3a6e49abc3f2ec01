/*
 * Describes the rows of the column settings grid and carries values between their texts and the
 * settings object. A group and a row index pick a RowSpec from constant tables built on first use,
 * and its functions show the field, store a choice or take a typed text. The second half serves
 * the values edited on the schematics beside the grid: a row's name gives the schematic, and its
 * kind together with a value's id leads through FieldOf to one field. Such a text must evaluate as
 * a formula before anything is stored. The settings stay the caller's, and nothing about them is
 * kept between calls.
 */
#include "plugins/pellimor/settings/column_setting_rows.h"

#include <cfloat>
#include <climits>
#include <cwchar>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/kernel/codepage.h"

#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/settings/column_settings_texts.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {
namespace {

// What the rows of mode 0 show. They cannot be edited in the grid, and ApplyColumnSettingValue
// refuses them.
constexpr const wchar_t* kSchematicText = L"右图编辑";

// The text is both what the user sees and the key by which a choice is found again, so within a
// row it must be unique.
struct Choice {
    const wchar_t* text;
    int value;
};

// A row uses either get and set with its choices, or show and apply. Rows of mode 3 have choices
// and apply, so a picked choice arrives as text like a typed one. The rows are initialised by
// position: a member added or moved here shifts the meaning of every initialiser below.
struct RowSpec {
    const wchar_t* name;
    int mode;
    std::size_t length; // characters shown
    std::vector<Choice> choices;
    std::function<int(const ColumnProjectSettings&)> get;    // choice rows
    std::function<void(ColumnProjectSettings&, int)> set;    // choice rows
    std::function<std::wstring(const ColumnProjectSettings&)> show; // other rows
    // Other editable rows: false for a text refused, the field kept.
    std::function<bool(ColumnProjectSettings&, const std::wstring&)> apply;
};

// long long holds both the signed fields and the unsigned transparency without changing their
// value.
std::wstring Decimal(long long v) { return std::to_wstring(v); }

// A whole-number row's text: its leading base-10 integer, 0 when it begins with no number.
template <typename Field> bool TakeNumber(const std::wstring& text, Field& field) {
    field = static_cast<Field>(sys::ReadTypedLeadingInt32(text.c_str()));
    return true;
}

// A lap densification: its choice "不加密" is a spacing of 0.
bool TakeSpacing(const std::wstring& text, std::int32_t& spacing) {
    // "100" gives 100; a text that begins with no number gives 0 as well and so also means no
    // densification.
    spacing = text == L"不加密" ? 0 : sys::ReadTypedLeadingInt32(text.c_str());
    return true;
}

RowSpec Schematic(const wchar_t* name) { return {name, 0, 19, {}, {}, {}, [](const auto&) { return std::wstring(kSchematicText); }, {}}; }

// Leaves show empty, which is what sends ColumnSettingValue to get and the choices. The member
// pointer is captured and not an object, so one constant table serves any settings object. The
// field may be a bool or a number, as its value passes through int both ways.
template <typename Field>
RowSpec ChoiceRow(const wchar_t* name, std::vector<Choice> choices, Field ColumnProjectSettings::*field,
                  std::size_t length = 19, int mode = 2) {
    return {name,
            mode,
            length,
            std::move(choices),
            [field](const ColumnProjectSettings& s) { return static_cast<int>(s.*field); },
            [field](ColumnProjectSettings& s, int v) { s.*field = static_cast<Field>(v); },
            {},
            {}};
}

RowSpec YesNo(const wchar_t* name, bool ColumnProjectSettings::*field) {
    return ChoiceRow(name, {{L"是", 1}, {L"否", 0}}, field);
}

template <typename Field> RowSpec IntegerRow(const wchar_t* name, Field ColumnProjectSettings::*field) {
    return {name,
            1,
            19,
            {},
            {},
            {},
            [field](const ColumnProjectSettings& s) { return Decimal(s.*field); },
            [field](ColumnProjectSettings& s, const std::wstring& t) { return TakeNumber(t, s.*field); }};
}

// The columns' transparency, kept unsigned: a negative percentage would wrap to one of four
// thousand million and is not taken.
RowSpec TransparencyRow() {
    // The sign is checked while the number is still signed and before the field is touched: -5 is
    // refused and the old percentage kept, where a plain conversion would store 4294967291.
    return {L"透明度",
            1,
            19,
            {},
            {},
            {},
            [](const ColumnProjectSettings& s) { return Decimal(s.transparency); },
            [](ColumnProjectSettings& s, const std::wstring& t) {
                const std::int32_t percent = sys::ReadTypedLeadingInt32(t.c_str());
                if (percent < 0) return false;
                s.transparency = static_cast<std::uint32_t>(percent);
                return true;
            }};
}

RowSpec TextRow(const wchar_t* name, std::wstring ColumnProjectSettings::*field) {
    return {name,
            1,
            29,
            {},
            {},
            {},
            [field](const ColumnProjectSettings& s) { return s.*field; },
            [field](ColumnProjectSettings& s, const std::wstring& t) {
                // Stored whole; the row's length of 29 cuts just what is shown.
                s.*field = t;
                return true;
            }};
}

// A stirrup cover: 0 stands for the project's cover of that kind of column, which the row shows
// as "按工程(25)"; a text that begins with no number, that one among them, is 0.
RowSpec CoverRow(const wchar_t* name, std::int32_t ColumnProjectSettings::*field, bool hidden) {
    return {name,
            1,
            19,
            {},
            {},
            {},
            [field, hidden](const ColumnProjectSettings& s) {
                // A cover of the row's own is shown as the bare number. Only 0 asks StirrupCover
                // for the project's value, with hidden choosing the kind of column.
                if (s.*field != 0) return Decimal(s.*field);
                return L"按工程(" + Decimal(s.StirrupCover(hidden)) + L")";
            },
            [field](ColumnProjectSettings& s, const std::wstring& t) { return TakeNumber(t, s.*field); }};
}

// Shows no text and takes none. The colour is reached through ColumnSettingColour by the row's
// index.
RowSpec ColourRow(const wchar_t* name) { return {name, 4, 19, {}, {}, {}, [](const auto&) { return std::wstring(); }, {}}; }

// The order inside a table is the row index callers use, and ColumnSettingColour counts on the
// first four colour rows. ColumnSchematicOfRow finds rows by their names, so a name changed here
// must be changed there too. The tables live until the program ends, so pointers into them stay
// valid.
const std::vector<RowSpec>& Rows(int group) {
    static const std::vector<RowSpec> bars = {
        Schematic(L"柱基础插筋"),
        Schematic(L"梁上起柱"),
        Schematic(L"框架柱变截面"),
        Schematic(L"柱顶"),
        ChoiceRow(L"插筋弯钩伸至", {{L"板底", 0}, {L"坑底", 1}}, &ColumnProjectSettings::dowelHookReach),
        ChoiceRow(L"柱筋小变大", {{L"不变", 0}, {L"小变大", 1}}, &ColumnProjectSettings::barSmallToLarge),
        ChoiceRow(L"接下层柱筋", {{L"向下延伸", 1}, {L"向上延伸", 0}},
                  &ColumnProjectSettings::joinLowerFloorBars),
        YesNo(L"使用三个桩长", &ColumnProjectSettings::useThreeStubLengths),
        {L"反丝",
         3,
         19,
         {{L"不使用", INT_MAX}, {L"弯钩大于1000时", 1000}},
         {},
         {},
         [](const ColumnProjectSettings& s) {
             // INT_MAX stands for not used, since no hook length can exceed it. Any other value is
             // shown as its limit, 1000 as "弯钩大于1000时".
             if (s.reverseThreadHookAbove == INT_MAX) return std::wstring(L"不使用");
             return L"弯钩大于" + Decimal(s.reverseThreadHookAbove) + L"时";
         },
         [](ColumnProjectSettings& s, const std::wstring& t) {
             s.reverseThreadHookAbove = ReverseThreadHookFromText(t);
             return true;
         }},
    };
    static const std::vector<RowSpec> stirrups = {
        CoverRow(L"框柱箍筋保护层", &ColumnProjectSettings::frameStirrupCover, false),
        CoverRow(L"暗柱箍筋保护层", &ColumnProjectSettings::hiddenStirrupCover, true),
        ChoiceRow(L"拉钩保护层", {{L"勾箍筋", 0}, {L"勾主筋", 1}}, &ColumnProjectSettings::tieHooksMainBar),
        {L"搭接加密",
         3,
         19,
         {{L"不加密", 0}, {L"100", 100}},
         {},
         {},
         [](const ColumnProjectSettings& s) {
             // The flag and the spacing must both be on for a number to show. Taking a text sets
             // the flag from the spacing just read, so "100" gives 100 and true, and "不加密" gives 0
             // and false.
             return s.lapDensify && s.densifySpacing != 0 ? Decimal(s.densifySpacing) : std::wstring(L"不加密");
         },
         [](ColumnProjectSettings& s, const std::wstring& t) {
             TakeSpacing(t, s.densifySpacing);
             s.lapDensify = s.densifySpacing != 0;
             return true;
         }},
        {L"内箍取整模数",
         1,
         29,
         {},
         {},
         {},
         [](const ColumnProjectSettings& s) { return s.innerStirrupModuli; },
         [](ColumnProjectSettings& s, const std::wstring& t) {
             // A text of no modulus from 10 to 100 leaves the field as it was.
             if (std::optional<std::wstring> moduli = InnerStirrupModulusFromText(t))
                 s.innerStirrupModuli = std::move(*moduli);
             return true;
         }},
        IntegerRow(L"内箍宽度调整", &ColumnProjectSettings::innerStirrupWidthAdjust),
        ChoiceRow(L"圆形箍筋", {{L"不使用螺旋箍", 1}, {L"仅非核心区使用螺旋箍", 2}, {L"全部使用螺旋箍", 3}},
                  &ColumnProjectSettings::circularStirrupMode, 39),
        ChoiceRow(L"圆形箍筋接头", {{L"搭接", 0}, {L"电焊", 1}},
                  &ColumnProjectSettings::circularStirrupWelded, 39),
        TextRow(L"圆形箍筋电焊长度", &ColumnProjectSettings::weldLength),
        IntegerRow(L"定位箍数量", &ColumnProjectSettings::positioningStirrupCount),
        YesNo(L"箍筋数量调整", &ColumnProjectSettings::adjustStirrupCount),
        {L"构造柱搭接加密",
         3,
         19,
         {{L"不加密", 0}, {L"100", 100}},
         {},
         {},
         [](const ColumnProjectSettings& s) {
             // Here one field does both jobs: 0 is off and any other value is the spacing.
             return s.constructionColumnLapDensify != 0 ? Decimal(s.constructionColumnLapDensify)
                                                        : std::wstring(L"不加密");
         },
         [](ColumnProjectSettings& s, const std::wstring& t) {
             return TakeSpacing(t, s.constructionColumnLapDensify);
         }},
        YesNo(L"核心箍分开", &ColumnProjectSettings::separateCoreStirrups),
        YesNo(L"核心区输出拉勾", &ColumnProjectSettings::coreZoneTies),
        IntegerRow(L"拉勾两头135,D>", &ColumnProjectSettings::tieBoth135),
    };
    static const std::vector<RowSpec> other = {
        YesNo(L"排布图转正", &ColumnProjectSettings::layoutUpright),
        IntegerRow(L"柱字高（编号）", &ColumnProjectSettings::labelTextHeight),
        Schematic(L"人防保护层"),
        ChoiceRow(L"柱帽水平筋", {{L"方式一", 0}, {L"方式二", 1}, {L"方式三", 2}},
                  &ColumnProjectSettings::capHorizontalBars),
    };
    static const std::vector<RowSpec> colours = {
        ColourRow(L"默认"),
        ColourRow(L"计算完成"),
        ColourRow(L"全部封顶"),
        ColourRow(L"局部封顶"),
        // A percentage: the columns are drawn with an opacity of 1 - value/100.
        TransparencyRow(),
    };
    // An unknown group gets this empty table, so it has 0 rows and every lookup in it finds
    // nothing.
    static const std::vector<RowSpec> none;
    switch (group) {
    case kBarGroup: return bars;
    case kStirrupGroup: return stirrups;
    case kOtherGroup: return other;
    case kColourGroup: return colours;
    default: return none;
    }
}

const RowSpec* Spec(int group, int row) {
    const std::vector<RowSpec>& rows = Rows(group);
    // Answers null for a negative row and for one at or past the end, which each caller tests
    // before using the result.
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(row)];
}

} // namespace

const wchar_t* ColumnSettingGroupName(int group) {
    switch (group) {
    case kBarGroup: return L"柱筋";
    case kStirrupGroup: return L"箍筋";
    case kOtherGroup: return L"其他";
    case kColourGroup: return L"颜色";
    default: return L"";
    }
}

int ColumnSettingRowCount(int group) { return static_cast<int>(Rows(group).size()); }

ColumnSettingRow ColumnSettingRowOf(int group, int row) {
    ColumnSettingRow out;
    const RowSpec* spec = Spec(group, row);
    // An unknown row gives a row with its default values, not an error.
    if (spec == nullptr) return out;
    out.name = spec->name;
    out.editMode = spec->mode;
    // The choices keep the table's order, which need not follow their values: "向下延伸" comes first
    // with the value 1. A position in this list is therefore not the value of the field.
    for (const Choice& c : spec->choices) out.choices.push_back(c.text);
    return out;
}

std::wstring ColumnSettingValue(const ColumnProjectSettings& settings, int group, int row) {
    const RowSpec* spec = Spec(group, row);
    if (spec == nullptr) return {};
    std::wstring text;
    if (spec->show) {
        text = spec->show(settings);
    } else if (spec->get) {
        const int v = spec->get(settings);
        // A stored value that matches no choice leaves the text empty.
        for (const Choice& c : spec->choices)
            if (c.value == v) text = c.text;
    }
    return text.substr(0, spec->length);
}

bool ApplyColumnSettingValue(ColumnProjectSettings& settings, int group, int row, const std::wstring& text) {
    const RowSpec* spec = Spec(group, row);
    // Refuses unknown rows and those edited on a schematic. Past this point, true does not promise
    // a change: a text that equals none of the choices leaves the field as it was.
    if (spec == nullptr || spec->mode == 0) return false;
    if (spec->apply) {
        return spec->apply(settings, text);
    } else if (spec->set) {
        for (const Choice& c : spec->choices)
            if (text == c.text) spec->set(settings, c.value);
    }
    return true;
}

// The pointer leads into the caller's settings and is good for as long as they are. Row 4 of the
// colour group is the transparency, a percentage, and gets null like any other index.
std::uint32_t* ColumnSettingColour(ColumnProjectSettings& settings, int row) {
    switch (row) {
    case 0: return &settings.defaultColour;
    case 1: return &settings.computedColour;
    case 2: return &settings.fullCapColour;
    case 3: return &settings.partialCapColour;
    default: return nullptr;
    }
}

namespace {

// Counted in two units: bytes of the 8-bit text when a value is taken, characters when it is
// shown. Nine Chinese characters are 18 bytes in GBK and fit, ten are 20 and do not.
constexpr int kSchematicBytes = 19;

// The field a schematic value stands for: a text or a number (const for reading), a number
// with its name.
template <typename Text, typename Number>
struct SchematicField {
    // At most one of the two pointers is set. Both null means that there is no such value.
    Text* text = nullptr;
    Number* number = nullptr;
    const wchar_t* name = L"";
};

// Written once for reading and writing: the doubled parentheses in decltype carry the constness of
// the settings into the pointer types, so const settings yield pointers to const. Settings and
// covers must therefore be both const or both not.
template <typename Settings, typename Covers>
auto FieldOf(Settings& s, Covers& c, int kind, int id) {
    using Text = std::remove_reference_t<decltype((s.columnHook))>;
    using Number = std::remove_reference_t<decltype((s.columnTopCover))>;
    using Field = SchematicField<Text, Number>;
    // Kind 1 with id 4 becomes 14. The scheme needs ids of one digit, as id 11 of kind 1 would
    // land on 22, a value of kind 2.
    switch (kind * 10 + id) {
    case 11: return Field{&s.columnHook, nullptr};
    case 12: return Field{&s.hiddenColumnHook, nullptr};
    case 13: return Field{&s.hiddenNonCornerAnchor, nullptr};
    case 14: return Field{nullptr, &s.foundationBottomCover, L"基础底保护层"};
    case 21: return Field{&s.beamColumnHook, nullptr};
    case 22: return Field{nullptr, &s.beamColumnCover, L"梁上柱保护层"};
    case 31: return Field{&s.sectionChangeHook, nullptr};
    case 32: return Field{&s.hiddenSectionChangeHook, nullptr};
    case 33: return Field{&s.sectionChangeDowel, nullptr};
    case 34: return Field{&s.hiddenSectionChangeDowel, nullptr};
    case 35: return Field{&s.throughLength, nullptr};
    case 41: return Field{&s.columnTopHook, nullptr};
    case 42: return Field{&s.hiddenColumnTopHook, nullptr};
    case 43: return Field{nullptr, &s.columnTopCover, L"柱顶保护层"};
    case 51: return Field{nullptr, &c.protectedInner, L"防护内"};
    case 52: return Field{nullptr, &c.protectedOuter, L"防护外"};
    case 53: return Field{nullptr, &c.lintelBottom, L"门梁底"};
    case 54: return Field{nullptr, &c.sillTop, L"门槛顶"};
    case 55: return Field{nullptr, &c.sillBottom, L"门槛底"};
    case 56: return Field{nullptr, &c.lintelTop, L"门梁顶"};
    case 57: return Field{nullptr, &c.ends, L"两端"};
    default: return Field{};
    }
}

// Evaluated as the bar generation evaluates the setting later: over its 8-bit text, where a
// bracketed remark is no part of a formula.
bool EvaluatesAsLength(const std::wstring& text) {
    // Called with no buffer, this answers the size needed, the closing NUL included, hence the - 1
    // in the limit. 0 means that the text could not be converted.
    const int bytes = WideCharToMultiByte(CP_GBK, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || bytes - 1 > kSchematicBytes) return false;
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), -1, narrow.data(), bytes, nullptr, nullptr);
    sys::ExpressionVariables variables;
    // The names a formula may use get the value 1 so that it can be worked out at all. The result
    // is not kept; it is just compared with DBL_MAX, the sign of a failed evaluation.
    for (const char* name : {"H", "d", "LaE"}) sys::SetExpressionVariable(variables, name, 1.0);
    return sys::EvaluateExpressionA(&variables, narrow.c_str(), &sys::ExpressionBuiltinFunction) != DBL_MAX;
}

} // namespace

// The second number is the kind that FieldOf expects: 1 to 5 have values there, while 7, 8 and 0
// have none, so those schematics offer nothing to edit. For two of the rows the schematic follows
// the chosen setting, and a value outside the known choices gives -2.
ColumnSchematic ColumnSchematicOfRow(const ColumnProjectSettings& settings, const std::wstring& rowName) {
    if (rowName == L"柱基础插筋") return {182, 1};
    if (rowName == L"梁上起柱") return {184, 2};
    if (rowName == L"框架柱变截面") return {185, 3};
    if (rowName == L"柱顶") return {183, 4};
    if (rowName == L"人防保护层") return {217, 5};
    if (rowName == L"插筋弯钩伸至") {
        if (settings.dowelHookReach == 0) return {205, 7};
        if (settings.dowelHookReach == 1) return {206, 8};
        return {-2, 0};
    }
    if (rowName == L"柱帽水平筋") {
        // The range is checked first so that the sum stays within 227 to 229: a setting of 2 gives
        // 229.
        if (settings.capHorizontalBars >= 0 && settings.capHorizontalBars <= 2) return {227 + settings.capHorizontalBars, 0};
        return {-2, 0};
    }
    if (rowName == L"箍筋数量调整") return {-1, 0};
    return {};
}

std::wstring ColumnSchematicValue(const ColumnProjectSettings& settings, const RenFangSettings& covers, int kind,
                                  int id) {
    // Both arguments are const here, so the field found can be read but not changed.
    const auto field = FieldOf(settings, covers, kind, id);
    if (field.text != nullptr) return field.text->substr(0, kSchematicBytes);
    if (field.number != nullptr) return std::to_wstring(*field.number);
    return {};
}

bool SetColumnSchematicValue(ColumnProjectSettings& settings, RenFangSettings& covers, int kind, int id,
                             const std::wstring& text) {
    const auto field = FieldOf(settings, covers, kind, id);
    // Everything is checked before the first write, so a refused text leaves the old value in
    // place.
    if ((field.text == nullptr && field.number == nullptr) || !EvaluatesAsLength(text)) return false;
    // A number field takes the text's leading integer ("6d" is 6), a text field the text.
    if (field.number != nullptr) return TakeNumber(text, *field.number);
    *field.text = text;
    return true;
}

} // namespace pellimor
