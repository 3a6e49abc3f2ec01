// ShapeRecord: comparisons of recorded bar shapes (ShapeDraw2 records or item lists of the
// same packed vertex). Forward comparison answers -1 when the shapes differ only as seen from
// this end, so that the caller can try the other bar run backwards.
#pragma once

#include "tolvek/sys/rebar/rebar_shape_vertex.h"

class ShapeDraw2;

namespace ShapeRecord {

// Some item among the first count - 1 holds a range value.
bool HasRange(const ShapeDraw2& record);
// Equal end kinds at both ends; hooked at both ends, the flipped marks of the four items
// must also pair up (an even number of them set).
bool SameEnds(const sys::RebarShapeVertex& first1, const sys::RebarShapeVertex& last1,
              const sys::RebarShapeVertex& first2, const sys::RebarShapeVertex& last2);
// 1 equal, 0 different (positions), -1 different as seen in this direction.
int CompareForward(const sys::RebarShapeVertex* shape1, const sys::RebarShapeVertex* shape2, int count);
// shape1 forwards against shape2 backwards; positions are not compared.
bool CompareReversed(const sys::RebarShapeVertex* shape1, const sys::RebarShapeVertex* shape2, int count);

} // namespace ShapeRecord
