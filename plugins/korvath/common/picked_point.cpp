/*
 * Asks the user for a point and reports whether one was picked. The asking functions differ in the
 * editor prompt they use and in whether the point is wanted in space or in plan, and all end in
 * PickedPoint, which alone tests the status.
 */
#include "plugins/korvath/common/picked_point.h"

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;

} // namespace

// The point is written only after the status test, so the caller's value survives any other
// answer. The pointer must not be null.
bool PickedPoint(const sys::PromptPointResult& answer, sys::Point3d* point) {
    if (answer.Status() != kPicked) return false;
    answer.GetPoint(*point);
    return true;
}

bool PickedPoint(const sys::PromptPointResult& answer, sys::Point2d* point) {
    sys::Point3d picked;
    if (!PickedPoint(answer, &picked)) return false;
    *point = sys::Point2d(picked.x, picked.y);
    return true;
}

bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point2d* point) {
    // A caller may reuse one answer for several prompts; starting from a fresh one keeps the
    // previous reply out of this one. The answer stays with the caller, who can still examine it
    // after a false.
    answer = sys::PromptPointResult();
    editor.GetPoint(answer, prompt, jig);
    return PickedPoint(answer, point);
}

bool AskPickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig,
                    sys::PromptPointResult& answer, sys::Point3d* point) {
    answer = sys::PromptPointResult();
    editor.GetPoint(answer, prompt, jig);
    return PickedPoint(answer, point);
}

bool AskPickedPointPlain(sys::Editor& editor, const wchar_t* prompt, sys::PromptPointResult& answer,
                         sys::Point2d* point) {
    answer = sys::PromptPointResult();
    editor.GetPointPlain(answer, prompt);
    return PickedPoint(answer, point);
}

bool AskPickedPointFrom(sys::Editor& editor, const wchar_t* prompt, const sys::Point3d* base,
                        sys::PromptPointResult& answer, sys::Point3d* point) {
    answer = sys::PromptPointResult();
    editor.GetPointFrom(answer, prompt, base);
    return PickedPoint(answer, point);
}

} // namespace korvath
