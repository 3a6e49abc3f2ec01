// The expression evaluator.
//
// Grammar, lowest precedence first (blanks are spaces, CR and LF, and bracketed comments
// "[...]" or "【...】"):
//   conditional := logic [ "?" logic [ ":" logic ] ]        both branches always evaluated
//   logic       := comparison { ("|" | "&") comparison }
//   comparison  := sum [ (">" | ">=" | "<" | "<=" | "=") sum ] "=" within 1e-6
//   sum         := term { ("+" | "-") term }
//   term        := factor { "*" factor | "/" factor | factor-starting-with-a-letter }
//                  the last form only right after a digit ("15d", "2*3 d")
//   factor      := number | "+" factor | "-" factor | "(" conditional ")" | name [ call ]
//   call        := "(" conditional { "," conditional } ")"
#include "tolvek/ui/text/expression_evaluator.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace sys {

namespace {

// Evaluates a formula in one pass of recursive descent, computing values while parsing instead of
// building a tree. EvaluateExpression makes a parser for one text, and Evaluate runs the chain
// from ParseConditional down to ParseFactor, one method per precedence level, all moving the
// shared position_ forward. An error at any depth throws a string literal, which Evaluate turns
// into DBL_MAX, so the caller gets no message. A name is looked up among the variables or, when a
// parenthesis follows, handed to the resolver.
constexpr std::size_t kNameLength = 20;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// Counts the nesting of factors for as long as one is being parsed.
class NestingGuard {
public:
    explicit NestingGuard(int& depth) : depth_(depth) {
        if (++depth_ > ExpressionParser::kMaxNesting) {
            // A constructor that throws gets no destructor call, so the count is taken back here;
            // otherwise depth_ would stay one too high.
            --depth_;
            throw "错误的";
        }
    }
    ~NestingGuard() { --depth_; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth_;
};

} // namespace

double EvaluateExpression(const ExpressionVariables& variables, const wchar_t* text,
                          ExpressionResolver resolver) {
    // The parser reads through its pointer without a null test, so null ends here with the same
    // result as a failed parse.
    if (text == nullptr) return DBL_MAX;
    ExpressionParser parser(text, variables, resolver);
    return parser.Evaluate();
}

void SetExpressionVariable(ExpressionVariables& variables, const char* name, double value) {
    if (name == nullptr) return;
    variables[name] = value;
}

// Takes the same arguments that ParseName passes through resolver_. The literals thrown here then
// end in Evaluate's catch.
double ExpressionBuiltinFunction(const std::string& name, const std::vector<double>& arguments) {
    if (EqualIgnoringCase(name, "min") || EqualIgnoringCase(name, "max")) {
        if (arguments.size() < 2) throw "参数太少";
        const bool min = EqualIgnoringCase(name, "min");
        double result = arguments[0];
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            // Comparisons with NaN are false, so a NaN first argument stays the result and a later
            // one is passed over.
            if (min ? arguments[i] < result : arguments[i] > result) result = arguments[i];
        }
        return result;
    }
    if (EqualIgnoringCase(name, "abs")) {
        if (arguments.size() != 1) throw "参数太多";
        return std::fabs(arguments[0]);
    }
    throw "未知函数";
}

ExpressionParser::ExpressionParser(const wchar_t* text, const ExpressionVariables& variables,
                                   ExpressionResolver resolver, bool remarks)
    : position_(text), variables_(variables), resolver_(resolver), remarks_(remarks) {}

double ExpressionParser::Evaluate() {
    try {
        const double value = ParseConditional();
        SkipBlanks();
        // Text the grammar could not use fails the whole expression: "1 2" gives DBL_MAX, not 1.
        if (*position_ != 0) throw "有多余部分";
        return value;
    } catch (const char*) {
        // Only string literals are caught; an exception of another type, such as a failed
        // allocation, passes on to the caller.
        return DBL_MAX;
    }
}

void ExpressionParser::SkipBlanks() {
    for (;;) {
        while (*position_ == L' ' || *position_ == L'\r' || *position_ == L'\n')
            ++position_;
        if (!remarks_ || (*position_ != L'[' && *position_ != L'【')) return;
        ++position_;
        // Either closing bracket ends a remark, whichever one opened it, and remarks do not nest:
        // "[a[b]c]" leaves "c]" behind.
        while (*position_ != L']' && *position_ != L'】') {
            if (*position_ == 0) throw "错误的";
            ++position_;
        }
        ++position_;
    }
}

double ExpressionParser::ParseConditional() {
    const double condition = ParseLogic();
    // ParseLogic returns with blanks already skipped, so the test needs no skipping of its own.
    if (*position_ != L'?') return condition;
    ++position_;
    // Branches are parsed one level down, so a second conditional needs parentheses: "1?2:0?3:4"
    // fails, "1?2:(0?3:4)" gives 2. An error in the branch not chosen still fails the whole.
    const double whenTrue = ParseLogic();
    double whenFalse = 0;
    if (*position_ == L':') {
        ++position_;
        whenFalse = ParseLogic();
    }
    return condition != 0 ? whenTrue : whenFalse; // NaN counts as true
}

double ExpressionParser::ParseLogic() {
    double value = ParseComparison();
    for (;;) {
        SkipBlanks();
        const wchar_t op = *position_;
        // Both operators share one precedence and group from the left: "1|0&0" is (1|0)&0, which
        // gives 0.
        if (op != L'|' && op != L'&') return value;
        ++position_;
        const double other = ParseComparison();
        if (op == L'|')
            value = (value != 0 || other != 0) ? 1 : 0;
        else
            value = (value == 0 || other == 0) ? 0 : 1;
    }
}

double ExpressionParser::ParseComparison() {
    const double left = ParseSum();
    SkipBlanks();
    const wchar_t op = *position_;
    // At most one comparison per level: "1<2<3" stops at the second "<" and fails in Evaluate as
    // leftover text.
    if (op != L'>' && op != L'<' && op != L'=') return left;
    ++position_;
    bool orEqual = false;
    // The "=" must follow directly; in "> =" it is left for ParseSum, which rejects it.
    if (op != L'=' && *position_ == L'=') {
        orEqual = true;
        ++position_;
    }
    const double right = ParseSum();
    bool result;
    if (op == L'=')
        result = std::fabs(left - right) < 1e-6;
    else if (op == L'>')
        result = orEqual ? left >= right : left > right;
    else
        result = orEqual ? left <= right : left < right;
    return result ? 1 : 0;
}

double ExpressionParser::ParseSum() {
    double value = ParseTerm();
    for (;;) {
        SkipBlanks();
        const wchar_t op = *position_;
        if (op != L'+' && op != L'-') return value;
        ++position_;
        const double other = ParseTerm();
        value = op == L'+' ? value + other : value - other;
    }
}

double ExpressionParser::ParseTerm() {
    SkipBlanks();
    // ParseFactor either throws or moves at least one character on, so reading position_[-1]
    // afterwards stays inside the text.
    double value = ParseFactor();
    // A letter multiplies only right after a number: "15d", "1.2Lae", "2*3 d".
    bool afterDigit = IsDigit(position_[-1]);
    for (;;) {
        if (*position_ == 0) return value;
        SkipBlanks();
        const wchar_t c = *position_;
        if (c == L'*') {
            ++position_;
            SkipBlanks();
            value *= ParseFactor();
            afterDigit = IsDigit(position_[-1]);
        } else if (c == L'/') {
            ++position_;
            SkipBlanks();
            value /= ParseFactor(); // IEEE division: x/0 is an infinity, 0/0 not a number
            // A letter cannot multiply after a divisor: "6/2d" stops before the d and fails, so
            // neither (6/2)*d nor 6/(2*d) is assumed.
            afterDigit = false;
        } else if (IsLetter(c) && afterDigit) {
            value *= ParseFactor();
        } else {
            return value;
        }
    }
}

double ExpressionParser::ParseFactor() {
    // Signs, parentheses and call arguments all recurse through here, so this one guard bounds the
    // stack depth. "--5" takes three levels.
    NestingGuard guard(depth_);
    const wchar_t c = *position_;
    if (IsDigit(c)) return ParseNumber();
    if (c == L'+') {
        ++position_;
        return ParseFactor();
    }
    if (c == L'-') {
        ++position_;
        return -ParseFactor();
    }
    if (c == L'(') {
        ++position_;
        const double value = ParseConditional();
        // ParseConditional has already skipped blanks before the parenthesis.
        if (*position_ != L')') throw "没有右括号";
        ++position_;
        return value;
    }
    if (IsLetter(c)) return ParseName();
    throw "错误的";
}

// Digits with an optional point and fraction digits; no sign, no exponent. The value is read
// as a whole decimal, so long digit runs ("3000000000", "1.0000000001") keep their value.
double ExpressionParser::ParseNumber() {
    std::string digits;
    while (IsDigit(*position_))
        digits += static_cast<char>(*position_++);
    if (*position_ == L'.') {
        // A point without digits after it is consumed but not stored, so "5." reads as 5.
        ++position_;
        if (IsDigit(*position_)) {
            digits += '.';
            while (IsDigit(*position_))
                digits += static_cast<char>(*position_++);
        }
    }
    double value = 0;
    // from_chars ignores the locale, so the point is the decimal separator on every system.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // For a tiny "0.00...1" both searches below give index 1, so the result is 0. A huge whole
    // number has no point, the searches differ, and it is an error.
    if (error == std::errc::result_out_of_range) {
        // Only a fraction with a zero integer part can be too small to represent: that is 0.
        // Too large is no length at all.
        if (digits.find_first_not_of('0') == digits.find('.')) return 0;
        throw "错误的";
    }
    if (error != std::errc() || end != digits.data() + digits.size()) throw "错误的";
    return value;
}

double ExpressionParser::ParseName() {
    std::string name;
    while (IsLetter(*position_) || IsDigit(*position_)) {
        // Characters past kNameLength are consumed but dropped, so names alike in their first 20
        // characters count as the same. The cast loses nothing, since only ASCII letters and
        // digits get here.
        if (name.size() < kNameLength) name += LowerAscii(static_cast<char>(*position_));
        ++position_;
    }
    SkipBlanks();
    // With a parenthesis next, even after blanks, the name is a function and the variables are not
    // searched.
    if (*position_ != L'(') return LookUp(name);
    ++position_;
    std::vector<double> arguments;
    for (;;) {
        SkipBlanks();
        // Runs before any test for ")", so a call needs at least one argument: "f()" fails in
        // ParseFactor.
        arguments.push_back(ParseConditional());
        SkipBlanks();
        if (*position_ == L')') break;
        if (*position_ != L',') throw "错误标记";
        ++position_;
    }
    ++position_;
    if (resolver_ == nullptr) throw "未知函数";
    return resolver_(name, arguments);
}

double ExpressionParser::LookUp(const std::string& name) const {
    // Compares the keys one by one because case is ignored; if two differ only in case, the first
    // in the container's order wins.
    for (const auto& [key, value] : variables_)
        if (EqualIgnoringCase(key, name)) return value;
    throw "未知变量";
}

} // namespace sys
