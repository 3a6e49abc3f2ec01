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

// "拾取数据": a box around a footing of the imported drawing, read in edge mode (outline and
// texts) or, after a space, in text mode; the record goes to the page of its kind.
void PickFootingData();
// "名称放置": a picked drawing text names a footing of the list, which is placed at once.
void PlaceFootingByName();

} // namespace korvath
