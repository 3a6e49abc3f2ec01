/*
 * Builds the refusal lines and shows them on the host's prompt line. TakeLeadingInteger joins
 * reading, range check and message, so its caller only has to act on the result.
 */
#include "plugins/pellimor/common/typed_refusal.h"

#include <string>

#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

void SayTypedOutOfRange(const wchar_t* field, const wchar_t* typed, const wchar_t* range) {
    // Each null part becomes an empty text, since a std::wstring must not be built from a null
    // pointer.
    const std::wstring line = std::wstring(field != nullptr ? field : L"") + L" " +
                              (typed != nullptr ? typed : L"") + L" 不在 " +
                              (range != nullptr ? range : L"") + L" 之间，请重新输入";
    sys::ShowHostPrompt(line.c_str());
}

void SayTypedZero(const wchar_t* field, const wchar_t* typed) {
    const std::wstring line = std::wstring(field != nullptr ? field : L"") + L" “" +
                              (typed != nullptr ? typed : L"") + L"” 为 0，请重新输入";
    sys::ShowHostPrompt(line.c_str());
}

bool TakeLeadingInteger(const wchar_t* field, const wchar_t* text, std::int32_t low, std::int32_t high,
                        std::int32_t* value) {
    const std::int32_t read = sys::ReadTypedLeadingInt32(text);
    if (read < low || read > high) {
        // The line shows the number as read, not the raw text: "-2mm" is reported as -2. The
        // temporary strings live until the call returns.
        SayTypedOutOfRange(field, std::to_wstring(read).c_str(),
                           (std::to_wstring(low) + L"～" + std::to_wstring(high)).c_str());
        return false;
    }
    // A null value pointer leaves just the range check and its message.
    if (value != nullptr) *value = read;
    return true;
}

} // namespace pellimor
