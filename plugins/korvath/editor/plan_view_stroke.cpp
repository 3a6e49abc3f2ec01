/*
 * Works out a plan view's stroke, bar index and title from plain values, without drawing or shared
 * state.
 */
#include "plugins/korvath/editor/plan_view_stroke.h"

namespace korvath {

PlanViewStroke PlanViewStrokeFor(int viewState) {
    PlanViewStroke s;
    if (viewState == 0) {
        return s;
    }
    const bool highlighted = (viewState & 1) != 0;
    s.draws = true;
    s.colour = highlighted ? 0xFF0000u : 0x009B4Cu;
    s.planWidth = highlighted ? 20 : 9;
    s.profileWidth = 9;
    return s;
}

int PlanViewBarIndex(int barIndex, int barCount) {
    if (barCount <= 0) {
        return -1;
    }
    // The remainder keeps the sign of barIndex: with 4 bars, 5 gives 1, while -1 stays -1 and is
    // raised to 3.
    const int i = barIndex % barCount;
    return i < 0 ? i + barCount : i;
}

std::wstring PlanViewTitle(const std::wstring& rowTitle) {
    return L"[俯视]" + rowTitle;
}

} // namespace korvath
