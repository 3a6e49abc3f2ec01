#include "tolvek/sys/plugin/truncated_int32.h"

namespace sys {

std::int32_t TruncatedInt32(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

} // namespace sys
