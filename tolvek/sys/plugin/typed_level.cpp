#include "tolvek/sys/plugin/typed_level.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace sys {

namespace {

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\u3000')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\u3000')) text.remove_suffix(1);
    return text;
}

// Millimetres between these bounds, as metres with the millimetre as the last decimal.
ui::NumberField MetresField(const wchar_t* row, long long lowMm, long long highMm) {
    return {row, static_cast<double>(lowMm) / 1000.0, static_cast<double>(highMm) / 1000.0, 3, nullptr};
}

bool HasPoint(std::wstring_view number) {
    return number.find_first_of(L".。．") != std::wstring_view::npos;
}

// One number of a level text. A text that is no number is refused with the forms a level row
// takes; a number outside the field keeps the rule's own refusal.
bool ReadLevelNumber(const ui::NumberField& field, std::wstring_view number, const std::wstring& typed,
                     LevelNumbers numbers, long long* millimetres, TypedLevel* level) {
    // The ideographic full stop is the point an input method gives.
    std::wstring plain(number);
    for (wchar_t& c : plain)
        if (c == L'。') c = L'.';
    // "3米", as the rows' hint writes it, is metres whatever its size.
    const bool metresWord =
        numbers == LevelNumbers::MetresOrMillimetres && plain.size() > 1 && plain.back() == L'米';
    if (metresWord) plain.pop_back();
    const bool wholeMillimetres = numbers == LevelNumbers::MetresOrMillimetres && !metresWord && !HasPoint(number);
    const ui::NumberField read_as =
        wholeMillimetres ? ui::NumberField{field.name, field.low * 1000.0, field.high * 1000.0, 0, nullptr} : field;
    const ui::TypedNumber read = ui::ReadTypedNumber(read_as, plain);
    if (!read.taken) {
        level->message = read.message.find(L" 不在 ") != std::wstring::npos
                             ? read.message
                             : std::wstring(field.name) + L" “" + typed +
                                   (numbers == LevelNumbers::Metres
                                        ? L"” 不是标高，请输入 随层 或米数（如 -0.5），可在括号中写实际标高"
                                        : L"” 不是标高，请输入 随层、米数（如 -0.5）或毫米数（如 3000），可在括号中写实际标高");
        return false;
    }
    // A whole number below 10 is still metres: "3" is 3000.
    const bool millimetresTyped = wholeMillimetres && std::fabs(read.value) >= 10.0;
    *millimetres = millimetresTyped ? std::llround(read.value) : std::llround(read.value * 1000.0);
    level->message = read.message;
    return true;
}

constexpr long long kLowest = std::numeric_limits<std::int32_t>::min();
constexpr long long kHighest = std::numeric_limits<std::int32_t>::max();

} // namespace

TypedLevel ReadTypedLevel(const wchar_t* row, const std::wstring& text, std::int32_t current, std::int32_t base,
                          LevelNumbers numbers) {
    TypedLevel level;
    const std::wstring_view t = Trimmed(text);
    const std::size_t bracket = t.find_first_of(L"(（");
    const std::wstring_view before = Trimmed(t.substr(0, bracket));
    long long offset = 0;
    // "随层", or nothing before the bracket, is the offset 0.
    if (before != L"随层" && !(before.empty() && bracket != std::wstring_view::npos) &&
        !ReadLevelNumber(MetresField(row, kLowest, kHighest), before, text, numbers, &offset, &level))
        return level;
    if (bracket != std::wstring_view::npos) {
        // The bracket must hold a level whichever part was edited ("随层(abc)" is no level). With
        // the offset left as shown, the level in the bracket was edited: its offset counted from
        // the base.
        std::wstring_view inside = t.substr(bracket + 1);
        if (!inside.empty() && (inside.back() == L')' || inside.back() == L'）')) inside.remove_suffix(1);
        long long absolute = 0;
        TypedLevel bracketed;
        if (!ReadLevelNumber(MetresField(row, kLowest + base, kHighest + base), Trimmed(inside), text, numbers,
                             &absolute, &bracketed))
            return bracketed;
        if (offset == current) {
            offset = absolute - base;
            level.message = bracketed.message;
        }
    }
    level.taken = true;
    level.offset = static_cast<std::int32_t>(offset);
    return level;
}

} // namespace sys
