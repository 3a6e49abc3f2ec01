/*
 * Measures points against the shared record's band and axis, and holds its single instance.
 */
#include "plugins/korvath/editor/editor_state.h"

namespace korvath {

// Both limits are strict: with bandTop 1000, y = 801 is not above, 802 is.
int BeamEditorState::ClassifyY(double y) const {
    if (y > bandTop - 199) {
        return 1;
    }
    if (y < bandBottom + 11) {
        return -1;
    }
    return 0;
}

// A zero direction falls back to the x axis, so a record without one still gives distances.
double BeamEditorState::AlongAxis(double x, double y) const {
    const sys::Point2d axis = direction.LengthSquared() > 0 ? direction.Normalized() : sys::Point2d(1, 0);
    return sys::Point2d(x, y).Subtract(origin).Dot(axis);
}

sys::Point2d BeamEditorState::ToLayout(double x, double y) const {
    const sys::Point2d axis = direction.LengthSquared() > 0 ? direction.Normalized() : sys::Point2d(1, 0);
    const sys::Point2d d = sys::Point2d(x, y).Subtract(origin);
    return {d.Dot(axis), d.Dot(axis.Perpendicular())};
}

BeamEditorState& EditorState() {
    static BeamEditorState state;
    return state;
}

} // namespace korvath
