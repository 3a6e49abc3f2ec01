// The translation that moves the current floor's imported drawing to the origin, through
// which recognition reads drawing coordinates.
#pragma once

#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {

// Refreshes the module's offset from the current floor's imported-drawing table and
// answers its address, never null. Without an open project, a current floor or its drawing
// table the offset keeps what it held (the identity at load).
sys::Matrix44* CurrentDrawingOffset();

} // namespace pellimor
