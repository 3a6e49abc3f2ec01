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
// A length typed at a stirrup's next-point prompt: the decimal at the start of the text (a
// negative one runs against the cursor). False, said on the host's prompt line, for 0 (no
// number among them), which would repeat the last point as a leg of no direction.
bool ReadTypedLength(const std::wstring& text, double* length);

} // namespace pellimor
