// A value typed into the sketch of a row that the user added to the rebar list: a length
// ("1000", "300*2", "2000~2400") or a bend angle, stored in the row's shape.
#pragma once

#include <vector>

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

// How a typed bend angle is read: the rebar list pane takes the number itself when it lies
// in 0-179; the printed list takes the integer part of the number when that lies in 0-179
// (179.5 is 179, -0.5 is 0).
enum class SketchAngle { Number, IntegerPart };

// tag: byte 0 the vertex index, byte 1 the value kind (1 a length, 3 an angle). False when
// nothing was stored (another kind, an index outside the shape, an angle outside 0-179).
bool ApplyAddedRowSketchValue(std::vector<sys::RebarShapeVertex>& shape, int tag, const wchar_t* text,
                              SketchAngle angles = SketchAngle::Number);
