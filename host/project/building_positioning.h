// Placing an added building on the site: a base point and a direction picked in the plan
// give the building's origin and angle. Runs on the document's command thread.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Editor;
class InFloors;
} // namespace sys

// The building the next positioning command places; kept until that command starts.
void SetBuildingToPosition(sys::InFloors* building);

// The prompts and the placement, for the given building: "指定基点" (nothing changes when
// it is cancelled), then "指定角度"; a second point within 200 mm (|dx| + |dy|) of the base
// or a cancelled angle prompt gives angle 0. False when the base prompt was cancelled.
bool PositionBuilding(sys::Editor& editor, sys::InFloors& building);

// The command function: positions the building last set (of the open document).
void PositioningFun();

// The direction from the base towards the point: the unit vector when the point lies more
// than 200 mm away in the sum of absolute differences, else (1, 0).
sys::Point3d PositioningDirection(const sys::Point3d& base, const sys::Point3d& point);
