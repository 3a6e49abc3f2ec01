// STUB: see pending_commands.h.
#include "plugins/haldric/entry/pending_commands.h"

#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"

namespace haldric {

namespace {

void NotYet() {
    // With no host kept there is no prompt line to write to, so the command then ends without a
    // word.
    if (sys::Application* app = Host()) app->ShowPrompt(L"!此功能尚未提供");
}

} // namespace

void OnFangZhiPDB() {
    NotYet();
}
void OnFangZhiGJWPDB() {
    NotYet();
}

} // namespace haldric
