/*
 * Draws one bar's plan and profile lines in a stroke chosen from viewState alone, so the
 * highlighted argument plays no part. The lines, owner and bar index are held in the inherited
 * record, and the owner row supplies its part of the description.
 */
#include "plugins/korvath/editor/quick_plan_view_shape.h"

#include "plugins/korvath/editor/plan_view_stroke.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_shape_clone.h"

namespace korvath {

QuickPlanViewShape::QuickPlanViewShape(QuickRebarRowShape& row, int index) : QuickRebarFuShiShape(row, index) {}

sys::QuickDraw::IShape* QuickPlanViewShape::Clone(IShape* target) {
    return CloneQuickShape<QuickPlanViewShape>(target, [this](QuickPlanViewShape& copy) {
        copy.ownerRow = ownerRow;
        copy.barIndex = barIndex;
        copy.planLine = planLine;
        copy.profileLine = profileLine;
        copy.viewState = 0;
    });
}

QuickRebarRowShape* QuickPlanViewShape::OwnerRow() const {
    // Every row on the editor's canvas is a canvas row, and a view is only ever pointed at
    // rows of that canvas.
    return static_cast<QuickRebarRowShape*>(ownerRow);
}

void QuickPlanViewShape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    const PlanViewStroke stroke = PlanViewStrokeFor(viewState);
    if (renderer == nullptr || !stroke.draws) return;
    renderer->SetColor(static_cast<int>(stroke.colour));
    // Each line is drawn only when it has a segment, and the two share a colour but have separate
    // widths.
    if (planLine.size() >= 2)
        renderer->DrawPolyline(planLine.data(), static_cast<int>(planLine.size()), stroke.planWidth, false);
    if (profileLine.size() >= 2)
        renderer->DrawPolyline(profileLine.data(), static_cast<int>(profileLine.size()), stroke.profileWidth, false);
}

void QuickPlanViewShape::Describe(std::wstring& title, std::wstring& prompt) {
    title = PlanViewTitle(L"");
    if (QuickRebarRowShape* row = OwnerRow()) row->Describe(title, prompt);
}

} // namespace korvath
