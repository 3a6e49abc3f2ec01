#include "tolvek/sys/plugin/typed_bottom_cover.h"

#include <string_view>

namespace sys {

namespace {

constexpr const wchar_t* kRow = L"底保护层";
constexpr ui::NumberField kCoverField{kRow, 10.0, 250.0, 0, L"mm"};
// The project's cover is asked for with 0 alone.
constexpr ui::NumberField kProjectCoverField{kRow, 0.0, 0.0, 0, L"mm"};

} // namespace

ui::TypedNumber ReadTypedBottomCover(const std::wstring& text) {
    std::wstring_view typed = text;
    while (!typed.empty() && (typed.front() == L' ' || typed.front() == L'\u3000')) typed.remove_prefix(1);
    // A blank row, the row's own text of the project's cover, or 0.
    const ui::TypedNumber zero = ui::ReadTypedNumber(kProjectCoverField, typed);
    if (typed.empty() || typed.starts_with(L"按设置") || (zero.taken && zero.message.empty())) {
        ui::TypedNumber project;
        project.taken = true;
        return project;
    }
    return ui::ReadTypedNumber(kCoverField, typed);
}

} // namespace sys
