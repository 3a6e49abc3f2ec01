// STUB: see pending_commands.h.
#include "plugins/gravik/entry/pending_commands.h"

#include "plugins/gravik/commands/partition_calculation.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"

namespace gravik {

namespace {

void NotYet() {
    if (sys::Application* app = Host()) app->ShowPrompt(L"!该功能尚未提供");
}

} // namespace

void CmdFenQuJiSuan() {
    FenQuJiSuan();
}

void CmdSuoChiZhuanHuan() {
    NotYet();
}

void ShowSlabRebarDialog() {
    if (OpenDocument() != nullptr) NotYet();
}

} // namespace gravik
