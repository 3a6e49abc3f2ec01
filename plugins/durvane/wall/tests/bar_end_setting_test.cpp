// The end-setting notation: turned hooks, joint symbols, hooks from one or two numbers and end
// kinds from a closing bracket, at the start and at the far end of a bar.
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/bar_end_setting.h"

namespace durvane {
namespace {

using Hooks = std::vector<QiangBarBend>;

// One row: the text applied at one end, the hooks there before the call, and the hooks, kind and
// result expected after it. Each hook is an angle and a length.
struct Case {
    const wchar_t* text;
    bool farEnd;
    Hooks before;
    Hooks hooks;
    int kind;
    EndSettingResult result;
};

TEST(BarEndSetting, TheTextSetsTheHooksOrTheKindOfThatEnd) {
    const Hooks leg{{90, 150}};
    const Hooks down{{-90, 150}};
    // The diameter passed below is 12, so "10d" stands for 120 and "15d" for 180. The same text
    // can differ by end: the second hook of "10d/150" is -90 at the far end and 90 at the start,
    // and "10d,(135)" gives kind 2 or -2. A bare "200" keeps the -90 direction of the hook it
    // replaces, while "-200" turns a 90 hook to -90.
    const Case cases[] = {
        {L"10d/150", true, leg, {{90, 120}, {-90, 150}}, 0, EndSettingResult::kNumeric},
        {L"10d/150", false, leg, {{90, 120}, {90, 150}}, 0, EndSettingResult::kNumeric},
        {L"10d-150", false, leg, {{90, 120}, {-90, 150}}, 0, EndSettingResult::kNumeric},
        {L"(135)", false, leg, {}, 2, EndSettingResult::kNumeric},
        {L"(-135)", false, leg, {}, -2, EndSettingResult::kNumeric},
        {L"(180)", true, leg, {}, 3, EndSettingResult::kNumeric},
        {L"(100)", false, leg, {}, 9, EndSettingResult::kNumeric}, // no bend code: the kind stays
        {L"10d,(135)", false, leg, {{90, 120}}, -2, EndSettingResult::kNumeric},
        {L"10d,(135)", true, leg, {{90, 120}}, 2, EndSettingResult::kNumeric},
        {L"135)", false, leg, leg, 9, EndSettingResult::kUnchanged},
        {L"200", false, down, {{-90, 200}}, 0, EndSettingResult::kNumeric},
        {L"-200", false, leg, {{-90, 200}}, 0, EndSettingResult::kNumeric},
        {L"15d", true, {}, {{90, 180}}, 0, EndSettingResult::kNumeric},
        {L"12.5", false, {}, {{90, 13}}, 0, EndSettingResult::kNumeric}, // half away from zero
        {L"0", false, leg, {}, 0, EndSettingResult::kNumeric},
        {L"T", false, leg, {}, 4, EndSettingResult::kSymbol},
        {L"-", true, leg, {}, 4, EndSettingResult::kSymbol},
        {L"f", false, leg, {}, 5, EndSettingResult::kSymbol},
        {L"--", false, leg, {}, 5, EndSettingResult::kSymbol},
        {L"+/", false, leg, {}, 6, EndSettingResult::kSymbol},
        {L"FS", false, leg, {}, 7, EndSettingResult::kSymbol},
        {L"-/", false, leg, {}, 7, EndSettingResult::kSymbol},
        {L"+", false, leg, {}, 20, EndSettingResult::kSymbol},
        {L"", false, {{90, 150}, {-90, 100}}, {{-90, 150}, {90, 100}}, 9, EndSettingResult::kSymbol},
        {nullptr, true, leg, down, 9, EndSettingResult::kSymbol},
        {L"abc", false, leg, leg, 9, EndSettingResult::kUnchanged},
        {L"10x/5", false, leg, leg, 9, EndSettingResult::kUnchanged},
    };
    for (const Case& c : cases) {
        Hooks hooks = c.before;
        // None of the texts sets 9, so a row that expects 9 shows the kind was left alone, even
        // where the hooks changed.
        std::int8_t kind = 9;
        const EndSettingResult result = ApplyEndSetting(c.text, 12, c.farEnd, {&hooks, &kind});
        SCOPED_TRACE(testing::Message() << (c.text != nullptr ? c.text : L"(null)") << " far " << c.farEnd);
        // The kind is printed as an int because an int8_t would be streamed as a character.
        EXPECT_EQ(hooks, c.hooks) << static_cast<int>(kind);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(result, c.result);
    }
}

// An empty or null text negates each hook's angle and keeps its length, so the second call undoes
// the first; the kind of 1 must survive both.
TEST(BarEndSetting, AnEmptyTextTwiceRestoresTheHooks) {
    Hooks hooks{{90, 150}, {-90, 80}};
    std::int8_t kind = 1;
    ApplyEndSetting(L"", 12, false, {&hooks, &kind});
    ApplyEndSetting(nullptr, 12, false, {&hooks, &kind});
    EXPECT_EQ(hooks, (Hooks{{90, 150}, {-90, 80}}));
    EXPECT_EQ(kind, 1);
}

TEST(BarEndSetting, TheLastJointTakesTheReverseThreadCouplerForALongHook) {
    struct JointCase {
        std::int32_t kind, hook, above, expected;
    };
    // Kind 2 becomes 6 once the hook reaches the limit, equality included (150 against 150), and 6
    // falls back to 2 below it (149). The sign is carried through, kind 3 stays whatever the
    // length, and a limit of INT_MAX leaves even a 5000 hook at kind 2.
    const JointCase cases[] = {{2, 200, 150, 6}, {-2, 150, 150, -6}, {6, 149, 150, 2},
                               {-6, 100, 150, -2}, {2, 100, 150, 2},  {3, 500, 150, 3},
                               {2, 5000, INT_MAX, 2}};
    for (const JointCase& c : cases) {
        std::vector<QiangBarJoint> joints(2);
        // The first joint has a kind that the long hooks would change if it were last, so its
        // staying 2 proves that only the last one is touched.
        joints[0].kind = 2;
        joints[1].kind = c.kind;
        AdjustLastJointForEndHook(joints, {{90, c.hook}}, c.above);
        EXPECT_EQ(joints[1].kind, c.expected) << c.kind << " " << c.hook;
        EXPECT_EQ(joints[0].kind, 2) << "only the last joint";
    }
    // With no joints there is no last one to adjust; the call must cope with that and add none,
    // even for a hook of 500 over a limit of 150.
    std::vector<QiangBarJoint> none;
    AdjustLastJointForEndHook(none, {{90, 500}}, 150);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace durvane
