/*
 * Derives a bar's plan line, and in view mode 2 its profile line, from the owner row's record and
 * the shared plane.
 */
#include "plugins/korvath/forms/rebar_editor/quick_rebar_fu_shi_shape.h"

#include "plugins/korvath/forms/rebar_editor/editor_plane.h"
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"

namespace korvath {

QuickRebarFuShiShape::QuickRebarFuShiShape(QuickRebarShape& row, int index) : ownerRow(&row), barIndex(index)
{
    Rebuild();
}

void QuickRebarFuShiShape::Rebuild()
{
    // Cleared ahead of the early returns so that a missing row or bar leaves no stale line, and
    // because ToEditorAxes appends.
    planLine.clear();
    if (ownerRow == nullptr) return;
    const RebarShapeLine* bar = ownerRow->barRecord.LineAt(barIndex);
    if (bar == nullptr) return;
    ToEditorAxes(bar->drawn, planLine);
    const EditorPlane& plane = CurrentEditorPlane();
    if (plane.viewMode != 2) return;
    profileLine.clear();
    for (const sys::Point3d& p : bar->path) {
        const sys::Point2d q(p.x - plane.origin.x, p.y - plane.origin.y);
        profileLine.emplace_back(q.Dot(plane.axis), p.z - plane.elevationBase);
    }
}

} // namespace korvath
