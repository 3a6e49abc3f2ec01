// The stair editor's change of a flight's type: a new flight of the chosen type with every
// base field of the old one, its own lengths sized from the old whole length.
#pragma once

#include <memory>

namespace mirvale {

class MirvaleData_AT;

// Null for a code that names no type (the flight is then kept as it is).
std::unique_ptr<MirvaleData_AT> ChangeFlightType(const MirvaleData_AT& old, int typeCode);

} // namespace mirvale
