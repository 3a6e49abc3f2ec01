/*
 * Splits a typed bar text into a grade letter and a diameter, and writes neither until the number
 * has passed its range check.
 */
#include "plugins/pellimor/views/applicable_bar_text.h"

#include <string>

#include "plugins/pellimor/common/typed_refusal.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

bool ReadApplicableBar(std::wstring_view typed, std::uint8_t* letter, std::uint8_t* diameter) {
    // substr(1) would throw on an empty view, so an empty text is passed on as it is.
    const std::wstring after(typed.empty() ? typed : typed.substr(1));
    const std::int32_t value = sys::ReadTypedLeadingInt32(after.c_str());
    if (value < 0 || value > 255) {
        SayTypedOutOfRange(L"适用钢筋", after.c_str(), L"0～255");
        return false;
    }
    if (!typed.empty() && letter != nullptr) {
        // For "c25" the letter becomes 99 - 32 = 67, the code of "C".
        const wchar_t c = typed.front();
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'))
            *letter = static_cast<std::uint8_t>(c >= L'a' ? c - 32 : c);
    }
    if (diameter != nullptr) *diameter = static_cast<std::uint8_t>(value);
    return true;
}

} // namespace pellimor
