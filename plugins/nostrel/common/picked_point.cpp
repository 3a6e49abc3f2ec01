/*
 * Each prompt lets the editor fill the caller's answer, checks its status and writes the point
 * only after a pick. After false the point is unchanged and the answer still tells how the prompt
 * ended.
 */
#include "plugins/nostrel/common/picked_point.h"

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {

constexpr int kPicked = 1;

} // namespace

bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point2d* point) {
    editor.GetPoint(answer, prompt, jig);
    if (answer.Status() != kPicked) return false;
    // A null point is allowed, for a caller that reads the answer itself.
    if (point != nullptr) *point = sys::PlanPointOf(answer);
    return true;
}

bool AskPickedPointPlain(sys::Editor& editor, const wchar_t* prompt, sys::PromptPointResult& answer,
                         sys::Point3d* point) {
    editor.GetPointPlain(answer, prompt);
    if (answer.Status() != kPicked) return false;
    // Here the z of the pick is kept, unlike in the plan version above.
    if (point != nullptr) answer.GetPoint(*point);
    return true;
}

bool AskPickedPointFrom(sys::Editor& editor, const wchar_t* prompt, const sys::Point3d* base,
                        sys::PromptPointResult& answer, sys::Point3d* point) {
    editor.GetPointFrom(answer, prompt, base);
    if (answer.Status() != kPicked) return false;
    if (point != nullptr) answer.GetPoint(*point);
    return true;
}

} // namespace nostrel
