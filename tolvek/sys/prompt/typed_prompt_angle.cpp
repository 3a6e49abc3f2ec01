#include "tolvek/sys/prompt/typed_prompt_angle.h"

#include "tolvek/sys/prompt/typed_number_aloud.h"
#include "tolvek/ui/text/typed_number.h"

namespace sys {

bool TakeTypedDegrees(const std::wstring& text, double* degrees) {
    constexpr ui::NumberField kAngle{L"角度", -360.0, 360.0, 4, nullptr};
    const std::optional<double> read = ReadTypedNumberAloud(kAngle, text);
    if (!read) return false;
    if (degrees) *degrees = *read;
    return true;
}

} // namespace sys
