// AskPileCapTurn: the turn of a cap placed with F1, asked at its insertion point.
#pragma once

namespace sys {
class DrawJig;
class Editor;
struct Point2d;
} // namespace sys

namespace korvath {

// "输入角度/指定插入点": a typed text, the degrees of the number at its front (0 without one),
// or a picked point that gives the direction from the insertion point. The stored angle goes
// to `angle`; false when the answer is neither (an empty text, a right click, a cancel).
bool AskPileCapTurn(sys::Editor& editor, sys::DrawJig* jig, const sys::Point2d& insertion, double* angle);

// Degrees typed at the rotation prompt as the stored angle: d × 0.01745329238474369, and 0
// for an angle above 6.2831.
double PileCapAngleFromDegrees(double degrees);

} // namespace korvath
