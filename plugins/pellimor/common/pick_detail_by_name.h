// Asks for names until a picked text of the drawing names a detail; a text that names none
// is told ("放置失败") and asked again. Null when the user cancels or picks no text.
#pragma once

#include <functional>
#include <string>

#include "plugins/pellimor/common/host_access.h"
#include "platform/windows.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"

namespace pellimor {

template <typename Detail>
const Detail* PickDetailByName(sys::Editor& editor, const wchar_t* prompt,
                               const std::function<const Detail*(const std::wstring& name)>& lookup,
                               std::wstring (*notFoundMessage)(const std::wstring& name)) {
    constexpr int kPicked = 1;
    for (;;) {
        sys::PromptCadEntityResult answer;
        editor.GetCadEntity(answer, prompt, nullptr);
        if (answer.Status() != kPicked || answer.Item() == nullptr) return nullptr;
        const sys::CadEntity* item = answer.Item();
        if (std::string(item->TypeTag()) != "text") continue;
        const std::wstring& name = static_cast<const sys::CadText*>(item)->Text();
        if (const Detail* detail = lookup ? lookup(name) : nullptr) return detail;
        if (sys::Application* app = GetHostApplication())
            app->ShowMessage(notFoundMessage(name).c_str(), L"放置失败", MB_OK);
    }
}

} // namespace pellimor
