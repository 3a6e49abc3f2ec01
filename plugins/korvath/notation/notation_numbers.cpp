#include "plugins/korvath/notation/notation_numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath::notation {

namespace {

constexpr std::size_t kTextCapacity = 254;
constexpr std::size_t kNameCapacity = 199;
constexpr std::size_t kElevationCapacity = 29;

int Saturate(std::int64_t v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

bool StartsWith(std::wstring_view text, std::size_t at, std::wstring_view what)
{
    return text.substr(at < text.size() ? at : text.size()).starts_with(what);
}

bool HasDigit(std::wstring_view text)
{
    for (wchar_t c : text)
        if (IsDigitChar(c)) return true;
    return false;
}

void Cut(std::wstring& text, std::size_t capacity)
{
    if (text.size() > capacity) text.resize(capacity);
}

void ParseElevation(std::wstring_view text, int* stored, bool always, int currentAbsolute, int reference)
{
    std::wstring whole(text.substr(0, kElevationCapacity));
    if (whole.empty()) whole = L"0";
    std::wstring offsetText = whole;
    std::wstring absoluteText;
    const std::size_t open = whole.find_first_of(L"(\uFF08");
    const bool paren = open != std::wstring::npos;
    if (paren) {
        offsetText = whole.substr(0, open);
        absoluteText = whole.substr(open + 1);
        const std::size_t close = absoluteText.find_first_of(L")\uFF09");
        if (close != std::wstring::npos) absoluteText.resize(close);
    }
    int offset = 0;
    if (StartsWith(whole, 0, L"随层")) {
        absoluteText.clear();
        for (wchar_t c : whole.substr(2))
            if (!IsOpeningBracket(c) && !IsClosingBracket(c)) absoluteText.push_back(c);
    } else if (!HasDigit(offsetText)) {
        if (!paren) {
            *stored = INT_MAX;
            return;
        }
    } else {
        ParseMetreText(offsetText, &offset);
    }
    if (offset != *stored) {
        *stored = offset;
        return;
    }
    int absolute = 0;
    if (!ParseMetreText(absoluteText, &absolute)) return;
    if (!always && absolute == currentAbsolute) return;
    *stored = Saturate(static_cast<std::int64_t>(absolute) - reference);
}

} // namespace

int StripUnknownText(std::wstring& text)
{
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        if (StartsWith(text, i, L"UNKNOWN")) i += 7;
        else if (StartsWith(text, i, L"未知")) i += 2;
        else out.push_back(text[i++]);
    }
    Cut(out, kTextCapacity);
    text = out;
    return static_cast<int>(text.size());
}

int NormalizeConditionText(std::wstring& text)
{
    std::wstring out;
    const std::wstring_view t = text;
    std::size_t i = 0;
    auto take = [&](std::wstring_view what) {
        if (!StartsWith(t, i, what)) return false;
        i += what.size();
        return true;
    };
    while (i < t.size()) {
        const wchar_t c = t[i];
        if (c >= L'\uFF10' && c <= L'\uFF19') {
            out.push_back(static_cast<wchar_t>(c - L'\uFF10' + L'0'));
            ++i;
        } else if (take(L"等于")) {
            out.push_back(L'=');
        } else if ((c == L'>' || c == L'\u300B' || c == L'\uFF1E') && CharAt(t, i + 1) == L'=') {
            out.push_back(L'\u2265');
            i += 2;
        } else if ((c == L'<' || c == L'\u300A' || c == L'\uFF1C') && CharAt(t, i + 1) == L'=') {
            out.push_back(L'\u2264');
            i += 2;
        } else if ((c == L'>' && CharAt(t, i + 1) == L'<') || (c == L'<' && CharAt(t, i + 1) == L'>')) {
            out.push_back(L'\u2260');
            i += 2;
        } else if (take(L"不等于")) {
            out.push_back(L'\u2260');
        } else if (c == L'大' || c == L'\u300B' || c == L'\uFF1E' || c == L'小' || c == L'\u300A' ||
                   c == L'\uFF1C') {
            const bool greater = c == L'大' || c == L'\u300B' || c == L'\uFF1E';
            ++i;
            take(L"于");
            if (take(L"等于")) out.push_back(greater ? L'\u2265' : L'\u2264');
            else out.push_back(greater ? L'>' : L'<');
        } else if (take(L"加")) {
            take(L"上");
            out.push_back(L'+');
        } else if (take(L"减")) {
            take(L"去");
            out.push_back(L'-');
        } else if (take(L"乘")) {
            take(L"以");
            out.push_back(L'x');
        } else if (take(L"除")) {
            take(L"以");
            out.push_back(L'/');
        } else {
            out.push_back(c);
            ++i;
        }
    }
    Cut(out, kTextCapacity);
    text = out;
    return static_cast<int>(text.size());
}

int ConditionMargin(int value, std::wstring_view condition)
{
    if (condition.empty()) return INT_MAX;
    std::wstring_view op = condition.substr(0, 1);
    if (condition.starts_with(L"<=") || condition.starts_with(L">=")) op = condition.substr(0, 2);
    // The bound is the decimal the rest begins with, cut to a whole number; one past the int
    // range is held at its end.
    const double bound = std::trunc(sys::ReadTypedDecimal(condition.substr(op.size())));
    const auto n = static_cast<std::int64_t>(
        std::clamp(bound, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    const std::int64_t v = value;
    std::int64_t margin = -1;
    if (op == L"<" || op == L"\uFF1C") margin = v < n ? n - v : -1;
    else if (op == L"<=" || op == L"\u2264") margin = v <= n ? n - v : -1;
    else if (op == L">" || op == L"\uFF1E") margin = v > n ? v - n : -1;
    else if (op == L">=" || op == L"\u2265") margin = v >= n ? v - n : -1;
    else if (op == L"=") margin = v == n ? 0 : -1;
    return margin < 0 ? INT_MAX : Saturate(margin);
}

std::wstring IntToText(std::int64_t value)
{
    return WrittenText([&](WideTextWriter& out) {
        if (value != 0) out.PutNumber(value);
    });
}

std::size_t IntToText(std::int64_t value, wchar_t* buffer, std::size_t capacity)
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) {
        if (value != 0) out.PutNumber(value);
    });
}

int ParseIntPrefix(std::wstring_view text, int* value)
{
    std::size_t i = 0;
    const bool negative = CharAt(text, i) == L'-';
    if (negative) ++i;
    if (CharAt(text, i) == L'+') ++i;
    if (!IsDigitChar(CharAt(text, i))) return 0;
    std::int64_t v = *value;
    for (; IsDigitChar(CharAt(text, i)); ++i) {
        v = v * 10 + (text[i] - L'0');
        if (v > INT_MAX) v = INT_MAX;
        if (v < INT_MIN) v = INT_MIN;
    }
    *value = Saturate(negative ? -v : v);
    return static_cast<int>(i);
}

bool ParseSignedInt(std::wstring_view text, int* value)
{
    std::size_t i = 0;
    while (i < text.size() && !IsDigitChar(text[i]) && text[i] != L'-') ++i;
    if (i == text.size()) return false;
    if (text[i] == L'-' && !IsDigitChar(CharAt(text, i + 1))) return false;
    return ParseIntPrefix(text.substr(i), value) != 0;
}

int ParseIntList(std::wstring_view text, int* out, int capacity)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < capacity;) {
        if (!IsDigitChar(text[i])) {
            ++i;
            continue;
        }
        std::int64_t v = 0;
        for (; IsDigitChar(CharAt(text, i)); ++i)
            if (v < INT_MAX) v = v * 10 + (text[i] - L'0');
        out[count++] = Saturate(v);
    }
    return count;
}

int ParseIntPairList(std::wstring_view text, int* pairs, int capacity)
{
    int count = 0;
    int first = 0;
    int second = 0;
    auto close = [&] {
        if (first != 0 && count < capacity) {
            pairs[2 * count] = first;
            pairs[2 * count + 1] = second;
            ++count;
        }
        first = 0;
        second = 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const wchar_t c = text[i];
        if (c == L',' || c == L'\uFF0C') {
            close();
            ++i;
            continue;
        }
        const int n = ParseIntPrefix(text.substr(i), first == 0 ? &first : &second);
        i += n != 0 ? static_cast<std::size_t>(n) : 1;
    }
    close();
    return count;
}

int ParseMetreList(std::wstring_view text, int* out, int capacity)
{
    auto isPoint = [](wchar_t c) { return c == L'.' || c == L'\u3002'; };
    int count = 0;
    for (std::size_t i = 0; i < text.size() && count < capacity;) {
        const wchar_t c = text[i];
        if (!IsDigitChar(c) && !isPoint(c) && c != L'-' && c != L'+') {
            ++i;
            continue;
        }
        std::size_t j = i;
        if (c == L'-' || c == L'+') ++j;
        while (j < text.size() && (IsDigitChar(text[j]) || isPoint(text[j]))) ++j;
        int value = 0;
        if (ParseMetreText(text.substr(i, j - i), &value)) out[count++] = value;
        i = j > i ? j : i + 1;
    }
    return count;
}

void ParseTopElevationText(std::wstring_view text, int* storedOffset, int floorTop)
{
    ParseElevation(text, storedOffset, true, 0, floorTop);
}

void ParseElevationTextEx(std::wstring_view text, int* storedOffset, int currentAbsolute, int reference)
{
    ParseElevation(text, storedOffset, false, currentAbsolute, reference);
}

int NextAutoName(std::wstring& pattern, std::wstring& output)
{
    Cut(pattern, kNameCapacity);
    const std::size_t plus = pattern.find(L'+');
    if (plus == std::wstring::npos) {
        output = pattern;
        return 0;
    }
    std::wstring chars;
    std::wstring digits;
    for (std::size_t i = 0; i < plus; ++i) (IsDigitChar(pattern[i]) ? digits : chars).push_back(pattern[i]);
    int kind = 1;
    std::wstring marker = L"+";
    const wchar_t after = CharAt(pattern, plus + 1);
    if (after == L'+') kind = 2, marker = L"++";
    else if (after == L'?') kind = 3, marker = L"+?";
    const std::wstring rest = pattern.substr(plus + marker.size());
    output = chars + (digits.empty() ? L"0" : digits) + rest;
    pattern = chars + Successor(digits.empty() ? L"0" : digits) + marker + rest;
    Cut(output, kNameCapacity);
    Cut(pattern, kNameCapacity);
    return kind;
}

} // namespace korvath::notation
