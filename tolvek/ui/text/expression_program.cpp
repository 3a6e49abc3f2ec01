// sys::ExpressionProgram: the reader turns the formula into steps in the order in which the
// evaluator computes its parts, so that both give the same value to the bit; running the steps
// needs no recursion, whatever the length of the formula.
//
// The grammar is ExpressionParser's (expression_evaluator.cpp); a formula is read the same
// way, and every error the evaluator meets while reading (all of them but a resolver's) is met
// here while reading too.
#include "tolvek/ui/text/expression_program.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

namespace sys {

namespace {

// The Reader parses the text by recursive descent and appends postfix steps: operands first, then
// the operator that consumes them. A step's index points into numbers_, calls_ or the caller's
// names. While emitting, the Reader also simulates the height of the value stack, so Run can size
// its stack once and index it without checks. A text thrown while reading ends in the constructor,
// which leaves the program invalid. Run then executes the steps in order, and only a resolver can
// still fail there.
constexpr std::size_t kProgramNameLength = 20;

// Only ASCII digits count, so a full-width digit matches no rule of the grammar and is rejected.
bool ExpressionProgramIsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool ExpressionProgramIsLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

char ExpressionProgramLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds ASCII letters only; other bytes must match exactly.
bool ExpressionProgramEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ExpressionProgramLowerAscii(a[i]) != ExpressionProgramLowerAscii(b[i])) return false;
    return true;
}

} // namespace

class ExpressionProgram::Reader {
public:
    Reader(ExpressionProgram& program, const wchar_t* text, std::span<const std::string_view> names,
           bool remarks)
        : program_(program), position_(text), names_(names), remarks_(remarks) {}

    // The grammar stops at the first character it cannot use, so leftovers must be refused here:
    // "2)" parses as 2 and then fails on the bracket.
    void Read() {
        ParseConditional();
        SkipBlanks();
        if (*position_ != 0) throw "有多余部分";
    }

    std::size_t MaxDepth() const { return maxDepth_; }

private:
    class NestingGuard {
    public:
        explicit NestingGuard(int& depth) : depth_(depth) {
            if (++depth_ > ExpressionParser::kMaxNesting) {
                // The destructor does not run for an object whose constructor throws, so the count
                // is restored by hand.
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

    // Keeps depth_ equal to the number of values Run will hold after this step. For "1+2*3" the
    // pushes reach 3, multiply drops to 2 and add to 1, so maxDepth_ is 3. A new Op with another
    // stack effect needs its own case here, or Run would overrun its stack.
    void Emit(Op op, std::uint32_t arg = 0) {
        program_.steps_.push_back({op, arg});
        switch (op) {
        case Op::kNumber:
        case Op::kVariable:
            ++depth_;
            break;
        case Op::kNegate:
            break;
        case Op::kSelect:
            depth_ -= 2;
            break;
        case Op::kCall:
            // Reads the call's entry, so calls_ must be extended before kCall is emitted.
            depth_ -= program_.calls_[arg].arguments;
            ++depth_;
            break;
        default:
            --depth_;
            break;
        }
        maxDepth_ = std::max(maxDepth_, depth_);
    }

    void EmitNumber(double value) {
        program_.numbers_.push_back(value);
        Emit(Op::kNumber, static_cast<std::uint32_t>(program_.numbers_.size() - 1));
    }

    // Blanks are space, CR and LF; a tab is not one. Either closing bracket ends either kind of
    // remark, and the outer loop takes blanks and remarks in any sequence.
    void SkipBlanks() {
        for (;;) {
            while (*position_ == L' ' || *position_ == L'\r' || *position_ == L'\n')
                ++position_;
            if (!remarks_ || (*position_ != L'[' && *position_ != L'【')) return;
            ++position_;
            while (*position_ != L']' && *position_ != L'】') {
                // Without this test an unclosed remark would run past the terminator.
                if (*position_ == 0) throw "错误的";
                ++position_;
            }
            ++position_;
        }
    }

    // Both branches are read and emitted, so "0?q:2" fails on an unknown q even though it would
    // not be chosen. Branches are ParseLogic, hence a nested conditional needs brackets:
    // "1?2:3?4:5" leaves "?4:5" unread.
    void ParseConditional() {
        ParseLogic();
        // No blank skipping is needed, because ParseLogic returns only after skipping blanks.
        if (*position_ != L'?') return;
        ++position_;
        ParseLogic();
        if (*position_ == L':') {
            ++position_;
            ParseLogic();
        } else {
            // kSelect takes three values, so a missing false branch is filled with 0: "x>0?10"
            // with x = -1 gives 0.
            EmitNumber(0);
        }
        Emit(Op::kSelect);
    }

    // "|" and "&" share one precedence and group from the left: "1|0&0" is (1|0)&0, which is 0.
    void ParseLogic() {
        ParseComparison();
        for (;;) {
            SkipBlanks();
            const wchar_t op = *position_;
            if (op != L'|' && op != L'&') return;
            ++position_;
            ParseComparison();
            Emit(op == L'|' ? Op::kOr : Op::kAnd);
        }
    }

    // Takes at most one comparison; in "1<2<3" the second "<" is left over and becomes an error.
    void ParseComparison() {
        ParseSum();
        SkipBlanks();
        const wchar_t op = *position_;
        if (op != L'>' && op != L'<' && op != L'=') return;
        ++position_;
        bool orEqual = false;
        // The "=" must follow directly, and "==" is not accepted: its second sign reaches
        // ParseFactor, which throws.
        if (op != L'=' && *position_ == L'=') {
            orEqual = true;
            ++position_;
        }
        ParseSum();
        if (op == L'=')
            Emit(Op::kEqual);
        else if (op == L'>')
            Emit(orEqual ? Op::kGreaterOrEqual : Op::kGreater);
        else
            Emit(orEqual ? Op::kLessOrEqual : Op::kLess);
    }

    // Loops instead of recursing, so a sum of any length adds no nesting and groups from the left:
    // "10-2-3" is 5.
    void ParseSum() {
        ParseTerm();
        for (;;) {
            SkipBlanks();
            const wchar_t op = *position_;
            if (op != L'+' && op != L'-') return;
            ++position_;
            ParseTerm();
            Emit(op == L'+' ? Op::kAdd : Op::kSubtract);
        }
    }

    void ParseTerm() {
        SkipBlanks();
        ParseFactor();
        // A letter directly after a factor that ends in a digit means a product: "15d" is 15*d.
        // The flag is taken before blanks are skipped, so "2 d" works too, while "(2)d" ends in a
        // bracket and does not. Looking back is valid because ParseFactor has consumed at least
        // one character.
        bool afterDigit = ExpressionProgramIsDigit(position_[-1]);
        for (;;) {
            if (*position_ == 0) return;
            SkipBlanks();
            const wchar_t c = *position_;
            if (c == L'*') {
                ++position_;
                SkipBlanks();
                ParseFactor();
                Emit(Op::kMultiply);
                afterDigit = ExpressionProgramIsDigit(position_[-1]);
            } else if (c == L'/') {
                ++position_;
                SkipBlanks();
                ParseFactor();
                Emit(Op::kDivide);
                // No implied product after a division, so "1/2d" is an error rather than a choice
                // between (1/2)*d and 1/(2*d).
                afterDigit = false;
            } else if (ExpressionProgramIsLetter(c) && afterDigit) {
                ParseFactor();
                Emit(Op::kMultiply);
            } else {
                return;
            }
        }
    }

    // Every recursion of the grammar passes through here, so this one guard bounds brackets, signs
    // and calls alike. Blanks are not skipped, which makes "- 2" an error. A sign binds tighter
    // than "*".
    void ParseFactor() {
        NestingGuard guard(nesting_);
        const wchar_t c = *position_;
        if (ExpressionProgramIsDigit(c)) return ParseNumber();
        if (c == L'+') {
            ++position_;
            return ParseFactor();
        }
        if (c == L'-') {
            ++position_;
            ParseFactor();
            Emit(Op::kNegate);
            return;
        }
        if (c == L'(') {
            ++position_;
            ParseConditional();
            if (*position_ != L')') throw "没有右括号";
            ++position_;
            return;
        }
        if (ExpressionProgramIsLetter(c)) return ParseName();
        throw "错误的";
    }

    // A point with no digit after it is consumed but dropped, so "5." is 5. Exponents are not
    // read: in "1e5" the rest becomes the name e5.
    void ParseNumber() {
        std::string digits;
        while (ExpressionProgramIsDigit(*position_))
            digits += static_cast<char>(*position_++);
        if (*position_ == L'.') {
            ++position_;
            if (ExpressionProgramIsDigit(*position_)) {
                digits += '.';
                while (ExpressionProgramIsDigit(*position_))
                    digits += static_cast<char>(*position_++);
            }
        }
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars reports too large and too small alike. If the first character other than "0"
        // is the point, the integer part is zero and the value is tiny, so it becomes 0; otherwise
        // the number is too large.
        if (error == std::errc::result_out_of_range) {
            if (digits.find_first_not_of('0') == digits.find('.')) return EmitNumber(0);
            throw "错误的";
        }
        if (error != std::errc() || end != digits.data() + digits.size()) throw "错误的";
        EmitNumber(value);
    }

    void ParseName() {
        std::string name;
        while (ExpressionProgramIsLetter(*position_) || ExpressionProgramIsDigit(*position_)) {
            // Characters beyond the limit are consumed but not kept, so longer names match on
            // their first 20 characters.
            if (name.size() < kProgramNameLength) name += ExpressionProgramLowerAscii(static_cast<char>(*position_));
            ++position_;
        }
        SkipBlanks();
        if (*position_ != L'(') return LookUp(name);
        ++position_;
        // At least one argument is required: in "abs()" the closing bracket reaches ParseFactor
        // and throws.
        std::uint32_t arguments = 0;
        for (;;) {
            SkipBlanks();
            ParseConditional();
            ++arguments;
            SkipBlanks();
            if (*position_ == L')') break;
            if (*position_ != L',') throw "错误标记";
            ++position_;
        }
        ++position_;
        // Refusing here lets Run call resolver_ without a null test. An unknown function name, by
        // contrast, shows only when the resolver runs.
        if (program_.resolver_ == nullptr) throw "未知函数";
        program_.calls_.push_back({name, arguments});
        Emit(Op::kCall, static_cast<std::uint32_t>(program_.calls_.size() - 1));
    }

    // Of the names that match, the first in byte-wise order, as a map of them would be walked.
    void LookUp(const std::string& name) {
        // names_.size() stands for "not found". With names "w" and "W" the result is index 1,
        // since "W" has the smaller byte; Run uses the same index into its values.
        std::size_t found = names_.size();
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (ExpressionProgramEqualIgnoringCase(names_[i], name) && (found == names_.size() || names_[i] < names_[found]))
                found = i;
        if (found == names_.size()) throw "未知变量";
        Emit(Op::kVariable, static_cast<std::uint32_t>(found));
    }

    ExpressionProgram& program_;
    const wchar_t* position_;
    std::span<const std::string_view> names_;
    bool remarks_;
    // Levels of ParseFactor now active; unrelated to depth_, which counts values on Run's stack.
    int nesting_ = 0;
    std::size_t depth_ = 0;
    std::size_t maxDepth_ = 0;
};

ExpressionProgram::ExpressionProgram(const wchar_t* text, std::span<const std::string_view> names,
                                     ExpressionResolver resolver, bool remarks)
    : resolver_(resolver) {
    if (text == nullptr) return;
    try {
        Reader reader(*this, text, names, remarks);
        reader.Read();
        stackDepth_ = reader.MaxDepth();
        valid_ = true;
    } catch (const char*) {
        // Drops the steps emitted before the error; valid_ is still false.
        steps_.clear();
        numbers_.clear();
        calls_.clear();
    }
}

// Keeps no state between calls: the stack is local and the program is only read.
double ExpressionProgram::Run(std::span<const double> values) const {
    if (!valid_) return DBL_MAX;
    // Formulas are short: their stack fits here, and only a long one takes the heap.
    constexpr std::size_t kInline = 32;
    double inlineStack[kInline];
    std::vector<double> heapStack;
    double* stack = inlineStack;
    if (stackDepth_ > kInline) {
        heapStack.resize(stackDepth_);
        stack = heapStack.data();
    }
    std::size_t top = 0; // the number of values on the stack
    for (const Step& step : steps_) {
        switch (step.op) {
        case Op::kNumber:
            stack[top++] = numbers_[step.arg];
            continue;
        case Op::kVariable:
            stack[top++] = values[step.arg];
            continue;
        case Op::kNegate:
            stack[top - 1] = -stack[top - 1];
            continue;
        case Op::kSelect: {
            const double condition = stack[top - 3];
            // Both branches are already computed; this only picks one. For "x>0?10:20" with x = -1
            // the stack 0, 10, 20 becomes 20.
            stack[top - 3] = condition != 0 ? stack[top - 2] : stack[top - 1]; // NaN counts as true
            top -= 2;
            continue;
        }
        case Op::kCall: {
            const Call& call = calls_[step.arg];
            // The arguments lie in reading order: "max(6d,150)" with d = 20 passes {120, 150}, and
            // the result takes the place of the first.
            const std::vector<double> arguments(stack + (top - call.arguments), stack + top);
            top -= call.arguments;
            try {
                stack[top++] = resolver_(call.name, arguments);
            } catch (const char*) {
                return DBL_MAX;
            }
            continue;
        }
        default:
            break;
        }
        // Only binary operators get here; the right operand was pushed last, and the result
        // overwrites the left one.
        const double right = stack[--top];
        double& left = stack[top - 1];
        switch (step.op) {
        case Op::kAdd:
            left = left + right;
            break;
        case Op::kSubtract:
            left = left - right;
            break;
        case Op::kMultiply:
            left *= right;
            break;
        case Op::kDivide:
            left /= right;
            break;
        case Op::kEqual:
            // Equality has an absolute tolerance, while the other comparisons are exact. Two equal
            // infinities give 0, because their difference is NaN.
            left = std::fabs(left - right) < 1e-6 ? 1 : 0;
            break;
        case Op::kGreater:
            left = left > right ? 1 : 0;
            break;
        case Op::kGreaterOrEqual:
            left = left >= right ? 1 : 0;
            break;
        case Op::kLess:
            left = left < right ? 1 : 0;
            break;
        case Op::kLessOrEqual:
            left = left <= right ? 1 : 0;
            break;
        case Op::kOr:
            // Both sides are already computed, so there is no short circuit; NaN counts as true
            // here and in kAnd.
            left = (left != 0 || right != 0) ? 1 : 0;
            break;
        case Op::kAnd:
            left = (left == 0 || right == 0) ? 0 : 1;
            break;
        default:
            break;
        }
    }
    // A formula that was read to its end leaves exactly one value.
    return stack[0];
}

} // namespace sys
