// The choice text of a property-pane row with a button: "&" and the mode digit (2 a button
// beside a typed value, 3 a button only), then the address of the function the button calls
// in four 16-bit units, low first. The pane reads the units up to the first zero one, so the
// text ends there too.
#pragma once

#include <string>

namespace sys {
class Variant;
}

namespace durvane {

using PropertyButtonFunction = void (*)(const wchar_t* name, sys::Variant* value, int* rect);

std::wstring PropertyButtonChoices(int mode, PropertyButtonFunction function);

} // namespace durvane
