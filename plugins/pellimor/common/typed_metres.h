// Metres typed into a property or a settings box, as whole millimetres.
#pragma once

#include <cstdint>
#include <string>

namespace pellimor {

// metres × 1000 toward zero, held in the int32 range (0 for a value that is no number).
// A typed "1.001" is 1000.9999999999999 once multiplied out; it is the 1001 mm the user
// wrote, so a product within a millionth of a millimetre of a whole one counts as that one.
std::int32_t TypedMetresToMillimetres(double metres);

// What an elevation row shows, in metres to the millimetre: "offset(absolute)", or
// "随层(absolute)" for an offset of 0 (the member follows its floor).
std::wstring ElevationRowText(std::int32_t offset, double absoluteMm);

} // namespace pellimor
