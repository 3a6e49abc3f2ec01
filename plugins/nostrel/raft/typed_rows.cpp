#include "plugins/nostrel/raft/typed_rows.h"

#include "tolvek/sys/plugin/show_host_prompt.h"

namespace nostrel {

std::optional<double> TypedRowNumber(const ui::NumberField& field, std::wstring_view text) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
    if (!read.taken) return std::nullopt;
    return read.value;
}

bool IsZeroOrWord(std::wstring_view text, std::wstring_view word) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\u3000')) text.remove_prefix(1);
    if (text.starts_with(word)) return true;
    constexpr ui::NumberField kZero{L"", 0.0, 0.0, 0, L"mm"};
    const ui::TypedNumber zero = ui::ReadTypedNumber(kZero, text);
    return zero.taken && zero.message.empty();
}

} // namespace nostrel
