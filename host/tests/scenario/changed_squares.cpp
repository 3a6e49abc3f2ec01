#include "host/tests/scenario/changed_squares.h"

#include <algorithm>
#include <cstddef>

namespace scenario {

std::vector<unsigned char> CornersTouchingChange(const std::vector<unsigned char>& changed, int tilesX,
                                                 int tilesY, int tile, int windowWidth, int windowHeight) {
    const int tx = tilesX, ty = tilesY;
    std::vector<unsigned char> touching(changed.size(), 0);
    if (tx <= 0 || ty <= 0 || tile <= 0 || changed.size() != static_cast<std::size_t>(tx) * ty)
        return touching;
    // How many changed squares lie above and left of each square, for any block in constant time.
    std::vector<int> count(static_cast<std::size_t>(tx + 1) * (ty + 1), 0);
    for (int y = 0; y < ty; ++y)
        for (int x = 0; x < tx; ++x)
            count[static_cast<std::size_t>(y + 1) * (tx + 1) + x + 1] =
                changed[static_cast<std::size_t>(y) * tx + x] +
                count[static_cast<std::size_t>(y + 1) * (tx + 1) + x] +
                count[static_cast<std::size_t>(y) * (tx + 1) + x + 1] -
                count[static_cast<std::size_t>(y) * (tx + 1) + x];
    const auto at = [&](int x, int y) { return count[static_cast<std::size_t>(y) * (tx + 1) + x]; };
    for (int y = 0; y < ty; ++y)
        for (int x = 0; x < tx; ++x) {
            // A corner anywhere in the square: the window reaches from the square's first pixel
            // to its last plus the window's size.
            const int x2 = std::min(tx - 1, (x * tile + tile - 1 + windowWidth - 1) / tile);
            const int y2 = std::min(ty - 1, (y * tile + tile - 1 + windowHeight - 1) / tile);
            touching[static_cast<std::size_t>(y) * tx + x] =
                at(x2 + 1, y2 + 1) - at(x, y2 + 1) - at(x2 + 1, y) + at(x, y) > 0;
        }
    return touching;
}

} // namespace scenario
