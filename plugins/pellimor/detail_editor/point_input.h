// How the detail editor's point-picking commands turn a pick or a typed length into the next
// point of their input.
#pragma once

#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// p squared to the last point (Shift held): the larger of the two offsets kept.
sys::Point2d SquaredToLast(const sys::Point2d& last, const sys::Point2d& p);
// The point d from last along the dominant axis of (cursor - last), with that component's
// sign: along y when |dy| > |dx|, else along x.
sys::Point2d PointAtTypedLength(const sys::Point2d& last, const sys::Point2d& cursor, double d);
// A length typed at a point prompt, read by the rule for typed numbers (whole millimetres,
// 1 to 1e9: a length of 0 would repeat the last point); false, the refusal said on the host's
// prompt line, for a text that is no such length.
bool ReadTypedLength(const std::wstring& text, double* length);

} // namespace pellimor
