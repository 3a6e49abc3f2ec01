/*
 * Asks for the turn of a cap and returns it in radians, from typed degrees or from the direction
 * of a picked point. Either answer passes the same upper limit before it is stored.
 */
#include "plugins/korvath/forms/pile_form/pile_cap_turn.h"

#include <cmath>
#include <string>

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

namespace {

constexpr int kTyped = 2;
constexpr double kDegree = 0.01745329238474369;
constexpr double kFullTurn = 6.2831;

} // namespace

bool AskPileCapTurn(sys::Editor& editor, sys::DrawJig* jig, const sys::Point2d& insertion, double* angle) {
    sys::PromptPointResult answer;
    editor.GetPoint(answer, L"输入角度/指定插入点", jig);
    // Any typed text is an angle: the degrees at its front, 0 without a number, "x,y" too.
    if (answer.Status() == kTyped && !answer.TypedText().empty()) {
        *angle = PileCapAngleFromDegrees(sys::ReadTypedDecimal(answer.TypedText()));
        return true;
    }
    sys::Point2d p;
    if (!sys::PickedPoint(answer, &p)) return false;
    const double dx = p.x - insertion.x, dy = p.y - insertion.y;
    const double length = std::hypot(dx, dy);
    // A point picked on the insertion point has no direction and gives 0; one straight below it
    // gives about -1.5708.
    const double a = length > 0.0 ? std::atan2(dy / length, dx / length) : 0.0;
    *angle = a > kFullTurn ? 0.0 : a;
    return true;
}

// Examples: 90 gives about 1.5708, while 360 gives about 6.28319, just past the limit, and so 0.
double PileCapAngleFromDegrees(double degrees) {
    const double angle = degrees * kDegree;
    return angle > kFullTurn ? 0.0 : angle;
}

} // namespace korvath
