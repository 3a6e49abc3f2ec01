#include "plugins/gravik/commands/slab_outline_input.h"

#include "plugins/gravik/commands/ban_draw_jig.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

namespace {

constexpr int kSlabOutlineInputPicked = 1;

} // namespace

std::vector<sys::PolyVertex> DrawSlabOutline(std::vector<sys::PolyVertex>& work, bool copy) {
    std::vector<sys::PolyVertex> result;
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return result;
    Host()->ShowPrompt(L"左键点击指定端点，右键结束");
    sys::PromptPointResult first;
    editor->GetPointPlain(first, L"指定起始点");
    if (first.Status() != kSlabOutlineInputPicked) return result;
    BanDrawJig jig(sys::PolyVertex(sys::PlanPointOf(first)), kJigPolygon);
    sys::Point2d last = sys::PlanPointOf(first);
    for (;;) {
        sys::PromptPointResult next;
        editor->GetPoint(next, L"指定下一点", &jig);
        if (next.Status() != kSlabOutlineInputPicked) break;
        last = sys::PlanPointOf(next);
        jig.AddPoint(sys::PolyVertex(last));
    }
    jig.Finish(last, work);
    if (copy) result.insert(result.end(), work.begin(), work.end());
    return result;
}

} // namespace gravik
