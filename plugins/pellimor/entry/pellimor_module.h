// The column module as a whole: what each host code does, in which order.
//
//   6  version query: 48 written through the argument
//   1  attach: the first host given is kept; then everything is registered
//   3  the module's handle
//   4  a project was opened: settings back to their defaults and read from the project,
//      libraries emptied (read again when first needed), windows of the last project gone
//   5  the project was saved: settings, libraries and schematics written
//   7  settings imported from another project's folder (the project-wide ones only)
//   2  detach: libraries emptied, windows made on demand deleted
// Other codes do nothing. Every code answers 1.
#pragma once

#include <cstdint>

namespace pellimor {

int OnPluginMessage(int code, void* argument);
std::int32_t GetPluginVersion();

} // namespace pellimor
