// The command "柱封顶" with the module's capping options: what its window changes stays in the
// module for the next run and for the rebar editor's capping.
#pragma once

namespace pellimor {

void CapColumnTopsWithModuleOptions();

} // namespace pellimor
