// sys::ExpressionProgram against the evaluator: for formulas drawn at random from the
// grammar's pieces and for the formulas of the system, the program read once gives, for any
// values, the bits the evaluator gives; and the cases where the two are built differently
// (variables by slot, long flat formulas, a resolver that throws).
#include "tolvek/ui/text/expression_program.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// NaN results count as equal whatever their sign and payload. Other values are compared byte by
// byte, because == would take 0.0 and -0.0 for the same.
bool SameBits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// names[i] goes with values[i], and that index is also the slot by which a program reads the
// value. The names are views, so the text behind them must outlive this object; the tests use
// string literals.
struct Named {
    std::vector<std::string_view> names;
    std::vector<double> values;

    sys::ExpressionVariables Map() const {
        sys::ExpressionVariables map;
        // Reads a value for each name, so values must be at least as long as names by the time
        // this is called.
        for (std::size_t i = 0; i < names.size(); ++i)
            map[std::string(names[i])] = values[i];
        return map;
    }
};

// The evaluator looks variables up by name, so it gets the map. The map is a named local declared
// before the parser, which keeps it alive until Evaluate has returned.
double Evaluated(const std::wstring& text, const Named& v, sys::ExpressionResolver resolver, bool remarks) {
    const sys::ExpressionVariables map = v.Map();
    sys::ExpressionParser parser(text.c_str(), map, resolver, remarks);
    return parser.Evaluate();
}

// The program sees only the names while it reads the text; the values come in with Run, matched by
// position. Any difference from Evaluated with the same arguments is therefore a difference in
// reading or computing, not in input.
double Programmed(const std::wstring& text, const Named& v, sys::ExpressionResolver resolver, bool remarks) {
    const sys::ExpressionProgram program(text.c_str(), v.names, resolver, remarks);
    return program.Run(v.values);
}

// Pieces that make up formulas, well formed and not: numbers, names (known, unknown, in
// other case), operators, brackets, calls, blanks and remarks.
const wchar_t* const kPieces[] = {
    L"1",     L"0",  L"15",  L"2.5", L"0.",   L"3000000000", L"d",    L"D",    L"lae", L"LaE",
    L"la",    L"h",  L"hc",  L"l",   L"ln",   L"x",          L"q",    L"+",    L"-",   L"*",
    L"/",     L"(",  L")",   L"?",   L":",    L"|",          L"&",    L">",    L"<",   L"=",
    L">=",    L"<=", L",",   L" ",   L"\r\n", L"max(",       L"min(", L"abs(", L"f(",  L"[r]",
    L"【r】", L"[",  L"0/0", L"1/0", L"-0",   L"5d",
};

std::wstring RandomText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(1, 14);
    // Both ends of this distribution are inclusive, hence the - 1; without it the index could run
    // one past the table.
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    std::wstring text;
    for (int n = length(random); n > 0; --n)
        text += kPieces[piece(random)];
    return text;
}

// A well-formed formula over the names d, lae and h, nested at most `depth` deep.
std::wstring RandomFormula(std::mt19937& random, int depth) {
    // Gives 0 to n - 1, so the result can index an array of n elements directly.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    static const wchar_t* const kLeaves[] = {L"d",      L"LAE", L"h", L"15d", L"0.4",
                                             L"2.5lae", L"0",   L"3", L"100"};
    static const wchar_t* const kOperators[] = {L"+", L"-",  L"*", L"/", L">", L">=",
                                                L"<", L"<=", L"=", L"|", L"&"};
    // Recursion ends here: always at depth 0, and at one draw in three before that, which mixes
    // short and deep formulas. The recursive calls below pass depth - 1, so a positive starting
    // depth must reach 0.
    if (depth == 0 || pick(3) == 0) return kLeaves[pick(static_cast<int>(std::size(kLeaves)))];
    switch (pick(5)) {
    case 0:
        // Both operands are bracketed, so the text means the same whatever the precedence of the
        // drawn operator, and a negated operand can follow any operator.
        return L"(" + RandomFormula(random, depth - 1) + L")" +
               kOperators[pick(static_cast<int>(std::size(kOperators)))] + L"(" +
               RandomFormula(random, depth - 1) + L")";
    case 1:
        return L"-(" + RandomFormula(random, depth - 1) + L")";
    case 2:
        // The outer brackets keep the choice in one piece when it is placed inside another
        // formula.
        return L"(" + RandomFormula(random, depth - 1) + L"?" + RandomFormula(random, depth - 1) + L":" +
               RandomFormula(random, depth - 1) + L")";
    case 3:
        return std::wstring(pick(2) == 0 ? L"max(" : L"min(") + RandomFormula(random, depth - 1) + L"," +
               RandomFormula(random, depth - 1) + L")";
    default:
        return L"abs(" + RandomFormula(random, depth - 1) + L")";
    }
}

TEST(ExpressionProgram, RandomWellFormedFormulasGiveTheEvaluatorsBits) {
    // A fixed seed repeats the same run with the same build, so a reported formula can be
    // reproduced.
    std::mt19937 random(43);
    std::uniform_real_distribution<double> value(-30, 900);
    for (int i = 0; i < 3000; ++i) {
        // d is a whole number while lae and h keep their fractions. The range starts below zero,
        // so negative variables and, through rounding, a zero d can occur.
        const Named v{{"d", "lae", "h"}, {std::round(value(random)), value(random), value(random)}};
        const std::wstring text = RandomFormula(random, 5);
        const double expected = Evaluated(text, v, sys::ExpressionBuiltinFunction, false);
        // DBL_MAX is the evaluator's answer to a formula it refuses. Without this check two
        // refusals would agree and the comparison below would prove nothing.
        ASSERT_NE(expected, DBL_MAX) << std::string(text.begin(), text.end());
        ASSERT_TRUE(SameBits(expected, Programmed(text, v, sys::ExpressionBuiltinFunction, false)))
            << std::string(text.begin(), text.end());
    }
}

// Many random formulas are malformed; those that are not must agree as well as those that are.
TEST(ExpressionProgram, RandomFormulasGiveTheEvaluatorsBits) {
    std::mt19937 random(20261219);
    std::uniform_real_distribution<double> value(-50, 400);
    // The names are given here without values, which are drawn anew for each formula. The sets put
    // names that begin alike (l, la, lae, ln) into different slots, include a pair that differs
    // only in case, and end with no variables at all.
    const Named sets[] = {
        {{"la", "lae", "d", "hc", "l"}, {}},
        {{"l", "ln", "lae", "la", "d", "h"}, {}},
        {{"W"}, {}},
        {{"x", "X", "d"}, {}},
        {{}, {}},
    };
    int valid = 0;
    for (int i = 0; i < 12000; ++i) {
        // Taken by copy: the push_back below relies on starting from an empty values list. With
        // 12000 rounds and five sets, each set serves 2400 formulas.
        Named v = sets[static_cast<std::size_t>(i) % std::size(sets)];
        for (std::size_t k = 0; k < v.names.size(); ++k)
            v.values.push_back(k % 3 == 0 ? std::round(value(random)) : value(random));
        const std::wstring text = RandomText(random);
        for (const bool remarks : {true, false}) {
            const double expected = Evaluated(text, v, sys::ExpressionBuiltinFunction, remarks);
            const double got = Programmed(text, v, sys::ExpressionBuiltinFunction, remarks);
            // Counts evaluations rather than texts: a formula accepted with and without remarks
            // adds two.
            if (expected != DBL_MAX) ++valid;
            ASSERT_TRUE(SameBits(expected, got)) << std::string(text.begin(), text.end()) << " remarks "
                                                 << remarks << ": " << expected << " vs " << got;
        }
    }
    // Guards the generator. If nearly all texts were refused, the test would only be comparing
    // DBL_MAX with DBL_MAX, so more than 600 of the 24000 evaluations must yield a value.
    EXPECT_GT(valid, 600) << valid;
}

TEST(ExpressionProgram, TheRuleFormulasGiveTheEvaluatorsBits) {
    // Values go by position, so d is 20 and lae is 800. This test asks only that both sides agree,
    // not that the formula is accepted; x, for one, has no value here.
    const Named v{{"la", "lae", "d", "hc", "l", "h", "bf"}, {700, 800, 20, 600, 6000, 600, 0}};
    for (const wchar_t* text : {L"max(lae,0.4*lae+15d)", L"0.4lae+15d", L"hc-30+15d", L"max(0.5hc+5d,lae)",
                                L"12d", L"15d", L"1.2*la", L"h-50", L"max(1.5*h,500)", L"l/3", L"x>0?1:2",
                                L"hc>600?hc-30:lae", L"abs(-d)", L"max(6d,150)"}) {
        const std::wstring t(text);
        EXPECT_TRUE(SameBits(Evaluated(t, v, sys::ExpressionBuiltinFunction, false),
                             Programmed(t, v, sys::ExpressionBuiltinFunction, false)))
            << std::string(t.begin(), t.end());
    }
}

TEST(ExpressionProgram, OneProgramServesChangingValues) {
    const std::vector<std::string_view> names{"d", "lae"};
    // Names match in any case, and a number directly before a name multiplies it. With d = 20 and
    // lae = 800 the second argument is 320 + 300 = 620, so lae wins with 800; with d = 40 and lae
    // = 100 it is 40 + 600 = 640 and wins itself.
    const sys::ExpressionProgram program(L"max(LAE,0.4*laE+15D)", names, sys::ExpressionBuiltinFunction);
    ASSERT_TRUE(program.Valid());
    EXPECT_EQ(program.Run(std::vector<double>{20, 800}), 800);
    EXPECT_EQ(program.Run(std::vector<double>{40, 100}), 640);
}

// Of names equal ignoring case, the first in byte order answers, wherever it stands.
TEST(ExpressionProgram, VariablesMatchAsInTheMap) {
    const std::vector<std::string_view> names{"w", "W"};
    const sys::ExpressionProgram program(L"w", names, sys::ExpressionBuiltinFunction);
    // The text says w, yet slot 1 answers: 'W' (0x57) comes before 'w' (0x77) in byte order, so
    // the result is 1 and not 2.
    EXPECT_EQ(program.Run(std::vector<double>{2, 1}), 1);
    EXPECT_FALSE(sys::ExpressionProgram(L"q", names, sys::ExpressionBuiltinFunction).Valid());
    EXPECT_FALSE(sys::ExpressionProgram(nullptr, names, sys::ExpressionBuiltinFunction).Valid());
    // A program that was never given a formula can still be run and answers DBL_MAX, like a
    // refused one.
    EXPECT_EQ(sys::ExpressionProgram().Run({}), DBL_MAX);
}

// Throws a plain string rather than a std::exception, so a handler for std::exception alone would
// let it through.
double RefuseProgram(const std::string&, const std::vector<double>&) {
    throw "no";
}

TEST(ExpressionProgram, ResolversAndLongFormulas) {
    const Named none;
    EXPECT_EQ(Programmed(L"f(1)", none, RefuseProgram, true), DBL_MAX);
    EXPECT_EQ(Programmed(L"0?f(1):2", none, RefuseProgram, true), DBL_MAX); // both branches are computed
    // A call needs a resolver already when the program is built; the formula without calls on the
    // next line works without one.
    EXPECT_FALSE(sys::ExpressionProgram(L"max(1,2)", {}, nullptr).Valid());
    EXPECT_EQ(Programmed(L"2+3", none, nullptr, true), 5);

    // The sum is long but flat: 100000 terms use up no nesting, and building or running it must
    // not recurse once per term. Whole numbers of this size are exact in a double, so the result
    // is exactly -99999.
    const std::size_t n = 100000;
    std::wstring sum = L"1";
    for (std::size_t i = 0; i < n; ++i)
        sum += L"-1";
    EXPECT_EQ(Programmed(sum, none, nullptr, true), 1.0 - static_cast<double>(n));
    std::wstring calls;
    // Forty calls, each the second argument of the one before; the innermost 2 is passed outwards
    // through every max(1, ...).
    for (int i = 0; i < 40; ++i)
        calls += L"max(1,";
    calls += L"2";
    calls += std::wstring(40, L')');
    EXPECT_EQ(Programmed(calls, none, sys::ExpressionBuiltinFunction, true), 2);
    const auto nested = [](int depth) {
        return std::wstring(static_cast<std::size_t>(depth), L'(') + L"1" +
               std::wstring(static_cast<std::size_t>(depth), L')');
    };
    // Pins the limit from both sides: kMaxNesting - 1 brackets are accepted and one more is
    // refused. The depth is taken from the parser's constant, so the test follows if that changes.
    EXPECT_EQ(Programmed(nested(sys::ExpressionParser::kMaxNesting - 1), none, nullptr, true), 1);
    EXPECT_EQ(Programmed(nested(sys::ExpressionParser::kMaxNesting), none, nullptr, true), DBL_MAX);
}

} // namespace
