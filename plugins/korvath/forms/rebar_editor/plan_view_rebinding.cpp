/*
 * Hands a row's bars out to plan views by list position, setting row and index before each rebuild
 * because the rebuild reads both.
 */
#include "plugins/korvath/forms/rebar_editor/plan_view_rebinding.h"

#include "plugins/korvath/forms/rebar_editor/quick_rebar_fu_shi_shape.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"

namespace korvath {

void RebindPlanViews(QuickRebarShape& row, std::span<QuickRebarFuShiShape* const> planViews)
{
    int index = 0;
    for (QuickRebarFuShiShape* view : planViews) {
        if (view != nullptr) {
            view->ownerRow = &row;
            view->barIndex = index;
            view->Rebuild();
        }
        ++index;
    }
}

} // namespace korvath
