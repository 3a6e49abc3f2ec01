// Printing the project's cover page: the stored page (or the default one) drawn into a
// drawing context, stretched over (0, 0)-(width, height) in its current units.
#pragma once

#include <string>

#include "host/print/cover_shape.h"

namespace ui {
class GdiPlusHelper;
}

namespace host::print {

// The shapes of a page, stretched from 420 x 594 page units to the area.
void PrintCoverShapes(ui::GdiPlusHelper& g, CoverShapeList& shapes, int width, int height);
// Loads the page of the project in that folder afresh (its file, else the default page)
// and prints it; an empty page prints nothing.
void PrintCoverPage(ui::GdiPlusHelper& g, int width, int height, const std::wstring& projectFolder);

} // namespace host::print
