#include "plugins/pellimor/views/applicable_bar_text.h"

namespace pellimor {

ui::TypedNumber ReadApplicableBar(std::wstring_view typed, std::uint8_t* letter) {
    static constexpr ui::NumberField kDiameter{L"适用钢筋", 1.0, 255.0, 0, nullptr};
    ui::TypedNumber read = ui::ReadTypedNumber(kDiameter, typed.empty() ? typed : typed.substr(1));
    if (read.taken && !typed.empty() && letter != nullptr) {
        const wchar_t c = typed.front();
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'))
            *letter = static_cast<std::uint8_t>(c >= L'a' ? c - 32 : c);
    }
    return read;
}

} // namespace pellimor
