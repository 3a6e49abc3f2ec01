// sys::CombineSolids: the solid factory's one operation, a Boolean of two solids with the
// rules for operands that have no faces.
#pragma once

#include "tolvek/sys/solid/solid2.h"

namespace sys {

// Operation 0 union, 1 intersection, 2 difference (A minus B); another value throws "err".
// With faces in both operands the Boolean is written to result. With faces in only one, a
// union copies that one into result, a difference with faces only in A copies A, and an
// intersection or a difference with faces only in B leaves result as it was; a solid is
// never copied onto itself. With faces in neither nothing happens.
void CombineSolids(const Solid2& a, const Solid2& b, int operation, Solid2& result);

} // namespace sys
