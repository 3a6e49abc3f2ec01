// STUB: the command of the wall ribbon still to come with the wall rebar editing: exporting the
// layout drawing. Until then it tells the user so on the prompt line and changes nothing.
#pragma once

namespace durvane {

void CmdQiangLiJinPaiBu(); // Qiang_LiJinPaiBu

} // namespace durvane
