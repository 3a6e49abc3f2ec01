// ui::String operations.
#include "tolvek/ui/text/text_string.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <cwctype>

#include "platform/kernel/codepage.h"

namespace ui {

namespace {

// A std::wstring_view can't be built from a null pointer, so the methods that take a wide text
// pointer pass it through here first. Null then behaves like L"" in comparisons, searches and
// appends.
std::wstring_view ViewOf(const wchar_t* text) {
    return text != nullptr ? std::wstring_view(text) : std::wstring_view();
}

// Only ASCII digits count. Incremented() relies on this: it steps a character with ++ and carries
// at '9', which holds just inside the run '0' to '9'.
bool TextStringIsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// With ignoreCase the loop runs over a's length and indexes b with it, so both views must be
// equally long. StartsWith and EndsWith check the size and cut a piece of exactly the text's
// length first. Case is folded one character at a time by towlower, which follows the current C
// locale.
bool SameChars(std::wstring_view a, std::wstring_view b, bool ignoreCase) {
    if (!ignoreCase) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    }
    return true;
}

// The C library stops at the buffer's end without writing the terminator (and answers -1),
// so the buffer starts zeroed and a cut output is the text before the first zero.
void AppendBounded(std::wstring& out, const wchar_t* format, va_list args) {
    // A null format appends nothing; it must not reach vswprintf.
    if (format == nullptr) return;
    wchar_t buffer[String::kMaxFormatted + 1] = {};
    const int n = std::vswprintf(buffer, String::kMaxFormatted + 1, format, args);
    const std::size_t length =
        n >= 0 ? static_cast<std::size_t>(n) : std::wcslen(buffer); // buffer[kMaxFormatted] stays 0
    // Appends by count, so a zero character written by a %lc in the middle of a successful output
    // is kept. An output of 300 characters takes the negative branch above and leaves its first
    // 254.
    out.append(buffer, length);
}

// The digits of v in base |radix|, most significant first.
std::wstring Digits(std::uint64_t v, unsigned radix) {
    // Radix 2 is the longest case: a 64-bit value has at most 64 binary digits, so the buffer
    // can't overflow for any radix ValidRadix() lets through.
    wchar_t reversed[64];
    int n = 0;
    // The body runs once even for v = 0, which gives "0" rather than an empty text.
    do {
        const unsigned d = static_cast<unsigned>(v % radix);
        // Remainders 10 to 35 become 'a' to 'z', which is why 36 is the largest radix.
        reversed[n++] = static_cast<wchar_t>(d < 10 ? L'0' + d : L'a' + (d - 10));
        v /= radix;
    } while (v != 0);
    std::wstring digits;
    while (n > 0)
        digits += reversed[--n];
    return digits;
}

// Callers check this before converting. In Digits() a radix of 0 would divide by zero, and a radix
// of 1 would never bring v down to 0.
bool ValidRadix(int radix) {
    return (radix >= 2 && radix <= 36) || (radix >= -36 && radix <= -2);
}

// Appends the digits (with sign) padded with zeros to minDigits, upper-cased for a
// negative radix.
void AppendConverted(std::wstring& out, bool negative, std::uint64_t magnitude, int radix, int minDigits) {
    std::wstring digits = Digits(magnitude, static_cast<unsigned>(radix < 0 ? -radix : radix));
    // The sign of minDigits is tested before the cast, since a negative count would turn into a
    // huge size. For 255 in radix -16 with minDigits 4, "ff" becomes "00ff" here and "00FF" below.
    if (minDigits > 0 && digits.size() < static_cast<std::size_t>(minDigits))
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), L'0');
    if (radix < 0) {
        for (wchar_t& c : digits)
            if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    // The sign goes in front of the padded digits and isn't counted in minDigits: -5 with
    // minDigits 3 gives "-005".
    if (negative) out += L'-';
    out += digits;
}

// The decimal digits (without leading zeros, "0" at least) of a digit run plus one.
std::wstring Incremented(std::wstring_view run) {
    // For a run of zeros alone the search answers npos; min() turns that into the run's size,
    // where substr gives an empty view instead of throwing.
    std::wstring v(run.substr(std::min(run.find_first_not_of(L'0'), run.size())));
    if (v.empty()) v = L"0";
    std::size_t i = v.size();
    // Adds one from the last digit leftwards: a 9 becomes 0 and carries on, any other digit takes
    // the carry and ends the work. "0199" is cut to "199" and becomes "200".
    while (i > 0) {
        --i;
        if (v[i] != L'9') {
            ++v[i];
            return v;
        }
        v[i] = L'0';
    }
    // Reached only when each digit was a 9: "999" has become "000" and grows to "1000".
    v.insert(v.begin(), L'1');
    return v;
}

// Gives the current number in the same form as Incremented() gives the next one: "007" becomes
// "7", "000" becomes "0".
std::wstring WithoutLeadingZeros(std::wstring_view run) {
    const std::size_t first = run.find_first_not_of(L'0');
    return first == std::wstring_view::npos ? std::wstring(L"0") : std::wstring(run.substr(first));
}

} // namespace

// ---- New strings ----

String String::Trim() const {
    const std::size_t first = find_first_not_of(L' ');
    // An empty string or one of spaces alone ends here; the length computed below needs a real
    // first and last position.
    if (first == npos) return String();
    const std::size_t last = find_last_not_of(L' ');
    return String(substr(first, last - first + 1));
}

String String::SubstringFrom(int start) const {
    // A start equal to the size is allowed and gives an empty string; beyond it substr would throw
    // std::out_of_range.
    if (start < 0 || static_cast<std::size_t>(start) > size()) return String();
    return String(substr(static_cast<std::size_t>(start)));
}

String String::Substring(int start, int count) const {
    // Only start and the sign of count need a check, as substr cuts the count itself: from "abcd",
    // start 2 and count 10 give "cd".
    if (start < 0 || count <= 0 || static_cast<std::size_t>(start) > size()) return String();
    return String(substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

String String::Concat(const String& a, const String& b) {
    String s;
    s.reserve(a.size() + b.size());
    s.append(a).append(b);
    return s;
}

String String::ConcatText(const wchar_t* text) const {
    const std::wstring_view t = ViewOf(text);
    String s;
    s.reserve(size() + t.size());
    s.append(*this).append(t);
    return s;
}

String String::Format(const wchar_t* format, ...) {
    String s;
    va_list args;
    va_start(args, format);
    AppendBounded(s, format, args);
    va_end(args);
    return s;
}

std::string String::ToMultiByte(UINT codePage) const {
    // The conversion takes its length as an int and treats a length of 0 as an error, so both
    // cases are answered beforehand.
    if (empty() || size() > static_cast<std::size_t>(INT32_MAX)) return std::string();
    const int length = static_cast<int>(size());
    // The first call has no output buffer and only answers the number of bytes needed. The
    // explicit length means that no terminator is counted and that zero characters inside the text
    // are converted too.
    const int n = WideCharToMultiByte(codePage, 0, data(), length, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string bytes(static_cast<std::size_t>(n), '\0');
    const int written = WideCharToMultiByte(codePage, 0, data(), length, bytes.data(), n, nullptr, nullptr);
    if (written <= 0) return std::string();
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

// ---- Tests and searches ----

bool String::StartsWith(const wchar_t* text, bool ignoreCase) const {
    const std::wstring_view t = ViewOf(text);
    // Guarantees that the piece cut below is as long as t, as SameChars() requires.
    if (size() < t.size()) return false;
    return SameChars(std::wstring_view(*this).substr(0, t.size()), t, ignoreCase);
}

bool String::EndsWith(const wchar_t* text, bool ignoreCase) const {
    const std::wstring_view t = ViewOf(text);
    if (t.empty() || size() < t.size()) return false;
    return SameChars(std::wstring_view(*this).substr(size() - t.size()), t, ignoreCase);
}

int String::IndexOf(wchar_t c) const {
    const std::size_t at = find(c);
    return at == npos ? -1 : static_cast<int>(at);
}

int String::LastIndexOf(wchar_t c) const {
    const std::size_t at = rfind(c);
    return at == npos ? -1 : static_cast<int>(at);
}

int String::LastIndexOfText(const wchar_t* text) const {
    const std::size_t at = rfind(ViewOf(text));
    return at == npos ? -1 : static_cast<int>(at);
}

// ---- Changes in place ----

void String::ReplaceChar(wchar_t from, wchar_t to) {
    for (wchar_t& c : *this)
        if (c == from) c = to;
}

void String::ToUpperAscii() {
    // Compares against the ASCII range instead of calling towupper, so the result doesn't depend
    // on the locale.
    for (wchar_t& c : *this)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
}

void String::Assign(const String& other) {
    assign(other);
}

void String::AssignText(const wchar_t* text) {
    assign(ViewOf(text));
}

String& String::AddString(const String& other) {
    append(other);
    return *this;
}

String& String::AddText(const wchar_t* text) {
    append(ViewOf(text));
    return *this;
}

String& String::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    // The limit of kMaxFormatted applies to the piece added by this call, not to the whole string.
    AppendBounded(*this, format, args);
    va_end(args);
    return *this;
}

void String::AppendAscii(const char* bytes) {
    if (bytes == nullptr) return;
    for (const char* p = bytes; *p != 0; ++p) {
        // Read as unsigned, because a plain char may be negative from 0x80 on and would fail the
        // comparison below. Byte 0xB0 becomes character 0xFFB0.
        const auto b = static_cast<unsigned char>(*p);
        push_back(static_cast<wchar_t>(b < 0x80 ? b : 0xFF00u | b));
    }
}

String& String::AddAscii(const char* bytes) {
    AppendAscii(bytes);
    return *this;
}

void String::AppendInt(int value) {
    AppendInt64(value, 10, 0);
}

String& String::AddInt(int value) {
    AppendInt(value);
    return *this;
}

void String::AppendInt64(std::int64_t value, int radix, int minDigits) {
    if (!ValidRadix(radix)) return;
    const bool decimal = radix == 10 || radix == -10;
    if (value < 0 && decimal) {
        // Negated in unsigned arithmetic so that the smallest value has a magnitude too.
        AppendConverted(*this, true, 0 - static_cast<std::uint64_t>(value), radix, minDigits);
    } else {
        // Takes negative values of the other radixes as their unsigned bit pattern: -1 in radix 16
        // is sixteen "f".
        AppendConverted(*this, false, static_cast<std::uint64_t>(value), radix, minDigits);
    }
}

void String::AppendUInt64(std::uint64_t value, int radix, int minDigits) {
    if (!ValidRadix(radix)) return;
    AppendConverted(*this, false, value, radix, minDigits);
}

String& String::AddUInt64(std::uint64_t value) {
    AppendUInt64(value, 10, 0);
    return *this;
}

void String::AppendDouble(double value, int decimals) {
    static constexpr double kPowers[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = value < 0;
    const double magnitude = negative ? -value : value;
    bool keepPoint = false;
    if (decimals < 0) {
        keepPoint = true;
        // The lower bound is tested before the negation, so the smallest int is never negated.
        // After this and the next check decimals lies in 0 to 15, the valid indexes of kPowers.
        decimals = decimals < -15 ? 15 : -decimals;
    }
    if (decimals > 15) decimals = 15;
    // Adding 0.5 here and cutting in the cast below rounds the magnitude half up, so -2.5 with 0
    // decimals becomes -3.
    const double scaled = magnitude * kPowers[decimals] + 0.5;
    // Only a scaled value inside the unsigned 64-bit range has exact digits to cut; anything
    // else (huge, infinite, not a number) goes out in the C library's short form.
    if (!(scaled < 18446744073709551616.0)) {
        wchar_t buffer[64] = {};
        const int n = std::swprintf(buffer, 64, L"%g", value);
        if (n > 0) append(buffer, static_cast<std::size_t>(n));
        return;
    }
    const auto rounded = static_cast<std::uint64_t>(scaled);
    // Handled before the sign is written, so a small negative value such as -0.001 with 2 decimals
    // gives "0" and not "-0".
    if (rounded == 0) {
        append(keepPoint ? L"0.0" : L"0");
        return;
    }
    if (negative) push_back(L'-');
    const std::wstring digits = Digits(rounded, 10);
    const std::size_t d = digits.size();
    const auto n = static_cast<std::size_t>(decimals);
    // No digit is left for the whole part, so the zeros after the point are filled in. 0.05 with 3
    // decimals scales to 50: n = 3 and d = 2 give "0.", one "0" and "5". Some digit isn't zero
    // here, as rounded = 0 has already returned.
    if (n >= d) {
        append(L"0.");
        append(n - d, L'0');
        append(digits, 0, digits.find_last_not_of(L'0') + 1);
        return;
    }
    // The last n digits are the decimals: 12.5 with 3 decimals scales to 12500, split into "12"
    // and "500", and the trailing zeros are dropped to give "12.5".
    append(digits, 0, d - n);
    const std::wstring_view fraction = std::wstring_view(digits).substr(d - n);
    const std::size_t kept = fraction.find_last_not_of(L'0');
    if (kept != std::wstring_view::npos) {
        push_back(L'.');
        append(fraction.substr(0, kept + 1));
    } else if (keepPoint) {
        append(L".0");
    }
}

int String::CopyTo(wchar_t* buffer, int capacity) const {
    if (buffer == nullptr || capacity <= 0) return 0;
    // One place is held back for the terminator; a capacity of 4 takes 3 characters of "1500".
    const std::size_t n = std::min(size(), static_cast<std::size_t>(capacity - 1));
    std::wmemcpy(buffer, data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// The digit run is counted as a decimal of any length, so that 9999999999+ and
// 2147483647+ count on instead of wrapping.
bool String::IncrementNumber(String* out) {
    // out must be a different string from this one, since clearing it would empty the pattern
    // before it is read.
    if (out != nullptr) out->clear();
    if (empty()) return false;
    // Two texts grow side by side: next is the pattern for the following call, used is the name
    // for this one.
    std::wstring next;
    std::wstring used;
    bool incremented = false;
    std::size_t i = 0;
    while (i < size()) {
        if (!TextStringIsDigit((*this)[i])) {
            next += (*this)[i];
            used += (*this)[i];
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < size() && TextStringIsDigit((*this)[i]))
            ++i;
        const std::wstring_view run = std::wstring_view(*this).substr(start, i - start);
        // At most two plus signs belong to a number; a third one is copied like any other
        // character in the next round.
        int plus = 0;
        while (plus < 2 && i < size() && (*this)[i] == L'+') {
            ++plus;
            ++i;
        }
        // "KL9+" with out given makes the pattern "KL10+" and out "KL9". "B2++" counts only when
        // out is null; with out given the pattern stays and out receives "B2".
        if ((plus == 1 && out != nullptr) || (plus == 2 && out == nullptr)) {
            next += Incremented(run);
            used += WithoutLeadingZeros(run);
            incremented = true;
        } else {
            // A number that isn't counted keeps its leading zeros, unlike a counted one.
            next += run;
            used += run;
        }
        // The plus signs go back into the pattern only, so the next call can count on from it.
        next.append(static_cast<std::size_t>(plus), L'+');
    }
    // out is filled even when nothing was counted. This string is replaced last, because run is a
    // view into it during the loop.
    if (out != nullptr) out->assign(std::move(used));
    if (incremented) assign(std::move(next));
    return incremented;
}

} // namespace ui
