// The free ruler (标尺) of the editor: which dimension its three points draw, what typing a
// length does to it, and the readable angle of a text along a bar.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

enum class RulerDimension { Horizontal, Vertical, Aligned };

// Start s, end t and placement p: horizontal when p lies above or (for a box wider than 1)
// below the box of s and t, else vertical when it lies right of it or (taller than 1) left of
// it, else aligned.
RulerDimension ChooseRulerDimension(const sys::Point2d& s, const sys::Point2d& t, const sys::Point2d& p);

enum class RulerTextEdit { Remove, Unchanged, Moved };

// A typed length v: 0 removes the ruler; within 1 of the measured value nothing changes;
// a negative v moves the start, a positive one the end, so that the ruler measures |v|.
RulerTextEdit ApplyRulerLength(sys::Point2d& s, sys::Point2d& t, const sys::Point2d& p, int typed);

// The angle (radians) of a text from p towards q, turned to read left to right; out, when
// given, receives the side the text stands on.
double ReadableTextAngle(const sys::Point2d& p, const sys::Point2d& q, sys::Point2d* normal = nullptr);

} // namespace korvath
