/*
 * Reaches the database and editor by way of the host application and its document, stopping with
 * both null if either is absent, so a command tests the context before using it; status text goes
 * to the host's prompt.
 */
#include "plugins/nostrel/common/command_context.h"

#include "plugins/nostrel/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {

CommandContext OpenCommandContext() {
    CommandContext c;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return c;
    c.database = document->GetDatabase();
    c.editor = document->GetEditor();
    return c;
}

void ShowCommandStatus(const wchar_t* text) {
    if (sys::Application* app = Host()) app->ShowPrompt(text);
}

} // namespace nostrel
