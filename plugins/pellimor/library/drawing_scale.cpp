#include "plugins/pellimor/library/drawing_scale.h"

#include <cmath>

namespace pellimor {

namespace {
double g_drawingScale = kInitialDrawingScale;
constexpr double kLowestScale = 0.01;
constexpr double kHighestScale = 10.01;
} // namespace

double GetDrawingScale() { return g_drawingScale; }
void SetDrawingScale(double scale) { g_drawingScale = scale; }
void ResetDrawingScaleToInitial() { g_drawingScale = kInitialDrawingScale; }

sys::Point2d DrawingToMillimetres(const sys::Point2d& p, double scale) {
    return {p.x * scale, p.y * scale};
}

ui::TypedNumber ReadTypedDrawingScale(const std::wstring& text) {
    // The box shows the scale with four decimals, which is also what a picked scale keeps.
    constexpr ui::NumberField kScale{L"大样比例", kLowestScale, kHighestScale, 4, nullptr};
    return ui::ReadTypedNumber(kScale, text);
}

std::optional<double> ScaleFromPickedLength(const sys::Point2d& p1, const sys::Point2d& p2, double length) {
    const double drawn = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (!(drawn > 0.0)) return std::nullopt;
    const double raw = (length / drawn + 0.00001) * 10000.0;
    if (!std::isfinite(raw)) return std::nullopt;
    const double scale = std::trunc(raw) / 10000.0;
    if (!(scale > kLowestScale && scale < kHighestScale)) return std::nullopt;
    return scale;
}

} // namespace pellimor
