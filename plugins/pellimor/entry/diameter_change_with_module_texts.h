// The command "变径处理" with the module's window values: the lap and hook texts the module keeps
// for its forms, and the cover and hook taken afresh from the project settings each time.
#pragma once

namespace pellimor {

void HandleDiameterChangesWithModuleTexts();

} // namespace pellimor
