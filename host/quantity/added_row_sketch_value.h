// A value typed into the sketch of a row that the user added to the rebar list: a length
// ("1000", "300*2", "2000~2400") or a bend angle, stored in the row's shape.
#pragma once

#include <vector>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

// tag: byte 0 the vertex index, byte 1 the value kind (1 a length, 3 an angle). False when
// nothing was stored (another kind, an index outside the shape, an angle outside 0-179).
bool ApplyAddedRowSketchValue(std::vector<sys::RebarShapeVertex>& shape, int tag, const wchar_t* text);
