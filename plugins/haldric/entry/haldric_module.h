// The pile-cap module as a whole: what each host code does.
//
//   6 version -> 1 attach (registration) -> 3 module handle -> 8 every module loaded
//   (the beam module's pile-cap display settings) -> 2 detach
//
// Every code answers 1; the others do nothing.
#pragma once

namespace haldric {

int OnPluginMessage(int code, void* argument);

} // namespace haldric
