/*
 * Asks for two points in turn and hands them back as an ordered plan range. Every prompt text is
 * used twice, on the prompt line and in the editor's own request.
 */
#include "plugins/gravik/commands/slab_picks.h"

#include <string>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

namespace {

void ShowOnPromptLine(const wchar_t* prompt) {
    // A missing host shows nothing, and a null prompt shows just the "?".
    if (sys::Application* host = Host()) host->ShowPrompt((L"?" + std::wstring(prompt != nullptr ? prompt : L"")).c_str());
}

} // namespace

bool PickTwoPoints(sys::Point2d& first, sys::Point2d& second, const wchar_t* firstPrompt,
                   const wchar_t* secondPrompt) {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return false;
    ShowOnPromptLine(firstPrompt);
    sys::PromptPointResult a;
    sys::Point3d p;
    if (!sys::AskPickedPointPlain(*editor, firstPrompt, a, &p)) return false;
    ShowOnPromptLine(secondPrompt);
    sys::PromptPointResult b;
    sys::Point3d q;
    if (!sys::AskPickedPointFrom(*editor, secondPrompt, &p, b, &q)) return false;
    // The caller's points are written only after both answers, so a cancelled pick leaves them as
    // they were. The z of the picked points is dropped here.
    first = sys::Point2d(p.x, p.y);
    second = sys::Point2d(q.x, q.y);
    OrderRangeEnds(first, second);
    return true;
}

bool PickBarRange(sys::Point2d& first, sys::Point2d& second) {
    return PickTwoPoints(first, second, L"拾取布筋起点", L"拾取布筋终点");
}

} // namespace gravik
