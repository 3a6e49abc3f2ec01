// 布置加强筋: a strengthening strip (加强筋) or a hidden beam (暗梁) along a line picked in a slab,
// as the panel's strengthening-bar text asks, anchored into the supports at both ends.
#pragma once

namespace gravik {

// One ZJQJSteel a picked line, each in its own transaction, until a pick is cancelled; a text
// that is neither form is refused on the prompt line and nothing is laid out.
void StrengtheningPlacement();

} // namespace gravik
