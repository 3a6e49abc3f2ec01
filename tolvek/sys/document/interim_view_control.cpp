// Interim bodies of the document's view-control members: the standard views and the zoom
// to entities arrive with display modes and view control, which replace this file. The
// display mode itself is the process-wide value of the pick library.
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/pick/display_mode.h"

namespace sys {

int DocumentA::DisplayMode() { return GetDisplayMode(); }

void DocumentA::SetStandardView(int, bool redraw) {
    if (redraw)
        Redraw();
}

void DocumentA::ZoomToEntities(const std::uint64_t*, int, double) {}

} // namespace sys
