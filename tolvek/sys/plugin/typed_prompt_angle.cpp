/*
 * Reads a typed angle from -360 to 360 degrees through the shared number rule, showing its message
 * if any; a refused text leaves the caller's value untouched.
 */
#include "tolvek/sys/plugin/typed_prompt_angle.h"

#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace sys {

bool TakeTypedDegrees(const std::wstring& text, double* degrees) {
    constexpr ui::NumberField kAngle{L"角度", -360.0, 360.0, 4, nullptr};
    const ui::TypedNumber read = ui::ReadTypedNumber(kAngle, text);
    if (!read.message.empty()) ShowHostPrompt(read.message.c_str());
    if (!read.taken) return false;
    if (degrees) *degrees = read.value;
    return true;
}

} // namespace sys
