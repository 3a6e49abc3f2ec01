// What decides a column's rebar, compared between the stored column and an edited copy: the
// detail edit window regenerates the longitudinal bars only when SameBars is false and the
// stirrups only when SameSection is false, so that a renamed column keeps both.
#pragma once

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;

// False when b is null or not a column, or when the two differ in their entity data,
// placement, outlines or bar dots (position, specification, stub).
bool SameBars(const CZhuGouJian& a, const sys::HandledObject* b);
// False when b is null or not a column, or when the two differ in their entity data,
// placement, outlines, bar dots, stirrup paths, stirrup notation and suffix or core stirrup.
// The name is not compared.
bool SameSection(const CZhuGouJian& a, const sys::HandledObject* b);

} // namespace pellimor
