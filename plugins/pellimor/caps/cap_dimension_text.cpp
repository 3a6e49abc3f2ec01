/*
 * Fixes the range 1 to 1000000000 for a typed cap dimension and leaves the reading and refusing to
 * TakeLeadingInteger.
 */
#include "plugins/pellimor/caps/cap_dimension_text.h"

#include "plugins/pellimor/common/typed_refusal.h"

namespace pellimor {

bool ReadCapDimension(const wchar_t* name, const wchar_t* text, std::int32_t* value) {
    // Two dimensions at the limit add up to 2000000000, still below the 32-bit maximum of
    // 2147483647.
    constexpr std::int32_t kMostCapDimension = 1000000000;
    return TakeLeadingInteger(name, text, 1, kMostCapDimension, value);
}

} // namespace pellimor
