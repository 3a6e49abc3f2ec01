/*
 * Turns a point prompt's answer into a plan or model point, and words the refusal of a typed text
 * that is no point.
 */
#include "tolvek/sys/prompt/point_answer.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/prompt/typed_plan_point.h"

namespace sys {

bool PickedOrTypedPoint(const PromptPointResult& answer, Point2d* point) {
    if (answer.Status() == 1) {
        Point3d picked;
        answer.GetPoint(picked);
        if (point) *point = Point2d(picked.x, picked.y);
        return true;
    }
    return answer.Status() == 2 && ReadTypedPlanPoint(answer.TypedText(), point);
}

bool PickedOrTypedPoint(const PromptPointResult& answer, Point3d* point) {
    if (answer.Status() == 1) {
        if (point) answer.GetPoint(*point);
        return true;
    }
    // Read into a local first, so the caller's point is written only once the text has been
    // accepted.
    Point2d typed;
    if (answer.Status() != 2 || !ReadTypedPlanPoint(answer.TypedText(), &typed)) return false;
    if (point) *point = Point3d(typed.x, typed.y, 0.0);
    return true;
}

void RefuseTypedPoint(const wchar_t* prompt, const std::wstring& text) {
    Application* app = AppInstance();
    if (!app) return;
    // A null prompt counts as empty, because building a std::wstring from a null pointer is
    // undefined.
    std::wstring line = prompt ? prompt : L"";
    line += L"：“" + text + L"”不是坐标，请输入 x,y（毫米）或点取";
    app->ShowPrompt(line.c_str());
}

} // namespace sys
