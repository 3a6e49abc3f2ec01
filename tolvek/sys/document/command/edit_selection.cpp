// The selection of the entity editing commands.
#include "tolvek/sys/document/command/edit_selection.h"

#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace sys {

bool SelectForEdit(const CommandContext& context, const wchar_t* prompt, std::vector<std::uint64_t>& ids) {
    Editor& editor = context.Editor();
    editor.SetStandardView(0);
    PromptEntitysResult result;
    editor.GetEntities(result, L"current", nullptr);
    if (result.Status() != 1) {
        result = PromptEntitysResult();
        editor.GetEntities(result, prompt, nullptr);
        if (result.Status() != 1) return false;
    }
    ids = result.Ids();
    return true;
}

} // namespace sys
