// The base bodies of sys::DrawJig in the plug-ins' build: a module's own jigs (span drawing,
// break and connect previews) derive from it, and the document's file that defines these
// bodies for the host also draws the rubber cursor, which only the host carries.
#include "tolvek/sys/document/jig/draw_jig.h"

namespace sys {

bool DrawJig::GetBasePoint(Point3d&) {
    return false;
}

bool DrawJig::GetSecondBasePoint(Point3d&) {
    return false;
}

} // namespace sys
