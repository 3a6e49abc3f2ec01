// SheetFitBox: the box of a sheet's objects that the view is fitted to.
#pragma once

#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/geometry/bound2d.h"

// The measured box of all the objects, or that of the main body of the sheet when a view of
// width x height pixels cannot show it whole (sys::ViewFitBox, the rule the main view's zoom
// to extents follows too). Empty when no object draws anything.
sys::Bound2d SheetFitBox(const sys::CadEntityList& objects, int width, int height);
