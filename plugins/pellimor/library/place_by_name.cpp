/*
 * Repeats an entity prompt until an answer settles how the command continues. The loop has no
 * limit of its own: picks that are not texts and names the lookup does not know lead back to the
 * prompt, and all other answers return. The second overload only supplies the message callback.
 */
#include "plugins/pellimor/library/place_by_name.h"

#include "platform/windows.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/library/placement_lookup.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"

namespace pellimor {

namespace {
constexpr int kPicked = 1;
} // namespace

NamePickResult PickColumnDetailByName(sys::Editor& editor, const ColumnDetailLookup& lookup,
                                      const ZhuDaYang* current, const PlacementMessage& tell) {
    for (;;) {
        sys::PromptCadEntityResult answer;
        editor.GetCadEntity(answer, L"选择柱名称", nullptr);
        if (answer.Status() != kPicked) return {true, current};
        const sys::CadEntity* item = answer.Item();
        if (item == nullptr) return {false, nullptr};
        const auto* text = dynamic_cast<const sys::CadText*>(item);
        // This must come before the name test: a wrong kind of entity asks again silently, while a
        // text of the wrong form ends the command.
        if (text == nullptr) continue;
        const std::wstring& name = text->Text();
        if (name.find(L'Z') == std::wstring::npos) return {false, nullptr};
        // An empty lookup is treated like an unknown name, so the user is told and asked again.
        if (const ZhuDaYang* detail = lookup ? lookup(name) : nullptr) return {true, detail};
        if (tell) tell(DetailNotFoundMessage(name), L"放置失败");
    }
}

NamePickResult PickColumnDetailByName(sys::Editor& editor, const ColumnDetailLookup& lookup,
                                      const ZhuDaYang* current) {
    return PickColumnDetailByName(editor, lookup, current, [](const std::wstring& text, const wchar_t* caption) {
        // Without a host application the message is skipped and the prompt still returns.
        if (sys::Application* app = GetHostApplication()) app->ShowMessage(text.c_str(), caption, MB_OK);
    });
}

} // namespace pellimor
