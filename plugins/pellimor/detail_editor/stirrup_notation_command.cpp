/*
 * Gives chosen stirrups the notation held by the form, in a loop that ends when the selection is
 * answered with neither shapes nor text. A typed answer changes only the form's notation and
 * starts the next round; a selection then applies it. The form's notation is therefore the state
 * shared between rounds, and it is read and written only inside RunOnUiThread.
 */
#include "plugins/pellimor/detail_editor/stirrup_notation_command.h"

#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/bar_answers.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/editor_prompts.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace pellimor {

namespace {

bool StirrupNotationCommandIsStirrup(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<GuJin_TuY*>(shape) != nullptr;
}

} // namespace

void SetStirrupNotation(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        std::wstring prompt;
        // Built anew each round, so that the prompt names the notation left by the last typed
        // answer.
        form.RunOnUiThread([&] { prompt = StirrupPrompt(form.editorStirrupSpec); });
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        const int answer = canvas->GetShapes(prompt.c_str(), &StirrupNotationCommandIsStirrup, &picked, &typed, nullptr);
        // 2 means typed text, 1 a finished selection.
        if (answer == 2) {
            form.RunOnUiThread([&] {
                std::wstring said;
                ParseStirrupAnswer(form.editorStirrupSpec, typed.c_str(), &said);
                // The parser leaves its message in said; an empty one shows nothing.
                if (!said.empty()) sys::ShowHostPrompt(said.c_str());
            });
            continue;
        }
        if (answer != 1) return;
        form.RunOnUiThread([&] {
            // Opened once around the loop, so one undo takes back the whole selection.
            canvas->BeginRecord();
            for (sys::QuickDraw::IShape* shape : picked) {
                auto* stirrup = dynamic_cast<GuJin_TuY*>(shape);
                if (stirrup == nullptr) continue;
                canvas->RecordModify(stirrup);
                stirrup->SetSpec(form.editorStirrupSpec);
            }
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

} // namespace pellimor
