// How a bar's plan view (俯视) is stroked from its view state: bit 0 the owner row is
// highlighted, bit 1 the plan view is switched on; 0 draws nothing.
#pragma once

#include <cstdint>
#include <string>

namespace korvath {

struct PlanViewStroke {
    bool draws = false;
    std::uint32_t colour = 0; // 0xRRGGBB
    int planWidth = 0;        // the plan polyline's width
    int profileWidth = 0;     // the height profile's width (view mode 2)
};

PlanViewStroke PlanViewStrokeFor(int viewState);

// The bar of the owner row a plan view shows: the index taken modulo the bar count, negative
// indices wrapping; -1 when the row has no bar.
int PlanViewBarIndex(int barIndex, int barCount);

// The plan view's title: "[俯视]" followed by the owner row's title (such as 【底筋】3C20).
std::wstring PlanViewTitle(const std::wstring& rowTitle);

} // namespace korvath
