// "ADDTONG" (生成模型): the concrete solids of the foundation members the user selects are
// built, named by the module's pattern and stored on the current floor, replacing the stored
// solids they overlap in plan.
#pragma once

#include <string>

namespace nostrel {

// The name pattern of the next run's solids; lives as long as the module, never stored.
std::wstring& ConcreteSolidNamePattern();

void AddConcreteSolidsCommand();

} // namespace nostrel
