/*
 * Rounds lengths, counts bars and reads design values from the open document. The rounding
 * functions and the bar count finish in WholeMm, which keeps their results inside the int range.
 * Each document query starts from a preset value, which stands when no document is open.
 */
#include "plugins/gravik/bars/bar_numbers.h"

#include <cmath>
#include <limits>

#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/document.h"

namespace gravik {

namespace {

constexpr int kQueryCountRounding = 11;
constexpr int kQueryWeldFactor = 12;
constexpr int kQueryBendFactor = 14;
constexpr int kQueryStockLength = 15;
constexpr int kQueryJointKind = 16;
constexpr int kSlabJointColumn = 4;

} // namespace

std::int32_t WholeMm(double x) {
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (x <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(x);
}

std::int32_t RoundHalfAway(double x) {
    // The extra thousandth absorbs small floating-point shortfalls, so 2.4995 already gives 3.
    return WholeMm(x < 0 ? x - 0.501 : x + 0.501);
}

std::int32_t RoundToStep(double x, std::int32_t step) {
    if (step <= 0) return RoundHalfAway(x);
    // The added step/6 moves the rounding point below the middle. With step 50 it is 8: 1017 gives
    // 20.5 + 0.501 and rounds to 1050, while 1016 gives 20.981 and falls to 1000.
    const double q = (x + step / 6) / step + 0.501;
    return WholeMm(static_cast<double>(step) * WholeMm(q));
}

std::int32_t CountRoundingDigit() {
    std::int32_t value = 5;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCountRounding, &value);
    value &= 0x0F;
    if (value == 1) return 9;
    if (value == 10) return 1;
    return value;
}

std::int32_t BarCountInLength(double width, std::int32_t spacing, std::int32_t startDistance) {
    const double free = width - 2.0 * startDistance;
    // Rejecting small spacings also keeps zero out of the division, and the negated comparison
    // rejects a NaN width.
    if (spacing <= 10 || !(free > 50)) return 0;
    // The tenths of the digit are a float: a fraction of spaces that lies exactly on the
    // digit's boundary then counts as below it, one bar fewer.
    const float tenths = static_cast<float>(CountRoundingDigit()) * 0.1f;
    // With digit 5, spacing 200 and start 50, a width of 2980 leaves 14.4 spaces and gives 15
    // bars; 3020 leaves 14.6 and gives 16.
    return WholeMm(free / spacing + 2.001 - static_cast<double>(tenths));
}

std::int32_t StockBarLength(sys::GradeDiameter bar) {
    std::int32_t length = 9000;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryStockLength, &length, bar);
    return length;
}

std::int32_t JointKindOf(sys::GradeDiameter bar) {
    std::int32_t kind = -1;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryJointKind, &kind, bar, kSlabJointColumn);
    return kind;
}

std::int32_t WeldFactor(int which) {
    std::uint8_t factor = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryWeldFactor, &factor, which);
    return factor;
}

float BendDeduction(int angle, double diameter) {
    float factor = 0.0f;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryBendFactor, &factor, angle);
    return static_cast<float>(factor * diameter);
}

} // namespace gravik
