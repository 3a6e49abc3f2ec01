// The colours of a drawing's colour numbers (1-255), as dxflib's palette gives them.
#pragma once

#include <cstdint>

namespace exchange {

// 0xRRGGBB of the colour number; white outside 1-255.
std::uint32_t ColourNumberRgb(std::uint32_t number);
// The colour number whose palette colour is nearest to 0xRRGGBB (the first of equals).
std::uint32_t NearestColourNumber(std::uint32_t rgb);

} // namespace exchange
