/*
 * Checks EvaluateExpressionA against tables of short rule texts and a few extreme ones. Evaluate
 * gives each text the same four variables and the built-in functions, while the tests of name
 * matching and of null arguments call the evaluator directly.
 */
#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/expression_evaluator_a.h"

namespace {

// The evaluator's answer for a text without a value. It is finite, so it stays distinct from the
// infinity that 1/0 gives.
constexpr double kNone = DBL_MAX;

sys::ExpressionVariables RuleVariables() {
    sys::ExpressionVariables v;
    sys::SetExpressionVariable(v, "d", 25);
    sys::SetExpressionVariable(v, "lae", 40);
    sys::SetExpressionVariable(v, "l", 6000);
    sys::SetExpressionVariable(v, "w", 300);
    return v;
}

double Evaluate(const char* text) {
    const sys::ExpressionVariables variables = RuleVariables();
    return sys::EvaluateExpressionA(&variables, text, sys::ExpressionBuiltinFunction);
}

struct Case {
    const char* text;
    double value;
};

} // namespace

TEST(ExpressionEvaluatorA, RuleTextsGiveTheirValues) {
    // A number before a name multiplies it: 15d is 15 x 25 = 375 and 2 d w is 2 x 25 x 300 =
    // 15000. After a division that is refused (6/2d), yet 2d/2 gives 25. Equality has a tolerance,
    // and a condition that fails with no other branch gives 0.
    const Case cases[] = {
        {"15d", 375},          {"15 d", 375},          {"1.2*Lae", 48},        {"Ln/3", kNone},
        {"max(6d,150)", 150},  {"Max(w/2,5*d)", 150},  {"MAX( 6d , 150 )", 150}, {"max(5)", kNone},
        {"abs(1,2)", kNone},   {"foo(1)", kNone},      {"6/2d", kNone},        {"2d/2", 25},
        {"1<2", 1},            {"1<2<3", kNone},       {"2=2.0000001", 1},     {"d>20?d*30:d*35", 750},
        {"0?5", 0},            {"1.05", 1.05},         {"1.50", 1.5},          {".5", kNone},
        {"", kNone},           {"   ", kNone},         {"-", kNone},           {"-d", -25},
        {"- d", kNone},        {"(1+2)d", kNone},      {"2.d", kNone},         {"2 d w", 15000},
        {"1?2?3", kNone},      {"l>5000&d<30", 1},     {"0|0", 0},             {"max()", kNone},
        {"max(1,2", kNone},    {"max(1;2)", kNone},    {"d\r\n+1", 26},        {"(1+2", kNone},
    };
    for (const Case& c : cases) {
        const double value = Evaluate(c.text);
        if (c.value == kNone)
            EXPECT_EQ(value, kNone) << c.text;
        else
            EXPECT_NEAR(value, c.value, 1e-9) << c.text;
    }
}

TEST(ExpressionEvaluatorA, RemarksAreNoPartOfTheEightBitForm) {
    // Alone, lae would give 40; the bracketed part is not skipped but costs the whole text its
    // value.
    EXPECT_EQ(Evaluate("lae[anchor]"), kNone);
    EXPECT_EQ(Evaluate("[x]lae"), kNone);
    // A byte above 127 is neither a letter nor a blank.
    EXPECT_EQ(Evaluate("lae\xA1"), kNone);
    EXPECT_EQ(Evaluate("\xC1\xBA"), kNone);
}

TEST(ExpressionEvaluatorA, NamesCountTheirFirstTwentyLettersAndIgnoreCase) {
    sys::ExpressionVariables v;
    // Exactly 20 letters: the 25-letter name below matches on those, the 19-letter one does not.
    sys::SetExpressionVariable(v, "abcdefghijklmnopqrst", 7);
    EXPECT_EQ(sys::EvaluateExpressionA(&v, "ABCDEFGHIJKLMNOPQRSTUVWXY", nullptr), 7);
    EXPECT_EQ(sys::EvaluateExpressionA(&v, "abcdefghijklmnopqrs", nullptr), kNone);
}

TEST(ExpressionEvaluatorA, HostileTextsEndWithNoValue) {
    // Deep nesting must end in no value instead of exhausting the stack, while a long flat sum
    // still evaluates: 1 + 50000 = 50001.
    const std::string deepBrackets = std::string(100000, '(') + "1" + std::string(100000, ')');
    const std::string signs = std::string(100000, '-') + "1";
    const std::string longSum = [] {
        std::string s = "1";
        for (int i = 0; i < 50000; ++i) s += "+1";
        return s;
    }();
    // 400 digits exceed the range of a double, which gives no value, not infinity.
    const std::string hugeNumber = std::string(400, '9');
    EXPECT_EQ(Evaluate(deepBrackets.c_str()), kNone);
    EXPECT_EQ(Evaluate(signs.c_str()), kNone);
    EXPECT_EQ(Evaluate(longSum.c_str()), 50001);
    EXPECT_EQ(Evaluate(hugeNumber.c_str()), kNone);
    EXPECT_TRUE(std::isinf(Evaluate("1/0")));
    EXPECT_TRUE(std::isnan(Evaluate("0/0")));
    EXPECT_EQ(Evaluate("unknown"), kNone);
    EXPECT_EQ(sys::EvaluateExpressionA(nullptr, "d", nullptr), kNone);
    EXPECT_EQ(sys::EvaluateExpressionA(nullptr, "2*3", nullptr), 6);
    EXPECT_EQ(sys::EvaluateExpressionA(nullptr, nullptr, nullptr), kNone);
    EXPECT_EQ(Evaluate("max(1,2)") , 2);
    // The same text gave 2 just above; without a function callback even max is unknown.
    const sys::ExpressionVariables v = RuleVariables();
    EXPECT_EQ(sys::EvaluateExpressionA(&v, "max(1,2)", nullptr), kNone);
}
