// MulDiv: a * b / c with a 64-bit intermediate, rounded half away from zero.
#pragma once

#include "platform/types.h"

extern "C" {
// Answers -1 when c is 0 or the result does not fit in 32 bits, as documented.
PLATFORM_API int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);
}
