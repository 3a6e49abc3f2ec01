// The weight column of the rebar list: 0.00617 kg per metre and square millimetre of the
// diameter, times the bars' total cut length.
#pragma once

#include <cstdint>
#include <string>

// diameter in mm (half millimetres included), count the bars of one member, cutLength in mm,
// multiplier the number of like members (counted when above 1). Written in kg with up to
// three decimals ("24.68" is "24.680", a whole number without a point); empty for a length
// of 0.
std::wstring BarWeightText(float diameter, int count, std::uint32_t cutLength, int multiplier);
