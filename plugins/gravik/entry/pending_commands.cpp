// The full edition's named commands.
#include "plugins/gravik/entry/pending_commands.h"

#include "plugins/gravik/bars/zsteel_grips.h"
#include "plugins/gravik/commands/partition_calculation.h"

namespace gravik {

void CmdFenQuJiSuan() {
    FenQuJiSuan();
}

void CmdSuoChiZhuanHuan() {
    ToggleCornerGrips();
}

} // namespace gravik
