// The command "非角直锚": the non-corner dowels of the picked columns end straight wherever the
// member that carries them is deep enough; corner dowels and continuing bars stay as they are.
#pragma once

namespace pellimor {

// Zhu_XC_FJZM: prompts "选择柱"; one transaction for every picked column, committed even
// when nothing was picked.
void AnchorNonCornerDowelsStraight();

} // namespace pellimor
