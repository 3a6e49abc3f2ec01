/*
 * Holds the one drawing scale of the module and turns typed text or a picked length into a
 * candidate for it. Neither conversion stores its result: the caller has to pass it to
 * SetDrawingScale, which takes any value unchecked.
 */
#include "plugins/pellimor/library/drawing_scale.h"

#include <cmath>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {
double g_drawingScale = kInitialDrawingScale;
constexpr double kLowestScale = 0.01;
constexpr double kHighestScale = 10.01;
// What the box reads of its text.
constexpr std::size_t kScaleTextLength = 30;
} // namespace

double GetDrawingScale() { return g_drawingScale; }
void SetDrawingScale(double scale) { g_drawingScale = scale; }
void ResetDrawingScaleToInitial() { g_drawingScale = kInitialDrawingScale; }

sys::Point2d DrawingToMillimetres(const sys::Point2d& p, double scale) {
    return {p.x * scale, p.y * scale};
}

std::optional<double> DrawingScaleFromText(const std::wstring& text) {
    const double scale = sys::ReadTypedDecimal(text.substr(0, kScaleTextLength).c_str());
    // Written as a negated range so that NaN is refused too.
    if (!(scale >= kLowestScale && scale <= kHighestScale)) return std::nullopt;
    return scale;
}

std::optional<double> ScaleFromPickedLength(const sys::Point2d& p1, const sys::Point2d& p2, double length) {
    const double drawn = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(drawn > 0.0)) return std::nullopt;
    // The small addition keeps a quotient just under a four-decimal value from losing a step:
    // 0.2499999 becomes 2500.0999 and is cut to 0.25, while 1000 over 3000 still gives 0.3333.
    const double raw = (length / drawn + 0.00001) * 10000.0;
    if (!std::isfinite(raw)) return std::nullopt;
    const double scale = std::trunc(raw) / 10000.0;
    if (!(scale > kLowestScale && scale < kHighestScale)) return std::nullopt;
    return scale;
}

} // namespace pellimor
