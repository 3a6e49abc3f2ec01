// A value typed into the sketch of a row that the user added to the rebar list: a length
// ("1000", "300*2", "2000~2400") or a bend angle, stored in the row's shape.
#pragma once

#include <vector>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

// tag: byte 0 the vertex index, byte 1 the value kind (1 a length, 3 an angle). False when
// nothing was stored (another kind, an index outside the shape, an angle refused). A bend angle
// is read by the rule for typed numbers, whole degrees from 0 to 179: a text that is no number
// or outside is refused on the prompt line naming 角度, the text and the range, the vertex
// keeping its angle; a fraction is rounded and said.
bool ApplyAddedRowSketchValue(std::vector<sys::RebarShapeVertex>& shape, int tag, const wchar_t* text);
