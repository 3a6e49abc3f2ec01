// RuleVariables: the few named values a beam rule text may use, held in fixed slots in the
// order the rule code sets them, so that an evaluation builds no map; and the evaluation of a
// rule text through its program, read once per text and set of names.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace korvath {

class RuleVariables {
public:
    static constexpr std::size_t kCapacity = 8;

    // The slot of the name, made (0) on first use. Names are the rule code's literals; a rule
    // text names them ignoring case.
    double& operator[](std::string_view name);

    std::span<const std::string_view> Names() const { return {names_.data(), count_}; }
    std::span<const double> Values() const { return {values_.data(), count_}; }

private:
    std::array<std::string_view, kCapacity> names_{};
    std::array<double, kCapacity> values_{};
    std::size_t count_ = 0;
};

// The value of the rule text with the variables, as the 8-bit evaluator gives it with the
// library's functions: DBL_MAX when the text does not evaluate or holds a character outside
// ASCII. The module keeps the programs of the texts it has read; safe from any thread.
double EvaluateRuleText(const std::wstring& text, const RuleVariables& variables);

} // namespace korvath
