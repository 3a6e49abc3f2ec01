// STUB: the commands of the wall ribbon still to come with the wall rebar editing: recomputing
// horizontal bars and exporting the layout drawing. Until then each tells the user so on the
// prompt line and changes nothing.
#pragma once

namespace durvane {

void CmdQiangSpJinReCal(); // Qiang_SpJin_ReCal
void CmdQiangLiJinPaiBu(); // Qiang_LiJinPaiBu

} // namespace durvane
