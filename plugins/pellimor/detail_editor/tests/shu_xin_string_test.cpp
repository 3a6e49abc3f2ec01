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

// Counts the handler's calls and ignores their arguments. The handler holds a pointer to this
// object, so a test declares it before the row that uses it.
struct Told {
    int count = 0;
    void OnChanged(ui::Control*, void*) { ++count; }
};

// The buffer is not initialised and is read up to its first null, so GetValue has to write a
// terminator even for an empty value.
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

// Accepts only judges a text and needs no row. An elevation of 3000000 would be 3,000,000,000 mm,
// above the 2,147,483,647 a signed 32-bit number holds. A length expression is tried with d and
// Lae both 1: 1.2*Lae gives 1.2 and Lae+10*d gives 11, while Lae-d gives 0 and is refused. Yet an
// empty text and a plain 0 are taken, so those two can't go through the same non-zero check.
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
        {ShuXinString::kElevation, L".0", false},  // 0, not starting with "0"
        {ShuXinString::kElevation, L"4.2m", true}, // its leading number
        {ShuXinString::kElevation, L"12ab", true},
        {ShuXinString::kElevation, L"-0", false},
        {ShuXinString::kElevation, L"0abc", true},
        {ShuXinString::kElevation, L"3000000", false}, // beyond what 32-bit millimetres hold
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

// A detail's row and the column's own property row take and refuse the same texts.
TEST(ShuXinStringRows, TheDetailRowsTakeWhatTheColumnRowsTake) {
    // Outer spaces are fine around a number but not around a level word. The text nan matters
    // because the C library's wcstod reads it as a number, and a row relying on that alone would
    // take it.
    const EntryCase cases[] = {
        {ShuXinString::kElevation, L"基础", true},      {ShuXinString::kElevation, L"顶", true},
        {ShuXinString::kElevation, L"3.5m", true},      {ShuXinString::kElevation, L" 4.200 ", true},
        {ShuXinString::kElevation, L"-0.050", true},    {ShuXinString::kElevation, L"0", true},
        {ShuXinString::kElevation, L" 基础", false}, // the level words only as they stand
        {ShuXinString::kElevation, L"底", false},       {ShuXinString::kElevation, L".0", false},
        {ShuXinString::kElevation, L"nan", false},      {ShuXinString::kElevation, L"", false},
        {ShuXinString::kGradeDiameter, L"2C16", true},  {ShuXinString::kGradeDiameter, L"C8@200", true},
        {ShuXinString::kGradeDiameter, L"箍筋", false}, {ShuXinString::kLengthExpression, L"1.2*Lae", true},
        {ShuXinString::kLengthExpression, L"", true},   {ShuXinString::kLengthExpression, L"Lae-d", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " case of " << std::wstring(c.text).size() << " characters");
        // The column's check and the detail row's are called separately on the same text, so a
        // change to the rules of one that isn't made in the other fails here.
        EXPECT_EQ(ValidateColumnPropertyText(c.kind, c.text), c.taken) << "the column row";
        Told told;
        // A fresh row holding "old" for each case shows whether a refused text left the value
        // alone, and a fresh counter ties the call to this case.
        ShuXinString row(L"行", L"old", ui::MakeEventHandler(&told, &Told::OnChanged), c.kind, false);
        EXPECT_EQ(row.SetValue(c.text), c.taken) << "the detail row";
        EXPECT_EQ(told.count, c.taken ? 1 : 0);
        if (!c.taken) {
            EXPECT_EQ(row.Value(), L"old");
        }
    }
}

// A detail's 起标高 and 止标高 rows take either level word or a text whose leading number is not 0
// (or that starts with "0"), stored without its outer spaces and shown with three decimals; a
// refused text keeps the row's value. Nothing is said.
TEST(ShuXinStringRows, TheDetailElevationRowsTakeEitherWordOrALeadingNumber) {
    // The open project supplies the application whose prompts are collected, which is how the test
    // sees that a refusal raises no message.
    testing::OpenProject project(L"/tmp");
    const struct {
        const wchar_t* row;
        const wchar_t* typed;
        bool taken;
        const wchar_t* value; // the row's afterwards
        const wchar_t* shown; // as the grid shows it
    } cases[] = {
        {L"起标高", L"abc", false, L"old", L"old"},     {L"起标高", L"", false, L"old", L"old"},
        {L"起标高", L"12ab", true, L"12ab", L"12.000"}, {L"起标高", L"顶", true, L"顶", L"顶"},
        {L"起标高", L"１２.５", false, L"old", L"old"}, {L"起标高", L" -0.05 ", true, L"-0.05", L"-0.050"},
        {L"起标高", L"基础", true, L"基础", L"基础"},   {L"起标高", L"2.0106", true, L"2.0106", L"2.011"},
        {L"止标高", L"基础", true, L"基础", L"基础"},   {L"止标高", L"3000000", false, L"old", L"old"},
        {L"止标高", L"顶", true, L"顶", L"顶"},         {L"止标高", L"0", true, L"0", L"0.000"},
    };
    // The stored text and the shown one can differ. 2.0106 is kept whole but shown as 2.011, and
    // 12ab is kept as typed but shown as 12.000, so reading a level back from the shown text would
    // lose what was typed. "old" has no leading number and is shown as it stands.
    for (const auto& c : cases) {
        // Cleared for each case, so a prompt is blamed on the text that caused it.
        project.app.prompts.clear();
        Told told;
        ShuXinString row(c.row, L"old", ui::MakeEventHandler(&told, &Told::OnChanged),
                         ShuXinString::kElevation, true);
        EXPECT_EQ(row.SetValue(c.typed), c.taken) << c.row << " " << ::testing::PrintToString(c.typed);
        EXPECT_EQ(row.Value(), c.value) << c.row << " " << ::testing::PrintToString(c.typed);
        EXPECT_EQ(Shown(row), c.shown) << c.row << " " << ::testing::PrintToString(c.typed);
        EXPECT_EQ(told.count, c.taken ? 1 : 0) << c.row << " " << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(project.app.prompts.empty()) << c.row << " " << ::testing::PrintToString(c.typed);
    }
}

TEST(ShuXinStringRows, AnAcceptedTextIsStoredWithoutItsSpacesAndToldOnceARefusedOneChangesNothing) {
    Told told;
    // The first value, a single space, is one SetValue would refuse; the constructor takes it
    // without a check.
    ShuXinString row(L"起标高", L" ", ui::MakeEventHandler(&told, &Told::OnChanged), ShuXinString::kElevation, true);
    EXPECT_TRUE(row.SetValue(L" 4.200 "));
    EXPECT_EQ(row.Value(), L"4.200");
    EXPECT_EQ(told.count, 1);
    EXPECT_FALSE(row.SetValue(L"底"));
    EXPECT_EQ(row.Value(), L"4.200");
    EXPECT_EQ(told.count, 1);
    // The form shows a detail's data without a check and without the handler.
    row.ShowValue(L"whatever");
    // The text is no valid elevation, and the count is still the 1 from the accepted edit. Going
    // through the handler here would report loading a detail as if the user had changed it.
    EXPECT_EQ(told.count, 1);

    // This row shares the counter with the one above, so the count must still be 1 after its
    // refusal.
    ShuXinString stirrups(L"箍筋", L"C8@200", ui::MakeEventHandler(&told, &Told::OnChanged), ShuXinString::kGradeDiameter,
                          false);
    EXPECT_FALSE(stirrups.SetValue(L"箍筋"));
    EXPECT_EQ(stirrups.Value(), L"C8@200");
    EXPECT_EQ(told.count, 1);
}

TEST(ShuXinStringRows, ElevationRowsShowNumbersWithThreeDecimalsAndLevelWordsAsTheyStand) {
    // An empty handler is enough, as the values go in through ShowValue, which doesn't call it.
    ShuXinString bottom(L"起标高", L"", {}, ShuXinString::kElevation, true);
    const std::pair<const wchar_t*, const wchar_t*> shown[] = {
        {L"基础", L"基础"}, {L"顶", L"顶"}, {L"3.55", L"3.550"}, {L"0", L"0.000"}, {L"-0.05", L"-0.050"}};
    for (const auto& [stored, expected] : shown) {
        // One row is reused for all values, so a level word must also replace a number shown
        // before it, and the other way round.
        bottom.ShowValue(stored);
        EXPECT_EQ(Shown(bottom), expected);
    }
    // Any other caption shows the value as stored.
    ShuXinString name(L"名称", L"3.55", {}, ShuXinString::kFreeText, false);
    EXPECT_EQ(Shown(name), L"3.55");
}

// The kind is looked at before the list flag: a column type gives 2 with or without a list. For
// free text the flag decides, 3 with a list and 1 without.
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
    // A default row has a null caption until one is set, so code that walks the rows must not read
    // the caption unchecked, while its value is an ordinary empty string. The list flag starts out
    // on.
    ShuXinString defaults;
    EXPECT_EQ(defaults.kind, 0);
    EXPECT_TRUE(defaults.listFlag);
    EXPECT_EQ(defaults.caption, nullptr);
    EXPECT_TRUE(defaults.value.empty());
}

} // namespace
} // namespace pellimor
