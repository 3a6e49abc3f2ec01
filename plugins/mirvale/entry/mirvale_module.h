// The stair module as a whole: what each host code does.
//
//   6 version -> 1 attach (registration) -> 3 module handle
//
// The module keeps no per-project settings or files and its stairs are computed through
// their own compute operation, so every other code (the project codes and the calculation
// codes among them) does nothing.
#pragma once

namespace mirvale {

// Answers 1 for every code.
int OnPluginMessage(int code, void* argument);

} // namespace mirvale
