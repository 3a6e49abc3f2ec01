// pellimor::RunColumnBarsThrough: the command "柱拉通": in each picked column the bars that
// continue from a bar of the same diameter below lose their joint and run through; the
// column's stirrups follow its new bars, its cap's bars are made anew, and its rebar is locked
// so that a later calculation keeps the edit.
#pragma once

namespace pellimor {

void RunColumnBarsThrough();

} // namespace pellimor
