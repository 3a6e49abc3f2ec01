// TakeTypedDegrees: the angle typed at a prompt that asks for one beside a point
// ("输入角度/指定插入点"), read by the one rule for typed numbers (ui::ReadTypedNumber): a text
// that is no angle is named on the host's prompt line and asked again, not taken as 0°.
#pragma once

#include <string>

namespace sys {

// True with the degrees (within a turn either way, to a ten-thousandth); false, the refusal
// shown on the prompt line, for any other text.
bool TakeTypedDegrees(const std::wstring& text, double* degrees);

} // namespace sys
