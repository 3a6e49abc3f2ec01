#include "plugins/korvath/forms/pile_form/pile_cap_turn.h"

#include <cmath>
#include <string>

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/typed_prompt_angle.h"
#include "tolvek/sys/prompt/point_answer.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kTyped = 2;
constexpr double kDegree = 0.01745329238474369;
constexpr double kFullTurn = 6.2831;

} // namespace

bool AskPileCapTurn(sys::Editor& editor, sys::DrawJig* jig, const sys::Point2d& insertion, double* angle) {
    for (;;) {
        sys::PromptPointResult answer;
        editor.GetPoint(answer, L"输入角度/指定插入点", jig);
        // A typed "x,y" is the point the cap turns toward; any other typed text an angle.
        sys::Point2d p;
        const bool towards = sys::PickedOrTypedPoint(answer, &p);
        if (!towards && answer.Status() == kTyped) {
            const std::wstring text = answer.TypedText();
            double degrees = 0.0;
            if (text.empty() || !sys::TakeTypedDegrees(text, &degrees)) continue;
            *angle = PileCapAngleFromDegrees(degrees);
            return true;
        }
        if (!towards) return false;
        const double dx = p.x - insertion.x, dy = p.y - insertion.y;
        const double length = std::hypot(dx, dy);
        const double a = length > 0.0 ? std::atan2(dy / length, dx / length) : 0.0;
        *angle = a > kFullTurn ? 0.0 : a;
        return true;
    }
}

double PileCapAngleFromDegrees(double degrees) {
    const double angle = degrees * kDegree;
    return angle > kFullTurn ? 0.0 : angle;
}

} // namespace korvath
