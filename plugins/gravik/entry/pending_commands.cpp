// The full edition's named commands; STUB: see pending_commands.h for the rebar dialog.
#include "plugins/gravik/entry/pending_commands.h"

#include "plugins/gravik/bars/zsteel_grips.h"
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
    ToggleCornerGrips();
}

void ShowSlabRebarDialog() {
    if (OpenDocument() != nullptr) NotYet();
}

} // namespace gravik
