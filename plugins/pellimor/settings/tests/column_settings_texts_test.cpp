// The column settings page's typed rows "反丝" and "内箍取整模数".
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings_texts.h"

namespace {

// "不使用", a hook length alone, or the choice's words with the length after its fourth character;
// a text that starts with a number is its leading integer whatever its length (12345 is 12345,
// not the 5 after its fourth character). No number is 0. Nothing is said.
TEST(ColumnSettingsTexts, ReverseThreadHook) {
    pellimor::testing::OpenProject project(L"/tmp");
    struct Case {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {{L"800", 800},   {L"弯钩大于1000时", 1000}, {L"12345", 12345}, {L"不使用", INT_MAX},
                          {L"abc", 0},     {L"弯钩大于1o00时", 1},    {L"800x", 800},    {L"大于1000", 0},
                          {L"-500", -500}, {L"弯钩>1200", 200},       {L"800.5mm", 800}};
    for (const Case& c : cases) {
        project.app.messages.clear();
        EXPECT_EQ(pellimor::ReverseThreadHookFromText(c.text), c.value) << ::testing::PrintToString(c.text);
        EXPECT_TRUE(project.app.messages.empty());
    }
}

// A text whose leading integer is 0 (or that begins with no number) empties the field; else its
// runs of digits from 10 to 100, sorted, duplicates kept; none of them leaves the field as it
// was. Nothing is said.
TEST(ColumnSettingsTexts, InnerStirrupModulus) {
    pellimor::testing::OpenProject project(L"/tmp");
    struct Case {
        const wchar_t* text;
        std::optional<std::wstring> field;
    };
    const Case cases[] = {
        {L"30,10,20,10", L"10,10,20,30"},
        {L" 50 ，20", L"20,50"},
        {L"", L""},
        {L"5,200", std::nullopt},
        {L"abc", L""},
        {L"-10,20", L"10,20"},
        {L"100,99999,10", L"10,100"},
        {L"10 20", L"10,20"},
        {L"0,20", L""},
        {L"12a30b", L"12,30"},
    };
    for (const Case& c : cases) {
        project.app.messages.clear();
        EXPECT_EQ(pellimor::InnerStirrupModulusFromText(c.text), c.field) << ::testing::PrintToString(c.text);
        EXPECT_TRUE(project.app.messages.empty());
    }
}

} // namespace
