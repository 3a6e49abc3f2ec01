// QuickRebarShape: one longitudinal bar row of the beam rebar editor (a top, bottom, side or
// haunch row of one beam), wrapping the bar record that every edit on the editor canvas
// changes. The beam rebar editor owns this shape and extends it with the row's drawing,
// layout, grips and write-back; what is here is what the rebar edit tools already rely on.
#pragma once

#include "plugins/korvath/bars/rebar_shape_edit.h"

namespace korvath {

class QuickRebarShape {
public:
    // Row kinds.
    static constexpr int kTop = 1;
    static constexpr int kBottom = 2;
    static constexpr int kSide = 3;
    static constexpr int kHaunch = 7;

    // An empty record and row kind 0, for clones and jigs.
    QuickRebarShape() = default;
    // Copies the record in.
    QuickRebarShape(const RebarShapeEdit& record, int kind);

    // Edited in place; one line per physical bar of the row.
    RebarShapeEdit barRecord;
    int rowKind = 0;
};

} // namespace korvath
