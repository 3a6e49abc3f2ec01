/*
 * Computes the stipple on the first call, then returns the same static bytes.
 */
#include "tolvek/sys/gl/polygon_stipple.h"

namespace sys {

const unsigned char* HighlightStipple() {
    // The struct is there because a lambda cannot return a bare array.
    static const auto pattern = [] {
        struct Pattern {
            unsigned char bytes[128];
        } p{};
        for (int row = 0; row < 32; ++row)
            for (int i = 0; i < 4; ++i)
                p.bytes[row * 4 + i] = row % 2 == 0 ? 0x33 : 0xCC;
        return p;
    }();
    return pattern.bytes;
}

} // namespace sys
