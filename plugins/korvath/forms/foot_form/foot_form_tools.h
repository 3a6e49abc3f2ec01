// The footing form's commands: footings of the visible page placed by two corners or at a
// point by their sizes, each named by the page's name pattern and listed in the form. They
// run on the command thread and reach the form only through its window messages.
#pragma once

namespace korvath {

class FootingParams;

void FootCornersCommand();
void FootSizeCommand();

// The footing chosen in the form's list, which PlaceListedFooting places again and again
// under its own name, without reading the form.
FootingParams& CurrentFootParams();
void PlaceListedFooting();

} // namespace korvath
