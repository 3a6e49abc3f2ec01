// STUB: the commands of the wall ribbon, which come with wall placement and rebar editing:
// closing wall tops, recomputing horizontal bars
// and exporting the layout drawing. Until then each tells the user so
// on the prompt line and changes nothing.
#pragma once

namespace durvane {

void CmdQiangFengDing();  // QiangFengDing
void CmdQiangSpJinReCal(); // Qiang_SpJin_ReCal
void CmdQiangLiJinPaiBu(); // Qiang_LiJinPaiBu

} // namespace durvane
