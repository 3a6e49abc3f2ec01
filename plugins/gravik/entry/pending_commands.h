// The two named commands of the full edition: the partition calculation (FenQuJiSuan) and the
// switch of the bar groups' corner grips (SuoChiZhuanHuan).
#pragma once

namespace gravik {

void CmdFenQuJiSuan();
void CmdSuoChiZhuanHuan();

} // namespace gravik
