/*
 * Holds the single plane the editor's shapes share and projects bar points onto it, dropping z.
 */
#include "plugins/korvath/forms/rebar_editor/editor_plane.h"

namespace korvath {

EditorPlane& CurrentEditorPlane()
{
    static EditorPlane plane;
    return plane;
}

void ToEditorAxes(std::span<const sys::Point3d> points, std::vector<sys::Point2d>& out)
{
    const EditorPlane& plane = CurrentEditorPlane();
    out.reserve(out.size() + points.size());
    for (const sys::Point3d& p : points) {
        const double qx = p.x - plane.origin.x;
        const double qy = p.y - plane.origin.y;
        // With origin (1000, 2000) and axis (0, 1), the point (900, 5500) becomes (3500, 100).
        out.push_back(sys::Point2d{qx * plane.axis.x + qy * plane.axis.y, -qx * plane.axis.y + qy * plane.axis.x});
    }
}

} // namespace korvath
