// The two named commands of the full edition: the partition calculation (FenQuJiSuan) and the
// switch of the bar groups' corner grips (SuoChiZhuanHuan).
#pragma once

namespace gravik {

void CmdFenQuJiSuan();
void CmdSuoChiZhuanHuan();
// STUB: the slab rebar panel (布置板钢筋) comes with the slab rebar.
void ShowSlabRebarDialog();

} // namespace gravik
