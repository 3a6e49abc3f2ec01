#include "plugins/korvath/bars/rebar_shape_edit.h"

namespace korvath {

void RebarShapeEdit::ApplyFormat(const RebarShapeEdit& reference) {
    if (&reference == this || reference.lines.empty()) return;
    const BarPolyline& model = reference.lines.front().path;
    if (model.size() < 2) return;
    const sys::Point3d span = model.back().Subtract(model.front());
    const double length = span.Length();
    if (length <= 0.0) return;
    const sys::Point3d direction = span.Multiply(1.0 / length);
    TakeBarDefinition(reference);
    for (RebarShapeLine& line : lines) {
        if (line.path.empty()) continue;
        // The bar stays on its own line: its start slides along the direction until it is
        // level with the reference's start.
        const sys::Point3d own = line.path.front();
        const sys::Point3d start = own.Add(direction.Multiply(model.front().Subtract(own).Dot(direction)));
        const sys::Point3d end = start.Add(direction.Multiply(length));
        line.path = {start, end};
        line.drawn = {start, end};
    }
}

} // namespace korvath
