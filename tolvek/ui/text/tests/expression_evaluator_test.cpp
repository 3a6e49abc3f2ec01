// sys::EvaluateExpression: the formulas of the system with named variables, every kind of
// error giving DBL_MAX, IEEE division and deep nesting.
#include "tolvek/ui/text/expression_evaluator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using Variables = std::vector<std::pair<const char*, double>>;

// Checks the evaluator with tables of formulas and with single tests for what a table cannot
// express. Each table row goes through Evaluate, which builds the variable map and calls
// sys::EvaluateExpression; a row whose value is DBL_MAX expects an error. The single tests cover
// infinities and NaN, generated long texts, the variable map and the caller's resolver. The
// built-in functions are also called directly, since their thrown texts are hidden behind DBL_MAX
// otherwise.
struct Case {
    const wchar_t* text;
    Variables variables;
    double value; // DBL_MAX: an error
};

// GoogleTest prints a failing parameter through this operator; characters outside ASCII become "?"
// to keep the message narrow.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    std::string text;
    for (const wchar_t* p = c.text; *p != 0; ++p)
        text += *p < 128 ? static_cast<char>(*p) : '?';
    return out << "\"" << text << "\"";
}

// The variables are set in list order, so a repeated name would keep its last value.
double Evaluate(const wchar_t* text, const Variables& variables,
                sys::ExpressionResolver resolver = sys::ExpressionBuiltinFunction) {
    sys::ExpressionVariables map;
    for (const auto& [name, value] : variables)
        sys::SetExpressionVariable(map, name, value);
    return sys::EvaluateExpression(map, text, resolver);
}

class ExpressionTable : public ::testing::TestWithParam<Case> {};

TEST_P(ExpressionTable, GivesTheValueOrTheErrorValue) {
    const Case& c = GetParam();
    const double value = Evaluate(c.text, c.variables);
    // The error value is compared exactly. Other values get a tolerance of 1e-9, scaled by the
    // expected value once that exceeds 1, which absorbs rounding in cases such as 1.2*37.
    if (c.value == DBL_MAX)
        EXPECT_EQ(value, DBL_MAX);
    else
        EXPECT_NEAR(value, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)));
}

// The formulas that members, settings and outlines carry.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ExpressionTable,
    ::testing::Values(Case{L"lae", {{"lae", 37}}, 37}, Case{L"LAE", {{"lae", 37}}, 37},
                      Case{L"lae", {{"LaE", 37}}, 37}, Case{L"1.2*Lae", {{"lae", 37}}, 44.4},
                      Case{L"1.2Lae", {{"lae", 37}}, 44.4}, Case{L"15d", {{"d", 20}}, 300},
                      Case{L"max(6d,150)", {{"d", 20}}, 150}, Case{L"max(6d,150)", {{"d", 30}}, 180},
                      Case{L"Max(w/2,5*d)", {{"w", 400}, {"d", 25}}, 200}, Case{L"H-30", {{"h", 250}}, 220},
                      Case{L"Ln/3", {{"ln", 6000}}, 2000}, Case{L"2 d", {{"d", 20}}, 40},
                      Case{L"2*3 d", {{"d", 2}}, 12}, Case{L"15d[锚固]", {{"d", 20}}, 300},
                      Case{L"10[备注] + 5", {}, 15}, Case{L"10【备注】+【x】5", {}, 15},
                      Case{L"\r\n1 +\n2 \r", {}, 3}, Case{L"min( 3 , 1 ,2 )", {}, 1},
                      Case{L"MIN(4,-2)", {}, -2}, Case{L"abs(-3)", {}, 3}, Case{L"abs (-3)", {}, 3},
                      Case{L"max(1,abs(-7),2)", {}, 7},
                      Case{L"abcdefghijklmnopqrstuvwxy", {{"abcdefghijklmnopqrst", 7}}, 7},
                      Case{L"L1+L2", {{"L", 5}, {"L1", 1}, {"L2", 2}}, 3}));

// "8/2/2" and "10-2-3" pin grouping from the left; from the right they would give 8 and 11. "-2*3"
// and "+-+2" cover signs before a factor.
INSTANTIATE_TEST_SUITE_P(Arithmetic, ExpressionTable,
                         ::testing::Values(Case{L"1+2*3", {}, 7}, Case{L"(1+2)*3", {}, 9},
                                           Case{L"-2*3", {}, -6}, Case{L"8/2/2", {}, 2}, Case{L"--2", {}, 2},
                                           Case{L"+-+2", {}, -2}, Case{L"5.", {}, 5}, Case{L"0.25*4", {}, 1},
                                           Case{L"10-2-3", {}, 5},
                                           // long numbers keep their value
                                           Case{L"3000000000", {}, 3e9},
                                           Case{L"1.0000000001", {}, 1.0000000001},
                                           Case{L"12345678901234567890", {}, 1.2345678901234567e19},
                                           Case{L"0.000000000001", {}, 1e-12}));

// 0.3 and 0.30000001 differ by 1e-8, within the tolerance of "=", while 0.301 is outside it. "&"
// and "|" give 1 or 0 rather than an operand, so "2&3" is 1. The 0/0 condition is NaN and selects
// the first branch.
INSTANTIATE_TEST_SUITE_P(Conditions, ExpressionTable,
                         ::testing::Values(Case{L"3>2", {}, 1}, Case{L"2>=2", {}, 1}, Case{L"2>2", {}, 0},
                                           Case{L"2<=1", {}, 0}, Case{L"0.3=0.30000001", {}, 1},
                                           Case{L"0.3=0.301", {}, 0}, Case{L"1<2&2<1", {}, 0},
                                           Case{L"1<2|2<1", {}, 1}, Case{L"0|0", {}, 0}, Case{L"2&3", {}, 1},
                                           Case{L"x>0?10:20", {{"x", -1}}, 20},
                                           Case{L"x>0?10", {{"x", -1}}, 0},
                                           Case{L"x>0?10:20", {{"x", 1}}, 10}, Case{L"1?2:(0?4:5)", {}, 2},
                                           Case{L"(0/0)?1:2", {}, 1}));

// Each of these is malformed, names something unknown or breaks a function's rule.
INSTANTIATE_TEST_SUITE_P(
    Errors, ExpressionTable,
    ::testing::Values(
        Case{L"", {}, DBL_MAX}, Case{L"   ", {}, DBL_MAX}, Case{L"(1+2", {}, DBL_MAX},
        Case{L"1.5.2", {}, DBL_MAX}, Case{L"d=", {{"d", 1}}, DBL_MAX}, Case{L"q", {{"d", 1}}, DBL_MAX},
        Case{L"d2", {{"d", 1}}, DBL_MAX}, Case{L"d 2", {{"d", 20}}, DBL_MAX},
        Case{L"1/2d", {{"d", 2}}, DBL_MAX}, Case{L"(2)d", {{"d", 2}}, DBL_MAX}, Case{L".5", {}, DBL_MAX},
        Case{L"- 2", {}, DBL_MAX}, Case{L"1==1", {}, DBL_MAX}, Case{L"1||0", {}, DBL_MAX},
        Case{L"1&&1", {}, DBL_MAX}, Case{L"1<2<3", {}, DBL_MAX}, Case{L"1\t+2", {}, DBL_MAX},
        Case{L"10[备注", {}, DBL_MAX}, Case{L"10【备注", {}, DBL_MAX}, Case{L"abs(1,2)", {}, DBL_MAX},
        Case{L"abs()", {}, DBL_MAX}, Case{L"min(1)", {}, DBL_MAX}, Case{L"max()", {}, DBL_MAX},
        Case{L"sqrt(4)", {}, DBL_MAX}, Case{L"max(1,2", {}, DBL_MAX}, Case{L"max(1;2)", {}, DBL_MAX},
        Case{L"max(1,)", {}, DBL_MAX}, Case{L"1?2:3?4:5", {}, DBL_MAX}, Case{L"1?2:q", {}, DBL_MAX},
        Case{L"0?q:2", {}, DBL_MAX}, Case{L"2)", {}, DBL_MAX}, Case{L"(1)(2)", {}, DBL_MAX},
        Case{L"１+1", {}, DBL_MAX}, Case{L"1e5", {}, DBL_MAX}, Case{L"1+", {}, DBL_MAX},
        Case{L"*2", {}, DBL_MAX},
        // 336 integer digits: no double holds it
        Case{L"1000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             L"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             L"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             L"000000000000000000000000000000000000000000000000000000000000000000000000",
             {},
             DBL_MAX}));

// Division keeps IEEE results: callers that need a finite value check for it themselves.
TEST(ExpressionEvaluator, DivisionByZeroIsNotAnError) {
    // Infinity is a different value from DBL_MAX, so a caller can tell a division by zero from a
    // malformed formula.
    EXPECT_EQ(Evaluate(L"1/0", {}), HUGE_VAL);
    // The sign belongs to the 1, so this is (-1)/0.
    EXPECT_EQ(Evaluate(L"-1/0", {}), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(Evaluate(L"0/0", {})));
    EXPECT_EQ(Evaluate(L"S/0", {{"s", 10}}), HUGE_VAL);
}

// The text stands for 1e-401, far below the smallest double. It must give 0, unlike the number
// with 336 integer digits, which is an error.
TEST(ExpressionEvaluator, ATinyFractionIsZero) {
    std::wstring text = L"0.";
    text.append(400, L'0');
    text += L'1';
    EXPECT_EQ(Evaluate(text.c_str(), {}), 0.0);
}

TEST(ExpressionEvaluator, NestingIsBounded) {
    // Builds the digit 1 inside the given number of bracket pairs.
    const auto nested = [](int depth) {
        return std::wstring(static_cast<std::size_t>(depth), L'(') + L"1" +
               std::wstring(static_cast<std::size_t>(depth), L')');
    };
    EXPECT_EQ(Evaluate(nested(200).c_str(), {}), 1);
    // The number itself takes a level too: kMaxNesting - 1 brackets plus the 1 just reach the
    // limit, and one more bracket exceeds it.
    EXPECT_EQ(Evaluate(nested(sys::ExpressionParser::kMaxNesting - 1).c_str(), {}), 1);
    EXPECT_EQ(Evaluate(nested(sys::ExpressionParser::kMaxNesting).c_str(), {}), DBL_MAX);
    // Signs nest as well, but 100 of them stay under the limit, and an even number of minus signs
    // cancels out.
    EXPECT_EQ(Evaluate((std::wstring(100, L'-') + L"1").c_str(), {}), 1);

    // Crafted formulas of 100 000 signs give the error value, not a stack overflow.
    const std::size_t n = 100000;
    // The shapes cover each way to recurse: brackets, both signs, call arguments and a bracket
    // inside a conditional branch. Some are also left unclosed, yet the result must be the error
    // value either way.
    const std::wstring crafted[] = {
        std::wstring(n, L'('),
        std::wstring(n, L'(') + L"1" + std::wstring(n, L')'),
        std::wstring(n, L'-') + L"1",
        std::wstring(n, L'+') + L"1",
        [n] {
            std::wstring t;
            // Four characters a round, so 25000 nested calls make 100000 characters.
            for (std::size_t i = 0; i < n / 4; ++i)
                t += L"max(";
            return t;
        }(),
        [n] {
            std::wstring t;
            for (std::size_t i = 0; i < n / 4; ++i)
                t += L"1?(";
            return t;
        }(),
    };
    // Only the first 8 characters go into a failure message, enough to tell which shape it was.
    for (const std::wstring& text : crafted)
        EXPECT_EQ(Evaluate(text.c_str(), {}), DBL_MAX) << text.substr(0, 8);

    // Long flat formulas are not nesting.
    std::wstring sum = L"1";
    // Adds 100000 terms to the first 1, so the expected sum is 100001.
    for (std::size_t i = 0; i < n; ++i)
        sum += L"+1";
    EXPECT_EQ(Evaluate(sum.c_str(), {}), static_cast<double>(n + 1));
}

TEST(ExpressionEvaluator, VariablesAreTheCallers) {
    sys::ExpressionVariables map;
    sys::SetExpressionVariable(map, "d", 20);
    // A second value for the same name replaces the first, so D*2 below is 50 and the map still
    // holds one entry.
    sys::SetExpressionVariable(map, "d", 25);
    sys::SetExpressionVariable(map, nullptr, 1);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(sys::EvaluateExpression(map, L"D*2", sys::ExpressionBuiltinFunction), 50);
    EXPECT_EQ(sys::EvaluateExpression(map, nullptr, sys::ExpressionBuiltinFunction), DBL_MAX);
    // Two keys differing only in case: the first in key order answers.
    sys::SetExpressionVariable(map, "W", 1);
    // "W" (0x57) precedes "w" (0x77) in the map, so the formula "w" gets 1 even though a key with
    // its exact spelling exists.
    sys::SetExpressionVariable(map, "w", 2);
    EXPECT_EQ(sys::EvaluateExpression(map, L"w", sys::ExpressionBuiltinFunction), 1);
}

// Compares with the lower-case name only, so COUNT and Count in the formulas succeed only if the
// evaluator folds the name before the call.
double CountArguments(const std::string& name, const std::vector<double>& arguments) {
    if (name != "count") throw "未知函数";
    return static_cast<double>(arguments.size());
}

double Refuse(const std::string&, const std::vector<double>&) {
    throw "no";
}

TEST(ExpressionEvaluator, CallsGoToTheCallersResolver) {
    EXPECT_EQ(Evaluate(L"COUNT(1,2,3)+1", {}, CountArguments), 4);
    // An argument may be a whole conditional; it still counts as one.
    EXPECT_EQ(Evaluate(L"Count(x>0?1:2)", {{"x", 1}}, CountArguments), 1);
    // The caller's resolver replaces the built-in functions rather than adding to them, so max is
    // unknown here.
    EXPECT_EQ(Evaluate(L"max(1,2)", {}, CountArguments), DBL_MAX);
    EXPECT_EQ(Evaluate(L"f(1)", {}, Refuse), DBL_MAX);
    EXPECT_EQ(Evaluate(L"f(1)", {}, nullptr), DBL_MAX);
    // A null resolver matters only when the formula makes a call.
    EXPECT_EQ(Evaluate(L"2+3", {}, nullptr), 5);
}

// Called without the evaluator, so the name arrives in mixed case and a thrown text reaches the
// test instead of becoming DBL_MAX.
TEST(ExpressionEvaluator, BuiltinFunctionsThrowTheirTexts) {
    EXPECT_EQ(sys::ExpressionBuiltinFunction("MAX", {1, 5, 3}), 5);
    EXPECT_EQ(sys::ExpressionBuiltinFunction("Abs", {-2}), 2);
    // Returns the thrown text, or an empty string when the call returns normally, so a missing
    // error fails the comparison.
    const auto thrown = [](const char* name, std::vector<double> arguments) -> std::string {
        try {
            sys::ExpressionBuiltinFunction(name, arguments);
        } catch (const char* text) {
            return text;
        }
        return "";
    };
    EXPECT_EQ(thrown("min", {1}), "参数太少");
    EXPECT_EQ(thrown("max", {}), "参数太少");
    EXPECT_EQ(thrown("abs", {1, 2}), "参数太多");
    // abs takes exactly one argument and reports any other count with the same text, even none.
    EXPECT_EQ(thrown("abs", {}), "参数太多");
    EXPECT_EQ(thrown("sqrt", {4}), "未知函数");
}

} // namespace
