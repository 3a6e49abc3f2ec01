// sys::ExpressionProgram: a formula read once and kept as a list of steps over numbered
// variables, so that code that evaluates the same formula for many members with changing
// values pays for the reading once. Gives what EvaluateExpression gives for the same text and
// variables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tolvek/ui/text/expression_evaluator.h"

namespace sys {

class ExpressionProgram {
public:
    // An invalid program: it always gives DBL_MAX.
    ExpressionProgram() = default;
    // Reads the NUL-terminated text with the variables `names` (a variable is named in the
    // formula ignoring case; of several names that match, the first in byte-wise order is
    // taken, as in an ExpressionVariables map). A text that is malformed, names an unknown
    // variable, nests too deeply or calls a function without a resolver gives an invalid
    // program. `remarks` as for ExpressionParser. A null text is invalid.
    ExpressionProgram(const wchar_t* text, std::span<const std::string_view> names,
                      ExpressionResolver resolver, bool remarks = true);

    bool Valid() const { return valid_; }
    // The value with values[i] for names[i]; DBL_MAX when the program is invalid or the
    // resolver throws a text. `values` holds at least as many values as there were names.
    double Run(std::span<const double> values) const;

private:
    enum class Op : std::uint8_t {
        kNumber,   // push numbers_[arg]
        kVariable, // push values[arg]
        kNegate,
        kAdd,
        kSubtract,
        kMultiply,
        kDivide,
        kEqual,
        kGreater,
        kGreaterOrEqual,
        kLess,
        kLessOrEqual,
        kOr,
        kAnd,
        kSelect, // condition, when true, when false
        kCall,   // calls_[arg]: its arguments lie on top of the stack
    };
    struct Step {
        Op op;
        std::uint32_t arg;
    };
    struct Call {
        std::string name;
        std::uint32_t arguments;
    };
    class Reader;

    bool valid_ = false;
    ExpressionResolver resolver_ = nullptr;
    std::vector<Step> steps_;
    std::vector<double> numbers_;
    std::vector<Call> calls_;
    std::size_t stackDepth_ = 0;
};

} // namespace sys
