// The detail windows' property rows: what each kind takes, how an elevation row shows its
// value, how an accepted text is stored and told, and which editor the grid gives a row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_outline_geometry.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail_editor/shu_xin_string.h"

namespace pellimor {
namespace {

struct Told {
    int count = 0;
    void OnChanged(ui::Control*, void*) { ++count; }
};

std::wstring Shown(ShuXinString& row) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity];
    row.GetValue(buffer);
    return buffer;
}

struct EntryCase {
    int kind;
    const wchar_t* text;
    bool taken;
};

TEST(ShuXinStringRows, EachKindTakesOnlyItsTexts) {
    const EntryCase cases[] = {
        {ShuXinString::kFreeText, L"", true},
        {ShuXinString::kFreeText, L"任何文字", true},
        {ShuXinString::kGradeDiameter, L"C10@100B", true},
        {ShuXinString::kGradeDiameter, L"2C16", true}, // the grade and diameter after a bar count
        {ShuXinString::kGradeDiameter, L"箍筋", false},
        {ShuXinString::kGradeDiameter, L"", false},
        {ShuXinString::kElevation, L"基础", true},
        {ShuXinString::kElevation, L"顶", true},
        {ShuXinString::kElevation, L" 4.200 ", true},
        {ShuXinString::kElevation, L"-0.050", true},
        {ShuXinString::kElevation, L"0", true},
        {ShuXinString::kElevation, L"0.000", true},
        {ShuXinString::kElevation, L"底", false},
        {ShuXinString::kElevation, L".0", true},    // the rule for typed numbers reads it as 0
        {ShuXinString::kElevation, L"4.2m", false}, // once a level read from its leading number
        {ShuXinString::kElevation, L"", false},
        {ShuXinString::kDialogValue, L"x", true},
        {ShuXinString::kColumnType, L"暗柱", true},
        {ShuXinString::kLengthExpression, L"", true},
        {ShuXinString::kLengthExpression, L" 0 ", true},
        {ShuXinString::kLengthExpression, L"1.2*Lae", true},
        {ShuXinString::kLengthExpression, L"Lae+10*d", true},
        {ShuXinString::kLengthExpression, L"Lae-d", false}, // 0 with d = Lae = 1
        {ShuXinString::kLengthExpression, L"Lae*", false},
    };
    for (const EntryCase& c : cases)
        EXPECT_EQ(ShuXinString::Accepts(c.kind, c.text), c.taken) << c.kind << " case of " << std::wstring(c.text).size() << " characters";
}

// A detail's row and the column's own property row take and refuse the same texts; the
// detail's 起标高 and 止标高 rows have a reader of their own (below).
TEST(ShuXinStringRows, TheDetailRowsTakeWhatTheColumnRowsTake) {
    const EntryCase cases[] = {
        {ShuXinString::kElevation, L"基础", true},
        {ShuXinString::kElevation, L"顶", true},
        {ShuXinString::kElevation, L"3.5m", false},
        {ShuXinString::kElevation, L" 4.200 ", true},
        {ShuXinString::kElevation, L"-0.050", true},
        {ShuXinString::kElevation, L"0", true},
        {ShuXinString::kElevation, L" 基础", false}, // the level words only as they stand
        {ShuXinString::kElevation, L"底", false},
        {ShuXinString::kElevation, L".0", true},
        {ShuXinString::kElevation, L"nan", false},
        {ShuXinString::kElevation, L"", false},
        {ShuXinString::kGradeDiameter, L"2C16", true},
        {ShuXinString::kGradeDiameter, L"C8@200", true},
        {ShuXinString::kGradeDiameter, L"箍筋", false},
        {ShuXinString::kLengthExpression, L"1.2*Lae", true},
        {ShuXinString::kLengthExpression, L"", true},
        {ShuXinString::kLengthExpression, L"Lae-d", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " case of " << std::wstring(c.text).size() << " characters");
        EXPECT_EQ(ValidateColumnPropertyText(c.kind, c.text), c.taken) << "the column row";
        Told told;
        ShuXinString row(L"行", L"old", ui::MakeEventHandler(&told, &Told::OnChanged), c.kind, false);
        EXPECT_EQ(row.SetValue(c.text), c.taken) << "the detail row";
        EXPECT_EQ(told.count, c.taken ? 1 : 0);
        if (!c.taken) {
            EXPECT_EQ(row.Value(), L"old");
        }
    }
}

// A detail's 起标高 and 止标高 rows read what is typed by the rule for typed numbers in metres,
// the row's own word (基础, 顶) standing for its end: every refusal is said on the prompt line
// naming the row, the text and what it takes, and the row keeps its value, where the row once
// refused abc, an empty text and full-width digits without a word and took 12ab or the other
// row's word to be refused later, or never. A taken level is kept as the detail shows it, a
// rounding said: 2.0105 m is 2010.5 mm, 2011 mm half up, shown 2.011.
TEST(ShuXinStringRows, TheDetailElevationRowsSayEveryRefusal) {
    testing::OpenProject project(L"/tmp");
    const std::wstring takesBottom = L" 不是标高，请输入 基础 或 -2147483.646～2147483.646 之间的米数";
    const std::wstring takesTop = L" 不是标高，请输入 顶 或 -2147483.646～2147483.646 之间的米数";
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        const wchar_t* value; // the row's afterwards
        std::wstring said;    // empty: nothing said
    } cases[] = {
        {L"起标高", L"abc", false, L"old", L"起标高 “abc”" + takesBottom},
        {L"起标高", L"", false, L"old",
         L"起标高 未填写，请输入 基础 或 -2147483.646～2147483.646 之间的米数"},
        {L"起标高", L"12ab", false, L"old", L"起标高 “12ab”" + takesBottom},
        {L"起标高", L"顶", false, L"old", L"起标高 “顶”" + takesBottom},
        {L"起标高", L"１２.５", true, L"12.500", L""},
        {L"起标高", L" -0.05 ", true, L"-0.050", L""},
        {L"起标高", L"基础", true, L"基础", L""},
        {L"起标高", L"2.0105", true, L"2.011", L"起标高 2.0105 已取 3 位小数为 2.011"},
        {L"止标高", L"基础", false, L"old", L"止标高 “基础”" + takesTop},
        {L"止标高", L"3000000", false, L"old",
         L"止标高 3000000 不在 -2147483.646～2147483.646 之间，请重新输入"},
        {L"止标高", L"顶", true, L"顶", L""},
    };
    for (const auto& c : cases) {
        project.app.prompts.clear();
        Told told;
        ShuXinString row(c.row, L"old", ui::MakeEventHandler(&told, &Told::OnChanged),
                         ShuXinString::kElevation, true);
        EXPECT_EQ(row.SetValue(c.typed), c.taken) << c.row << " " << c.typed;
        EXPECT_EQ(row.Value(), c.value) << c.row << " " << c.typed;
        EXPECT_EQ(told.count, c.taken ? 1 : 0) << c.row << " " << c.typed;
        EXPECT_EQ(project.app.prompts,
                  c.said.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.said})
            << c.row << " " << c.typed;
    }
}

TEST(ShuXinStringRows, AnAcceptedTextIsStoredWithoutItsSpacesAndToldOnceARefusedOneChangesNothing) {
    Told told;
    ShuXinString row(L"起标高", L" ", ui::MakeEventHandler(&told, &Told::OnChanged), ShuXinString::kElevation, true);
    EXPECT_TRUE(row.SetValue(L" 4.200 "));
    EXPECT_EQ(row.Value(), L"4.200");
    EXPECT_EQ(told.count, 1);
    EXPECT_FALSE(row.SetValue(L"底"));
    EXPECT_EQ(row.Value(), L"4.200");
    EXPECT_EQ(told.count, 1);
    // The form shows a detail's data without a check and without the handler.
    row.ShowValue(L"whatever");
    EXPECT_EQ(told.count, 1);

    ShuXinString stirrups(L"箍筋", L"C8@200", ui::MakeEventHandler(&told, &Told::OnChanged), ShuXinString::kGradeDiameter,
                          false);
    EXPECT_FALSE(stirrups.SetValue(L"箍筋"));
    EXPECT_EQ(stirrups.Value(), L"C8@200");
    EXPECT_EQ(told.count, 1);
}

TEST(ShuXinStringRows, ElevationRowsShowNumbersWithThreeDecimalsAndLevelWordsAsTheyStand) {
    ShuXinString bottom(L"起标高", L"", {}, ShuXinString::kElevation, true);
    const std::pair<const wchar_t*, const wchar_t*> shown[] = {
        {L"基础", L"基础"}, {L"顶", L"顶"}, {L"3.55", L"3.550"}, {L"0", L"0.000"}, {L"-0.05", L"-0.050"}};
    for (const auto& [stored, expected] : shown) {
        bottom.ShowValue(stored);
        EXPECT_EQ(Shown(bottom), expected);
    }
    // Any other caption shows the value as stored.
    ShuXinString name(L"名称", L"3.55", {}, ShuXinString::kFreeText, false);
    EXPECT_EQ(Shown(name), L"3.55");
}

TEST(ShuXinStringRows, TheGridGivesEachKindItsEditor) {
    struct FlagCase {
        int kind;
        bool list;
        int flags;
    };
    const FlagCase cases[] = {
        {ShuXinString::kColumnType, true, 2},  {ShuXinString::kColumnType, false, 2},
        {ShuXinString::kElevation, true, 3},   {ShuXinString::kFreeText, true, 3},
        {ShuXinString::kDialogValue, false, 5}, {ShuXinString::kLengthExpression, false, 5},
        {ShuXinString::kFreeText, false, 1},   {ShuXinString::kGradeDiameter, false, 1},
    };
    for (const FlagCase& c : cases) {
        ShuXinString row(L"行", L"", {}, c.kind, c.list);
        EXPECT_EQ(row.GetEditFlags(), c.flags) << c.kind << " " << c.list;
    }
    ShuXinString defaults;
    EXPECT_EQ(defaults.kind, 0);
    EXPECT_TRUE(defaults.listFlag);
    EXPECT_EQ(defaults.caption, nullptr);
    EXPECT_TRUE(defaults.value.empty());
}

} // namespace
} // namespace pellimor
