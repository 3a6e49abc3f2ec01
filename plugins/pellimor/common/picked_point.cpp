/*
 * Asks the editor for a point in one of three ways and hands it over only when the answer's status
 * is picked. The answer object is the caller's, so its status can still be read after a false
 * result; a null point skips the copy.
 */
#include "plugins/pellimor/common/picked_point.h"

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {

namespace {

constexpr int kPicked = 1;

// Shared end of the three requests for a space point. The point is written only after the status
// test, so a cancelled request leaves the caller's old value.
bool Picked(const sys::PromptPointResult& answer, sys::Point3d* point) {
    if (answer.Status() != kPicked) return false;
    if (point != nullptr) answer.GetPoint(*point);
    return true;
}

} // namespace

bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point2d* point) {
    editor.GetPoint(answer, prompt, jig);
    if (answer.Status() != kPicked) return false;
    // The plan point is taken through PlanPointOf instead of GetPoint, so this overload does not
    // end in Picked.
    if (point != nullptr) *point = sys::PlanPointOf(answer);
    return true;
}

bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point3d* point) {
    editor.GetPoint(answer, prompt, jig);
    return Picked(answer, point);
}

bool AskPickedPointPlain(sys::Editor& editor, const wchar_t* prompt, sys::PromptPointResult& answer,
                         sys::Point3d* point) {
    editor.GetPointPlain(answer, prompt);
    return Picked(answer, point);
}

bool AskPickedPointFrom(sys::Editor& editor, const wchar_t* prompt, const sys::Point3d* base,
                        sys::PromptPointResult& answer, sys::Point3d* point) {
    editor.GetPointFrom(answer, prompt, base);
    return Picked(answer, point);
}

} // namespace pellimor
