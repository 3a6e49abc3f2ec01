// The values the rebar editor's bar commands take from typed texts: hooks, joint laps, the
// reconnection distance, staggered stubs, extensions, and the prompts with what they remember.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rebar_editor/editor_command_values.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Checks the helpers that turn typed text into lengths and prompts, mostly by calling them
// directly with no editor or project. Hook text gives no value when it cannot be evaluated, while
// stub and extension texts fall back to the values already held or to zero. The joint lengths at
// the end need an open project, because Lae comes from its document and the defaults from settings
// shared between tests.
TEST(EditorHooks, ValuesRoundHalfUpAndZeroIsAStraightTop) {
    struct Case {
        const wchar_t* text;
        int d;
        std::optional<std::int32_t> value;
    } const cases[] = {
        {L"12d", 25, 300}, {L"-12d", 25, -300}, {L"6.02d", 25, 151} /* 150.5 rounds up */,
        {L"-6.02d", 25, -150} /* -150.5 rounds up too */, {L"0", 25, 0}, {L"12x", 25, std::nullopt},
        {L"", 25, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(EditorHookValue(c.text, c.d), c.value) << static_cast<const void*>(c.text);
    EXPECT_EQ(TopEndMarkOfHook(0), 0xFFFF) << "a top hook of 0 is a straight end";
    EXPECT_EQ(TopEndMarkOfHook(300), 300);
    EXPECT_EQ(TopEndMarkOfHook(-300), -300);
}

TEST(EditorPrompts, ARememberedTextLongerThanThePromptIsShownWhole) {
    EXPECT_EQ(HookPrompt(L"200"), L"选择钢筋,弯钩<200>");
    EXPECT_EQ(DowelPrompt(L"1000"), L"选择钢筋,插筋长度<1000>");
    const std::wstring longText = L"max(12d,150)+1.2*Lae-35";
    // Makes sure the sample, 23 characters long, stays past 20; a shorter one would no longer test
    // a long text.
    EXPECT_GT(longText.size(), 20u);
    EXPECT_EQ(HookPrompt(longText), L"选择钢筋,弯钩<" + longText + L">");
    EXPECT_EQ(DowelPrompt(longText), L"选择钢筋,插筋长度<" + longText + L">");
    // The long text is still the one used.
    EXPECT_EQ(EditorHookValue(L"max(12d,150)+12d-35", 25), 565);
    // Digits, spaces and Chinese characters pass through unchanged, so lae, Lae and LAE all become
    // one spelling.
    EXPECT_EQ(DowelTextOf(L"1.2lae"), L"1.2LAE");
    EXPECT_EQ(DowelTextOf(L"1.2Lae 桩"), L"1.2LAE 桩") << "only letters below 128";
}

TEST(EditorStubs, TypedLengthsAreGivenAlternatelyFromTheLastBarBack) {
    std::int32_t first = 1500, second = 750;
    ReadStubLengths(L"1800,900", first, second);
    EXPECT_EQ(first, 1800);
    EXPECT_EQ(second, 900);
    std::vector<std::int32_t> given;
    // The last index takes the first length and the two alternate going back. With 4 bars, index 3
    // gets 1800 and index 0, three places back, gets 900; with 3 bars, index 0 is two places back
    // and gets 1800.
    for (std::size_t i = 0; i < 4; ++i) given.push_back(StaggeredStubLength(i, 4, first, second));
    EXPECT_EQ(given, (std::vector<std::int32_t>{900, 1800, 900, 1800}));
    given.clear();
    for (std::size_t i = 0; i < 3; ++i) given.push_back(StaggeredStubLength(i, 3, first, second));
    EXPECT_EQ(given, (std::vector<std::int32_t>{1800, 900, 1800}));

    // Any non-digits separate numbers: 1000 goes to the first, 2000 to the second, then 3000
    // replaces it.
    ReadStubLengths(L"a1000b2000c3000", first, second);
    EXPECT_EQ(first, 1000) << "the first number stays first";
    EXPECT_EQ(second, 3000) << "the last one wins the second";
    // The expected values are those left by the call above, so these calls must keep their order.
    ReadStubLengths(L"长短", first, second);
    EXPECT_EQ(first, 1000) << "no digits keep both";
    EXPECT_EQ(second, 3000);
    ReadStubLengths(L"99999999999", first, second);
    EXPECT_EQ(first, 2147483647) << "held to an int";
}

// Leading spaces and a sign are accepted and text after the digits is dropped. Without a leading
// number the result is 0, the same as a typed 0.
TEST(EditorExtend, TheLeadingIntegerOrNothing) {
    struct Case {
        const wchar_t* text;
        std::int32_t length;
    } const cases[] = {{L"250", 250}, {L"-150", -150}, {L"+80mm", 80}, {L" 40", 40}, {L"mm80", 0}, {L"-", 0}, {L"", 0}};
    for (const Case& c : cases) EXPECT_EQ(ReadExtendLength(c.text), c.length) << static_cast<const void*>(c.text);
}

// The joint and reconnection commands take their lengths from the column formulas.
class EditorJointLengths : public ::testing::Test {
protected:
    EditorJointLengths() : project(L"/tmp") {}
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    // The settings are shared, so they go back to the defaults before another test reads them.
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    testing::OpenProject project;
    ColumnProjectSettings s;
};

TEST_F(EditorJointLengths, LapsWeldsAndTheReconnectionDistance) {
    project.document.laeFactor = 29; // Lae = 29 d = 580 for d 20
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, L"1.4*Lae", 2, 30), 810) << "812 to the nearest 5";
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, L"250", 2, 30), 300) << "at least 300";
    // Butt welds and sleeves have no lap: the length is 0 even though the text evaluates, and the
    // minimum of 300 does not apply.
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointButtWeld, 0, L"1.4*Lae", 2, 30), 0);
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointSleeve, 0, L"1.4*Lae", 2, 30), 0);
    // 500 / 6 = 83.33 gives 83.
    EXPECT_EQ(EvalThroughLength(500, L"H/6"), 83) << "no stirrup shape: H 500";
}

} // namespace
} // namespace pellimor
