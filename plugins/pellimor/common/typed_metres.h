// Metres typed into a property or a settings box, as whole millimetres.
#pragma once

#include <cstdint>
#include <cwchar>
#include <string>

namespace pellimor {

// metres × 1000 toward zero, held in the int32 range (0 for a value that is no number).
// A typed "1.001" is 1000.9999999999999 once multiplied out; it is the 1001 mm the user
// wrote, so a product within a millionth of a millimetre of a whole one counts as that one.
std::int32_t TypedMetresToMillimetres(double metres);

// What an elevation row shows, in metres to the millimetre: "offset(absolute)", or
// "随层(absolute)" for an offset of 0 (the member follows its floor).
std::wstring ElevationRowText(std::int32_t offset, double absoluteMm);

// The offset in mm that a typed elevation row gives, "offset" or "offset(absolute)" in
// metres. Alone, the offset (a text that does not start with a number, "随层", reads as 0).
// With the bracket, an offset left as shown means the absolute elevation was edited: the
// offset then follows from it over the level an offset of 0 stands for (zeroLevel(), asked
// only then).
template <typename ZeroLevel>
std::int32_t TypedElevationOffset(const std::wstring& text, std::int32_t shownOffset, ZeroLevel zeroLevel) {
    const std::size_t bracket = text.find(L'(');
    if (bracket == std::wstring::npos) return TypedMetresToMillimetres(std::wcstod(text.c_str(), nullptr));
    const std::int32_t offset = TypedMetresToMillimetres(std::wcstod(text.substr(0, bracket).c_str(), nullptr));
    if (offset != shownOffset) return offset;
    const std::int32_t absolute = TypedMetresToMillimetres(std::wcstod(text.c_str() + bracket + 1, nullptr));
    return absolute - static_cast<std::int32_t>(zeroLevel());
}

} // namespace pellimor
