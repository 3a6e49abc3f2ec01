/*
 * Accepts typed text when, after leading ordinary or ideographic spaces, it starts with the given
 * word or reads through the zero field without a message.
 */
#include "plugins/nostrel/raft/typed_rows.h"

namespace nostrel {

bool IsZeroOrWord(std::wstring_view text, std::wstring_view word) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\u3000')) text.remove_prefix(1);
    if (text.starts_with(word)) return true;
    constexpr ui::NumberField kZero{L"", 0.0, 0.0, 0, L"mm"};
    const ui::TypedNumber zero = ui::ReadTypedNumber(kZero, text);
    return zero.taken && zero.message.empty();
}

} // namespace nostrel
