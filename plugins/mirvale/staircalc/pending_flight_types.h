// STUB: the flight types BT, CT, DT, ET, ATa, CTa, BTb and DTb (type codes 2 to 5 and 21 to
// 24) belong to the second stage of the stair module (Mirvale II), with their own fields,
// records, drawings and bar layouts. Until then no flight of theirs is made: a stored
// assembly of such a type does not read (its record's own fields are not known here), and the
// stair that holds it is refused like any damaged record.
#pragma once

#include <memory>

namespace mirvale {

class MirvaleData_AT;

// Null for every code until those types land.
std::unique_ptr<MirvaleData_AT> MakePendingFlight(int typeCode);

} // namespace mirvale
