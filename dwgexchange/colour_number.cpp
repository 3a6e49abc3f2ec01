/*
 * Converts colour numbers 1 to 255 to packed 0xRRGGBB through dxflib's table, and back by
 * searching those same converted values.
 */
#include "dwgexchange/colour_number.h"

#include <cmath>
#include <initializer_list>

#include <dxflib/dl_codes.h>

namespace exchange {
namespace {

// Clamping first keeps the result within 8 bits, so packed channels cannot overlap; 0.5 gives 128.
std::uint32_t Channel(double v) {
    return static_cast<std::uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0), 1.0) * 255.0));
}

} // namespace

std::uint32_t ColourNumberRgb(std::uint32_t number) {
    // Any other number, 0 included, gives white without touching the table.
    if (number < 1 || number > 255) return 0xffffff;
    const double* c = dxfColors[number];
    return Channel(c[0]) << 16 | Channel(c[1]) << 8 | Channel(c[2]);
}

std::uint32_t NearestColourNumber(std::uint32_t rgb) {
    std::uint32_t best = 7;
    long bestDistance = -1;
    for (std::uint32_t n = 1; n <= 255; ++n) {
        const std::uint32_t c = ColourNumberRgb(n);
        long distance = 0;
        for (int shift : {16, 8, 0}) {
            const long d = static_cast<long>((c >> shift) & 0xff) - static_cast<long>((rgb >> shift) & 0xff);
            distance += d * d;
        }
        // Strictly less, so among equally near colours the lowest number wins.
        if (bestDistance < 0 || distance < bestDistance) {
            best = n;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace exchange
