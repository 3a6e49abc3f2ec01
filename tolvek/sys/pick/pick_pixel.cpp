// sys::PickPixel: saturating truncation and the point-in-polygon test.
#include "tolvek/sys/pick/pick_pixel.h"

#include <cmath>

#include "tolvek/sys/pick/pixel_math.h"

namespace sys {

// Turns projected doubles into bounded integer pixels and tells by crossing parity how such a
// pixel lies against a polygon. NaN is caught first because it fails both limit comparisons and
// would reach the cast, which is undefined for it.
std::int64_t TruncatePixel(double v) {
    if (std::isnan(v)) return kPixelLimit;
    const double limit = static_cast<double>(kPixelLimit);
    if (v >= limit) return kPixelLimit;
    if (v <= -limit) return -kPixelLimit;
    return static_cast<std::int64_t>(std::trunc(v));
}

int PickPixel::InPolygon(const PickPixel* polygon, int n) const {
    if (polygon == nullptr || n < 3) return 0;
    using pixelmath::Wide;
    const Wide px = pixelmath::Held(x), py = pixelmath::Held(y);
    int result = 0;
    const PickPixel* u = &polygon[n - 1];
    for (int i = 0; i < n; u = &polygon[i], ++i) {
        const PickPixel* w = &polygon[i];
        const Wide ux = pixelmath::Held(u->x), uy = pixelmath::Held(u->y);
        const Wide wx = pixelmath::Held(w->x), wy = pixelmath::Held(w->y);
        if (wy == py && (wx == px || (uy == py && (wx > px) == (ux < px)))) return -1;
        if ((uy < py) == (wy < py)) continue;
        if (ux >= px) {
            if (wx > px) {
                result = 1 - result;
                continue;
            }
        } else if (!(wx > px)) {
            continue;
        }
        // Here the edge spans the point's row and its ends are not both on one side of px. The
        // sign of d, taken with the edge's vertical direction, tells whether it crosses right of
        // the point.
        const Wide d = (ux - px) * (wy - py) - (wx - px) * (uy - py);
        if (d == 0) return -1;
        if ((d > 0) == (wy > uy)) result = 1 - result;
    }
    return result;
}

} // namespace sys
