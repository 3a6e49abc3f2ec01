// The drawing plane of the beam rebar editor: the plan origin and unit x-axis that its
// layout sets when it places a beam. The editor's shapes read it when they rebuild, so one
// plane serves the module: only one editor is open at a time. The editor owns it and adds
// its other layout values beside it.
#pragma once

#include <span>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct EditorPlane {
    sys::Point2d origin;
    sys::Point2d axis;
    // 0 straight, 1 bent, 2 along the spans' top profiles; in mode 2 the elevation drawn at
    // the layout's 0.
    int viewMode = 0;
    double elevationBase = 0.0;
};

// The module's plane; zero until the editor's layout sets it.
EditorPlane& CurrentEditorPlane();

// The plan positions (x, y) of the points in the editor's axes: q = p - origin, then
// (q · axis, q · axis turned 90° counter-clockwise), appended to out.
void ToEditorAxes(std::span<const sys::Point3d> points, std::vector<sys::Point2d>& out);

} // namespace korvath
