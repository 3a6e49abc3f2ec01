/*
 * Moves one text of the drawing into the raft panel. PickTextIntoPanel asks for it through
 * PickOneText, which filters, shortens and normalises the text, then sends it to the panel's
 * window as kPickedText. The panel decides which box receives it, from the button that was clicked
 * before.
 */
#include "plugins/nostrel/entry/pick_text_into_panel.h"

#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/notation_text.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"

namespace nostrel {

namespace {

constexpr int kAccepted = 1;
constexpr std::size_t kTextCapacity = 255;

} // namespace

bool PickOneText(sys::Editor& editor, const std::function<void(const std::wstring&)>& deliver) {
    sys::PromptCadEntityResult picked;
    editor.GetCadEntity(picked, L"框选拾取范围[文字]", TextEntityFilter);
    if (picked.Status() != kAccepted) return false;
    sys::CadEntity* item = picked.Item();
    if (!TextEntityFilter(item)) return false;
    // The cut to 255 characters comes before the normalising, so the limit applies to the text as
    // drawn.
    std::wstring text = static_cast<const sys::CadText*>(item)->Text().substr(0, kTextCapacity);
    sys::NormalizeNotationText(text);
    if (deliver) deliver(text);
    return true;
}

void PickTextIntoPanel() {
    if (!RaftFormVisible()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor != nullptr)
        PickOneText(*editor, [](const std::wstring& text) {
            // SendMessageW returns after the panel has handled the message, so the pointer into
            // text stays valid throughout; a posted message would outlive the string.
            if (const HWND window = ModuleRaftFormWindow())
                SendMessageW(window, RaftForm::kPickedText, 1, reinterpret_cast<LPARAM>(text.c_str()));
        });
    if (sys::Application* app = Host()) app->ShowPrompt(L"");
}

} // namespace nostrel
