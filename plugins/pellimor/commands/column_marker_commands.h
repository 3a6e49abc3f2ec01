// pellimor::ClearColumnMarkers: the command "清除标记". The plan markers are display state set
// by the column comparison and the rebar editor, so they are cleared on the live columns
// without a transaction or an undo record.
#pragma once

namespace pellimor {

// Prompts "选择柱" for columns; anything but a completed pick changes nothing.
void ClearColumnMarkers();

} // namespace pellimor
