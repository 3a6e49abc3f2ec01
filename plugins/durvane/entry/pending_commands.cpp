// STUB: see pending_commands.h.
#include "plugins/durvane/entry/pending_commands.h"

#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/app/application.h"

namespace durvane {

namespace {

// With no host there is no prompt line to write to, so the call does nothing.
void NotYet() {
    if (sys::Application* app = Host()) app->ShowPrompt(L"!此功能尚未提供");
}

} // namespace

void CmdQiangLiJinPaiBu() {
    NotYet();
}

} // namespace durvane
