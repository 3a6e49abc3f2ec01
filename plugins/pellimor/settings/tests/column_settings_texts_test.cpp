// The column settings page's typed rows "反丝" and "内箍取整模数".
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings_texts.h"

namespace {

// A hook length alone or in its choice's words; a text of no number, or letters after it, is
// refused (where 12345 was once read from its fifth character as 5, and abc as 0).
TEST(ColumnSettingsTexts, ReverseThreadHook) {
    pellimor::testing::OpenProject project(L"/tmp");
    struct Case {
        const wchar_t* text;
        std::optional<int> value;
    };
    const Case cases[] = {{L"800", 800},
                          {L"弯钩大于1000时", 1000},
                          {L"12345", 12345},
                          {L"不使用", INT_MAX},
                          {L"abc", std::nullopt},
                          {L"弯钩大于1o00时", std::nullopt},
                          {L"800x", std::nullopt}};
    for (const Case& c : cases) {
        project.app.messages.clear();
        EXPECT_EQ(pellimor::ReverseThreadHookFromText(c.text), c.value) << std::wstring(c.text).size();
        EXPECT_EQ(project.app.messages.size(), c.value ? 0u : 1u);
    }
    project.app.messages.clear();
    pellimor::ReverseThreadHookFromText(L"abc");
    ASSERT_EQ(project.app.messages.size(), 1u);
    EXPECT_EQ(project.app.messages[0].caption, L"反丝");
    EXPECT_EQ(project.app.messages[0].text, L"反丝 “abc” 不是数，请输入 -2147483648～2147483647 之间的数");
}

// Moduli from 10 to 100 separated by commas, sorted, duplicates kept; a blank text empties the
// field. A modulus outside 10 to 100 or a text of no number is refused with the field kept (where
// 5,200 once kept the field without a word, abc emptied it, -10,20 gave 10,20 and 99999 was
// dropped).
TEST(ColumnSettingsTexts, InnerStirrupModulus) {
    pellimor::testing::OpenProject project(L"/tmp");
    struct Case {
        const wchar_t* text;
        std::optional<std::wstring> field;
        const wchar_t* said; // the message box, or null
    };
    const Case cases[] = {
        {L"30,10,20,10", L"10,10,20,30", nullptr},
        {L" 50 ，20", L"20,50", nullptr},
        {L"", L"", nullptr},
        {L"5,200", std::nullopt, L"内箍取整模数 5 不在 10～100 之间，请重新输入"},
        {L"abc", std::nullopt, L"内箍取整模数 “abc” 不是数，请输入 10～100 之间的数"},
        {L"-10,20", std::nullopt, L"内箍取整模数 -10 不在 10～100 之间，请重新输入"},
        {L"100,99999,10", std::nullopt, L"内箍取整模数 99999 不在 10～100 之间，请重新输入"},
        {L"10 20", std::nullopt, L"内箍取整模数 “10 20” 不是数，请输入 10～100 之间的数"},
    };
    for (const Case& c : cases) {
        project.app.messages.clear();
        EXPECT_EQ(pellimor::InnerStirrupModulusFromText(c.text), c.field) << std::wstring(c.text).size();
        if (c.said == nullptr) {
            EXPECT_TRUE(project.app.messages.empty());
        } else {
            ASSERT_EQ(project.app.messages.size(), 1u);
            EXPECT_EQ(project.app.messages[0].text, c.said);
            EXPECT_EQ(project.app.messages[0].caption, L"内箍取整模数");
        }
    }
}

} // namespace
