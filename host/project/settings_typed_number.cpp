/*
 * Turns typed text into a number or a grade and tells the user at once when the text is refused or
 * altered. Both readers return nothing after a refusal, and the box has been shown by then, so a
 * caller only has to keep its old value. The grade reader strips the letter, checks the step
 * itself and leaves the rest to the number reader.
 */
#include "host/project/settings_typed_number.h"

#include <cmath>

#include "platform/windows.h"

namespace {

// Blanks here include the full-width space U+3000 that Chinese input methods type. Text made only
// of blanks gives an empty view.
std::wstring_view LeadingBlanksCut(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L" \t\u3000");
    return first == std::wstring_view::npos ? std::wstring_view{} : text.substr(first);
}

std::wstring_view TrailingBlanksCut(std::wstring_view text) {
    const std::size_t last = text.find_last_not_of(L" \t\u3000");
    return last == std::wstring_view::npos ? std::wstring_view{} : text.substr(0, last + 1);
}

} // namespace

std::optional<double> TakeSettingsNumber(const ui::NumberField& field, std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (!read.taken) {
        RefuseSettingsText(field.name, read.message);
        return std::nullopt;
    }
    if (!read.message.empty()) MessageBoxW(::GetActiveWindow(), read.message.c_str(), field.name, MB_OK);
    return read.value;
}

std::optional<int> TakeSettingsGrade(const ui::NumberField& field, std::wstring_view typed, int step) {
    std::wstring_view number = LeadingBlanksCut(typed);
    // At most one letter goes, so "CC30" reaches the number rule as "C30".
    if (!number.empty() && (number.front() == L'C' || number.front() == L'c')) number.remove_prefix(1);
    // The step is judged on the number as typed: C32.6 is no grade of a scale of fives.
    const ui::TypedNumber exact =
        ui::ReadTypedNumber(ui::NumberField{field.name, field.low, field.high, 9}, number);
    // With a step of 5, 32.6 leaves 2.6 and is refused, and 30.4 is refused before rounding could
    // turn it into 30. Text that is no number skips this test, so that the call below words the
    // refusal and only one box appears.
    if (exact.taken && step > 1 && std::fmod(exact.value, step) != 0.0) {
        const std::wstring name = field.name != nullptr ? field.name : L"";
        const std::wstring range =
            ui::FieldNumberText(field, field.low) + L"～" + ui::FieldNumberText(field, field.high);
        RefuseSettingsText(field.name, name + L" " +
                                           std::wstring(TrailingBlanksCut(LeadingBlanksCut(typed))) +
                                           L" 不是 " + std::to_wstring(step) + L" 的倍数，请输入 " + range +
                                           L" 之间 " + std::to_wstring(step) + L" 的倍数");
        return std::nullopt;
    }
    const std::optional<double> grade = TakeSettingsNumber(field, number);
    if (!grade) return std::nullopt;
    // The cast drops any decimals that the field's own rounding left.
    return static_cast<int>(*grade);
}

void RefuseSettingsText(const wchar_t* field, const std::wstring& message) {
    MessageBoxW(::GetActiveWindow(), message.c_str(), field, MB_OK | MB_ICONWARNING);
}
