// The grades a member takes from its floor: the seismic grade (the floor's property 7) and
// the concrete grade of its member family (property 8, one byte per family 0-6). For a
// floor that is gone the project's stand in (document queries 7 and 8).
#pragma once

namespace sys {

class HandledObject;

// The project's grades; 0 without an open document, and the concrete grade 0 for a family
// outside 0-6 (the host would copy all seven bytes into the one).
int ProjectSeismicGrade();
int ProjectConcreteGrade(int family);

// The floor's grades, the project's for a null floor.
int FloorSeismicGrade(const HandledObject* floor);
int FloorConcreteGrade(const HandledObject* floor, int family);

} // namespace sys
