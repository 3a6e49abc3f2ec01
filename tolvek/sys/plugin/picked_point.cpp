#include "tolvek/sys/plugin/picked_point.h"

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

namespace {

constexpr int kPicked = 1;

} // namespace

bool PickedPoint(const PromptPointResult& answer, Point3d* point) {
    if (answer.Status() != kPicked) return false;
    if (point != nullptr) answer.GetPoint(*point);
    return true;
}

bool PickedPoint(const PromptPointResult& answer, Point2d* point) {
    Point3d picked;
    if (!PickedPoint(answer, &picked)) return false;
    if (point != nullptr) *point = Point2d(picked.x, picked.y);
    return true;
}

bool AskPickedPoint(Editor& editor, const wchar_t* prompt, DrawJig* jig, PromptPointResult& answer,
                    Point2d* point) {
    answer = PromptPointResult();
    editor.GetPoint(answer, prompt, jig);
    return PickedPoint(answer, point);
}

bool AskPickedPoint(Editor& editor, const wchar_t* prompt, DrawJig* jig, PromptPointResult& answer,
                    Point3d* point) {
    answer = PromptPointResult();
    editor.GetPoint(answer, prompt, jig);
    return PickedPoint(answer, point);
}

bool AskPickedPointPlain(Editor& editor, const wchar_t* prompt, PromptPointResult& answer, Point2d* point) {
    answer = PromptPointResult();
    editor.GetPointPlain(answer, prompt);
    return PickedPoint(answer, point);
}

bool AskPickedPointPlain(Editor& editor, const wchar_t* prompt, PromptPointResult& answer, Point3d* point) {
    answer = PromptPointResult();
    editor.GetPointPlain(answer, prompt);
    return PickedPoint(answer, point);
}

bool AskPickedPointFrom(Editor& editor, const wchar_t* prompt, const Point3d* base, PromptPointResult& answer,
                        Point3d* point) {
    answer = PromptPointResult();
    editor.GetPointFrom(answer, prompt, base);
    return PickedPoint(answer, point);
}

} // namespace sys
