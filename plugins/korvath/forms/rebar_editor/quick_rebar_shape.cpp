/*
 * Sets a row's kind, then fills its record from the given one.
 */
#include "plugins/korvath/forms/rebar_editor/quick_rebar_shape.h"

namespace korvath {

QuickRebarShape::QuickRebarShape(const RebarShapeEdit& record, int kind) : rowKind(kind)
{
    barRecord.Assign(record);
}

} // namespace korvath
