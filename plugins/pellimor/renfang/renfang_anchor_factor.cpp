#include "plugins/pellimor/renfang/renfang_anchor_factor.h"

namespace pellimor {
namespace {

// Rows C20 (and any grade between the listed ones), C25, C30, C35, C40 and above; columns
// steel grade 1, 2, 3/4 at d <= 25, then the same three at d > 25.
constexpr int kLowSeismic[5][6] = {
    {38, 47, 56, 38, 52, 61}, {32, 40, 48, 32, 45, 53}, {29, 36, 43, 29, 39, 47},
    {26, 33, 39, 26, 37, 44}, {24, 30, 36, 24, 33, 39},
};
constexpr int kHighSeismic[5][6] = {
    {33, 41, 49, 33, 45, 53}, {28, 35, 42, 28, 39, 46}, {25, 31, 37, 25, 34, 41},
    {23, 29, 34, 23, 31, 38}, {21, 26, 31, 21, 29, 34},
};

int ConcreteRow(int concrete) {
    if (concrete >= 40) return 4;
    switch (concrete) {
    case 25: return 1;
    case 30: return 2;
    case 35: return 3;
    default: return 0;
    }
}

int SteelColumn(int steel, int d) {
    int column = 0;
    if (steel == 2) column = 1;
    else if (steel == 3 || steel == 4) column = 2;
    return d > 25 ? column + 3 : column;
}

} // namespace

int RenFangAnchorFactor(int concrete, int seismic, int steel, int d) {
    const auto& table = seismic <= 2 ? kLowSeismic : kHighSeismic;
    return table[ConcreteRow(concrete)][SteelColumn(steel, d)] * d;
}

} // namespace pellimor
