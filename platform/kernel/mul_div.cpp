/*
 * Divides the 64-bit product with truncation, then corrects the quotient by one step from the
 * remainder.
 */
#include "platform/kernel/mul_div.h"

#include <cstdint>
#include <limits>

extern "C" {

PLATFORM_API int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
    if (nDenominator == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
    std::int64_t quotient = product / nDenominator;
    const std::int64_t remainder = product % nDenominator;
    // Round half away from zero: compare twice the remainder with the divisor's size.
    const std::int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    // Widened before negating, because -INT_MIN does not fit in an int.
    const std::int64_t divisor = nDenominator < 0 ? -static_cast<std::int64_t>(nDenominator) : nDenominator;
    // The sign comes from the operands, as the truncated quotient may be 0: for 1 * 1 / -2, twice
    // is 2 and divisor 2, so 0 becomes -1.
    if (twice >= divisor) quotient += ((product < 0) != (nDenominator < 0)) ? -1 : 1;
    if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min()) return -1;
    return static_cast<int>(quotient);
}
}
