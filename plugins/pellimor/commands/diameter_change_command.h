// pellimor::HandleDiameterChanges: the command "变径处理": the picked columns whose rebar is not
// locked go to the diameter-change window, shown modally through the editor.
#pragma once

namespace pellimor {

struct DiameterChangeOptions;

void HandleDiameterChanges(DiameterChangeOptions& options);

} // namespace pellimor
