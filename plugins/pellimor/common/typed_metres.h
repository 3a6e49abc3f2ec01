// Metres typed into a property or a settings box, as whole millimetres.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellimor {

// metres × 1000 toward zero, held in the int32 range (0 for a value that is no number).
// A typed "1.001" is 1000.9999999999999 once multiplied out; it is the 1001 mm the user
// wrote, so a product within a millionth of a millimetre of a whole one counts as that one.
std::int32_t TypedMetresToMillimetres(double metres);

// Millimetres of a number of metres typed into a level row, as TypedMetresToMillimetres; none
// when no int32 holds them: stored, they would wrap the level.
std::optional<std::int32_t> TypedMillimetres(double metres);

// The offset a level row's text gives. With a bracket, "offset(absolute)" as the row shows it:
// the number of metres before the bracket, unless it is the present offset, when the bracketed
// level less `base` (the level the offset counts from, mm) was what the user edited. Without
// one, the number of metres the text begins with, 0 when it begins with none ("随层" among
// them). None for numbers no int32 holds.
std::optional<std::int32_t> TypedLevelOffset(const wchar_t* text, std::int32_t present, std::int64_t base);

// What an elevation row shows, in metres to the millimetre: "offset(absolute)", or
// "随层(absolute)" for an offset of 0 (the member follows its floor).
std::wstring ElevationRowText(std::int32_t offset, double absoluteMm);

} // namespace pellimor
