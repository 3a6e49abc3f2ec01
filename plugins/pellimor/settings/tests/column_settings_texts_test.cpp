// The column settings page's typed rows "反丝" and "内箍取整模数".
#include <gtest/gtest.h>

#include <climits>

#include "plugins/pellimor/settings/column_settings_texts.h"

namespace {

TEST(ColumnSettingsTexts, ReverseThreadHook) {
    struct Case {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {{L"800", 800},  {L"弯钩大于1000时", 1000}, {L"12345", 5},
                          {L"不使用", INT_MAX}, {L"abc", 0}};
    for (const Case& c : cases) EXPECT_EQ(pellimor::ReverseThreadHookFromText(c.text), c.value) << c.value;
}

TEST(ColumnSettingsTexts, InnerStirrupModulus) {
    struct Case {
        const wchar_t* text;
        const wchar_t* field; // from the field "50"
    };
    const Case cases[] = {{L"30,10,20,10", L"10,10,20,30"}, {L"5,200", L"50"}, {L"0", L""},
                          {L"abc", L""},                    {L"-10,20", L"10,20"}, {L"100,99999,10", L"10,100"}};
    for (const Case& c : cases)
        EXPECT_EQ(pellimor::InnerStirrupModulusFromText(c.text, L"50"), c.field) << std::wstring(c.text).size();
}

} // namespace
