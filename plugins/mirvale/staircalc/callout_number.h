// The whole number of a run of decimal digits in an edited callout, held at the int32 range so
// that a typed run of digits cannot overflow.
#pragma once

#include <cstdint>
#include <string>

namespace mirvale {

inline std::int32_t CalloutNumber(const std::wstring& digits) {
    std::int64_t value = 0;
    for (wchar_t c : digits) {
        if (c < L'0' || c > L'9') break;
        value = value * 10 + (c - L'0');
        if (value > INT32_MAX) return INT32_MAX;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace mirvale
