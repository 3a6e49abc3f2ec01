// sys::EvaluateExpression: the length formulas of the system ("15d", "max(6d,150)",
// "H-30", "x>0?10:20") computed with the caller's named variables; DBL_MAX for any error.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace sys {

// The caller's variables, by 8-bit name (byte-wise order). A formula matches its names to
// them ignoring case.
using ExpressionVariables = std::map<std::string, double>;

// Resolves a function call: the name as the formula wrote it in lower case, the argument
// values in order. Reports an error by throwing a text (const char*).
using ExpressionResolver = double (*)(const std::string& name, const std::vector<double>& arguments);

// The value of the formula, or DBL_MAX when it is malformed, names an unknown variable or
// function, nests deeper than ExpressionParser::kMaxNesting, or the resolver throws a text.
// A null text or resolver counts as an error (a resolver only when a call is made).
double EvaluateExpression(const ExpressionVariables& variables, const wchar_t* text,
                          ExpressionResolver resolver);

// variables[name] = value; a null name is ignored.
void SetExpressionVariable(ExpressionVariables& variables, const char* name, double value);

// The library's resolver: min and max (two or more arguments) and abs (one), any case.
double ExpressionBuiltinFunction(const std::string& name, const std::vector<double>& arguments);

// One evaluation: a recursive-descent parser over the NUL-terminated text, from the lowest
// precedence (conditional) to the highest (factor). Errors are thrown as texts inside and
// turned into DBL_MAX by Evaluate.
class ExpressionParser {
public:
    // Formulas are short; deeper nesting of brackets, signs or calls is taken as an error
    // rather than allowed to exhaust the stack.
    static constexpr int kMaxNesting = 256;

    // Without remarks, "[" and "【" are ordinary characters (the 8-bit form reads no remarks).
    ExpressionParser(const wchar_t* text, const ExpressionVariables& variables, ExpressionResolver resolver,
                     bool remarks = true);

    double Evaluate();

private:
    void SkipBlanks();
    double ParseConditional();
    double ParseLogic();
    double ParseComparison();
    double ParseSum();
    double ParseTerm();
    double ParseFactor();
    double ParseNumber();
    double ParseName();
    double LookUp(const std::string& name) const;

    const wchar_t* position_;
    const ExpressionVariables& variables_;
    ExpressionResolver resolver_;
    bool remarks_;
    int depth_ = 0;
};

} // namespace sys
