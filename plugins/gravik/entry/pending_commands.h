// The two named commands of the full edition: the partition calculation (FenQuJiSuan), and,
// STUB, the switch of the bar groups' scale grips (SuoChiZhuanHuan), which comes with the bar
// groups' grips; until then it only tells the user it is not available yet.
#pragma once

namespace gravik {

void CmdFenQuJiSuan();
void CmdSuoChiZhuanHuan();
// STUB: the slab rebar panel (布置板钢筋) comes with the slab rebar.
void ShowSlabRebarDialog();

} // namespace gravik
