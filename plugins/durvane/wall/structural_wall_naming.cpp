/*
 * Reads counters and member names out of name box texts and builds the next text to show; the
 * counter belongs to the caller, who passes it to TakeNameCounter and NextNumberedName by
 * reference.
 */
#include "plugins/durvane/wall/structural_wall_naming.h"

#include <climits>

namespace durvane {

namespace {

std::wstring Read(const std::wstring& text) {
    return text.substr(0, kNameBoxChars);
}

} // namespace

void TakeNameCounter(const std::wstring& text, int& counter) {
    const std::wstring name = Read(text);
    const std::size_t first = name.find_first_of(L"0123456789");
    if (first == std::wstring::npos) return;
    long long value = 0;
    for (std::size_t i = first; i < name.size() && name[i] >= L'0' && name[i] <= L'9'; ++i) {
        // A run of digits past what the counter holds stops at its largest value.
        value = value * 10 + (name[i] - L'0');
        // Stopping one short of INT_MAX leaves room for the step NextNumberedName adds, and
        // clamping at each digit keeps the long long from overflowing on long runs.
        if (value > INT_MAX - 1) value = INT_MAX - 1;
    }
    counter = static_cast<int>(value);
}

std::wstring MemberNameFromBox(const std::wstring& text, bool* numbered) {
    // The cut comes before the test for "+", so a "+" beyond the limit does not ask for numbering.
    std::wstring name = Read(text);
    const bool plus = !name.empty() && name.back() == L'+';
    if (plus) name.pop_back();
    if (numbered != nullptr) *numbered = plus;
    return name;
}

std::wstring NextNumberedName(const std::wstring& memberName, int& counter) {
    // The digits are counted before the step: "Q9" with counter 9 loses one character and becomes
    // "Q10+", not "10+".
    const std::size_t digits = std::to_wstring(counter).size();
    counter += 1;
    const std::wstring stem = memberName.size() > digits ? memberName.substr(0, memberName.size() - digits) : L"";
    return stem + std::to_wstring(counter) + L"+";
}

} // namespace durvane
