// SheetFitBox: the box of a sheet's objects that the view is fitted to.
#pragma once

#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/geometry/bound2d.h"

// The measured box of all the objects, when a view of width x height pixels can show it whole
// at no more than sys::ViewTransform::kCoarsestFit a pixel. A drawing wider than that cannot be
// shown whole, and the middle of its box may hold nothing at all (a block inserted a thousand
// times too large beside a plan of a few metres). Its box is then that of the objects whose
// centres lie near the main body of the drawing: within the box of the middle 80 % of the
// centres (taken along x and along y apart), grown by its larger side on every side. Objects
// spread all over (two plans far apart, a wide site) keep the whole box. Empty when no object
// draws anything.
sys::Bound2d SheetFitBox(const sys::CadEntityList& objects, int width, int height);
