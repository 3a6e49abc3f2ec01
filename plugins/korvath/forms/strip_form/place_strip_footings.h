// PlaceStripFootings: the strip-footing form's drawing command. Each footing runs from a
// picked start to a picked end, on the section line the space key chooses, and takes the next
// name of the form's pattern. It runs on the command thread and reaches the form only through
// its window messages (shape_basic_form.h).
#pragma once

namespace korvath {

void PlaceStripFootings();

} // namespace korvath
