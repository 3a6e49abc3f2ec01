/*
 * Runs one box selection whose entity filter the space key switches, then hands the result to the
 * caller's function. The loop repeats only for that switch; any other answer ends it, and the end
 * hint follows either way.
 */
#include "plugins/korvath/forms/foot_form/drawing_box_pick.h"

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/forms/foot_form/footing_pick.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;
// The module's prompt table: 23 (empty) ends the pick.
constexpr int kEndHint = 23;

} // namespace

void PickDrawingBox(HWND form, const std::function<void(const DrawingPick& pick, bool edges)>& take) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    sys::ShowHostPrompt(L"①框选拾取范围；【空格键】切换[边线/文字]");
    bool edges = true;
    for (;;) {
        sys::PromptCadEntitysResult answer;
        editor->GetCadEntities(answer, edges ? L"框选拾取范围[边线]" : L"框选拾取范围[文字]",
                               edges ? &IsDrawingEdgeOrTextEntity : &IsDrawingTextEntity);
        // Asks again with the other prompt and filter; nothing selected so far is passed on.
        if (answer.Status() == kKey && answer.Key() == kSpace) {
            edges = !edges;
            continue;
        }
        // The form may have been closed while the prompt was waiting, so its window is checked
        // again before `take` runs. A single picked entity counts as nothing.
        if (answer.Status() == kPicked && answer.Count() >= 2 && IsWindow(form))
            take(ReadDrawingPick(answer, editor), edges);
        break;
    }
    ShowCommandHint(kEndHint);
}

} // namespace korvath
