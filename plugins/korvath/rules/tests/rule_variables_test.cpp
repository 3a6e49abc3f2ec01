// EvaluateRuleText: a rule text read once per set of names gives what the 8-bit evaluator
// gives for the same text and values, however often and with whatever values it is asked,
// and a text outside ASCII is no rule.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "plugins/korvath/rules/rule_variables.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"

namespace korvath {
namespace {

double ByEvaluator(const std::wstring& text, const RuleVariables& variables) {
    std::string narrow;
    for (wchar_t c : text) {
        if (c <= 0 || c > 126) return DBL_MAX;
        narrow += static_cast<char>(c);
    }
    sys::ExpressionVariables map;
    for (std::size_t i = 0; i < variables.Names().size(); ++i)
        map[std::string(variables.Names()[i])] = variables.Values()[i];
    return sys::EvaluateExpressionA(&map, narrow.c_str(), sys::ExpressionBuiltinFunction);
}

TEST(RuleVariables, RuleTextsGiveTheEvaluatorsValues) {
    const wchar_t* const texts[] = {
        L"max(lae,0.4*laE+15d)", L"15d",          L"hc-30+15D", L"1.2*la", L"l/3",
        L"max(0.5hc+5d,lae)",    L"h>600?h-50:h", L"w/2",       L"",       L"15d[注]",
        L"15d 【注】",           L"q+1",          L"max(1)",    L"1/0",    L"15d\x7f"};
    for (int round = 0; round < 3; ++round) {
        for (const bool withHeight : {false, true}) {
            RuleVariables variables;
            variables["la"] = 700 + 13 * round;
            variables["lae"] = 800.5 - round;
            variables["d"] = 20 + 2 * round;
            variables["hc"] = 600;
            variables["l"] = 6000;
            if (withHeight) variables["h"] = 550 + 100 * round;
            for (const wchar_t* text : texts) {
                const double expected = ByEvaluator(text, variables);
                const double got = EvaluateRuleText(text, variables);
                EXPECT_EQ(std::memcmp(&expected, &got, sizeof got), 0)
                    << "round " << round << " " << std::string(text, text + std::wcslen(text)) << ": " << got
                    << " instead of " << expected;
            }
        }
    }
}

TEST(RuleVariables, ANameIsSetOnceAndSetAgainInItsSlot) {
    RuleVariables variables;
    variables["l"] = 6000;
    variables["d"] = 20;
    variables["l"] = 0;
    ASSERT_EQ(variables.Names().size(), 2u);
    EXPECT_EQ(variables.Values()[0], 0);
    EXPECT_EQ(EvaluateRuleText(L"l+d", variables), 20);
    RuleVariables w;
    w["W"] = 400;
    EXPECT_EQ(EvaluateRuleText(L"w/2", w), 200);
}

// A settings text edited where it lies, and one of the same place asked with other names,
// read as what they say now.
TEST(RuleVariables, ATextChangedInPlaceOrAskedWithOtherNamesIsReadAgain) {
    std::wstring text = L"max(lae,0.4*la+15d)";
    RuleVariables variables;
    variables["la"] = 700;
    variables["lae"] = 800;
    variables["d"] = 20;
    // 0.4 × 700 + 15 × 20 = 580 against 800
    EXPECT_EQ(EvaluateRuleText(text, variables), 800);
    const wchar_t* const place = text.data();
    text[4] = L'L'; // max(Lae,...): names are read ignoring case, the same value
    EXPECT_EQ(EvaluateRuleText(text, variables), 800);
    text.replace(text.size() - 4, 3, L"40d"); // max(Lae,0.4*la+40d)
    ASSERT_EQ(text.data(), place);
    // 0.4 × 700 + 40 × 20 = 1 080
    EXPECT_EQ(EvaluateRuleText(text, variables), 1080);
    RuleVariables other;
    other["la"] = 700;
    other["d"] = 20;
    other["lae"] = 900;
    EXPECT_EQ(EvaluateRuleText(text, other), 1080);
    other["lae"] = 1200;
    EXPECT_EQ(EvaluateRuleText(text, other), 1200);
}

} // namespace
} // namespace korvath
