/*
 * Collects clicked points in a polygon jig, which previews the outline and builds it at the end.
 * The first point is asked without a jig, because the jig needs it to start from.
 */
#include "plugins/gravik/commands/slab_outline_input.h"

#include "plugins/gravik/commands/ban_draw_jig.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

std::vector<sys::PolyVertex> DrawSlabOutline(std::vector<sys::PolyVertex>& work, bool copy) {
    std::vector<sys::PolyVertex> result;
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return result;
    Host()->ShowPrompt(L"左键点击指定端点，右键结束");
    sys::PromptPointResult first;
    sys::Point2d last;
    if (!sys::AskPickedPointPlain(*editor, L"指定起始点", first, &last)) return result;
    BanDrawJig jig(sys::PolyVertex(last), kJigPolygon);
    for (;;) {
        sys::PromptPointResult next;
        sys::Point2d at;
        if (!sys::AskPickedPoint(*editor, L"指定下一点", &jig, next, &at)) break;
        // Moves only after an answered prompt, so Finish gets the last point really clicked, or
        // the starting point when there was no second click.
        last = at;
        jig.AddPoint(sys::PolyVertex(last));
    }
    jig.Finish(last, work);
    if (copy) result.insert(result.end(), work.begin(), work.end());
    return result;
}

} // namespace gravik
