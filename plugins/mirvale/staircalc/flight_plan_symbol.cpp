/*
 * Draws the symbol from plain 2D lines and one text, with the text and arrow scaled by the tread.
 */
#include "plugins/mirvale/staircalc/flight_plan_symbol.h"

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

void DrawFlightPlanSymbol(sys::WorldDraw* draw, double w, double T, const std::vector<double>& lines, double base,
                          double bs) {
    if (draw == nullptr) return;
    draw->DrawLine2d({0, 0}, {0, T});
    draw->DrawLine2d({w, 0}, {w, T});
    draw->DrawLine2d({0, 0}, {w, 0});
    draw->DrawLine2d({0, T}, {w, T});
    for (double y : lines) draw->DrawLine2d({0, y}, {w, y});
    const double mid = w / 2.0;
    // With a tread of 300 and base 0 the text sits at 60 with size 180, and the arrow runs from
    // 300 to 900, its barbs starting at 750, 150 to either side.
    draw->DrawText({mid, base + 0.2 * bs, 0}, L"上", static_cast<float>(0.6 * bs), 0.0f, 1, 0.75f);
    draw->DrawLine2d({mid, base + bs}, {mid, base + 3 * bs});
    draw->DrawLine2d({mid - bs / 2, base + 2.5 * bs}, {mid, base + 3 * bs});
    draw->DrawLine2d({mid + bs / 2, base + 2.5 * bs}, {mid, base + 3 * bs});
}

} // namespace mirvale
